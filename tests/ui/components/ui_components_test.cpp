// The game's UI wrappers on the canvas toolkit, tapped through scripted input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_audio_backend.hpp"
#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/paths.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_drawer.hpp"
#include "tests/support/set_field.hpp"
#include "tests/support/ui_tree.hpp"
#include "ui/audio/audio_manager_component.hpp"
#include "ui/components/button_component.hpp"
#include "ui/components/plain_text_component.hpp"
#include "ui/components/progress_slider.hpp"
#include "ui/components/rich_text_component.hpp"
#include "ui/components/toggle_component.hpp"
#include "ui/localisation/localiser.hpp"

namespace {

using engine::Color;
using yolkrise::testing::SetField;
using yolkrise::testing::UiTree;

// Puts the game's button, toggle, slider and text wrappers on engine controls and checks what
// reaches the engine side and the listeners. Taps are scripted touches that pass through the input
// system over several frames, whereas setters are mostly checked without a frame in between.
// Sounds are read from the silent backend's journal, and an audio manager exists only in tests
// that call RegisterAudioManager. The localiser and the screen are shared by the whole process, so
// the destructor resets them after the world has quit.
class UiComponents : public ::testing::Test {
 protected:
  ~UiComponents() override {
    world.Quit();
    yolkrise::Localiser::Reset();
    engine::Screen::Reset();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
  }
  // Press and release are spread over separate frames, so the input system sees a touch go down
  // before it goes up. The element must already be in place, as its centre is worked out at the
  // call.
  void Tap(const engine::GameObject& element) {
    input.Script().BeginTouch(0, UiTree::CentreOf(element));
    Step();
    input.Script().EndTouch(0);
    Step(2);
  }
  // The image and the engine button go on before the wrapper that works with them. Each raised
  // click appends the name to a shared list, so a test sees order as well as number.
  yolkrise::ButtonComponent& MakeButton(const char* name, engine::Rect rect, engine::GameObject* parent = nullptr) {
    engine::GameObject& object = tree.Element(name, rect, parent);
    object.AddComponent<engine::ui::Image>();
    object.AddComponent<engine::ui::Button>();
    auto& button = object.AddComponent<yolkrise::ButtonComponent>();
    button.SetClip(click);
    // Captures the pointer and not the text, so the name must outlive the button; the tests pass
    // string literals.
    button.OnClick().Add([this, name](yolkrise::PointerClickHandlerComponent&) { clicks.push_back(name); });
    return button;
  }
  void RegisterAudioManager() {
    engine::GameObject& object = world.CreateGameObject("Audio");
    auto& manager = object.AddComponent<yolkrise::AudioManagerComponent>();
    engine::GameObject& effects = world.CreateGameObject("Effects", &object.GetTransform());
    effects.AddComponent<engine::AudioSource>();
    // A fatal check leaves only this helper, not the test that called it, and requires the helper
    // to return void.
    ASSERT_TRUE(SetField(manager, "EffectSource",
                         engine::Ref<yolkrise::AudioSourceComponent>(&effects.AddComponent<yolkrise::AudioSourceComponent>())));
    // The tests tap right after this, without a frame of their own for the manager to start in.
    manager.StartRoutine(manager.InitialiseComponent());
  }
  const std::vector<std::string>& Journal() {
    return dynamic_cast<engine::SilentAudioBackend&>(engine::AudioSystem::Of(world).Backend()).Journal();
  }

