#pragma once

#include <string_view>

#include "core/runtime/chain_handler.hpp"
#include "engine/object/ref.hpp"
#include "engine/statics/static_reset.hpp"
#include "engine/ui/button.hpp"
#include "events/liveevents/yolkrise_live_event_service.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// The one free game of a live event, offered after a normal game to a player who has not
/// played an event that is a week old. The offer and the popup's state live for one run.
class LiveEventFreeGameOfferUtility {
 public:
  static constexpr const char* kPopupName = "LiveEventFreeGame";
  static constexpr const char* kLoadInPopupName = "LoadIn";
  static constexpr std::int64_t kOneWeekSeconds = 604800;

  /// Offers the free game when its rules allow; true when it showed the popup.
  static bool CheckPromptForFreeGameOffer();
  /// The offer was shown in this run (the popup then speaks as the offer, not the load-in).
  static bool Offered() { return s_offered; }
  /// The free-game popup is on screen.
  static bool PopupOpen() { return s_popupOpen; }
  static void SetPopupOpen(bool open) {
    s_popupOpen = open;
    // The daily live-event popup holds back while the dialogue is open.
    YolkriseLiveEventService::SetFreeGamePopupOpen(open);
  }
  /// The load-in popup is on screen: the offer holds back meanwhile.
  static bool LoadInPopupOnScreen() { return s_loadInOnScreen; }
  static void SetLoadInPopupOnScreen(bool on) { s_loadInOnScreen = on; }
  /// A new run of the app (tests).
  static void Reset() {
    s_offered = false;
    s_popupOpen = false;
    s_loadInOnScreen = false;
  }

 private:
  static inline bool s_offered = false;
  static inline bool s_popupOpen = false;
  static inline bool s_loadInOnScreen = false;
  // Between tests the registry starts a new run.
  static inline engine::StaticReset s_reset{&Reset};
};

/// The post-game chain's free-game step: checks, waits a frame, hands on (it does not wait
/// for the popup to close).
class LiveEventFreeGameOfferHandler final : public vantrel::runtime::ChainHandler {
 public:
  engine::Routine Handle() override;
};

/// The free-game dialogue, shown as the offer or from the load-in popup. Its play starts the
/// free event game at once and hides the popup it came as.
class LiveEventFreeGamePopupController final : public BasePopupController {
  ENGINE_COMPONENT("LiveEventFreeGamePopupController")
 public:
  static constexpr const char* kDialogueOffer = "liveevent.freeEventGameDialogue_nonLoadIn";
  static constexpr const char* kDialogueLoadIn = "liveevent.freeEventGameDialogue";
  static constexpr const char* kSpeaker = "player.chicken";

  void OnPlayButtonPressed();
  void OnCloseButtonPressed();

  template <class V>
  friend void Fields(V& v, LiveEventFreeGamePopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("DialogueText", c.m_dialogue);
    v("DialogueName", c.m_name);
    v("PlayButton", c.m_play);
    v("CloseButton", c.m_close);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { LiveEventFreeGameOfferUtility::SetPopupOpen(false); }
  void OnDestroy() override;

 private:
  // The name the popup was shown under: the offer's own, or the load-in popup's.
  const char* ShownAs() const;
  static void ReportAction(std::string_view action);

  engine::Ref<BaseTextComponent> m_dialogue;
  engine::Ref<BaseTextComponent> m_name;
  engine::Ref<engine::ui::Button> m_play;
  engine::Ref<engine::ui::Button> m_close;
};

/// Puts the live events' steps in their places of the post-game chain: the free-game offer
/// and the challenge invitation.
void InstallLiveEventPopupSteps();

}  // namespace yolkrise
