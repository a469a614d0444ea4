/*
 * Builds a small playable world in code and takes it through the game's own start-up so that a
 * test can fly the bird. The constructor makes the services, the world and the input; StartUp then
 * loads the manager tree, waits until it is initialised and hands over a level. After that
 * StartGame, Hold and Release act for the player while the test steps frames. The camera is looked
 * up during StartUp and moved before each frame from the bird's position.
 */
#include "tests/support/bird_strip.hpp"

#include <stdexcept>

#include "core/assets/addressed_asset_instantiator.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "engine/assets/addressables.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene_build.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/eggs/egg_pool_utility.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/levels/level_base_script.hpp"
#include "gameplay/physics/physics_script_registry.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/score/score_utility.hpp"
#include "tests/support/gameplay_statics.hpp"

namespace yolkrise::testing {

namespace {

// The camera keeps the bird at the left third of the view and the ground near its bottom.
constexpr float kCameraLead = 4.0f;
// With the camera's OrthographicSize of 6 the view reaches from 4.5 - 6 = -1.5 up to 10.5, so
// ground whose top is at 0 shows 1.5 units above the lower edge.
constexpr float kCameraHeight = 4.5f;

// The game manager's tree as the game has it, with the camera of a game scene.
constexpr const char* kGameManagerTree = R"({"objects": [
  {"name": "GameManager", "components": [{"type": "YolkriseGameManagerComponent"}], "children": [
    {"name": "Security", "components": [{"type": "SecurityManagerComponent"}]},
    {"name": "Persistence", "components": [{"type": "PersistenceManagerComponent",
      "fields": {"_ValidSceneNamesForSaving": ["GameScene"]}}]},
    {"name": "Reset", "components": [{"type": "ResetManagerComponent"}]},
    {"name": "Input", "components": [{"type": "InputManagerComponent"}]},
    {"name": "FeverMode", "components": [{"type": "FeverModeManagerComponent"}]},
    {"name": "Score", "components": [{"type": "ScoreManagerComponent"}]},
    {"name": "EggPools", "prefab": "Prefabs/EggPools"},
    {"name": "BulletPool", "components": [{"type": "BulletPoolManagerComponent", "fields": {
      "Pool": {"ObjectToPool": {"asset": "Prefabs/Bullet"}, "InitialAmount": 32, "Expandable": true}}}]},
    {"name": "TerrainDestructionPool", "components": [{"type": "TerrainDestructionPoolManagerComponent", "fields": {
      "Pool": {"ObjectToPool": {"asset": "Prefabs/TerrainBurst"}, "InitialAmount": 8, "Expandable": true}}}]},
    {"name": "Player", "prefab": "Prefabs/Bird", "overrides": {".": {"components": {
      "PlayerAnimationHandler": {"DeathAnimationHandler": {"ref": "GameManager/DeathEffect"}}}}}},
    {"name": "DeathEffect", "prefab": "Prefabs/DeathEffect"},
    {"name": "PlayerGhosts", "components": [{"type": "PlayerGhostHandlerComponent", "fields": {
      "PlayerGhost": {"ref": "GameManager/Player/Display"}}}]},
    {"name": "Gameplay", "components": [{"type": "GameplayManagerComponent", "fields": {
      "PlayerDisplay": {"Display": {"ref": "GameManager/Player/Display"}},
      "PlayerAnimationHandler": {"ref": "GameManager/Player"}}}]}
  ]},
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": {"z": -10}},
   "components": [{"type": "Camera", "fields": {"OrthographicSize": 6}}]}
]})";


}  // namespace

// Each member needs the one before it: the world is made by the services and the input system is
// fetched from the world. The order of declaration in the class decides this, not the order
// written here, so the members must not be rearranged.
BirdStrip::BirdStrip(const std::function<void(SharedAppConfig&)>& tune)
    : m_services(tune, ResetGameplayStatics),
      m_world(m_services.MakeWorld()),
      m_input(m_world->GetSystem<engine::InputSystem>()) {}

// Quits while the world and everything it uses still exist; after this body the world is destroyed
// first, then the services, then the sandbox.
BirdStrip::~BirdStrip() { m_world->Quit(); }

