/*
 * Lists the engine's own component types and hands each to the registry the caller supplies.
 * Nothing is kept here and nothing registers itself at start-up, so a registry knows these types
 * only after this call. The full component headers are needed only in this place, since the
 * matching header merely forward-declares the registry and spares its callers those includes.
 */
#include "engine/register_components.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/edge_collider2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/atlas_sprite_binder.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "engine/video/video_player.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/object_image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/popup.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/toggle_group.hpp"
#include "engine/ui/web_view.hpp"

namespace engine {

// Each type is listed once, and a new engine component that scene data should name needs its own
// line here along with its header above.
void RegisterComponents(ComponentRegistry& registry) {
  registry.Register<VideoPlayer>();
  registry.Register<Rigidbody2D>();
  registry.Register<BoxCollider2D>();
  registry.Register<CircleCollider2D>();
  registry.Register<PolygonCollider2D>();
  registry.Register<EdgeCollider2D>();
  registry.Register<Camera>();
  registry.Register<SpriteRenderer>();
  registry.Register<SortingGroup>();
  // No name or field list is passed, only the type: this component, for one, declares its name and
  // its field keys "_AtlasTag" and "_SpriteName" in its own header.
  registry.Register<AtlasSpriteBinder>();
  registry.Register<Animator>();
  registry.Register<ParticleSystem>();
  registry.Register<TrailRenderer>();
  registry.Register<TextRenderer>();
  registry.Register<FollowCamera>();
  registry.Register<AudioSource>();
  // From here on the types live in the nested ui namespace and need the qualifier.
  registry.Register<ui::RectTransform>();
  registry.Register<ui::Canvas>();
  registry.Register<ui::CanvasGroup>();
  registry.Register<ui::WebView>();
  registry.Register<ui::Popup>();
  registry.Register<ui::RectMask>();
  registry.Register<ui::Image>();
  registry.Register<ui::ObjectImage>();
  registry.Register<ui::Text>();
  registry.Register<ui::Button>();
  registry.Register<ui::Toggle>();
  registry.Register<ui::ToggleGroup>();
  registry.Register<ui::Slider>();
  registry.Register<ui::InputField>();
  registry.Register<ui::ScrollRect>();
  registry.Register<ui::LayoutGroup>();
}

}  // namespace engine
