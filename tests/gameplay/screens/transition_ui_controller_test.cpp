// The scene-change overlay: input is off from the enter until the exit's end event, and an
// overlay that cannot play its exit finishes it at once.
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/resources.hpp"
#include "engine/ui/canvas_group.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/scenes/base_scene_manager.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/set_field.hpp"

namespace {

using yolkrise::InputUtility;
using yolkrise::TransitionUIController;

// An overlay object with a canvas group, and with the shipped enter and exit clips when asked.
struct TransitionWorld {
  // Without the animator the transition's field stays unset, which gives the tests an overlay that
  // cannot play its clips.
  explicit TransitionWorld(bool withAnimator) {
    world.CreateGameObject("Input").AddComponent<yolkrise::InputManagerComponent>();
    engine::GameObject& overlay = world.CreateGameObject("Overlay");
    overlay.AddComponent<engine::ui::CanvasGroup>();
    if (withAnimator)
      animator = &overlay.AddComponent<engine::Animator>(
          engine::Resources::Load<engine::AnimatorController>("Animations/TransitionOverlay"));
    // Starts switched off, so that covering the screen is the transition's own doing.
    overlay.SetActive(false);
    engine::GameObject& owner = world.CreateGameObject("Transition");
    transition = &owner.AddComponent<TransitionUIController>();
    yolkrise::testing::SetField(*transition, "_Canvas", engine::Ref<engine::GameObject>(overlay));
    if (animator) yolkrise::testing::SetField(*transition, "_Animator", engine::Ref<engine::Animator>(animator));
    // The local reference hides the member of the same name, hence the explicit this.
    this->overlay = &overlay;
  }
  void StepSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so a product just under a whole number loses
    // no step: 0.5 s gives 30 steps, 0.1 s gives 6 and 0.05 s gives 3.
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) world.Step(1.0 / 60.0);
  }

  // Declared before the world: the resource root is in place when the constructor loads the
  // animator controller, and it is taken down only after the world is gone.
  yolkrise::testing::ScopedResourcesRoot root{std::filesystem::path(YOLKRISE_SOURCE_DIR) / "assets"};
  engine::World world;
  engine::Animator* animator = nullptr;
  engine::GameObject* overlay = nullptr;
  TransitionUIController* transition = nullptr;
};

TEST(Transition, InputIsOffFromTheEnterUntilTheExitClipsEndEvent) {
  TransitionWorld w(true);
  ASSERT_NE(w.animator->Controller(), nullptr);
  w.transition->StartEnterAnimation();
  EXPECT_FALSE(InputUtility::IsInputEnabled());
  EXPECT_TRUE(w.transition->IsCovering());
  w.StepSeconds(0.5);
  w.transition->StartExitAnimation();
  w.StepSeconds(0.1);
  EXPECT_FALSE(InputUtility::IsInputEnabled());  // the exit clip still plays
  EXPECT_TRUE(w.transition->IsExiting());
  // 0.6 s after the exit began, its end event has fired, and that event is what gives input back
  // and uncovers the scene.
  w.StepSeconds(0.5);
  EXPECT_TRUE(InputUtility::IsInputEnabled());
  EXPECT_FALSE(w.transition->IsCovering());
}

TEST(Transition, AnOverlayThatCannotPlayItsExitFinishesItAtOnce) {
  TransitionWorld w(false);
  w.transition->StartEnterAnimation();
  EXPECT_FALSE(InputUtility::IsInputEnabled());
  // No step follows. With no clip there is no end event to wait for, so the exit has to finish
  // within this call or input would stay off.
  w.transition->StartExitAnimation();
  EXPECT_TRUE(InputUtility::IsInputEnabled());
  EXPECT_FALSE(w.transition->IsCovering());
  EXPECT_FALSE(w.transition->IsExiting());
}

TEST(Transition, AnOverlaySwitchedOffOrDestroyedDuringTheExitGivesInputBack) {
  // Each way of losing the overlay gets a world of its own, since a destroyed overlay cannot serve
  // the next round.
  for (const bool destroy : {false, true}) {
    TransitionWorld w(true);
    w.transition->StartEnterAnimation();
    w.StepSeconds(0.5);
    w.transition->StartExitAnimation();
    // Three frames in, the exit clip is still playing, so its end event cannot be what enables
    // input below.
    w.StepSeconds(0.05);
    ASSERT_FALSE(InputUtility::IsInputEnabled());
    if (destroy) {
      w.world.Destroy(w.overlay);
      // Destruction is given a few frames to take effect, while switching the overlay off has to
      // give input back within the call.
      w.StepSeconds(0.05);
    } else {
      w.transition->EnableTransition(false);
    }
    EXPECT_TRUE(InputUtility::IsInputEnabled()) << (destroy ? "destroyed" : "switched off");
    EXPECT_FALSE(w.transition->IsExiting());
  }
}

TEST(Transition, AnExitWithoutAnEnterLeavesInputAsItIsUntilItsEndEvent) {
  TransitionWorld w(true);
  // Input is switched off by the test and not by an enter. Starting the exit must not turn it on
  // early, yet the end event still does.
  InputUtility::EnableInput(false);
  w.transition->StartExitAnimation();
  w.StepSeconds(0.1);
  EXPECT_FALSE(InputUtility::IsInputEnabled());
  w.StepSeconds(0.5);
  EXPECT_TRUE(InputUtility::IsInputEnabled());
}

TEST(Transition, SwitchingTheOverlayOnOrOffChangesNothingElse) {
  TransitionWorld w(true);
  InputUtility::EnableInput(false);
  w.transition->EnableTransition(true);
  EXPECT_TRUE(w.transition->IsCovering());
  w.transition->EnableTransition(false);
  EXPECT_FALSE(w.transition->IsCovering());
  // Input was off before the overlay was switched on and off, and neither switch may touch it.
  EXPECT_FALSE(InputUtility::IsInputEnabled());
  // A freshly loaded first level has nothing to uncover: input comes back at once.
  w.transition->RevealLoadedScene(false);
  EXPECT_TRUE(InputUtility::IsInputEnabled());
}

TEST(ScreenSelection, ShowingUnsetRecordsItAndShowsNothing) {
  engine::World world;
  auto& scene = world.CreateGameObject("Scene").AddComponent<yolkrise::BaseSceneManager>();
  auto& title = world.CreateGameObject("Title").AddComponent<yolkrise::BaseUIController>();
  yolkrise::testing::SetField(scene, "_TitleUIController", engine::Ref<yolkrise::BaseUIController>(title));
  scene.ShowUI(yolkrise::UIType::Title);
  // Title was shown just before, so this also proves that Unset replaces the recorded type instead
  // of leaving it at Title.
  EXPECT_EQ(scene.ShowUI(yolkrise::UIType::Unset), nullptr);
  EXPECT_EQ(scene.CurrentUIType(), yolkrise::UIType::Unset);
  // The title asked for as another kind of screen is switched on but not handed back.
  title.GetGameObject().SetActive(false);
  EXPECT_EQ(scene.ShowUIAs<TransitionUIController>(yolkrise::UIType::Title), nullptr);
  EXPECT_TRUE(title.GetGameObject().ActiveSelf());
}

}  // namespace
