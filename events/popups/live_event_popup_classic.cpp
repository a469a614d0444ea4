/*
 * Runs the classic live event popup, which shows up to three skins of the event and the progress
 * towards the one selected. Each time it is enabled it reads the event's skin rules afresh, fills
 * the previews and the matching skin keys, and selects a starting skin. Taps on a preview go
 * through the same selection, which enlarges that preview and rewrites the name, slider and
 * requirement. The preview references and the skin keys share one index, so both must be filled
 * from the same rule list.
 */
#include "events/popups/live_event_popup_classic.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/facades/popup_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/utility/enum_description_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/screen.hpp"
#include "events/liveevents/live_event_assets.hpp"
#include "events/liveevents/yolkrise_live_event.hpp"
#include "events/liveevents/yolkrise_live_event_service.hpp"
#include "events/popups/live_event_popup.hpp"
#include "events/popups/live_event_skin_icons.hpp"
#include "gameplay/flow/game_flow_manager.hpp"

namespace yolkrise {

namespace {

constexpr const char* kClassicNoEventWarning = "Showing live event popup w/o active live event";

}  // namespace

// Picks the first locked skin among the first three places, or the first place when those are all
// unlocked. Unlocked, locked, locked gives 1; three unlocked followed by a locked fourth gives 0,
// as the fourth has no place; an empty list gives kNone.
int LiveEventPopupController::HighlightFor(const std::vector<bool>& unlocked) {
  const int places = static_cast<int>(std::min<std::size_t>(unlocked.size(), 3));
  for (int i = 0; i < places; ++i)
    if (!unlocked[static_cast<std::size_t>(i)]) return i;
  return places > 0 ? 0 : kNone;
}

void LiveEventPopupController::Awake() {
  BasePopupController::Awake();
  if (engine::ui::Button* play = m_play.Get()) play->OnClick().AddListener([this] { OnPlayButtonTapped(); });
  if (engine::ui::Button* close = m_close.Get()) close->OnClick().AddListener([this] { OnCloseButtonTapped(); });
  // A preview is tapped through the button of its frame.
  for (auto& ref : m_previews)
    if (SkinPreviewImageComponent* preview = ref.Get())
      if (auto* button = preview->GetGameObject().GetComponentInParent<engine::ui::Button>())
        button->OnClick().AddListener([this, preview] { OnSkinPreviewImageTapped(preview); });
}

void LiveEventPopupController::Start() {
  // Very tall screens: the whole popup shrinks to keep its width on screen.
  const float aspect = engine::Screen::AspectRatio();
  // The test for an aspect above zero keeps an unknown screen size from scaling the popup to
  // nothing. With a limit of 0.5, for example, an aspect of 0.45 would give a scale of 0.9.
  if (engine::ui::RectTransform* rect = m_rect.Get(); rect && aspect > 0.0f && aspect < kNarrowestAspect) {
    const float scale = aspect / kNarrowestAspect;
    rect->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1.0f});
  }
}

