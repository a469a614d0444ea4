#include "engine/physics/contact_dispatch.hpp"

#include <algorithm>

#include "engine/object/game_object.hpp"
#include "engine/object/guarded_call.hpp"
#include "engine/object/ref.hpp"
#include "engine/physics/box2d_bridge.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {

namespace {
constexpr std::size_t kReservedPairs = 512;
constexpr std::size_t kReservedReceivers = 32;

// The ids were read from colliders, and an id is never given to another object.
Collider2D* Live(InstanceId id) {
  auto* c = static_cast<Collider2D*>(FindObjectById(id));
  return c && !c->IsPendingDestroy() ? c : nullptr;
}
}  // namespace

ContactDispatch::ContactDispatch() {
  m_previous.reserve(kReservedPairs);
  m_current.reserve(kReservedPairs);
  m_receivers.reserve(kReservedReceivers);
}

void ContactDispatch::Collect(b2World& world) {
  m_previous.swap(m_current);
  m_current.clear();
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    const Collider2D* first = ColliderOf(contact->GetFixtureA());
    const Collider2D* second = ColliderOf(contact->GetFixtureB());
    const bool aIsFirst = first->GetInstanceId() < second->GetInstanceId();
    Pair pair;
    pair.a = aIsFirst ? first->GetInstanceId() : second->GetInstanceId();
    pair.b = aIsFirst ? second->GetInstanceId() : first->GetInstanceId();
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (!pair.trigger) {
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      // Box2D's normal runs from fixture A to B; `a` sees it pointing away from `b`.
      const Vec2 normal = FromB2(aIsFirst ? -manifold.normal : manifold.normal);
      pair.pointCount = std::min(contact->GetManifold()->pointCount, 2);
      for (int i = 0; i < pair.pointCount; ++i)
        pair.points[i] = {FromB2(manifold.points[i]), normal, manifold.separations[i]};
    }
    m_current.push_back(pair);
  }
  // Colliders made of several fixtures touch through several contacts: one pair each.
  std::sort(m_current.begin(), m_current.end());
  m_current.erase(std::unique(m_current.begin(), m_current.end(),
                              [](const Pair& x, const Pair& y) { return x.SameColliders(y); }),
                  m_current.end());
}

void ContactDispatch::Dispatch() {
  auto matches = [](const std::vector<Pair>& list, std::size_t& cursor, const Pair& pair) {
    while (cursor < list.size() && list[cursor] < pair) ++cursor;
    return cursor < list.size() && list[cursor].SameColliders(pair) && list[cursor].trigger == pair.trigger;
  };
  std::size_t cursor = 0;
  for (const Pair& old : m_previous)
    if (!matches(m_current, cursor, old)) Deliver(old, Phase::Exit);
  cursor = 0;
  for (const Pair& now : m_current) Deliver(now, matches(m_previous, cursor, now) ? Phase::Stay : Phase::Enter);
}

void ContactDispatch::Deliver(const Pair& pair, Phase phase) {
  // Both ends are looked up before either hears of the pair: a handler that destroys its
  // own object does not keep the news from the other.
  Collider2D* a = Live(pair.a);
  Collider2D* b = Live(pair.b);
  if (!a || !b) return;
  DeliverTo(*a, *b, pair, true, phase);
  DeliverTo(*b, *a, pair, false, phase);
}

unsigned ContactDispatch::Wants(bool trigger, Phase phase) {
  static constexpr unsigned kWants[2][3] = {
      {Component::kWantsCollisionEnter, Component::kWantsCollisionStay, Component::kWantsCollisionExit},
      {Component::kWantsTriggerEnter, Component::kWantsTriggerStay, Component::kWantsTriggerExit}};
  return kWants[trigger ? 1 : 0][static_cast<int>(phase)];
}

