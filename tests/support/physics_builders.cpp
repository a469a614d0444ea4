/*
 * Puts simple physics objects into a world, placed and sized in one call. Static terrain gets a
 * collider alone, while the box and circle bodies share one template that adds a rigidbody and
 * then a collider.
 */
#include "tests/support/physics_builders.hpp"

namespace yolkrise::testing {

using engine::Vec2;

engine::BoxCollider2D& MakeStaticBox(engine::World& world, Vec2 centre, Vec2 size, std::string name) {
  engine::GameObject& object = world.CreateGameObject(std::move(name));
  object.GetTransform().SetPosition(engine::Vec3(centre));
  auto& box = object.AddComponent<engine::BoxCollider2D>();
  box.SetSize(size);
  return box;
}

namespace {
// The caller names the collider type and passes a function that sizes it, so the shared steps need
// to know nothing of boxes or circles.
template <class Shape, class Configure>
PhysicsBody MakeBody(engine::World& world, Vec2 centre, engine::RigidbodyType2D type, std::string name,
                     Configure configure) {
  engine::GameObject& object = world.CreateGameObject(std::move(name));
  object.GetTransform().SetPosition(engine::Vec3(centre));
  auto& body = object.AddComponent<engine::Rigidbody2D>();
  body.SetBodyType(type);
  auto& shape = object.AddComponent<Shape>();
  // Gets the concrete collider type, since SetSize and SetRadius are called on the box and the
  // circle themselves; the result below keeps only the base pointer.
  configure(shape);
  return {&object, &body, &shape};
}
}  // namespace

PhysicsBody MakeBoxBody(engine::World& world, Vec2 centre, Vec2 size, engine::RigidbodyType2D type,
                        std::string name) {
  // Capturing by reference is enough here: the function runs before MakeBody returns, while `size`
  // still exists.
  return MakeBody<engine::BoxCollider2D>(world, centre, type, std::move(name),
                                         [&](engine::BoxCollider2D& b) { b.SetSize(size); });
}

PhysicsBody MakeCircleBody(engine::World& world, Vec2 centre, float radius, engine::RigidbodyType2D type,
                           std::string name) {
  return MakeBody<engine::CircleCollider2D>(world, centre, type, std::move(name),
                                            [&](engine::CircleCollider2D& c) { c.SetRadius(radius); });
}

}  // namespace yolkrise::testing
