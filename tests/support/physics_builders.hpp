/*
 * Declares helpers that add a collider to a test's world, with or without a rigidbody, and hand
 * back what they made.
 */
#pragma once

#include <string>

#include "engine/loop/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace yolkrise::testing {

/// A collider on an object without a body: static terrain.
engine::BoxCollider2D& MakeStaticBox(engine::World& world, engine::Vec2 centre, engine::Vec2 size,
                                     std::string name = "Terrain");

// Plain pointers to an object in the world and two of its components. The struct owns and frees
// nothing, so it must not be used after the object or its world is gone.
struct PhysicsBody {
  engine::GameObject* object;
  engine::Rigidbody2D* body;
  engine::Collider2D* collider;
};

PhysicsBody MakeBoxBody(engine::World& world, engine::Vec2 centre, engine::Vec2 size, engine::RigidbodyType2D type,
                        std::string name = "Body");
PhysicsBody MakeCircleBody(engine::World& world, engine::Vec2 centre, float radius, engine::RigidbodyType2D type,
                           std::string name = "Ball");

}  // namespace yolkrise::testing
