// The links of the small popups: configured terms and privacy pages, and the store page.
#include <gtest/gtest.h>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/facades/popup_service.hpp"
#include "engine/platform/url_opener.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "tests/ui/popups/popup_world.hpp"
#include "ui/localisation/localiser.hpp"
#include "ui/popups/about_us_popup_controller.hpp"
#include "ui/popups/force_update_popup_ui_controller.hpp"
#include "ui/popups/version_update_popup_controller.hpp"

namespace {

using yolkrise::AboutUsPopupController;
using Opened = std::vector<std::string>;

// The configuration the backend may have replaced, with these two links.
struct ConfiguredLinks {
  // The holder is shared by the whole process, so the configuration has to be in place before the
  // popup under test reads its links.
  ConfiguredLinks(std::string terms, std::string privacy) {
    auto config = std::make_shared<yolkrise::SharedAppConfig>();
    config->GameConfig.TermsOfServiceURL = std::move(terms);
    config->GameConfig.PrivacyPolicyURL = std::move(privacy);
    vantrel::AppConfigHolder::SetConfig(config);
  }
  // Takes the links away again when the test ends, so the next one does not start with them.
  ~ConfiguredLinks() { vantrel::AppConfigHolder::SetConfig(nullptr); }
};

TEST(AboutUsPopup, OpensTheConfiguredLinksDecodedAndOnlyOverHttps) {
  yolkrise::testing::PopupWorld w;
  // The terms link arrives percent-encoded, with %3A for the colon and %2F for a slash, and must
  // be decoded before its scheme can be recognised. The privacy link has a scheme other than
  // https.
  const ConfiguredLinks links("https%3A%2F%2Fyolkrise.example%2Fterms", "javascript:alert(document.cookie)");
  auto* about = yolkrise::PopupService::ShowPopupWithName<AboutUsPopupController>("AboutUs");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->TermsLink(), "https://yolkrise.example/terms");
  about->OnTermsButtonPressed();
  about->OnPrivacyButtonPressed();
  // Two buttons were pressed but one address was opened; the other is refused and leaves a line in
  // the log.
  EXPECT_EQ(engine::UrlOpener::Opened(), Opened{"https://yolkrise.example/terms"});
  EXPECT_TRUE(w.log.Contains("Not opening the address \"javascript:"));
  about->OnCloseButtonPressed();
  EXPECT_TRUE(w.manager->ShownNames().empty());
}

TEST(VersionUpdatePopup, TheUpdateButtonOpensTheGamesOwnStorePageAndLeavesThePopupOpen) {
  yolkrise::testing::PopupWorld w;
  auto* popup = yolkrise::PopupService::ShowPopupWithName<yolkrise::VersionUpdatePopupController>("VersionUpdate");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(yolkrise::VersionUpdatePopupController::StoreLink(), "market://details?id=com.vantrel.yolkrise");
  popup->OnUpdateButtonPressed();
  // The store link uses the market scheme, but what gets opened is the web page with the same id.
  EXPECT_EQ(engine::UrlOpener::Opened(), Opened{"https://play.google.com/store/apps/details?id=com.vantrel.yolkrise"});
  // Going to the store does not close the popup, so it is still there when the player comes back
  // without updating.
  EXPECT_EQ(w.manager->ShownNames(), std::vector<std::string>{"VersionUpdate"});
}

