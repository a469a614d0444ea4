// A bird and its stack sliding along ground laid from many blocks, as level pieces lay it,
// and running into what really stands in its way.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/config/game_float_variable.hpp"
#include "engine/scene/resources.hpp"
#include "gameplay/eggs/egg_controller.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "tests/support/bird_strip.hpp"

namespace {

using yolkrise::testing::BirdStrip;

// The bird's speed for one test, given back afterwards (the variable is a shared resource).
class BirdSpeed {
 public:
  explicit BirdSpeed(float speed)
      : m_variable(engine::Resources::Load<yolkrise::FloatVariable>("Variables/BirdHorizontalSpeed")),
        m_was(m_variable->Value) {
    m_variable->Value = speed;
  }
  ~BirdSpeed() { m_variable->Value = m_was; }
  BirdSpeed(const BirdSpeed&) = delete;
  BirdSpeed& operator=(const BirdSpeed&) = delete;

 private:
  std::shared_ptr<yolkrise::FloatVariable> m_variable;
  float m_was;
};

constexpr int kBlocks = 40;
constexpr float kFirstSeam = 8.0f;

struct SeamCase {
  const char* name;
  float speed;
  float gap;          // between the bird's bottom and the ground where it rests
  int eggs;           // stacked under the bird before the first seam
  float stepHeight;   // a block at the end of the seams rising this far above the ground; 0: none
};

class GroundSeams : public ::testing::TestWithParam<SeamCase> {};

TEST_P(GroundSeams, SeamsAreCrossedAndOnlyWhatRisesAboveTheGroundStops) {
  const SeamCase& c = GetParam();
  BirdSpeed speed(c.speed);
  BirdStrip strip;
  // Blocks of slightly different lengths put the seams at every phase of the bird's advance
  // per physics step.
  strip.Ground(-10.0f, kFirstSeam);
  float x = kFirstSeam;
  for (int i = 0; i < kBlocks; ++i) {
    const float length = 1.5f + 0.0137f * static_cast<float>(i);
    strip.Ground(x, x + length);
    x += length;
  }
  const float end = x;
  if (c.stepHeight > 0.0f) strip.Block("Step", {end + 0.5f, c.stepHeight - 0.5f}, {1.0f, 1.0f});
  strip.Ground(end, end + 100.0f);
  strip.StartUp({0.0f, 0.45f + c.gap});
  strip.StartGame();
  yolkrise::PlayerController& bird = strip.Player();
  if (c.eggs > 0) {
    strip.Hold();
    ASSERT_TRUE(strip.StepUntil([&] { return static_cast<int>(bird.CurrentEggs().size()) == c.eggs; }, 3.0));
    strip.Release();
  }
  ASSERT_LT(strip.BirdPosition().x, kFirstSeam - 0.5f);

  auto bottomEggStopped = [&] {
    const yolkrise::EggController* bottom = c.eggs > 0 ? bird.CurrentEggs().front().Get() : nullptr;
    return bottom && bottom->IsMovementLocked();
  };
  const bool stopped = strip.StepUntil(
      [&] { return bird.IsDead() || bottomEggStopped() || strip.BirdPosition().x > end + 2.0f; },
      (end + 2.0f) / c.speed + 2.0);
  ASSERT_TRUE(stopped);

  const bool blocked = c.stepHeight > 0.0f;
  const float reached = strip.BirdPosition().x;
  if (c.eggs == 0) {
    EXPECT_EQ(bird.IsDead(), blocked) << "at x " << reached;
    EXPECT_EQ(yolkrise::GameStateUtility::IsInDeathState(), blocked);
  } else {
    EXPECT_FALSE(bird.IsDead()) << "at x " << reached;
    EXPECT_EQ(bottomEggStopped(), blocked) << "at x " << reached;
    EXPECT_EQ(static_cast<int>(bird.CurrentEggs().size()), c.eggs);
  }
  // Whatever stopped, stopped at the step, not at a seam.
  EXPECT_GT(reached, blocked ? end - 1.5f : end + 2.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroundSeams,
    ::testing::Values(SeamCase{"Bird", 5.0f, 0.01f, 0, 0.0f}, SeamCase{"BirdRestingLow", 5.0f, 0.0095f, 0, 0.0f},
                      SeamCase{"BirdRestingHigh", 5.0f, 0.0105f, 0, 0.0f},
                      SeamCase{"BirdFasterRestingLow", 6.3f, 0.0098f, 0, 0.0f},
                      SeamCase{"BirdFastestRestingLow", 8.7f, 0.0092f, 0, 0.0f},
                      SeamCase{"StackOfTwoFaster", 7.4f, 0.0095f, 2, 0.0f},
                      SeamCase{"BirdIntoALowStep", 5.0f, 0.0095f, 0, 0.05f},
                      SeamCase{"BirdIntoAWall", 6.3f, 0.01f, 0, 1.0f},
                      SeamCase{"StackIntoALowStep", 5.0f, 0.01f, 2, 0.05f}),
    [](const ::testing::TestParamInfo<SeamCase>& info) { return std::string(info.param.name); });

}  // namespace