// Whether a component of `object` has a hook for `wants`. A component's wants only ever lose
// bits (a hook it does not override takes its own away when first called) and a component
// that leaves takes its own along, so an object none of whose components wanted something
// keeps wanting nothing of it until a component is added; `hooks` remembers that. Anything
// else is looked at afresh.
template <class Hooks>
bool ContactDispatch::MayHear(const GameObject& object, Hooks& hooks, unsigned wants) {
  if (hooks.object == &object && hooks.componentsStamp == object.ComponentsStamp() && !(hooks.wants & wants))
    return false;
  unsigned any = 0;
  for (const auto& c : object.Components()) any |= c->m_wants;
  hooks = {&object, object.ComponentsStamp(), any};
  return (any & wants) != 0;
}

void ContactDispatch::DeliverTo(Collider2D& own, Collider2D& other, const Pair& pair, bool asA, Phase phase) {
  // Most pairs touch objects without a hook for what happened (eggs resting on eggs): nobody
  // on either object hears of them, and nothing is made for them.
  const unsigned wants = Wants(pair.trigger, phase);
  if (!MayHear(own.GetGameObject(), own.m_contactHooks[0], wants)) {
    const Rigidbody2D* body = own.AttachedRigidbody();
    if (!body || &body->GetGameObject() == &own.GetGameObject() ||
        !MayHear(body->GetGameObject(), own.m_contactHooks[1], wants))
      return;
  }
  Collision2D collision;
  if (!pair.trigger) {
    collision.ownCollider = &own;
    collision.otherCollider = &other;
    collision.ownRigidbody = own.AttachedRigidbody();
    collision.otherRigidbody = other.AttachedRigidbody();
    if (phase != Phase::Exit) {
      collision.contactCount = pair.pointCount;
      for (int i = 0; i < pair.pointCount; ++i) {
        collision.contacts[i] = pair.points[i];
        if (!asA) collision.contacts[i].normal = -pair.points[i].normal;
      }
    }
  }
  GameObject& object = own.GetGameObject();
  CallHooks(object, pair.trigger ? nullptr : &collision, other, pair.trigger, phase);
  if (Rigidbody2D* body = own.AttachedRigidbody(); body && &body->GetGameObject() != &object)
    CallHooks(body->GetGameObject(), pair.trigger ? nullptr : &collision, other, pair.trigger, phase);
}

void ContactDispatch::CallHooks(GameObject& object, const Collision2D* collision, Collider2D& other, bool trigger,
                                Phase phase) {
  const unsigned wants = Wants(trigger, phase);
  // Most pairs touch objects with no hook for what happened (eggs resting on eggs): those are
  // passed over before any snapshot is taken.
  const auto& components = object.Components();
  if (std::none_of(components.begin(), components.end(), [&](const auto& c) { return (c->m_wants & wants) != 0; }))
    return;
  // A snapshot: a handler may add components to the object.
  m_receivers.clear();
  for (const auto& c : components) m_receivers.push_back(c.get());
  for (Component* c : m_receivers) {
    if (!(c->m_wants & wants) || !c->m_live || c->IsPendingDestroy()) continue;
    if (trigger) {
      switch (phase) {
        case Phase::Enter: GuardedCall(*c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(other); }); break;
        case Phase::Stay: GuardedCall(*c, "OnTriggerStay2D", [&] { c->OnTriggerStay2D(other); }); break;
        case Phase::Exit: GuardedCall(*c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(other); }); break;
      }
    } else {
      switch (phase) {
        case Phase::Enter: GuardedCall(*c, "OnCollisionEnter2D", [&] { c->OnCollisionEnter2D(*collision); }); break;
        case Phase::Stay: GuardedCall(*c, "OnCollisionStay2D", [&] { c->OnCollisionStay2D(*collision); }); break;
        case Phase::Exit: GuardedCall(*c, "OnCollisionExit2D", [&] { c->OnCollisionExit2D(*collision); }); break;
      }
    }
  }
}

}  // namespace engine
