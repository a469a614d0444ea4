/*
 * Steps a small scrolling background through virtual frames and checks where its strip, its
 * transition mask and its overlay camera end up. Make writes the shared speed and the prefab,
 * instantiates it and runs a first frame of zero length, in which the layer measures its strip
 * without moving it. The tests then switch scrolling through the static ParallaxUtility, or drive
 * the mask through the manager, and read positions back from the transforms. m_root refers to the
 * latest background, so a test that makes several destroys the old one before making the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/object/game_object.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/resources.hpp"
#include "gameplay/parallax/parallax_background_component.hpp"
#include "gameplay/parallax/parallax_background_manager_component.hpp"
#include "gameplay/parallax/parallax_utility.hpp"
#include "tests/support/presentation_world.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;
using yolkrise::ParallaxBackgroundComponent;
using yolkrise::ParallaxBackgroundManagerComponent;
using yolkrise::ParallaxUtility;

// A background with one layer whose strip is 10 units wide and starts at (0, 1.5, 20), a
// mask and an overlay camera, scrolling at `speed` x 0.5 units per second.
std::string Background() {
  // The layer finds its strip and speed, and the manager its layer, overlay and mask, through
  // named references, so renaming an object here means changing each reference to it. The camera
  // starts inactive so that the overlay test can see it being switched on.
  return R"({"name": "Background", "components": [{"type": "ParallaxBackgroundManagerComponent", "fields": {
      "ParallaxBackgroundComponents": [{"ref": "Layer", "component": "ParallaxBackgroundComponent"}],
      "ThemeOverlayComponent": {"ref": "Overlay"}, "NextWorldBGMask": {"ref": "Mask"}}}],
    "children": [
      {"name": "Layer", "children": [{"name": "Strip", "transform": {"position": {"x": 0, "y": 1.5, "z": 20}},
         "components": [{"type": "SpriteRenderer", "fields": {"Sprite": {"shape": "rect", "width": 1000, "height": 100}}}]}],
       "components": [{"type": "ParallaxBackgroundComponent", "fields": {"ParallaxEffectMultiplier": 0.5,
         "CenterSprite": {"ref": "Layer/Strip"}, "Speed": {"asset": "Speed"}}}]},
      {"name": "Mask", "transform": {"position": {"x": 24, "y": 0, "z": 11}}},
      {"name": "Overlay", "components": [{"type": "ThemeOverlayComponent", "fields": {"_OverlayCamera": {"ref": "OverlayCamera"}}}]},
      {"name": "OverlayCamera", "active": false, "components": [{"type": "Camera"}]}]})";
}

class ParallaxBackground : public ::testing::Test {
 protected:
  // Makes the background with the shared speed `speed` and runs its first frame.
  ParallaxBackgroundManagerComponent& Make(float speed = 2.0f) {
    // The quality settings a test wants have to be set before this call, since the first frame
    // already runs inside it.
    m_world.Write("Speed.json", "{\"Value\": " + std::to_string(speed) + "}");
    m_world.Write("Prefabs/Background.json", Background());
    engine::Resources::Clear();  // the speed is a shared resource: read the one just written
    GameObject* made = engine::InstantiatePrefab("Prefabs/Background");
    EXPECT_NE(made, nullptr);
    m_root = made;
    m_world.Step(1, 0.0);  // first frame: the layer measures its strip
    return *made->GetComponent<ParallaxBackgroundManagerComponent>();
  }
  engine::Transform& Strip() { return *m_root->GetTransform().Find("Layer/Strip"); }
  engine::Transform& Mask() { return *m_root->GetTransform().Find("Mask"); }
  ParallaxBackgroundComponent& Layer() {
    return *m_root->GetTransform().Find("Layer")->GetGameObject().GetComponent<ParallaxBackgroundComponent>();
  }

  yolkrise::testing::PresentationWorld m_world;
  // Not owned: the object belongs to the world and is destroyed through it.
  GameObject* m_root = nullptr;
};

TEST_F(ParallaxBackground, ScrollsItsShareOfTheSpeedWhileOnAndStandsStillOtherwise) {
  ParallaxBackgroundManagerComponent& manager = Make(2.0f);
  EXPECT_EQ(ParallaxUtility::Manager(), &manager);
  EXPECT_FLOAT_EQ(Layer().StripWidth(), 10.0f);
  m_world.Step(3, 0.1);
  EXPECT_FLOAT_EQ(Strip().LocalPosition().x, 0.0f);  // off until switched on

  ParallaxUtility::EnableParallax(true);
  // Speed 2 times the multiplier 0.5 is 1 unit per second, so a frame of 0.1 seconds moves the
  // strip 0.1 to the left. Two more bring it to -0.3.
  m_world.Step(1, 0.1);
  EXPECT_NEAR(Strip().LocalPosition().x, -0.1f, 1e-5f);
  m_world.Step(2, 0.1);
  EXPECT_NEAR(Strip().LocalPosition().x, -0.3f, 1e-5f);
  EXPECT_EQ(Strip().LocalPosition().y, 1.5f);
  EXPECT_EQ(Strip().LocalPosition().z, 20.0f);

  ParallaxUtility::EnableParallax(false);
  // Switching off holds the strip where it is; it does not return to 0.
  m_world.Step(2, 0.1);
  EXPECT_NEAR(Strip().LocalPosition().x, -0.3f, 1e-5f);
}

TEST_F(ParallaxBackground, TheQualitySettingCanKeepEveryLayerStill) {
  // Set before Make, so the background is built with the setting already off. EnableParallax(true)
  // must then not override it.
  m_world.quality.Set().UseParallaxBackground = false;
  Make();
  ParallaxUtility::EnableParallax(true);
  m_world.Step(5, 0.1);
  EXPECT_FALSE(Layer().IsScrolling());
  EXPECT_FLOAT_EQ(Strip().LocalPosition().x, 0.0f);
}

// A strip that has passed half its width jumps a whole width back on the next frame and
// keeps its own height and depth, whichever way it scrolls.
TEST_F(ParallaxBackground, AStripWrapsAtTheEdgeKeepingItsHeightAndDepth) {
  struct Case {
    float speed;
    float edge;      // the strip has gone past this
    float wrappedX;  // where it lands
  };
  for (const Case c : {Case{2.0f, -5.0f, 5.0f}, Case{-2.0f, 5.0f, -5.0f}}) {
    SCOPED_TRACE(c.speed);
    Make(c.speed);
    ParallaxUtility::EnableParallax(true);
    int frames = 0;
    // The limit of 1000 frames ends the loop if the strip never moves, and the frame count check
    // then fails.
    while (std::abs(Strip().LocalPosition().x) <= 5.0f && frames < 1000) {
      m_world.Step(1, 0.1);
      ++frames;
    }
    // At 0.1 units a frame, frame 50 reaches the edge at 5, which does not yet count as past it,
    // and frame 51 reaches 5.1.
    EXPECT_EQ(frames, 51);
    EXPECT_GT(std::abs(Strip().LocalPosition().x), std::abs(c.edge));
    m_world.Step(1, 0.1);
    // The strip lands exactly on the opposite edge: from -5.1 it goes to 5, not to 4.9, so the
    // overshoot is dropped, and this frame adds no scrolling of its own.
    EXPECT_EQ(Strip().LocalPosition(), (Vec3{c.wrappedX, 1.5f, 20.0f}));
    m_world.Step(1, 0.1);  // and scrolls on from there
    // A frame's travel is speed x 0.5 x 0.1, hence the 0.05: from 5 the strip goes to 4.9, and
    // from -5 to -4.9.
    EXPECT_NEAR(Strip().LocalPosition().x, c.wrappedX - c.speed * 0.05f, 1e-4f);
    // The extra frame lets the destruction take effect before the next case builds its background.
    m_world.world.Destroy(m_root);
    m_world.Step(1, 0.0);
  }
}

TEST_F(ParallaxBackground, ResetMovesTheMaskBackButLeavesALayerWithinHalfAWidth) {
  ParallaxBackgroundManagerComponent& manager = Make();
  ParallaxUtility::EnableParallax(true);
  // Two seconds at 1 unit per second put the strip at about -2, well inside the half width of 5,
  // so the reset has no reason to move it.
  m_world.Step(20, 0.1);
  ParallaxUtility::EnableParallax(false);
  const Vec3 scrolled = Strip().LocalPosition();
  manager.AnimateWorldTransition();
  // 30 frames of 0.02 are 0.6 seconds, less than half of the slide.
  m_world.Step(30, 0.02);  // the mask is on its way in
  EXPECT_LT(Mask().LocalPosition().x, 24.0f);
  EXPECT_GT(Mask().LocalPosition().x, 0.0f);

  ParallaxUtility::ResetParallax();
  EXPECT_EQ(Strip().LocalPosition(), scrolled);
  EXPECT_EQ(Mask().LocalPosition(), ParallaxBackgroundManagerComponent::kMaskStartPosition);
  // Two more seconds would be enough for a slide still running to reach its end position.
  m_world.Step(100, 0.02);  // the slide was completed and ended, not resumed
  EXPECT_EQ(Mask().LocalPosition(), ParallaxBackgroundManagerComponent::kMaskStartPosition);
}

TEST_F(ParallaxBackground, TheWorldTransitionSlidesTheMaskOverTheViewInOneAndAHalfSeconds) {
  ParallaxBackgroundManagerComponent& manager = Make();
  // Any place other than the start position will do: it shows that the setup call really moves the
  // mask.
  Mask().SetLocalPosition({3, 3, 3});
  manager.SetupForNextWorldAnimation();
  EXPECT_EQ(Mask().LocalPosition(), ParallaxBackgroundManagerComponent::kMaskStartPosition);
  manager.AnimateWorldTransition();
  // 74 frames are 1.48 seconds, just short of the end; the next two make 1.52, and the mask must
  // then sit exactly on its end position.
  m_world.Step(74, 0.02);
  EXPECT_GT(Mask().LocalPosition().x, 0.0f);
  m_world.Step(2, 0.02);
  EXPECT_EQ(Mask().LocalPosition(), ParallaxBackgroundManagerComponent::kMaskEndPosition);
}

TEST_F(ParallaxBackground, TheOverlayCameraFollowsItsQualitySettingWhenTheBackgroundIsMade) {
  // The prefab's camera is inactive, so the first pass proves that it gets switched on and the
  // second that it is left off.
  for (const bool on : {true, false}) {
    m_world.quality.Set().UseLevelThemeOverlay = on;
    Make();
    EXPECT_EQ(m_root->GetTransform().Find("OverlayCamera")->GetGameObject().ActiveSelf(), on);
    m_world.world.Destroy(m_root);
    m_world.Step(1, 0.0);
  }
}

TEST(ParallaxUtilityAlone, DoesNothingWithoutABackground) {
  yolkrise::testing::PresentationWorld world;
  // Clears whatever an earlier test registered, so both calls below meet a null manager and must
  // return without using it.
  ParallaxUtility::Register(nullptr);
  ParallaxUtility::EnableParallax(true);
  ParallaxUtility::ResetParallax();
  EXPECT_EQ(ParallaxUtility::Manager(), nullptr);
}

}  // namespace
