#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/store/player_skin_store_item_ui_controller.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/toggle_group.hpp"
#include "ui/components/base_text_component.hpp"

namespace yolkrise {

/// The store's scrolling grid: one item per skin the store may show, made once and kept
/// (a later load refreshes them and adds the skins that became eligible), placed row by row
/// in `_Columns` columns of `_CellSize` apart, with the line of how many shown skins are
/// unlocked. Items show their pictures one after another, top to bottom.
class PlayerSkinStoreListUIController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("PlayerSkinStoreListUIController")
 public:
  using ItemSelectedCallback = std::function<void(PlayerSkinStoreItemUIController&)>;

  /// Makes the items of the shown skins and loads their pictures one after another; skin
  /// objects take the sorting layer and order given.
  engine::Routine LoadContents(std::vector<PlayerSkinStoreItemHandle> items, PlayerSkinStoreItemHandle selected,
                               std::string sortingLayer, int sortingOrder, ItemSelectedCallback onSelected);
  /// Gives every item its equipped mark from the worn skin (the item passed changes nothing).
  void SetSelectedItem(const IPlayerSkinStoreItem* item);
  void UpdateUnlockedSkinProgression();

  engine::ui::Canvas* Canvas() const { return m_canvas.Get(); }
  /// The item shown for a store item, or none.
  PlayerSkinStoreItemUIController* ControllerFor(const IPlayerSkinStoreItem& item) const;
  std::size_t ItemCount() const { return m_items.size(); }

  template <class V>
  friend void Fields(V& v, PlayerSkinStoreListUIController& c) {
    v("_Canvas", c.m_canvas);
    v("_Content", c.m_content);
    v("_ItemTemplate", c.m_itemTemplate);
    v("_ToggleGroup", c.m_toggleGroup);
    v("_ProgressionText", c.m_progressionText);
    v("_Columns", c.m_columns);
    v("_CellSize", c.m_cellSize);
  }

 protected:
  void OnDisable() override;

 private:
  bool IsShown(const IPlayerSkinStoreItem& item) const;
  PlayerSkinStoreItemUIController* MakeItem(const PlayerSkinStoreItemHandle& item);

  engine::Ref<engine::ui::Canvas> m_canvas;
  engine::Ref<engine::ui::RectTransform> m_content;
  engine::Ref<PlayerSkinStoreItemUIController> m_itemTemplate;
  engine::Ref<engine::ui::ToggleGroup> m_toggleGroup;
  engine::Ref<BaseTextComponent> m_progressionText;
  int m_columns = 3;
  engine::Vec2 m_cellSize{180.0f, 200.0f};

  // In the order they were made.
  std::vector<std::pair<PlayerSkinStoreItemHandle, engine::Ref<PlayerSkinStoreItemUIController>>> m_items;
  ItemSelectedCallback m_onSelected;
};

}  // namespace yolkrise
