/*
 * Reaches the other object through otherCollider, which must not be null here.
 */
#include "engine/physics/collision2d.hpp"

#include "engine/physics/collider2d.hpp"

namespace engine {

GameObject& Collision2D::OtherGameObject() const { return otherCollider->GetGameObject(); }

}  // namespace engine
