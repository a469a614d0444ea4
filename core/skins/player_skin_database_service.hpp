#pragma once

#include <memory>
#include <string_view>

#include "core/skins/yolkrise_skinnable_object.hpp"

namespace yolkrise {

/// What the economy's player-skin database offers the gameplay.
class IPlayerSkinDatabase {
 public:
  virtual ~IPlayerSkinDatabase() = default;
  /// The skin with that key, or none.
  virtual std::shared_ptr<const YolkriseSkinnableObject> Find(std::string_view key) const = 0;
};

/// The player-skin database facade; finds nothing while no database is registered.
class PlayerSkinDatabaseService {
 public:
  /// The economy registers its database; null unregisters it.
  static void Register(const IPlayerSkinDatabase* database) { s_database = database; }

  static std::shared_ptr<const YolkriseSkinnableObject> Find(std::string_view key) {
    return s_database ? s_database->Find(key) : nullptr;
  }

 private:
  static inline const IPlayerSkinDatabase* s_database = nullptr;
};

}  // namespace yolkrise
