#pragma once

#include <memory>
#include <string_view>

#include "core/runtime/static_slot.hpp"
#include "core/skins/yolkrise_skinnable_object.hpp"

namespace yolkrise {

/// What the economy's player-skin database offers the gameplay.
class IPlayerSkinDatabase {
 public:
  virtual ~IPlayerSkinDatabase() = default;
  /// The skin with that key, or none.
  virtual std::shared_ptr<vantrel::runtime::SkinnableObject> FindSkin(std::string_view key) const = 0;
  virtual void Add(std::shared_ptr<vantrel::runtime::SkinnableObject> skin) = 0;
  virtual void Clear() = 0;
};

/// The player-skin database facade; finds nothing and does nothing while no database is
/// registered.
class PlayerSkinDatabaseService {
 public:
  /// The economy registers its database; null unregisters it.
  static void Register(IPlayerSkinDatabase* database) { s_database = database; }
  static bool IsRegistered(const IPlayerSkinDatabase* database) { return s_database == database; }

  /// The product skin with that key, or none (also for a skin of another kind).
  static std::shared_ptr<const YolkriseSkinnableObject> Find(std::string_view key) {
    return std::dynamic_pointer_cast<const YolkriseSkinnableObject>(FindSkin(key));
  }
  static std::shared_ptr<vantrel::runtime::SkinnableObject> FindSkin(std::string_view key) {
    return s_database ? s_database->FindSkin(key) : nullptr;
  }
  static void Add(std::shared_ptr<vantrel::runtime::SkinnableObject> skin) {
    if (s_database) s_database->Add(std::move(skin));
  }
  static void Clear() {
    if (s_database) s_database->Clear();
  }

 private:
  static inline vantrel::runtime::StaticSlot<IPlayerSkinDatabase*> s_database;
};

}  // namespace yolkrise
