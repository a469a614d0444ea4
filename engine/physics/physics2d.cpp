/*
 * Forwards each static call to the PhysicsWorld that Current() finds at that moment. No pointer or
 * setting is kept here, so a setter called without physics is dropped, not applied later.
 */
#include "engine/physics/physics2d.hpp"

#include "engine/loop/world.hpp"
#include "engine/physics/physics_system.hpp"

namespace engine {

PhysicsWorld* Physics2D::Current() {
  World* world = World::TryCurrent();
  return world ? PhysicsSystem::Of(*world) : nullptr;
}

Vec2 Physics2D::Gravity() {
  PhysicsWorld* p = Current();
  return p ? p->Gravity() : kDefaultGravity;
}

void Physics2D::SetGravity(Vec2 gravity) {
  if (PhysicsWorld* p = Current()) p->SetGravity(gravity);
}

std::uint32_t Physics2D::GetLayerCollisionMask(int layer) {
  PhysicsWorld* p = Current();
  // All 32 bits set: without physics every layer pair reads as colliding, matching
  // GetIgnoreLayerCollision's false.
  return p ? p->Layers().Mask(layer) : 0xFFFFFFFFu;
}

void Physics2D::SetLayerCollisionMask(int layer, std::uint32_t mask) {
  if (PhysicsWorld* p = Current()) p->SetLayerMask(layer, mask);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  // The matrix stores which pairs collide, hence the inversion: ignore = true stores collides =
  // false.
  if (PhysicsWorld* p = Current()) p->SetLayerCollides(a, b, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* p = Current();
  return p && !p->Layers().Collides(a, b);
}

// Queries attach pending colliders but do not read moved transforms, so call this between moving
// objects and querying.
void Physics2D::SyncTransforms() {
  if (PhysicsWorld* p = Current()) p->SyncTransforms();
}

// A zero direction or an empty span gives 0; a full span keeps the nearest hits.
int Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, const ContactFilter2D& filter,
                       std::span<RaycastHit2D> results) {
  PhysicsWorld* p = Current();
  return p ? p->Raycast(origin, direction, distance, filter, results) : 0;
}

int Physics2D::OverlapPoint(Vec2 point, const ContactFilter2D& filter, std::span<Collider2D*> results) {
  PhysicsWorld* p = Current();
  return p ? p->OverlapPoint(point, filter, results) : 0;
}

int Physics2D::OverlapCircle(Vec2 centre, float radius, const ContactFilter2D& filter,
                             std::span<Collider2D*> results) {
  PhysicsWorld* p = Current();
  return p ? p->OverlapCircle(centre, radius, filter, results) : 0;
}

// A side thinner than b2_linearSlop turns this into a test of the centre point alone.
int Physics2D::OverlapBox(Vec2 centre, Vec2 size, float angleDegrees, const ContactFilter2D& filter,
                          std::span<Collider2D*> results) {
  PhysicsWorld* p = Current();
  return p ? p->OverlapBox(centre, size, angleDegrees, filter, results) : 0;
}

}  // namespace engine