TEST(ForceUpdatePopup, ShowsTheConfiguredMessageAsPlainTextAndOpensTheStoresWebPage) {
  yolkrise::testing::PopupWorld w;
  auto config = std::make_shared<yolkrise::SharedAppConfig>();
  // The message comes from configuration, so its tags must show as typed and not be carried out as
  // markup.
  config->GameConfig.ForceUpdatePopupMessage = "Update <sprite=0> <color=red>now</color>";
  vantrel::AppConfigHolder::SetConfig(config);
  engine::GameObject& object = w.world.CreateGameObject("ForceUpdate");
  auto& text = w.world.CreateGameObject("Message", &object.GetTransform()).AddComponent<engine::ui::Text>();
  // Switched on beforehand, so that finding it off below is the popup's doing and not the default.
  text.SetRichText(true);
  // The controller is added while the object is inactive, so its message field can be set before
  // activation makes it fill the text.
  object.SetActive(false);
  auto& popup = object.AddComponent<yolkrise::ForceUpdatePopupUIController>();
  yolkrise::testing::SetField(popup, "_PopupMessage", engine::Ref<engine::ui::Text>(text));
  object.SetActive(true);
  EXPECT_EQ(text.GetText(), "Update <sprite=0> <color=red>now</color>");
  EXPECT_FALSE(text.RichText());
  popup.OnOkayButtonPressed();
  EXPECT_EQ(engine::UrlOpener::Opened(), Opened{"https://play.google.com/store/apps/details?id=com.vantrel.yolkrise"});
  // Clears the shared configuration, or the message would carry over into the next test.
  vantrel::AppConfigHolder::SetConfig(nullptr);
}

TEST(ForceUpdatePopup, ShownByNameItFillsItsTemplateAndOnlyTheUpdateLeadsOut) {
  struct Case {
    const char* configured;
    const char* shown;
  };
  // The first message already has a line break and keeps it. In the second the break takes the
  // place of the space between two words, so no word is cut.
  const Case cases[] = {{"Version 2 is out.\nUpdate now.", "Version 2 is out.\nUpdate now."},
                        // One long line is broken between words to the panel's width.
                        {"A new version of Yolkrise is available. Please update to keep playing.",
                         "A new version of Yolkrise is available.\nPlease update to keep playing."},
                        // No message configured: the popup's own words, never an empty box.
                        {"", "This version of Yolkrise is no longer supported.\nUpdate to keep playing."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.configured);
    yolkrise::testing::PopupWorld w;
    const yolkrise::LanguageEntry english{"English", "Localisation/en.json", "en", ""};
    // The localiser is static: it is reset before each case and again at the end, so no case
    // depends on the language another test left behind.
    yolkrise::Localiser::Reset();
    yolkrise::Localiser::Init(english, {english});
    auto config = std::make_shared<yolkrise::SharedAppConfig>();
    config->GameConfig.ForceUpdatePopupMessage = c.configured;
    vantrel::AppConfigHolder::SetConfig(config);
    // Here the popup comes from its own template, whereas the test above built it by hand; the
    // lookups by path below therefore also check the template's layout.
    yolkrise::ForceUpdatePopupUIController* popup = yolkrise::ForceUpdatePopupUIController::Show();
    ASSERT_NE(popup, nullptr);
    w.world.Step(1.0 / 60.0);
    EXPECT_EQ(w.manager->ShownNames(), std::vector<std::string>{"ForceUpdate"});
    const engine::Transform* message = popup->GetTransform().Find("Panel/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetGameObject().GetComponent<engine::ui::Text>()->GetText(), c.shown);
    EXPECT_EQ(popup->GetTransform().Find("Panel/CloseButton"), nullptr) << "a forced update has no way out";
    const engine::Transform* update = popup->GetTransform().Find("Panel/UpdateButton");
    ASSERT_NE(update, nullptr);
    // Remembers how many addresses were opened so far, so the click is judged by the one it adds
    // and not by what earlier cases opened.
    const std::size_t opened = engine::UrlOpener::Opened().size();
    // Fires the button's own click event instead of calling the controller, so a template whose
    // button is not connected fails here.
    update->GetGameObject().GetComponent<engine::ui::Button>()->OnClick().Invoke();
    ASSERT_EQ(engine::UrlOpener::Opened().size(), opened + 1);
    EXPECT_EQ(engine::UrlOpener::Opened().back(), "https://play.google.com/store/apps/details?id=com.vantrel.yolkrise");
    EXPECT_EQ(w.manager->ShownNames(), std::vector<std::string>{"ForceUpdate"}) << "the popup stays";
    // Both are shared by the whole process, and the next case needs to start without this one's
    // message.
    vantrel::AppConfigHolder::SetConfig(nullptr);
    yolkrise::Localiser::Reset();
  }
}

}  // namespace