void LiveEventPopupController::OnEnable() {
  // The popup can be enabled more than once, and Select may refuse the new index, so the last
  // showing's selection is cleared first.
  m_selected = kNone;
  m_shownSkins = 0;
  const YolkriseLiveEvent* event = LiveEventPopupTexts::CurrentEvent();
  if (!event) {
    engine::Log::Warning(kClassicNoEventWarning);
    return;
  }
  const engine::Sprite& bar = event->EventAssets().PopupProgressBarSprite;
  if (engine::ui::Image* image = m_progressBar.Get(); image && bar) image->SetSprite(bar);
  if (BaseTextComponent* header = m_header.Get()) header->SetLocalisedTextFormat(event->Name, {});
  if (BaseTextComponent* play = m_playText.Get())
    play->SetLocalisedTextFormat(SaveFileAccessor::DidPurchaseRemoveAds() ? LiveEventPopupTexts::kPlay : LiveEventPopupTexts::kPlayAd, {});
  if (BaseTextComponent* duration = m_duration.Get())
    duration->SetLocalisedTextFormat("liveevent.dates", {LiveEventPopupTexts::FirstDay(*event), LiveEventPopupTexts::LastDay(*event)});

  // The previews are the bucket's first three rules; a smaller bucket leaves places hidden.
  const std::vector<SkinRuleState> rules = YolkriseLiveEventService::SkinRuleStatesOf(event->SkinUnlockRules());
  std::vector<bool> unlocked;
  for (const SkinRuleState& rule : rules) unlocked.push_back(rule.Unlocked);
  m_shownSkins = ShowFirstRewardSkins(m_previews, rules);
  // A place with no rule, or whose rule has no reward skin, gets an empty key. This also wipes
  // keys from an earlier showing, and Select refuses such places.
  for (std::size_t i = 0; i < m_skins.size(); ++i)
    m_skins[i] = i < rules.size() && !rules[i].RewardSkinKeys.empty() ? rules[i].RewardSkinKeys.front() : std::string();
  // Comes last because Select reads the keys filled just above.
  Select(HighlightFor(unlocked));
}

void LiveEventPopupController::OnSkinPreviewImageTapped(SkinPreviewImageComponent* preview) {
  // A null preview, or one that is not among the references, selects nothing.
  for (std::size_t i = 0; i < m_previews.size(); ++i)
    if (preview && m_previews[i].Get() == preview) Select(static_cast<int>(i));
}

void LiveEventPopupController::Select(int index) {
  // A refused index leaves the current selection and its texts as they are.
  if (index < 0 || index >= static_cast<int>(m_skins.size()) || m_skins[static_cast<std::size_t>(index)].empty()) return;
  m_selected = index;
  for (std::size_t i = 0; i < m_previews.size(); ++i)
    if (SkinPreviewImageComponent* preview = m_previews[i].Get()) {
      // Every preview is set, not just the chosen one, so the one enlarged before goes back to
      // normal size.
      const float scale = static_cast<int>(i) == index ? kSelectedScale : 1.0f;
      preview->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
  const std::string& skin = m_skins[static_cast<std::size_t>(index)];
  // The skin key doubles as the text key of the skin's name.
  if (BaseTextComponent* name = m_skinName.Get()) name->SetLocalisedTextFormat(skin, {});
  const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithReward(skin);
  if (!rule) return;
  if (ProgressSlider* slider = m_slider.Get()) {
    slider->SetMaxValue(static_cast<float>(rule->RequiredProgress));
    slider->SetProgress(static_cast<float>(rule->Progress()));
  }
  if (BaseTextComponent* progress = m_progressText.Get()) {
    // Progress beyond the requirement also counts as complete: 3 of 10 shows "3/10", while 10 or
    // 12 of 10 shows the complete text.
    if (rule->Progress() >= rule->RequiredProgress)
      progress->SetLocalisedTextFormat(kCompleteKey, {});
    else
      progress->SetText(std::to_string(rule->Progress()) + "/" + std::to_string(rule->RequiredProgress));
  }
  if (BaseTextComponent* requirement = m_requirement.Get())
    requirement->SetLocalisedTextFormat(vantrel::runtime::EnumDescriptionUtility::GetDescription(rule->RuleType),
                                        {static_cast<std::int64_t>(rule->RequiredProgress)});
}

// Falls back to the class's own popup name when the base holds none, so that the buttons have a
// name to hide by.
std::string LiveEventPopupController::ShownAs() const { return PopupName().empty() ? std::string(kPopupName) : PopupName(); }

void LiveEventPopupController::OnPlayButtonTapped() {
  // The popup is hidden before the game flow takes over.
  PopupService::HidePopupWithName(ShownAs(), false);
  GameFlowManager::HandleEventChallengeStart(false);
}

void LiveEventPopupController::OnCloseButtonTapped() { PopupService::HidePopupWithName(ShownAs(), false); }

}  // namespace yolkrise
