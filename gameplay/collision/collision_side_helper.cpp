#include "gameplay/collision/collision_side_helper.hpp"

#include <cmath>

#include "engine/physics/collider2d.hpp"
#include "engine/physics/collision2d.hpp"

namespace yolkrise {

namespace {
constexpr float kSideNormal = 0.87f;
constexpr float kFlatHeight = 0.01f;
// Bodies rest 0.01 above what carries them; a face that rises above the body's bottom by
// less than this is the carrying surface's own level, only rounded.
constexpr float kOverlapTolerance = 0.005f;
}  // namespace

bool CollisionSideHelper::IsFlat(const engine::Collision2D& c) {
  return c.contactCount == 2 && std::fabs(c.contacts[0].point.y - c.contacts[1].point.y) < kFlatHeight;
}

bool CollisionSideHelper::IsCornerOfSurface(const engine::Collision2D& c) {
  // Reports made by hand name no colliders: only their points and normals count.
  if (!c.ownCollider || !c.otherCollider) return false;
  const engine::Bounds own = c.ownCollider->GetBounds();
  const engine::Bounds other = c.otherCollider->GetBounds();
  return other.Max().y <= own.Min().y + kOverlapTolerance || own.Max().y <= other.Min().y + kOverlapTolerance;
}

bool CollisionSideHelper::HasCollidedRight(const engine::Collision2D& c) {
  return c.contactCount > 0 && c.contacts[0].normal.x < -kSideNormal && !IsFlat(c) && !IsCornerOfSurface(c);
}

bool CollisionSideHelper::HasCollidedLeft(const engine::Collision2D& c) {
  return c.contactCount > 0 && c.contacts[0].normal.x > kSideNormal && !IsFlat(c) && !IsCornerOfSurface(c);
}

bool CollisionSideHelper::HasCollidedTop(const engine::Collision2D& c) {
  return c.contactCount > 0 && c.contacts[0].normal.y < 0.0f;
}

bool CollisionSideHelper::HasCollidedBottom(const engine::Collision2D& c) {
  return c.contactCount > 0 && c.contacts[0].normal.y > 0.0f;
}

}  // namespace yolkrise
