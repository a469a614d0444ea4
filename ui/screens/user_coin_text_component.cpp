/*
 * Keeps a text equal to the wallet. Enabling the component draws the count at once, while a change
 * to any save property leads to a recount. Refresh compares that with the last count it handled,
 * so unrelated changes end there.
 */
#include "ui/screens/user_coin_text_component.hpp"

#include <algorithm>

#include "core/facades/coin_utility.hpp"
#include "core/facades/quality_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/utility/tween_animation_utility.hpp"
#include "engine/tween/tweens.hpp"

namespace yolkrise {

namespace {
using ChangedHandler = PropertyChangedEvent::Handler;
}  // namespace

void UserCoinTextComponent::Start() {
  SaveFileAccessor::AddPropertyChangedHandler(ChangedHandler::Bind<&UserCoinTextComponent::HandleSaveFileChanged>(this));
  m_subscribed = true;
}

void UserCoinTextComponent::OnDestroy() {
  // A component whose Start did not run has no handler to remove.
  if (m_subscribed)
    SaveFileAccessor::RemovePropertyChangedHandler(ChangedHandler::Bind<&UserCoinTextComponent::HandleSaveFileChanged>(this));
}

void UserCoinTextComponent::HandleSaveFileChanged(SaveFile&, std::string_view) { Refresh(true); }

void UserCoinTextComponent::Show(std::int32_t count) {
  // A negative count is written as 0.
  if (BaseTextComponent* text = m_text.Get()) text->SetLocalisedTextFormat(m_term, {std::int64_t{std::max(count, 0)}});
}

void UserCoinTextComponent::Refresh(bool animate) {
  const std::int32_t coins = CoinUtility::CurrentCoinCount();
  // m_lastShown starts at 0, so without m_shownOnce an empty wallet would match it and its first 0
  // would go undrawn.
  if (coins == m_lastShown && m_shownOnce) return;
  m_shownOnce = true;
  if (!animate || !QualityService::AnimateCoinTextUpdate()) {
    Show(coins);
  } else {
    // A count still running would keep writing its own values between the new ones.
    engine::Tweens::Kill(*this);
    vantrel::runtime::TweenAnimationUtility::AnimateInt(
        m_lastShown, coins, kCountSeconds, [this](int value) { Show(value); }, this);
  }
  m_lastShown = coins;
}

}  // namespace yolkrise
