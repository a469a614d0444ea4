#pragma once

#include <array>
#include <vector>

#include "engine/object/object.hpp"
#include "engine/physics/collision2d.hpp"

class b2World;

namespace engine {

class Component;

/// Turns the touching contacts after a physics step into enter, stay and exit callbacks.
///
/// Box2D reports contacts from inside `Step`, while its world is locked and game code must
/// not run; so nothing is delivered from there. After the step the touching pairs are read
/// from the contact list, compared with the previous step's, and delivered to the components
/// on both colliders' objects (and their bodies' objects), each with its own view: own and
/// other collider, normals pointing away from the other. A pair whose collider has been
/// destroyed meanwhile is dropped; one whose collider was disabled ends with an exit.
class ContactDispatch {
 public:
  ContactDispatch();

  void Collect(b2World& world);
  void Dispatch();

 private:
  struct Pair {
    InstanceId a = 0;  // the lower collider id
    InstanceId b = 0;
    bool trigger = false;
    int pointCount = 0;
    std::array<ContactPoint2D, 2> points{};  // normals as `a` sees them
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool SameColliders(const Pair& o) const { return a == o.a && b == o.b; }
  };
  enum class Phase { Enter, Stay, Exit };

  void Deliver(const Pair& pair, Phase phase);
  void DeliverTo(Collider2D& own, Collider2D& other, const Pair& pair, bool asA, Phase phase);
  void CallHooks(GameObject& object, const Collision2D* collision, Collider2D& other, bool trigger, Phase phase);
  static unsigned Wants(bool trigger, Phase phase);
  template <class Hooks>
  static bool MayHear(const GameObject& object, Hooks& hooks, unsigned wants);

  std::vector<Pair> m_previous;
  std::vector<Pair> m_current;
  std::vector<Component*> m_receivers;
};

}  // namespace engine
