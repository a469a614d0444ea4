#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"
#include "core/skins/player_skin_equipped_message.hpp"

namespace yolkrise {

/// The level end: tells the game flow where it stands, and hands it the crossing when the
/// bird's head enters it, each time it enters. The body and the eggs do not end the level.
/// It carries the house shown at the level end, whose tier follows the house progression,
/// and the narrative character that may stand in the house's place.
class LevelEndTriggerController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LevelEndTriggerController")
 public:
  /// The special character that has an object of its own rather than a loaded skin.
  static constexpr const char* kKingSpikySkinID = "player.kingspiky";

  template <class V>
  friend void Fields(V& v, LevelEndTriggerController& c) {
    v("_HouseDisplay", c.m_houseDisplay);
    v("_NPC", c.m_npc);
    v("_KingSpiky", c.m_kingSpiky);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  using HouseLoaded = vantrel::runtime::Event<>::Handler;
  using SkinEquipped = vantrel::observing::Observer<PlayerSkinEquippedMessage>;

  void HandleHouseDisplayLoaded();
  void HandleSkinEquipped(const PlayerSkinEquippedMessage& message);
  /// Shows the narrative character of the player's skin, the special character, or neither.
  engine::Routine SetupLevelEndCharacterRoutine();

  engine::Ref<vantrel::runtime::SkinnableDisplayComponent> m_houseDisplay;
  engine::Ref<vantrel::runtime::SkinnableDisplayComponent> m_npc;
  engine::Ref<engine::GameObject> m_kingSpiky;
  engine::Vec3 m_reportedPosition{};
};

}  // namespace yolkrise
