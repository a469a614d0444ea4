#pragma once

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/save/score_data.hpp"

namespace yolkrise {

/// Holds the score records of the three kinds of game during play: classic (normal levels
/// and every other game type), daily challenge and live event. Copied from the save file
/// at start-up; `ScoreUtility` reads and changes them and stores them back.
class ScoreManagerComponent : public vantrel::runtime::VantrelBehaviour,
                              public vantrel::runtime::IGameComponent,
                              public vantrel::runtime::IOrderedGameComponent {
  ENGINE_COMPONENT("ScoreManagerComponent")
 public:
  /// Registers with `ScoreUtility` and copies the three records from the save file.
  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::ScoreManager;
  }

  ScoreData ClassicScoreData;
  ScoreData DailyChallengeScoreData;
  ScoreData LiveEventScoreData;
};

}  // namespace yolkrise
