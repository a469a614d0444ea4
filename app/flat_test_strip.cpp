/*
 * Builds a small level by hand each time "GameScene" loads: ground and a block topped with grass,
 * a row of spikes, a camera that follows the player and a level script. After the level is
 * announced to GameFlowManager, input is enabled and the game started, in that order; then the
 * demo's scripted hold begins or mouse and keyboard are turned on. Without a player the scenery is
 * still made, but no game starts.
 */
#include "app/flat_test_strip.hpp"

#include <string>

#include "engine/camera/follow_camera.hpp"
#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/levels/level_base_script.hpp"
#include "gameplay/player/player_controller.hpp"

namespace yolkrise::app {

namespace {

constexpr engine::Color kEarth{0.55f, 0.36f, 0.2f, 1.0f};
constexpr engine::Color kGrass{0.3f, 0.7f, 0.25f, 1.0f};
constexpr engine::Color kSpikes{0.85f, 0.1f, 0.1f, 1.0f};
constexpr engine::Color kSky{0.55f, 0.8f, 0.95f, 1.0f};
constexpr double kDemoHoldSeconds = 0.75;

engine::SpriteRenderer& Paint(engine::GameObject& object, engine::SpriteShape shape, engine::Vec2 size, engine::Color colour) {
  auto& look = object.AddComponent<engine::SpriteRenderer>();
  look.SetSprite(engine::SpriteLibrary::Shape(shape, 32, 32, 32.0f));
  // In this mode the size set below decides how large the sprite appears, so one small shape
  // serves for a strip of 420 units and a spike of 0.5.
  look.SetDrawMode(engine::SpriteDrawMode::Stretched);
  look.SetSize(size);
  look.SetColor(colour);
  return look;
}

// The position is the middle of the piece, so its top lies at centre.y + size.y / 2. The ground at
// -10 with height 20 ends at 0, and the block at 0.75 with height 1.5 stands on it from 0 to 1.5.
void Terrain(engine::World& world, const char* name, engine::Vec2 centre, engine::Vec2 size, ObjectTag tag) {
  engine::GameObject& block = world.CreateGameObject(name);
  block.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
  block.AddComponent<engine::BoxCollider2D>().SetSize(size);
  block.AddComponent<TaggedObject>().SetTag(tag);
  Paint(block, engine::SpriteShape::Rect, size, kEarth);
  engine::GameObject& grass = world.CreateGameObject(std::string(name) + "Grass", &block.GetTransform());
  // Brings the upper edge of the 0.2 high strip level with the top of the piece: for height 20 its
  // middle is at 9.9 and its edge at 10.
  grass.GetTransform().SetLocalPosition({0.0f, size.y * 0.5f - 0.1f, 0.0f});
  Paint(grass, engine::SpriteShape::Rect, {size.x, 0.2f}, kGrass).SetSortingOrder(1);
}

void Spikes(engine::World& world, engine::Vec2 centre, int count) {
  engine::GameObject& row = world.CreateGameObject("Spikes");
  row.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
  // One collider spans the whole row, 0.5 per spike, so 4 spikes are 2 wide. The children below
  // are pictures without colliders.
  row.AddComponent<engine::BoxCollider2D>().SetSize({0.5f * static_cast<float>(count), 0.5f});
  row.AddComponent<TaggedObject>().SetTag(ObjectTag::TerrainSpike);
  for (int i = 0; i < count; ++i) {
    engine::GameObject& spike = world.CreateGameObject("Spike", &row.GetTransform());
    // Centres the spikes on the row: with count 4 the offsets are -0.75, -0.25, 0.25 and 0.75.
    spike.GetTransform().SetLocalPosition({0.5f * (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)), 0.0f, 0.0f});
    Paint(spike, engine::SpriteShape::Triangle, {0.5f, 0.5f}, kSpikes).SetDrawMode(engine::SpriteDrawMode::Stretched);
  }
}

void Build(engine::World& world, bool demoEggs) {
  Terrain(world, "Ground", {190.0f, -10.0f}, {420.0f, 20.0f}, ObjectTag::TerrainStatic);
  Terrain(world, "Block", {30.0f, 0.75f}, {2.0f, 1.5f}, ObjectTag::TerrainStatic);
  // Half the spike height of 0.5 above the ground's top at 0, so the row stands on it, from x 47
  // to 49.
  Spikes(world, {48.0f, 0.25f}, 4);

  PlayerController* player = GameFlowManager::Player();
  engine::GameObject& cameraObject = world.CreateGameObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.GetTransform().SetPosition({4.0f, 4.0f, -10.0f});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(6.0f);
  camera.SetBackgroundColor(kSky);
  auto& follow = cameraObject.AddComponent<engine::FollowCamera>();
  follow.SetOrthographicSize(6.0f);
  follow.SetScreenX(0.275f);
  follow.SetScreenY(0.6f);
  if (player) follow.SetFollow(&player->GetTransform());

  auto& level = world.CreateGameObject("Level").AddComponent<LevelBaseScript>();
  // Set before HandleLevelLoaded gets the level, so the start position is there from the
  // beginning.
  level.SetStartPosition({0.0f, 0.46f});
  if (!player) return;
  GameFlowManager::HandleLevelLoaded(level);
  InputUtility::EnableInput(true);  // the screen transition's part, until there is one
  GameFlowManager::HandleStartButtonPressed(false);
  if (!demoEggs) {
    // A desktop window plays with the mouse button and Space.
    if (auto* input = world.FindObjectOfType<InputManagerComponent>()) input->SetUseMouseAndKeyboard(true);
    return;
  }
  if (engine::InputSystem* input = world.GetSystem<engine::InputSystem>()) {
    input->Script().BeginTouch(0, {640.0f, 360.0f});
    // The lambda takes the input system as a parameter and captures nothing: parameters are kept
    // in the coroutine's frame, while captures would sit in the temporary lambda, which is gone
    // before the wait ends.
    player->StartRoutine([](engine::InputSystem& script) -> engine::Routine {
      co_await engine::WaitForSeconds{kDemoHoldSeconds};
      script.Script().EndTouch(0);
    }(*input));
  }
}

}  // namespace

void InstallFlatTestStrip(engine::SceneManager& scenes, bool demoEggs) {
  scenes.SubscribeSceneLoaded([demoEggs](const engine::SceneInfo& scene, engine::LoadSceneMode) {
    if (scene.name == "GameScene") Build(engine::World::Current(), demoEggs);
  });
}

}  // namespace yolkrise::app
