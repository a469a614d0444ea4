#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/runtime/vantrel_behaviour.hpp"
#include "core/save/save_file.hpp"
#include "engine/object/ref.hpp"
#include "ui/components/base_text_component.hpp"

namespace yolkrise {

/// A text that shows the wallet wherever it is placed: set when it is switched on, counted up
/// over 0.3 s whenever the save data changes (at once when the quality settings do not animate
/// coin texts). An unchanged wallet leaves the text as it is.
class UserCoinTextComponent final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("UserCoinTextComponent")
 public:
  static constexpr float kCountSeconds = 0.3f;

  template <class V>
  friend void Fields(V& v, UserCoinTextComponent& c) {
    v("_TextComponent", c.m_text);
    v("_Term", c.m_term);
  }

 protected:
  void Start() override;
  void OnEnable() override { Refresh(false); }
  void OnDestroy() override;

 private:
  void HandleSaveFileChanged(SaveFile& save, std::string_view property);
  void Refresh(bool animate);
  void Show(std::int32_t count);

  engine::Ref<BaseTextComponent> m_text;
  std::string m_term = "ui.coin_amount_left";
  std::int32_t m_lastShown = 0;
  bool m_shownOnce = false;
  bool m_subscribed = false;
};

}  // namespace yolkrise