engine::GameObject& BirdStrip::Block(std::string name, engine::Vec2 centre, engine::Vec2 size, ObjectTag tag) {
  engine::GameObject& block = m_world->CreateGameObject(std::move(name));
  block.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
  // The collider and the sprite get the same size, so the drawn block is the area that the bird
  // can hit.
  block.AddComponent<engine::BoxCollider2D>().SetSize(size);
  block.AddComponent<TaggedObject>().SetTag(tag);
  auto& look = block.AddComponent<engine::SpriteRenderer>();
  look.SetSprite(engine::SpriteLibrary::Shape(engine::SpriteShape::Rect, 16, 16, 16.0f));
  look.SetDrawMode(engine::SpriteDrawMode::Stretched);
  look.SetSize(size);
  // Tests the spike bit alone, so a tag that combines it with other flags is drawn red too.
  const bool spikes = (tag & ObjectTag::TerrainSpike) != ObjectTag::Unset;
  look.SetColor(spikes ? engine::Color{0.85f, 0.1f, 0.1f, 1.0f} : engine::Color{0.55f, 0.36f, 0.2f, 1.0f});
  return block;
}

// Expects `to` to be greater than `from`. Ground(-5, 20) gives a block centred at x = 7.5 and 25
// wide, reaching from y = -1 up to 0.
engine::GameObject& BirdStrip::Ground(float from, float to) {
  return Block("Ground", {(from + to) * 0.5f, -0.5f}, {to - from, 1.0f});
}

void BirdStrip::StartUp(engine::Vec2 start) {
  {
    // The inner scope ends the build before the first frame is stepped.
    engine::SceneBuild build(*m_world, m_services.Registry());
    build.AddScene(*engine::serialization::ParseJson(kGameManagerTree), "bird strip");
    build.Finish();
  }
  // Works only once the tree has been built. Until this line m_camera is null, and BeforeFrame
  // checks for that.
  m_camera = m_world->FindGameObjectWithTag("MainCamera")->GetComponent<engine::Camera>();
  // Steps frames until the managers report ready or the limit of 2.0 runs out. Throwing then fails
  // the test here, with the reason, instead of letting it run on half-started managers.
  const bool ready = StepUntil([] { return vantrel::runtime::GameManagerFacade::IsInitialized(); }, 2.0);
  if (!ready) throw std::runtime_error("start-up did not complete");
  StepSeconds(0.1);  // the skins load asynchronously
  engine::GameObject& levelObject = m_world->CreateGameObject("Level");
  auto& level = levelObject.AddComponent<LevelBaseScript>();
  // Set before the level is handed to the game flow, so that the start position is already in
  // place when the flow handles the level.
  level.SetStartPosition(start);
  GameFlowManager::HandleLevelLoaded(level);
  InputUtility::EnableInput(true);  // what the screen transition does when it has finished
  Step();
}

void BirdStrip::StartGame() { GameFlowManager::HandleStartButtonPressed(true); }

// The flag keeps touches paired: a second Hold sends nothing, and neither does a Release without a
// Hold, so touch 0 is never begun twice or ended unbegun.
void BirdStrip::Hold() {
  if (m_holding) return;
  m_holding = true;
  m_input->Script().BeginTouch(0, {640.0f, 360.0f});
}

void BirdStrip::Release() {
  if (!m_holding) return;
  m_holding = false;
  m_input->Script().EndTouch(0);
}

// Frames already run during StartUp, before there may be a player, so both checks are needed and
// the camera stays where it is until then. A bird at x = 10 puts the camera at x = 14. The height
// is fixed, so a bird above y = 10.5 is out of view.
void BirdStrip::BeforeFrame() {
  if (m_camera && GameFlowManager::Player())
    m_camera->GetTransform().SetPosition({BirdPosition().x + kCameraLead, kCameraHeight, -10.0f});
}

// Call it only after StartUp; before that there is no camera to refer to.
engine::Camera& BirdStrip::Camera() const { return *m_camera; }

}  // namespace yolkrise::testing
