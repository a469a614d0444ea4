/*
 * Shows the rate-me popup twice, once per state of the hearts switch, and checks its layout before
 * pressing its buttons. The configuration object is shared by both passes, while the popup world
 * is built anew in each, so the switch is set before the popup is shown. The configuration holder
 * is static and is emptied at the end for the tests that follow.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/ui/popups/popup_world.hpp"
#include "ui/popups/rate_me_popup_controller.hpp"

namespace {

using yolkrise::RateMePopupController;

TEST(RateMePopupController, KeepsItsFirstHandlersAndLaysItselfOutByTheHeartsSwitch) {
  auto config = std::make_shared<yolkrise::SharedAppConfig>();
  vantrel::AppConfigHolder::SetConfig(config);
  for (const bool hearts : {true, false}) {
    yolkrise::testing::PopupWorld w;
    config->EnableFeatures.RateMePopupHearts = hearts;
    auto* popup = yolkrise::PopupService::ShowPopupWithName<RateMePopupController>("RateMe");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(w.world.FindGameObject("HeartMessage") != nullptr, hearts);
    EXPECT_EQ(w.world.FindGameObject("HeartsIcon") != nullptr, !hearts);
    const float messageY =
        w.world.FindGameObject("Message")->GetComponent<engine::ui::RectTransform>()->AnchoredPosition().y;
    if (!hearts) {
      EXPECT_FLOAT_EQ(messageY, RateMePopupController::kHeartlessMessageY);
    }

    int first = 0, later = 0;
    // Two counters tell the handlers apart: the second call must not replace the first handler, so
    // one press gives 1 and 0.
    popup->SetHandleDidRateEventDelegateIfNeeded([&first] { ++first; });
    popup->SetHandleDidRateEventDelegateIfNeeded([&later] { ++later; });
    popup->OnYesButtonPressed();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(later, 0);
    // Without a dismiss handler its close still hides it.
    popup->OnCloseButtonPressed();
    w.StepSeconds(0.5);
    EXPECT_TRUE(w.manager->ShownNames().empty());
  }
  vantrel::AppConfigHolder::SetConfig(nullptr);
}

}  // namespace