  engine::World world;
  engine::InputSystem& input = world.AddSystem<engine::InputSystem>();
  UiTree tree{world};
  // Loaded once and shared by the buttons; the journal names it by its file name without the
  // ending.
  engine::AudioClipPtr click = engine::AudioClip::Load(engine::Paths::StreamingAssetsPath() / "Audio/SFX_UI_Click.wav");
  std::vector<std::string> clicks;
};

TEST_F(UiComponents, AClickPlaysItsClipThroughTheAudioFacadeAndRaisesOnClick) {
  auto& button = MakeButton("Play", {100, 100, 200, 80});
  Tap(button.GetGameObject());  // no audio manager yet: silent, and still raised
  EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
  EXPECT_TRUE(Journal().empty());
  RegisterAudioManager();
  Tap(button.GetGameObject());
  EXPECT_EQ(clicks.size(), 2u);
  // One entry after two taps: the tap made without a manager was dropped, not kept for later.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"once SFX_UI_Click"}));
  button.SetClip(nullptr);
  Tap(button.GetGameObject());
  EXPECT_EQ(clicks.size(), 3u) << "a click without a clip still raises";
}

TEST_F(UiComponents, ANonInteractableButtonOrOneUnderANonInteractableGroupGetsNothing) {
  RegisterAudioManager();
  auto& button = MakeButton("Alone", {100, 100, 200, 80});
  button.SetIsInteractable(false);
  // The one call on the wrapper has to reach both the engine button and the raycast flag of its
  // graphic.
  EXPECT_FALSE(button.Button()->Interactable());
  EXPECT_FALSE(button.TargetGraphic()->RaycastTarget());
  Tap(button.GetGameObject());
  button.SetIsInteractable(true);
  EXPECT_TRUE(button.Button()->Interactable());
  EXPECT_TRUE(button.TargetGraphic()->RaycastTarget());
  engine::GameObject& panel = tree.Element("Panel", {600, 0, 600, 720});
  panel.AddComponent<engine::ui::CanvasGroup>().SetInteractable(false);
  auto& grouped = MakeButton("Grouped", {700, 100, 200, 80}, &panel);
  Tap(grouped.GetGameObject());
  // Looked at after both taps, so it speaks for the button switched off and for the grouped one.
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(Journal().empty());
  // The same button at the same place now answers, so its earlier silence came from the flag.
  Tap(button.GetGameObject());
  EXPECT_EQ(clicks, (std::vector<std::string>{"Alone"}));
}

TEST_F(UiComponents, AToggleShowsItsStatesAndRaisesNothingWhenSetToItsValue) {
  engine::GameObject& object = tree.Element("Music", {100, 100, 300, 80});
  auto& image = object.AddComponent<engine::ui::Image>();
  auto& toggle = object.AddComponent<engine::ui::Toggle>();
  toggle.SetTargetGraphic(&image);
  auto& graphic = object.AddComponent<yolkrise::ImageComponent>();
  engine::GameObject& label = tree.Element("Label", {0, 0, 300, 80}, &object);
  // The label covers the whole toggle and would otherwise take the tap meant for it.
  label.AddComponent<engine::ui::Text>().SetRaycastTarget(false);
  auto& text = label.AddComponent<yolkrise::PlainTextComponent>();
  // "ON" and "OFF" are literals here, not keys to look up.
  text.SetLocaliseOnStart(false);
  auto& wrapper = object.AddComponent<yolkrise::ToggleComponent>();
  const engine::Sprite onSprite(engine::ui::UiDrawer::White());
  // The on state comes first, then the off state. The off state has empty sprites, so a sprite
  // that was not swapped would show.
  wrapper.SetStates({onSprite, onSprite, "ON"}, {{}, {}, "OFF"});
  wrapper.SetTargets(&text, &graphic);
  std::vector<bool> changes;
  wrapper.OnToggleValueChanged().Add([&](yolkrise::ToggleComponent&, bool on) { changes.push_back(on); });
  // The listener is already attached, so the empty list checked below also covers the start-up of
  // the components.
  Step();
  // The toggle is already off, so this sets the value it has and must stay silent.
  wrapper.SetIsOn(false);
  EXPECT_TRUE(changes.empty());
  wrapper.SetIsOn(true);
  EXPECT_EQ(changes, (std::vector<bool>{true}));
  EXPECT_EQ(text.Text(), "ON");
  EXPECT_EQ(graphic.Sprite(), onSprite);
  EXPECT_EQ(toggle.Sprites().pressedSprite, onSprite);
  // A tap takes the other way in, through the engine toggle, and must raise the change once and
  // refresh the text just as the setter does.
  Tap(object);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_FALSE(wrapper.IsOn());
  EXPECT_EQ(text.Text(), "OFF");
}

TEST_F(UiComponents, TheProgressTextFollowsItsFormat) {
  struct Case {
    const char* format;
    float max;
    float progress;
    const char* shown;
  };
  // Whole numbers appear without decimals: 3.0 of 10.0 reads "3/10". A format with neither bare
  // placeholder leaves the text as it was.
  const Case cases[] = {
      {"{0}/{1}", 10.0f, 3.0f, "3/10"},
      {"{0}%", 100.0f, 40.0f, "40%"},
      {"of {1}", 8.0f, 2.0f, "of 8"},
      {"{0:F1}/{1:F1}", 1.0f, 0.25f, "before"},  // only the bare placeholders count
      {"no placeholder", 10.0f, 5.0f, "before"},
  };
  for (const Case& c : cases) {
    engine::GameObject& object = tree.Element("Progress", {100, 100, 400, 40});
    object.AddComponent<engine::ui::Slider>();
    auto& progress = object.AddComponent<yolkrise::ProgressSlider>();
    engine::GameObject& label = tree.Element("Label", {}, &object);
    label.AddComponent<engine::ui::Text>();
    auto& text = label.AddComponent<yolkrise::PlainTextComponent>();
    // A marker text: if it is still there at the end, the progress text was not written.
    text.SetText("before");
    progress.SetProgressText(&text);
    progress.SetProgressTextFormat(c.format);
    progress.SetMaxValue(c.max);
    // Set last, so the text read below has the format and the maximum to work with.
    progress.SetProgress(c.progress);
    EXPECT_EQ(text.Text(), c.shown) << c.format;
    // Holds for the "before" rows too: a format that writes no text does not keep the slider from
    // moving.
    EXPECT_FLOAT_EQ(progress.Slider()->Value(), c.progress) << c.format;
  }
}

TEST_F(UiComponents, TextColoursAreOneColourOrAHorizontalOrVerticalGradient) {
  auto& text = tree.Element("Text", {0, 0, 300, 60}).AddComponent<engine::ui::Text>();
  auto& rich = text.GetGameObject().AddComponent<yolkrise::RichTextComponent>();
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, black = Color::Black();
  // Mode 2 runs from top to bottom, so both upper corners take the first colour and both lower
  // ones the second.
  rich.SetTextColor("#FF0000,#0000FF", 2);
  EXPECT_TRUE(text.GradientEnabled());
  EXPECT_EQ(text.Gradient().topLeft, red);
  EXPECT_EQ(text.Gradient().topRight, red);
  EXPECT_EQ(text.Gradient().bottomLeft, blue);
  EXPECT_EQ(text.Gradient().bottomRight, blue);
  // Mode 1 runs from left to right. The entry in the middle is no colour, and the outer two still
  // land on the two sides.
  rich.SetTextColor("#FF0000,nonsense,#0000FF", 1);
  EXPECT_EQ(text.Gradient().topLeft, red);
  EXPECT_EQ(text.Gradient().bottomLeft, red);
  EXPECT_EQ(text.Gradient().topRight, blue);
  // A gradient needs two colours; with a single one the corners turn black instead of keeping the
  // red and blue of the call before.
  rich.SetTextColor("#FF0000", 1);
  EXPECT_EQ(text.Gradient().topLeft, black);
  EXPECT_EQ(text.Gradient().bottomRight, black);
  // Mode -1 means one plain colour. It has to switch off the gradient left by the calls above, and
  // text that is no colour falls back to black.
  rich.SetTextColor("no colour", -1);
  EXPECT_FALSE(text.GradientEnabled());
  EXPECT_EQ(text.GetColor(), black);
  rich.SetTextColor("#0000FF", -1);
  EXPECT_EQ(text.GetColor(), blue);
}

TEST_F(UiComponents, TextsKeepLiteralsWithLocaliseOnStartOffAndKeysFollowTheLanguage) {
  const yolkrise::LanguageEntry en{"English", "Localisation/en.json", "en", ""};
  const yolkrise::LanguageEntry pt{"Português", "Localisation/pt-br.json", "pt-br", ""};
  yolkrise::Localiser::Reset();
  yolkrise::Localiser::Init(en, {en, pt});
  yolkrise::Localiser::AddCurrentlyAvailableLanguages();
  // The return type is spelled out because a lambda would otherwise deduce a plain value and
  // return a copy instead of the component on the canvas.
  auto make = [&](const char* name, const char* text, bool localise) -> yolkrise::RichTextComponent& {
    engine::GameObject& object = tree.Element(name, {0, 0, 300, 60});
    object.AddComponent<engine::ui::Text>();
    auto& rich = object.AddComponent<yolkrise::RichTextComponent>();
    rich.SetLocaliseOnStart(localise);
    rich.SetText(text);
    return rich;
  };
  auto& keyed = make("Keyed", "settings.sound", true);
  // Same key as the text above, so only the localise flag can account for a difference.
  auto& literal = make("Literal", "settings.sound", false);
  auto& coins = make("Coins", "", false);
  // Lets the start-up localisation happen; the coin text is written only afterwards.
  Step();
  coins.SetText("<sprite=0> 120");  // what a coin display sets itself
  EXPECT_EQ(keyed.Text(), "Sound");
  EXPECT_EQ(literal.Text(), "settings.sound");
  yolkrise::Localiser::SetCurrentLanguage("pt-br");
  // No frame has passed since the switch: keyed texts have to follow within the call.
  EXPECT_EQ(keyed.Text(), "Som");
  EXPECT_EQ(literal.Text(), "settings.sound");
  EXPECT_EQ(coins.Text(), "<sprite=0> 120");
  keyed.SetLocalisedTextFormat("progress.level", {std::int64_t{4}});
  EXPECT_EQ(keyed.Text(), "Fase 4");
  // Nobody sets the text again, so "Level 4" shows that the key and its argument 4 were both kept
  // and formatted anew.
  yolkrise::Localiser::SetCurrentLanguage("en");
  EXPECT_EQ(keyed.Text(), "Level 4");
}

}  // namespace
