#include "debug/autoplay/autoplay_bot.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <typeinfo>

#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/ui/native_dialog.hpp"
#include "engine/ui/popup.hpp"
#include "gameplay/collision/tag_rules.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ui/screens/main_control.hpp"

namespace yolkrise {

namespace {

// Where the bot presses: the middle of a 1280 x 720 screen.
constexpr engine::Vec2 kPressPosition{640.0f, 360.0f};
// A hit whose surface faces the bird's way less than this is a floor or a ceiling the bird
// slides along, not a wall.
constexpr float kWallNormal = -0.5f;
// Less than this from one frame to the next is standing still.
constexpr float kStillDistance = 1e-4f;
// The bird's speed when it stands still, so the bot still looks a little way ahead.
constexpr float kLeastSpeed = 2.0f;

// `dynamic_cast<T*>` of a component, with each component type's answer written down: whether
// the cast succeeds depends only on the component's own type, and on the bot's walks nearly
// every cast fails (most components are not a popup, most of an object's components are not
// its tag), each failure a walk up the type's bases.
template <class T>
T* CastRemembered(engine::Component& component, std::unordered_map<const std::type_info*, bool>& isT) {
  const auto [it, added] = isT.try_emplace(&typeid(component), false);
  if (added) it->second = dynamic_cast<T*>(&component) != nullptr;
  return it->second ? dynamic_cast<T*>(&component) : nullptr;
}

bool Blocks(const TaggedObject* tagged) { return TagRules::IsTerrain(tagged) || TagRules::IsFatalToPlayer(tagged); }

}  // namespace

AutoplayBot::Sight AutoplayBot::Look(const PlayerController& bird) {
  const float speed = std::max(bird.CurrentSpeed(), kLeastSpeed);
  if (WallAhead(bird, speed * kWallLookaheadSeconds)) return Sight::Wall;
  if (GapAhead(bird, speed * kGapLookaheadSeconds)) return Sight::Gap;
  return Sight::Clear;
}

const TaggedObject* AutoplayBot::TagOf(const engine::Collider2D* collider) {
  if (!collider) return nullptr;
  // As `GetComponent<TaggedObject>`: the first of the object's components not being destroyed.
  for (const auto& component : collider->GetGameObject().Components())
    if (!component->IsPendingDestroy())
      if (const auto* tagged = CastRemembered<TaggedObject>(*component, m_taggedTypes)) return tagged;
  return nullptr;
}

bool AutoplayBot::WallAhead(const PlayerController& bird, float distance) {
  const engine::Collider2D* collider = bird.Collider.Get();
  engine::PhysicsWorld* physics = collider ? engine::PhysicsSystem::ForComponent(*collider) : nullptr;
  if (!physics) return false;
  // Whether any hit is a wall does not hang on the order of hits at the same distance, which
  // the bird, standing among its eggs and the triggers around it, often meets. Only terrain
  // and what is fatal can be a wall: the cast looks closely at those alone (most of what lies
  // ahead is coins, eggs and triggers).
  const auto blocks = [this](const engine::Collider2D& hit) { return Blocks(TagOf(&hit)); };
  const int count = physics->CastAnyOrderOf(*collider, {1.0f, 0.0f}, distance, engine::ContactFilter2D::NoFilter(),
                                            std::span(m_hits), blocks);
  for (int i = 0; i < count; ++i)
    if (m_hits[static_cast<std::size_t>(i)].normal.x < kWallNormal) return true;
  return false;
}

bool AutoplayBot::GapAhead(const PlayerController& bird, float ahead) {
  const engine::Vec3 at = bird.GetTransform().Position();
  const int count = engine::Physics2D::Raycast({at.x + ahead, at.y}, {0.0f, -1.0f}, kFloorDepth,
                                               engine::ContactFilter2D::NoFilter(), std::span(m_hits));
  // The nearest thing below that is not the bird's own stack decides: terrain to stand on,
  // or spikes, an enemy or nothing at all.
  for (int i = 0; i < count; ++i) {
    const TaggedObject* tagged = TagOf(m_hits[static_cast<std::size_t>(i)].collider);
    if (!Blocks(tagged)) continue;
    return TagRules::IsFatalToPlayer(tagged);
  }
  return true;
}

void AutoplayBot::Update() {
  const PlayerController* bird = GameFlowManager::Player();
  if (bird && GameStateUtility::State == GameState::InGame && !bird->IsDead()) {
    m_pressAt = kPressPosition;
    m_framesBetweenGames = 0;
    m_nextPressAt = kPressIntervalFrames;
    m_pressesBetweenGames = 0;
    m_drawnOffer = nullptr;
    // A lay-egg hint stops the bird until the control is pressed, as it asks.
    const float x = bird->GetTransform().Position().x;
    m_stillFrames = std::abs(x - m_lastX) < kStillDistance ? m_stillFrames + 1 : 0;
    m_lastX = x;
    Press(m_stillFrames >= kStillFrames || Look(*bird) != Sight::Clear);
    return;
  }
  PressBetweenGames();
}

bool AutoplayBot::AnswerWaitingPopup() {
  engine::InputSystem* input = GetGameObject().GetWorld().GetSystem<engine::InputSystem>();
  if (!input) return false;
  if (m_backHeld) {
    input->Script().ReleaseKey(engine::KeyCode::Escape);
    m_backHeld = false;
    return true;
  }
  // Without a popup on screen or queued none is showing, and the walk over every object is spared.
  if (!engine::ui::Popup::AnyOnScreenOrWaiting() && !engine::NativeDialog::Current()) return false;
  // The showing popups, in hierarchy order, from every active component (as
  // `FindObjectsOfType<Popup>` finds them); the answer reads only those.
  m_popups.clear();
  for (engine::Component* component : GetGameObject().GetWorld().FindObjectsOfType<engine::Component>())
    if (const auto* popup = CastRemembered<engine::ui::Popup>(*component, m_popupTypes); popup && popup->IsShowing())
      m_popups.push_back(popup);
  const bool popupShown = std::any_of(m_popups.begin(), m_popups.end(),
                                      [](const engine::ui::Popup* popup) { return popup->Visibility() >= 1.0f; });
  // A popup still fading in waits: a tap now would land on its buttons (a "play now").
  const bool popupComing = std::any_of(m_popups.begin(), m_popups.end(),
                                       [](const engine::ui::Popup* popup) { return popup->Visibility() < 1.0f; });
  if (!popupShown && popupComing && !engine::NativeDialog::Current()) return true;
  if (!popupShown && !engine::NativeDialog::Current()) return false;
  // A popup that names its way on (the slot machine's spin, then its close) is tapped there;
  // any other is answered with the back key.
  for (const engine::ui::Popup* popup : m_popups) {
    if (popup->Visibility() < 1.0f) continue;
    const auto* screen = popup->GetGameObject().GetComponent<IMainControlScreen>();
    if (!screen) continue;
    if (const engine::GameObject* control = ChooseControl(screen->MainControl(), screen->RewardedOfferControl())) {
      TapControl(*control);
      return true;
    }
  }
  input->Script().PressKey(engine::KeyCode::Escape);
  m_backHeld = true;
  return true;
}

void AutoplayBot::PressBetweenGames() {
  if (m_framesBetweenGames++ == 0) Press(false);  // the game ended with the control held
  if (!m_holding && AnswerWaitingPopup()) return;
  if (m_holding) {
    if (m_framesBetweenGames >= m_releaseAt) {
      Press(false);
      m_nextPressAt = m_framesBetweenGames + kPressIntervalFrames;
    }
    return;
  }
  if (m_framesBetweenGames < m_nextPressAt) return;
  // A screen's control to go on is tapped where it stands; without one the screen is pressed
  // in its middle.
  if (const engine::GameObject* control = ChooseControl(ShownMainControl(), ShownRewardedOfferControl())) {
    TapControl(*control);
    return;
  }
  m_pressAt = kPressPosition;
  Press(true);
  const bool longPress = ++m_pressesBetweenGames % kPressesPerLongPress == 0;
  m_releaseAt = m_framesBetweenGames + (longPress ? kLongPressFrames : 1);
}

const engine::GameObject* AutoplayBot::ChooseControl(const engine::GameObject* mainControl, const engine::GameObject* offer) {
  if (offer && offer != m_drawnOffer) {
    m_drawnOffer = offer;
    if (std::bernoulli_distribution(0.5)(m_offers)) return offer;
  }
  return mainControl;
}

void AutoplayBot::TapControl(const engine::GameObject& control) {
  m_pressAt = control.GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
  Press(true);
  m_releaseAt = m_framesBetweenGames + 1;
}

void AutoplayBot::Press(bool hold) {
  if (hold == m_holding) return;
  engine::InputSystem* input = GetGameObject().GetWorld().GetSystem<engine::InputSystem>();
  if (!input) return;
  m_holding = hold;
  // The left mouse button: a touch for the touch source, a click for the desktop one.
  if (hold)
    input->Script().PressMouse(0, m_pressAt);
  else
    input->Script().ReleaseMouse(0, m_pressAt);
}

}  // namespace yolkrise
