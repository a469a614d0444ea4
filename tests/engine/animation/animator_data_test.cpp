/*
 * Loads animator controllers from JSON files and checks that they drive an object built from a
 * prefab. The fixture writes the controller and the prefab into a temporary resources folder,
 * instantiates the bird and steps a world at 60 frames a second. Which state's frame is shown is
 * read from the width of the current sprite. One test follows a good controller through its states
 * on a bird and its copy. The parameterised test feeds in damaged files and checks the log line,
 * the starting state and what the bird still does.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/register_components.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::Animator;
using engine::GameObject;
using engine::SpriteRenderer;

constexpr double kFrame = 1.0 / 60.0;

// Idle, a two-frame hop that plays once on a trigger and returns after one pass, and a
// dead pose from any state while a bool holds. Frame widths tell the frames apart.
constexpr const char* kBirdController = R"({
  "Parameters": [{"Name": "IsDead", "Kind": 0}, {"Name": "Hop", "Kind": 1}],
  "DefaultState": "Idle",
  "States": [
    {"Name": "Idle", "Frames": [{"shape": "circle", "width": 10, "height": 10}]},
    {"Name": "Hop", "FramesPerSecond": 10, "Loop": false, "Frames": [
      {"shape": "circle", "width": 20, "height": 10}, {"shape": "circle", "width": 30, "height": 10}]},
    {"Name": "Dead", "Frames": [{"shape": "rect", "width": 40, "height": 10}]}],
  "Transitions": [
    {"To": "Dead", "Conditions": [{"Parameter": "IsDead", "Value": true}]},
    {"From": "Dead", "To": "Idle", "Conditions": [{"Parameter": "IsDead", "Value": false}]},
    {"From": "Idle", "To": "Hop", "Conditions": [{"Parameter": "Hop"}]},
    {"From": "Hop", "To": "Idle", "ExitTime": 1}]})";

// The controller file has to be written before MakeBird, because the prefab names it and the
// animator already has its state when MakeBird returns.
class AnimatorData : public ::testing::Test {
 protected:
  // The sprite library is shared by the whole process, so it is cleared before and after each test
  // to keep sprites from passing between them. The component types are registered here, before a
  // test builds its first prefab.
  AnimatorData() {
    engine::SpriteLibrary::Clear();
    engine::RegisterComponents(m_registry);
  }
  ~AnimatorData() override { engine::SpriteLibrary::Clear(); }

  // The text goes to Animations/Bird.json under the resources root, which prefabs refer to as
  // "Animations/Bird", without the extension.
  void WriteController(const std::string& text) {
    yolkrise::testing::WriteTextFile(m_dir.Path() / "Animations" / "Bird.json", text);
  }
  // A bird whose own sprite is 5 pixels wide, animated by the controller asset named.
  GameObject& MakeBird(const std::string& controllerAsset = "Animations/Bird") {
    // The width of 5 occurs in none of the controller's frames. Seeing it later means that no
    // controller has put a sprite of its own in place.
    yolkrise::testing::WriteTextFile(m_dir.Path() / "Prefabs" / "Bird.json", R"({"name": "Bird", "components": [
      {"type": "SpriteRenderer", "fields": {"Sprite": {"shape": "circle", "width": 5, "height": 5}}},
      {"type": "Animator", "fields": {"Controller": {"asset": ")" + controllerAsset + R"("}}}]})");
    GameObject* bird = engine::InstantiatePrefab("Prefabs/Bird");
    EXPECT_NE(bird, nullptr);
    return *bird;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) m_world.Step(kFrame);
  }
  // Turns the sprite's size back into the pixel width given in the JSON, at 100 pixels to a unit:
  // a size of 0.1 reads as 10.
  static float Width(GameObject& bird) { return bird.GetComponent<SpriteRenderer>()->GetSprite().Size().x * 100.0f; }

  // The order of these members matters. The resources root points into the temporary folder, and
  // the scene manager is built from the world and the registry, so it comes last.
  yolkrise::testing::TempDir m_dir;
  yolkrise::testing::ScopedResourcesRoot m_root{m_dir.Path()};
  engine::ComponentRegistry m_registry;
  engine::LogCapture m_log;
  engine::World m_world;
  engine::SceneManager& m_scenes = m_world.AddSystem<engine::SceneManager>(m_world, m_registry);
};

TEST_F(AnimatorData, AControllerFileDrivesStatesFramesTriggersAndExitTimesAlsoInACopy) {
  WriteController(kBirdController);
  GameObject& bird = MakeBird();
  // Both objects live in one world, so the copy is stepped while the original is being driven. It
  // must still be in Idle when its turn comes, which shows that the two do not share parameters or
  // state.
  GameObject* copy = engine::Instantiate(bird);
  ASSERT_NE(copy, nullptr);
  for (GameObject* object : {&bird, copy}) {
    Animator& animator = *object->GetComponent<Animator>();
    SCOPED_TRACE(object->Name());
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(Width(*object), 10.0f);  // the default state's frame replaces the object's own sprite

    animator.SetTrigger("Hop");
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Hop");
    EXPECT_FLOAT_EQ(Width(*object), 20.0f);
    // Seven frames are 0.117 s. At 10 frames a second that is past the first picture and into the
    // second.
    Frames(7);  // past the first frame (0.1 s) of the hop
    EXPECT_FLOAT_EQ(Width(*object), 30.0f);
    // Thirteen frames in the state are 0.217 s, past the two pictures' 0.2 s, so the exit time has
    // let it go.
    Frames(6);  // one pass is 0.2 s: back to idle, the trigger used up
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    Frames(2);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    animator.SetBool("IsDead", true);
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Dead");
    EXPECT_FLOAT_EQ(Width(*object), 40.0f);
    animator.SetBool("IsDead", false);
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
  }
  // Switched off during its hop and on again, it starts over from the default state.
  Animator& animator = *bird.GetComponent<Animator>();
  animator.SetTrigger("Hop");
  // One frame takes the transition and seven reach the second picture, 30 wide. Without a restart
  // the width checked below would still be 30.
  Frames(8);
  bird.SetActive(false);
  bird.SetActive(true);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  EXPECT_FLOAT_EQ(Width(bird), 10.0f);
  EXPECT_FALSE(m_log.Contains("Animations/Bird"));
}

struct BadControllerCase {
  // Also becomes the test's name suffix through the lambda at the end of the suite, so it must be
  // unique and made of letters, digits or underscores.
  const char* name;
  std::string file;      // the controller file's text; empty: no file at all
  const char* logged;    // what the log line says, besides the file
  const char* startsIn;  // the state the animator starts in; empty: no controller
  const char* deadIn;    // the state it is in once the bird is dead
  float deadWidth;       // the width of the sprite shown then
};

// AnimatorData already derives from ::testing::Test, so only the parameter interface is added to
// reuse the fixture in TEST_P.
class BadControllerData : public AnimatorData, public ::testing::WithParamInterface<BadControllerCase> {};

// Changes the first occurrence only. If the text sought is not there, find returns npos and
// replace throws std::out_of_range, so a case cannot quietly run on an unchanged controller.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST_P(BadControllerData, IsReportedWithFileAndFieldAndNeverTakesABrokenTransition) {
  const BadControllerCase& c = GetParam();
  if (!c.file.empty()) WriteController(c.file);
  GameObject& bird = MakeBird();
  Animator& animator = *bird.GetComponent<Animator>();
  EXPECT_TRUE(m_log.Contains("Animations/Bird"));
  EXPECT_TRUE(m_log.Contains(c.logged));
  EXPECT_EQ(animator.CurrentStateName(), c.startsIn);

  // Some cases have no controller or no parameter of this name; there the call must change
  // nothing.
  animator.SetBool("IsDead", true);
  // One frame would be enough for a transition. Three make sure that a bird still in Idle is
  // staying there and is not merely late.
  Frames(3);
  EXPECT_EQ(animator.CurrentStateName(), c.deadIn);
  EXPECT_FLOAT_EQ(Width(bird), c.deadWidth);
}

// The outcomes fall into three groups. A file that is missing or cannot be parsed gives no
// controller, so the prefab's 5-pixel sprite stays. A fault in the first transition drops that
// transition whole: kept without its condition, it would lead to Dead from any state at once. A
// bad default state or frame rate is reported, but the rest of the controller still works, so the
// bird starts in Idle and can reach Dead.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadControllerData,
    ::testing::Values(
        BadControllerCase{"Missing", "", "not found", "", "", 5.0f},
        BadControllerCase{"NotJson", "{\"States\": [", "not valid JSON", "", "", 5.0f},
        BadControllerCase{"DeadStateUnknown", Replaced(kBirdController, "{\"To\": \"Dead\"", "{\"To\": \"Ded\""),
                          "Transitions[0].To: no state 'Ded'", "Idle", "Idle", 10.0f},
        BadControllerCase{"ConditionOnUnknownParameter",
                          Replaced(kBirdController, "\"Parameters\": [{\"Name\": \"IsDead\"", "\"Parameters\": [{\"Name\": \"Dead\""),
                          "Transitions[0].Conditions[0].Parameter: no parameter 'IsDead'", "Idle", "Idle", 10.0f},
        BadControllerCase{"ConditionsNotAList",
                          Replaced(kBirdController, "[{\"Parameter\": \"IsDead\", \"Value\": true}]", "\"IsDead\""),
                          "Transitions[0].Conditions: expected an array", "Idle", "Idle", 10.0f},
        BadControllerCase{"ConditionNotAnObject",
                          Replaced(kBirdController, "[{\"Parameter\": \"IsDead\", \"Value\": true}]", "[\"IsDead\"]"),
                          "Transitions[0].Conditions[0]: expected an object", "Idle", "Idle", 10.0f},
        BadControllerCase{"DefaultStateUnknown", Replaced(kBirdController, "\"DefaultState\": \"Idle\"", "\"DefaultState\": \"Nap\""),
                          "DefaultState: no state 'Nap'", "Idle", "Dead", 40.0f},
        BadControllerCase{"WrongFieldType", Replaced(kBirdController, "\"FramesPerSecond\": 10", "\"FramesPerSecond\": \"fast\""),
                          "States[1].FramesPerSecond", "Idle", "Dead", 40.0f}),
    [](const auto& info) { return info.param.name; });

}  // namespace
