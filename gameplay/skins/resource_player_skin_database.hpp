#pragma once

#include "core/skins/player_skin_database_service.hpp"

namespace yolkrise {

/// Stand-in for the economy's player-skin database until the skin store exists: a skin is
/// the record at "Skins/<key>" of the shipped resources. Keys are checked before they name a
/// file, since a key may come from a save file.
class ResourcePlayerSkinDatabase : public IPlayerSkinDatabase {
 public:
  std::shared_ptr<const YolkriseSkinnableObject> Find(std::string_view key) const override;
};

}  // namespace yolkrise
