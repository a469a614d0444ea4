#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/player_skin_store_item.hpp"
#include "core/skins/skinnable_component_2d.hpp"
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/object_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/components/toggle_component.hpp"

namespace yolkrise {

using PlayerSkinStoreItemHandle = std::shared_ptr<IPlayerSkinStoreItem>;

/// One skin of the store's grid: its still picture, dark while locked, its price while it
/// can be bought, the equipped mark, the "new" mark of a skin unlocked since the store was
/// last used, and the countdown of a timed preview. A tap (its toggle turning on) enlarges
/// it and raises `Selected`; turning off shrinks it back.
///
/// With animated store items the picture is the skin object itself, drawn through an object
/// image; an item whose skin has been on screen and has left it loses its "new" mark. The
/// still icon stands in otherwise, and is never "on screen": its mark goes only by a tap.
class PlayerSkinStoreItemUIController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("PlayerSkinStoreItemUIController")
 public:
  using StoreItemSelectedHandler = vantrel::runtime::Event<PlayerSkinStoreItemUIController&>;
  static constexpr const char* kDefaultSkinKey = "player.chicken";
  static constexpr float kSelectedScale = 1.2f;
  static constexpr float kScaleTime = 0.3f;
  static constexpr engine::Color kLockedTint{0.3f, 0.3f, 0.3f, 1.0f};

  /// Shows the picture and the item's state, once; a skin object gets the sorting given.
  engine::Routine LoadStoreItemDisplay(std::string sortingLayer = "UI", int sortingOrder = 0);
  /// The state update with the given equipped flag.
  void SetSelected(bool equipped);
  /// Not selected, with the deselect look.
  void Reset();
  void SetToggleGroup(engine::ui::ToggleGroup* group);
  void SetInteractable(bool interactable);

  bool IsSelected() const { return m_isSelected; }
  bool IsNew() const { return m_isNew; }
  bool HasLoadedDisplay() const { return m_hasLoadedDisplay; }
  const PlayerSkinStoreItemHandle& StoreItem() const { return m_storeItem; }
  void SetStoreItem(PlayerSkinStoreItemHandle item) { m_storeItem = std::move(item); }
  StoreItemSelectedHandler& Selected() { return m_selected; }
  ToggleComponent* Toggle() const { return m_toggle.Get(); }
  /// The loaded skin object's component, or none (still icons, no object).
  vantrel::runtime::SkinnableComponent2D* SkinComponent() const { return m_skinComponent.Get(); }
  /// Whether the skin object's main sprite shows on the screen now (never for still icons).
  bool IsOnScreen() const;

  template <class V>
  friend void Fields(V& v, PlayerSkinStoreItemUIController& c) {
    v("_ContentParent", c.m_contentParent);
    v("_SkinImage", c.m_skinImage);
    v("_PreviewImage", c.m_previewImage);
    v("_PriceText", c.m_priceText);
    v("_Spinner", c.m_spinner);
    v("_ShowSpinnerOnStart", c.m_showSpinnerOnStart);
    v("_ToggleComponent", c.m_toggle);
    v("_ActiveIcon", c.m_activeIcon);
    v("_LockedIcon", c.m_lockedIcon);
    v("_NotificationIcon", c.m_notificationIcon);
    v("_SkinTimer", c.m_skinTimer);
    v("_TimerText", c.m_timerText);
  }

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleToggleChanged(ToggleComponent& toggle, bool on);
  void Select();
  void DeselectLook();
  void Tint(engine::Color colour);
  void ScalePicture(float factor);
  bool IsLitUp() const;
  bool ComputeIsNew() const;
  void MarkSeen();
  engine::Routine LoadSkinObject(std::string sortingLayer, int sortingOrder);
  // The picture that grows when selected, and its scale when not.
  engine::Transform* PictureTransform() const;
  engine::Vec3 BaseScale() const;

  engine::Ref<engine::ui::RectTransform> m_contentParent;
  engine::Ref<engine::ui::ObjectImage> m_skinImage;
  engine::Ref<SkinPreviewImageComponent> m_previewImage;
  engine::Ref<BaseTextComponent> m_priceText;
  engine::Ref<engine::GameObject> m_spinner;
  bool m_showSpinnerOnStart = true;
  engine::Ref<ToggleComponent> m_toggle;
  engine::Ref<engine::GameObject> m_activeIcon;
  engine::Ref<engine::GameObject> m_lockedIcon;
  engine::Ref<engine::GameObject> m_notificationIcon;
  engine::Ref<engine::GameObject> m_skinTimer;
  engine::Ref<BaseTextComponent> m_timerText;

  PlayerSkinStoreItemHandle m_storeItem;
  StoreItemSelectedHandler m_selected;
  bool m_isSelected = false;
  bool m_hasLoadedDisplay = false;
  bool m_isNew = false;
  bool m_wasSeen = false;
  engine::Ref<vantrel::runtime::SkinnableComponent2D> m_skinComponent;
  // The skin's sprites with their own colours, which a tint multiplies.
  std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, engine::Color>> m_skinRenderers;
};

}  // namespace yolkrise
