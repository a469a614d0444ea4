// The language popup: the mark on the current language, and a pick that stores, announces and closes.
#include <gtest/gtest.h>

#include "core/settings/prefs_wrapper.hpp"
#include "tests/ui/popups/settings_popups_world.hpp"
#include "ui/localisation/localisation_keys.hpp"
#include "ui/popups/change_language_popup_controller.hpp"
#include "ui/popups/language_changed_message.hpp"

namespace {

using yolkrise::ChangeLanguagePopupController;
using yolkrise::LanguageChangedMessage;
using yolkrise::Localiser;

// Counts messages for as long as it lives. The observer is bound to this object's address, so the
// destructor removes an equal binding before the address goes out of use.
struct Announcements {
  int count = 0;
  using Observer = vantrel::observing::Observer<LanguageChangedMessage>;
  Announcements() { LanguageChangedMessage::AddObserver(Observer::Bind<&Announcements::Record>(this)); }
  ~Announcements() { LanguageChangedMessage::RemoveObserver(Observer::Bind<&Announcements::Record>(this)); }
  void Record(const LanguageChangedMessage&) { ++count; }
};

// Which codes of the popup are marked.
std::vector<std::string> Marked(const ChangeLanguagePopupController& popup) {
  std::vector<std::string> marked;
  // An entry may have no image; it then counts as unmarked instead of being dereferenced.
  for (const auto& entry : popup.LanguageButtons())
    if (entry.BackgroundImage.Get() && entry.BackgroundImage.Get()->Enabled()) marked.push_back(entry.LanguageCode);
  return marked;
}

class ChangeLanguagePopup : public ::testing::Test {
 protected:
  // The popup is shown through the service and given one frame, so each test starts with it open.
  // A failed assertion here keeps the test body from running with a null popup.
  void SetUp() override {
    popup = yolkrise::PopupService::ShowPopupWithName<ChangeLanguagePopupController>("ChangeLanguage");
    ASSERT_NE(popup, nullptr);
    s.w.Step();
  }
  yolkrise::testing::SettingsPopupsWorld s;
  ChangeLanguagePopupController* popup = nullptr;
};

TEST_F(ChangeLanguagePopup, MarksTheFirstButtonOfTheCurrentLanguageIgnoringLetterCase) {
  EXPECT_EQ(Marked(*popup), std::vector<std::string>{"en"});
  Localiser::SetCurrentLanguage("pt-br");
  // The language was switched behind the popup's back, so the marks are brought up to date by
  // hand.
  popup->HighlightCurrentLanguage();
  EXPECT_EQ(Marked(*popup), std::vector<std::string>{"pt-br"});

  // Buttons of the scene's own spelling, one code twice.
  engine::GameObject& object = s.w.world.CreateGameObject("Languages");
  // Kept inactive until the buttons are set, so the controller does not start with an empty list.
  object.SetActive(false);
  auto& own = object.AddComponent<ChangeLanguagePopupController>();
  std::vector<yolkrise::LanguageButtonObject> buttons;
  for (const char* code : {"EN", "PT-BR", "pt-br"}) {
    auto& image = s.w.world.CreateGameObject(code, &object.GetTransform()).AddComponent<engine::ui::Image>();
    buttons.push_back({code, engine::Ref<engine::ui::Image>(&image), {}});
  }
  yolkrise::testing::SetField(own, "LanguageButtons", buttons);
  object.SetActive(true);
  own.HighlightCurrentLanguage();
  // The current code is pt-br. Both PT-BR and pt-br match it when case is ignored, and only the
  // first in the list gets the mark.
  EXPECT_EQ(Marked(own), std::vector<std::string>{"PT-BR"});
}

TEST_F(ChangeLanguagePopup, PickingSwitchesStoresAnnouncesAndCloses) {
  // Created after the popup is shown, so it counts the pick and nothing from the opening.
  Announcements announced;
  popup->OnLanguageButtonPressed("pt-br");
  EXPECT_EQ(Localiser::CurrentLanguage(), "pt-br");
  EXPECT_EQ(vantrel::runtime::PrefsWrapper::GetString(yolkrise::LanguageSettingsKey()), "pt-br");
  EXPECT_EQ(announced.count, 1);
  // Checked without a step: the name leaves the shown list during the press itself.
  EXPECT_TRUE(s.w.manager->ShownNames().empty());
}

TEST_F(ChangeLanguagePopup, PickingTheCurrentOneOrAnUnknownOneStillAnnouncesAndCloses) {
  // The fixture has already opened the popup; it is closed first so that both passes begin with a
  // fresh showing.
  popup->OnCloseButtonPressed();
  for (const char* code : {"en", "xx"}) {
    // Gives the closing popup time to finish hiding before it is shown again.
    s.w.StepSeconds(0.5);
    popup = yolkrise::PopupService::ShowPopupWithName<ChangeLanguagePopupController>("ChangeLanguage");
    ASSERT_NE(popup, nullptr) << code;
    Announcements announced;
    // With the key deleted, finding en below proves that this very press wrote it, even though the
    // language did not change.
    vantrel::runtime::PrefsWrapper::DeleteKey(yolkrise::LanguageSettingsKey());
    popup->OnLanguageButtonPressed(code);
    // For the unknown xx the language stays en, and en is also what gets stored, not the code that
    // was pressed.
    EXPECT_EQ(Localiser::CurrentLanguage(), "en");
    EXPECT_EQ(vantrel::runtime::PrefsWrapper::GetString(yolkrise::LanguageSettingsKey()), "en");
    EXPECT_EQ(announced.count, 1);
    EXPECT_TRUE(s.w.manager->ShownNames().empty());
  }
}

}  // namespace
