// The player's name: typed through the filter, limited, checked and saved, announced and counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/facades/forbidden_words_utility.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "tests/ui/popups/settings_popups_world.hpp"
#include "ui/popups/name_change_popup_controller.hpp"
#include "ui/popups/name_change_popup_utility.hpp"
#include "ui/popups/player_name_changed_event.hpp"

namespace {

using yolkrise::NameChangePopupController;
using yolkrise::NameChangePopupUtility;
using yolkrise::SaveFileAccessor;

// Keeps the announced names in order, so a test can tell a doubled announcement from a single one.
// The alias at the end can be used above it because member bodies are compiled as if the class
// were complete.
struct NameAnnouncements {
  std::vector<std::string> names;
  NameAnnouncements() {
    yolkrise::PlayerNameChangedEvent::AddObserver(Observer::Bind<&NameAnnouncements::Record>(this));
  }
  ~NameAnnouncements() { yolkrise::PlayerNameChangedEvent::RemoveObserver(Observer::Bind<&NameAnnouncements::Record>(this)); }
  void Record(const yolkrise::PlayerNameChangedEvent& e) { names.push_back(e.PlayerName); }
  using Observer = vantrel::observing::Observer<yolkrise::PlayerNameChangedEvent>;
};

// Answers yes in Strict mode alone, so a popup that asked in another mode would let the word
// through and fail the test. The word counts anywhere in the name, as in mybadword.
struct Checker : yolkrise::IForbiddenWordsChecker {
  void CheckForProfanity() override {}
  bool HasForbiddenWords(std::string_view text, yolkrise::ForbiddenWordsMode mode) const override {
    return mode == yolkrise::ForbiddenWordsMode::Strict && text.find("badword") != std::string_view::npos;
  }
};

// Counts the name changes reported for skin unlocking; the other events are empty because the
// interface demands them.
struct NameRuleCounter : yolkrise::ISkinUnlockProgress {
  int changes = 0;
  void ChangePlayerName() override { ++changes; }
  void LayEgg() override {}
  void PerfectLanding() override {}
  void FeverModeActivated() override {}
  void PlayerScored() override {}
};

class NameChangePopup : public ::testing::Test {
 protected:
  // The counter is registered before the popup opens. Popup and field are looked up once and used
  // again after later showings, so the tests rely on the same objects coming back.
  void SetUp() override {
    yolkrise::SkinUnlockProgressTracker::Register(&counter);
    NameChangePopupUtility::ShowNameChangePopup();
    popup = s.w.world.FindObjectOfType<NameChangePopupController>();
    ASSERT_NE(popup, nullptr);
    field = s.w.world.FindObjectOfType<engine::ui::InputField>();
    ASSERT_NE(field, nullptr);
    field->SetCharacterLimit(0);  // the scene's field limit aside: the confirm rule is tested here
  }
  // The tracker holds a pointer to a member of this fixture, which must be taken back before the
  // fixture is destroyed.
  void TearDown() override { yolkrise::SkinUnlockProgressTracker::Register(nullptr); }

