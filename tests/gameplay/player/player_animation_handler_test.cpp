/*
 * Checks what a bird's death shows, depending on whether its skin has loaded and whether the
 * quality switch allows the effect. Each case builds the bird from a prefab written to disk, gives
 * the skin an animator, hands the skin to the handler or leaves that out, and then compares the
 * dead pose and the place of the effect.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/instantiate.hpp"
#include "gameplay/ghosts/death_effect_animation_handler.hpp"
#include "gameplay/player/player_animation_handler.hpp"
#include "tests/support/presentation_world.hpp"

namespace {

using engine::GameObject;

// The first two flags are the input and the last two the expected result; the name becomes part of
// the test's name.
struct DeathCase {
  const char* name;
  bool skinLoaded;
  bool qualityShowsEffect;
  bool deadPose;
  bool effectShown;
};

class DeathAnimation : public ::testing::TestWithParam<DeathCase> {};

TEST_P(DeathAnimation, TheDeadPoseAndTheEffectWhereTheSkinIsFollowTheSkinAndTheQualitySwitch) {
  const DeathCase& c = GetParam();
  yolkrise::testing::PresentationWorld world;
  world.quality.Set().ShowPlayerDeathEffect = c.qualityShowsEffect;
  world.Write("Bird.json", R"({"name": "Bird", "components": [{"type": "PlayerAnimationHandler",
      "fields": {"DeathAnimationHandler": {"ref": "Effect"}}}],
    "children": [
      {"name": "Effect", "components": [{"type": "DeathEffectAnimationHandler",
        "fields": {"DeathAnimationInstance": {"ref": "Effect/Puff"}}}], "children": [{"name": "Puff"}]},
      {"name": "Skin", "transform": {"position": {"x": 3, "y": 4}}}]})");
  GameObject& bird = *engine::InstantiatePrefab("Bird");
  auto& handler = *bird.GetComponent<yolkrise::PlayerAnimationHandler>();
  GameObject& skin = bird.GetTransform().Find("Skin")->GetGameObject();
  auto controller = std::make_shared<engine::AnimatorController>();
  // The controller has to declare the bool, as the handler sets the pose through it by this name.
  controller->AddBool(yolkrise::PlayerAnimationHandler::kIsDeadName).AddState({.name = "Idle"});
  auto& animator = skin.AddComponent<engine::Animator>(controller);
  auto& effect = *bird.GetTransform().Find("Effect")->GetGameObject().GetComponent<yolkrise::DeathEffectAnimationHandler>();
  // Started by hand, as no start-up sequence runs here.
  effect.StartRoutine(effect.InitialiseComponent());
  // Moved only after initialisation, so the expected place cannot come from a position noted
  // earlier: (10, 1) plus the skin's offset (3, 4) gives (13, 5), while the effect's own object
  // stays at (10, 1).
  bird.GetTransform().SetPosition({10, 1, 0});  // the skin is now at (13, 5)
  // Without this call the handler knows no skin, and neither pose nor effect appears even though
  // quality allows it.
  if (c.skinLoaded) handler.OnPlayerSkinLoaded(&skin);

  handler.ShowDeathAnimation();

  EXPECT_EQ(animator.GetBool(yolkrise::PlayerAnimationHandler::kIsDeadName), c.deadPose);
  GameObject& puff = *effect.DeathAnimationInstance();
  EXPECT_EQ(puff.ActiveSelf(), c.effectShown);
  if (c.effectShown) {
    EXPECT_EQ(puff.GetTransform().Position(), (engine::Vec3{13, 5, 0}));
  }
  // Runs in the case without a skin too, so a reset must also work before one has loaded.
  handler.ResetToIdle();
  EXPECT_FALSE(animator.GetBool(yolkrise::PlayerAnimationHandler::kIsDeadName));
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, DeathAnimation,
                         ::testing::Values(DeathCase{"EffectAllowed", true, true, true, true},
                                           DeathCase{"EffectSwitchedOff", true, false, true, false},
                                           DeathCase{"BeforeTheSkinLoaded", false, true, false, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
