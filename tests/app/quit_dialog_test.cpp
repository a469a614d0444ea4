// The device back key on the game's title with nothing open: the game asks before quitting,
// in the player's language, drawn over the title (pictures kept in the temporary folder), and
// OK ends the run as closing the window does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "core/facades/device_manager.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/application_quit.hpp"
#include "engine/ui/native_dialog.hpp"
#include "tests/support/headless_game.hpp"
#include "ui/localisation/localiser.hpp"

namespace {

// Opens the quit dialog with a scripted Escape press on the title, once per language, and reads
// its texts against the localiser before cancelling it. A last press then answers with the first
// button and expects the quit request. Each pass has to close its dialog, since the next press
// counts on a title with nothing open. The fixture sets the drawing size first and turns a key
// press into stepped frames.
struct QuitDialogGame : yolkrise::testing::HeadlessGame {
  QuitDialogGame(int width, int height) { DrawAt(width, height); }
  void PressBackKey() {
    World().GetSystem<engine::InputSystem>()->Script().PressKey(engine::KeyCode::Escape);
    // The key is held over one step so that the game sees it down; the release then lets the next
    // call count as a new press.
    StepSeconds(kFrame);
    World().GetSystem<engine::InputSystem>()->Script().ReleaseKey(engine::KeyCode::Escape);
    StepSeconds(0.2);
  }
};

class QuitDialog : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(QuitDialog, TheBackKeyOnTheTitleAsksInThePlayersLanguageAndOkEndsTheRun) {
  const auto [width, height] = GetParam();
  {
    QuitDialogGame game(width, height);
    ASSERT_TRUE(game.ReachTitleWithAdverts());
    ASSERT_TRUE(vantrel::device::DeviceManager::IsBackButtonEnabled());
    for (const char* language : {"en", "pt-br"}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(width));
      yolkrise::Localiser::AddCurrentlyAvailableLanguages();
      yolkrise::Localiser::SetCurrentLanguage(language);
      game.PressBackKey();
      const engine::NativeDialog::Dialog* asked = engine::NativeDialog::Current();
      ASSERT_NE(asked, nullptr);
      EXPECT_EQ(asked->Title, yolkrise::Localiser::Localise("quitpopup.title"));
      // If a missing translation came back as its own key, the comparison above would still hold,
      // so the bare key is ruled out as well.
      EXPECT_NE(asked->Title, "quitpopup.title");
      EXPECT_EQ(asked->Message, yolkrise::Localiser::Localise("quitpopup.message"));
      ASSERT_EQ(asked->Buttons.size(), 2u);
      EXPECT_EQ(asked->Buttons[1].Label, yolkrise::Localiser::Localise("quitpopup.cancel"));
      // Language and size are both in the name, so the four pictures do not overwrite one another,
      // as in yolkrise_quit_dialog_pt-br_800x600.png.
      const std::string name =
          "yolkrise_quit_dialog_" + std::string(language) + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
      ASSERT_TRUE(game.Screenshot(std::filesystem::temp_directory_path() / name));
      EXPECT_TRUE(engine::NativeDialog::Press(1));  // cancel
      game.StepSeconds(0.2);
      EXPECT_EQ(engine::NativeDialog::Current(), nullptr);
      EXPECT_FALSE(engine::ApplicationQuit::IsRequested());
    }
    game.PressBackKey();
    // Button 0 is the OK, and the request is expected at once, without another step.
    EXPECT_TRUE(engine::NativeDialog::Press(0));
    EXPECT_TRUE(engine::ApplicationQuit::IsRequested());
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, QuitDialog, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}));

}  // namespace