  // Declared before the popup world, so it is destroyed after it.
  NameRuleCounter counter;
  yolkrise::testing::SettingsPopupsWorld s;
  NameChangePopupController* popup = nullptr;
  engine::ui::InputField* field = nullptr;
};

TEST_F(NameChangePopup, ANewSaveShowsPlayerAndTypingDropsSymbolsButKeepsEveryScript) {
  EXPECT_EQ(field->GetText(), "Player");
  EXPECT_EQ(SaveFileAccessor::PlayerName(), "Player");
  struct Case {
    const char* typed;
    const char* kept;
  };
  // Dropped are an emoji, the combining keycap U+20E3, the zero-width space U+200B and a tab.
  // Letters stay whether Latin with marks, Cyrillic or Japanese, so the filter cannot be a plain
  // ASCII test.
  for (const Case& c : {Case{"A😀B", "AB"}, Case{"1\u20E3x", "1x"}, Case{"Ж\u200Bя", "Жя"}, Case{"ä\tö", "äö"},
                        Case{"名前", "名前"}}) {
    // Setting the text runs the same filter as typing, and NameText then answers what is left.
    field->SetText(c.typed);
    EXPECT_EQ(popup->NameText(), c.kept) << c.typed;
  }
}

TEST_F(NameChangePopup, FifteenCharactersOfAnyScriptConfirmSixteenDoNot) {
  NameAnnouncements announced;
  std::string fifteen;
  // The letter takes two bytes in UTF-8, so the name is 15 characters but 30 bytes; a limit
  // counted in bytes would refuse it.
  for (int i = 0; i < 15; ++i) fifteen += "Ж";
  field->SetText(fifteen + "Ж");
  popup->OnConfirmButtonPressed();
  // A refused confirm has no side effects and leaves the popup open, which is why the shorter name
  // can be confirmed next without showing it again.
  EXPECT_TRUE(announced.names.empty());
  EXPECT_EQ(counter.changes, 0);
  field->SetText(fifteen);
  popup->OnConfirmButtonPressed();
  EXPECT_EQ(SaveFileAccessor::PlayerName(), fifteen);
  EXPECT_EQ(announced.names, std::vector<std::string>{fifteen});
  EXPECT_EQ(counter.changes, 1);
  EXPECT_TRUE(s.w.manager->ShownNames().empty());
}

TEST_F(NameChangePopup, AForbiddenOrEmptyNameIsSavedAsPlayerEvenWithoutEndOfEditing) {
  Checker checker;
  yolkrise::ForbiddenWordsUtility::Register(&checker);
  NameAnnouncements announced;
  for (const char* typed : {"mybadword", ""}) {
    s.w.StepSeconds(0.5);  // the last showing has hidden
    // On the first pass the popup is still open from the set-up and this only refreshes it; on the
    // second it is shown anew.
    NameChangePopupUtility::ShowNameChangePopup();
    field->SetText(typed);
    // Nothing has signalled the end of editing, so the confirm has to check the name itself before
    // saving.
    popup->OnConfirmButtonPressed();
    EXPECT_EQ(SaveFileAccessor::PlayerName(), "Player") << typed;
  }
  // The listeners hear the name that was saved, not the one typed.
  EXPECT_EQ(announced.names, (std::vector<std::string>{"Player", "Player"}));
  EXPECT_EQ(counter.changes, 2);  // each confirm counts, changed or not
  // Ending the edit replaces it in the field at once.
  s.w.StepSeconds(0.5);
  NameChangePopupUtility::ShowNameChangePopup();
  field->SetText("badword");
  popup->CheckForForbiddenWord(field->GetText());
  EXPECT_EQ(field->GetText(), "Player");
}

TEST_F(NameChangePopup, CancelRestoresTheNameAndStillAnnouncesIt) {
  field->SetText("Zed");
  popup->OnConfirmButtonPressed();
  s.w.StepSeconds(0.5);
  // Created after Zed was confirmed, so the list holds only what cancelling announces.
  NameAnnouncements announced;
  NameChangePopupUtility::ShowNameChangePopup();
  field->SetText("Other");
  popup->OnCancelButtonPressed();
  EXPECT_EQ(field->GetText(), "Zed");
  EXPECT_EQ(announced.names, std::vector<std::string>{"Zed"});
  EXPECT_EQ(SaveFileAccessor::PlayerName(), "Zed");
  // The one change comes from confirming Zed; cancelling announces the name but does not count as
  // a change.
  EXPECT_EQ(counter.changes, 1);
}

TEST_F(NameChangePopup, ASecondShowWhileOpenRefreshesTheFieldAndSubscribesOnce) {
  NameAnnouncements announced;
  field->SetText("typed");
  NameChangePopupUtility::ShowNameChangePopup();
  // Showing the popup again throws away what was typed and puts the saved name back.
  EXPECT_EQ(field->GetText(), "Player");
  field->SetText("Once");
  popup->OnConfirmButtonPressed();
  // A second subscription from the second show would make one press confirm twice, giving two
  // names here and a count of two below.
  EXPECT_EQ(announced.names, std::vector<std::string>{"Once"});
  EXPECT_EQ(counter.changes, 1);
}

}  // namespace
