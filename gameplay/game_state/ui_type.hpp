/*
 * Defines the screen identifiers and pairs each with its name for the enum description utility.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/utility/enum_description_utility.hpp"

namespace yolkrise {

/// The screens a scene manager shows, hides and swaps.
enum class UIType : std::int32_t {
  Unset = 0,
  Title,
  Leaderboard,
  PlayerSkin,
  Gameplay,
  GameOver,
  LevelEnd,
  Share,
  LevelEndMini,
  PassiveNarrative,
  InteriorRoomsUI,
};

// The unnamed argument only selects this overload by its type. A new enumerator needs its own
// entry here and a larger array size, since a list that is too short still compiles and leaves
// empty members at the end.
constexpr std::array<vantrel::runtime::EnumMember<UIType>, 11> EnumMembersOf(UIType) {
  return {{{UIType::Unset, "Unset"},
           {UIType::Title, "Title"},
           {UIType::Leaderboard, "Leaderboard"},
           {UIType::PlayerSkin, "PlayerSkin"},
           {UIType::Gameplay, "Gameplay"},
           {UIType::GameOver, "GameOver"},
           {UIType::LevelEnd, "LevelEnd"},
           {UIType::Share, "Share"},
           {UIType::LevelEndMini, "LevelEndMini"},
           {UIType::PassiveNarrative, "PassiveNarrative"},
           {UIType::InteriorRoomsUI, "InteriorRoomsUI"}}};
}

}  // namespace yolkrise
