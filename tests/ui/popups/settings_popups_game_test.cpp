// The settings-side popups in the running game, answered by scripted taps and drawn headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/facades/popup_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/security/save_data_encoder.hpp"
#include "engine/io/file_io.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/ui_tree.hpp"
#include "ui/localisation/localisation_keys.hpp"
#include "ui/localisation/localiser.hpp"

namespace {

using yolkrise::testing::PngImage;
using yolkrise::testing::Rgba;

int CountNear(const PngImage& image, Rgba colour, int tolerance) {
  int count = 0;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if (image.Near(x, y, colour, tolerance)) ++count;
  return count;
}

class SettingsPopupsInTheGame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    game.StepSeconds(0.5);
  }

  // A finger on the middle of the named control, lifted a frame later.
  void Tap(const char* name) {
    engine::GameObject* control = game.World().FindGameObject(name);
    ASSERT_NE(control, nullptr) << name;
    const engine::Vec2 at = yolkrise::testing::UiTree::CentreOf(*control);
    game.Input().BeginTouch(0, at);
    game.Step();
    game.Input().EndTouch(0);
    game.Step();
  }
  std::string TextOf(const char* name) {
    engine::GameObject* object = game.World().FindGameObject(name);
    return object ? object->GetComponent<engine::ui::Text>()->GetText() : std::string("<none>");
  }
  // Frames are drawn from now on (drawing every frame of the start-up would be slow).
  void StartDrawing() {
    render = &game.World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(1280, 720));
    game.Step();
  }
  std::optional<PngImage> Screenshot(const char* name) {
    const char* keep = std::getenv("YOLKRISE_SCREENSHOT_DIR");  // where set, the picture is kept to be looked at
    const std::filesystem::path file = (keep ? std::filesystem::path(keep) : dir.Path()) / name;
    if (!render->SaveScreenshot(file)) return std::nullopt;
    return PngImage::Load(file);
  }

  yolkrise::testing::TempDir dir;
  yolkrise::testing::GameSession game;
  engine::RenderSystem* render = nullptr;
};

TEST_F(SettingsPopupsInTheGame, SettingsThenLanguageThenPortugueseSwitchesTheTextsBehindAndStoresIt) {
  yolkrise::PopupService::ShowPopupWithName("Settings");
  game.StepSeconds(0.45);  // shown, and its switches filled
  StartDrawing();
  EXPECT_EQ(TextOf("Title"), "Settings");
  const auto settings = Screenshot("settings_popup.png");
  ASSERT_TRUE(settings.has_value());
  EXPECT_GT(CountNear(*settings, {255, 245, 219, 255}, 6), 300000);  // the cream panel
  EXPECT_GT(CountNear(*settings, {77, 184, 92, 255}, 10), 10000);    // switches that are on

  Tap("ChangeLanguageButton");
  game.StepSeconds(0.3);
  const auto language = Screenshot("language_popup.png");
  ASSERT_TRUE(language.has_value());
  EXPECT_GT(CountNear(*language, {255, 199, 51, 255}, 10), 3000);  // the mark around the current language

  Tap("Button_pt-br");
  game.Step();
  EXPECT_EQ(yolkrise::Localiser::CurrentLanguage(), "pt-br");
  EXPECT_EQ(vantrel::runtime::PrefsWrapper::GetString(yolkrise::LanguageSettingsKey()), "pt-br");
  EXPECT_EQ(TextOf("Title"), "Configurações");  // the settings popup behind
}

TEST_F(SettingsPopupsInTheGame, TheProfileButtonChangesTheNameInTheSave) {
  yolkrise::PopupService::ShowPopupWithName("Settings");
  game.StepSeconds(0.45);
  Tap("ProfileButton");
  game.StepSeconds(0.3);
  Tap("NameField");
  auto* field = game.World().FindGameObject("NameField")->GetComponent<engine::ui::InputField>();
  ASSERT_TRUE(field->IsFocused());
  field->SetText("Zé😀 Gema");  // what the keyboard typed
  EXPECT_EQ(field->GetText(), "Zé Gema");
  Tap("ConfirmButton");
  game.Step(2);  // the save is written a frame after it was asked for
  EXPECT_EQ(yolkrise::SaveFileAccessor::PlayerName(), "Zé Gema");
  const auto stored = engine::ReadWholeFile(game.Sandbox().DataPath() / "PersistentData" / "YOLKRISE_SAVE_FILE");
  ASSERT_TRUE(stored.has_value());
  const auto decoded = vantrel::security::SaveDataEncoder::Default().Decode(*stored);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_NE(decoded->find("Zé Gema"), std::string::npos);
}

}  // namespace
