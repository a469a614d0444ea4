#pragma once

#include <memory>

#include "core/skins/player_skin_database_service.hpp"
#include "core/skins/skinnable_object_database.hpp"

namespace yolkrise::testing {

/// The shipped player skins for test worlds that run without the game manager's skin
/// components: the database resource, read when first asked.
class ShippedPlayerSkins final : public IPlayerSkinDatabase {
 public:
  std::shared_ptr<vantrel::runtime::SkinnableObject> FindSkin(std::string_view key) const override;
  void Add(std::shared_ptr<vantrel::runtime::SkinnableObject> skin) override;
  void Clear() override;

 private:
  vantrel::runtime::SkinnableObjectDatabase& Database() const;

  mutable std::shared_ptr<vantrel::runtime::SkinnableObjectDatabase> m_database;
};

}  // namespace yolkrise::testing
