#include "gameplay/collision/collision_side_helper.hpp"

#include <cmath>

#include "engine/physics/collision2d.hpp"

namespace yolkrise {

namespace {
constexpr float kSideNormal = 0.87f;
constexpr float kFlatHeight = 0.01f;
}  // namespace

bool CollisionSideHelper::IsFlat(const engine::Collision2D& c) {
  return c.contactCount == 2 && std::fabs(c.contacts[0].point.y - c.contacts[1].point.y) < kFlatHeight;
}

bool CollisionSideHelper::HasCollidedRight(const engine::Collision2D& c) {
  return c.contactCount > 0 && c.contacts[0].normal.x < -kSideNormal && !IsFlat(c);
}

bool CollisionSideHelper::HasCollidedLeft(const engine::Collision2D& c) {
  return c.contactCount > 0 && c.contacts[0].normal.x > kSideNormal && !IsFlat(c);
}

bool CollisionSideHelper::HasCollidedTop(const engine::Collision2D& c) {
  return c.contactCount > 0 && c.contacts[0].normal.y < 0.0f;
}

bool CollisionSideHelper::HasCollidedBottom(const engine::Collision2D& c) {
  return c.contactCount > 0 && c.contacts[0].normal.y > 0.0f;
}

}  // namespace yolkrise
