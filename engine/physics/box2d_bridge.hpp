#pragma once

// Internal to engine/physics: the only headers besides the .cpp files that see Box2D.

#include <box2d/b2_distance.h>  // box2d.h leaves out the distance and shape-cast functions
#include <box2d/box2d.h>

#include "engine/math/vec.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline Collider2D* ColliderOf(const b2Fixture* fixture) {
  // Box2D 2.4.1 offers the user data of a const fixture only through a non-const getter.
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}
/// Null for the static body a collider without a rigid body owns.
inline Rigidbody2D* RigidbodyOf(const b2Body* body) {
  return reinterpret_cast<Rigidbody2D*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

}  // namespace engine
