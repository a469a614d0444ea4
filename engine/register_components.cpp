#include "engine/register_components.hpp"

#include "engine/camera/follow_camera.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/edge_collider2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/component_registry.hpp"

namespace engine {

void RegisterComponents(ComponentRegistry& registry) {
  registry.Register<Rigidbody2D>();
  registry.Register<BoxCollider2D>();
  registry.Register<CircleCollider2D>();
  registry.Register<PolygonCollider2D>();
  registry.Register<EdgeCollider2D>();
  registry.Register<Camera>();
  registry.Register<SpriteRenderer>();
  registry.Register<Animator>();
  registry.Register<ParticleSystem>();
  registry.Register<TrailRenderer>();
  registry.Register<TextRenderer>();
  registry.Register<FollowCamera>();
}

}  // namespace engine
