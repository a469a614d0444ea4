// Popups shown by name over the popup package: the registry, the shown names, the fade of the
// screen behind, the package's queue and destroy-after-hide, and bad names.
#include <gtest/gtest.h>

#include "core/facades/popup_service.hpp"
#include "engine/ui/popup.hpp"
#include "engine/ui/popup_database.hpp"
#include "tests/ui/popups/popup_world.hpp"
#include "ui/popups/about_us_popup_controller.hpp"

namespace {

using engine::ui::Popup;
using yolkrise::AboutUsPopupController;
using yolkrise::PopupService;
using Names = std::vector<std::string>;

// Passes a null object through as a null popup, so a test can wrap `ShowNamedPopup` directly and
// catch "not shown" with one `ASSERT_NE`.
Popup* PopupOf(engine::GameObject* object) { return object ? object->GetComponent<Popup>() : nullptr; }

TEST(PopupService, TwoShowsOfAPopupShowItOnceAndTheTypedSecondAnswersNothing) {
  yolkrise::testing::PopupWorld w;
  auto* first = PopupService::ShowPopupWithName<AboutUsPopupController>("AboutUs");
  ASSERT_NE(first, nullptr);
  // Null here means that no new show began, not that the popup is broken: the name stays listed
  // once and the registry still holds one entry.
  EXPECT_EQ(PopupService::ShowPopupWithName<AboutUsPopupController>("AboutUs"), nullptr);
  EXPECT_EQ(w.manager->ShownNames(), Names{"AboutUs"});
  EXPECT_EQ(w.manager->RegisteredCount(), 1u);
  // Sixty frames let the show animation run out. Full visibility at the end proves that the
  // refused second request neither hid the popup nor restarted it.
  w.StepSeconds(1.0);
  EXPECT_TRUE(first->Popup()->IsShowing());
  EXPECT_FLOAT_EQ(first->Popup()->Visibility(), 1.0f);
}

TEST(PopupService, APopupClosedByItsOwnControlLeavesTheNamesAndTheScreenFadesBackIn) {
  yolkrise::testing::PopupWorld w;
  auto* about = PopupService::ShowPopupWithName<AboutUsPopupController>("AboutUs");
  ASSERT_NE(about, nullptr);
  w.StepSeconds(0.5);
  EXPECT_TRUE(w.title->IsHidden());
  // `IsHidden` already answers true while the images may still be fading, so the alpha is read
  // only after a whole fade time more. The extra 0.1 s is six frames of margin.
  w.StepSeconds(w.title->FadeTime() + 0.1);
  EXPECT_FLOAT_EQ(w.ElementAlpha(0), 0.0f);
  // The close control hides it through the package, not by name.
  about->Popup()->Hide(false);
  w.StepSeconds(0.5);
  EXPECT_TRUE(w.manager->ShownNames().empty());
  EXPECT_FALSE(w.title->IsHidden());
  w.StepSeconds(w.title->FadeTime() + 0.1);
  EXPECT_FLOAT_EQ(w.ElementAlpha(0), 1.0f);
  EXPECT_FLOAT_EQ(w.ElementAlpha(1), 1.0f);
  // This popup is not destroyed after hiding, so `about` may still be used here; its object is
  // only switched off.
  EXPECT_FALSE(about->GetGameObject().ActiveSelf());
}

TEST(PopupService, TwoPopupsFadeTheScreenOutOnceAndOnlyTheLastToGoFadesItIn) {
  yolkrise::testing::PopupWorld w;
  PopupService::ShowPopupWithName("AboutUs");
  w.StepSeconds(0.3);
  EXPECT_TRUE(w.title->IsHidden());
  PopupService::ShowPopupWithName("VersionUpdate");
  // The fade that the first popup started ends on time: the second did not start it again.
  w.StepSeconds(0.5);
  // This is 0.8 s after the first show but only 0.5 s after the second. A fade longer than 0.5 s
  // that the second popup had restarted would still leave some alpha here.
  EXPECT_FLOAT_EQ(w.ElementAlpha(0), 0.0f);
  EXPECT_EQ(w.manager->ShownNames(), (Names{"AboutUs", "VersionUpdate"}));
  // One of the two names goes, and the other alone must keep the screen hidden.
  PopupService::HidePopupWithName("AboutUs", false);
  w.StepSeconds(0.5);
  EXPECT_TRUE(w.title->IsHidden());
  // With `true` the hide completes inside the call: the names and the screen's state are checked
  // with no frame stepped in between.
  PopupService::HidePopupWithName("VersionUpdate", true);
  EXPECT_FALSE(w.title->IsHidden());
  EXPECT_TRUE(w.manager->ShownNames().empty());
}

TEST(PopupService, HidingAHiddenOrHidingPopupReportsNothingAndDoesNotRecurse) {
  yolkrise::testing::PopupWorld w;
  Popup* fresh = PopupService::GetPopup("AboutUs");  // made, never shown
  ASSERT_NE(fresh, nullptr);
  int freshReports = 0;
  fresh->VisibilityChanged().AddListener([&](float) { ++freshReports; });
  // Both ways of hiding are tried, animated and at once, because neither may report a change on a
  // popup that is already hidden.
  fresh->Hide(false);
  fresh->Hide(true);
  EXPECT_EQ(freshReports, 0);

  Popup* shown = PopupOf(w.manager->ShowNamedPopup("AboutUs", false));
  ASSERT_NE(shown, nullptr);
  w.StepSeconds(0.5);
  int hiddenReports = 0;
  // Only values at or below zero count, so the steps of the hide animation are ignored and the
  // total is the number of times the popup reported itself fully hidden.
  shown->VisibilityChanged().AddListener([&](float v) { hiddenReports += v <= 0.0f; });
  PopupService::HidePopupWithName("AboutUs", false);
  PopupService::HidePopupWithName("AboutUs", false);  // while it hides
  // The immediate hide arrives while the animated one is under way. Together they must give one
  // hidden report, not one each.
  PopupService::HidePopupWithName("AboutUs", true);
  w.StepSeconds(0.5);
  PopupService::HidePopupWithName("AboutUs", true);  // hidden
  EXPECT_EQ(hiddenReports, 1);
  EXPECT_TRUE(shown->IsHidden());
  EXPECT_TRUE(w.manager->ShownNames().empty());
}

TEST(PopupService, ADestroyAfterHidePopupShownAgainIsANewInstance) {
  yolkrise::testing::PopupWorld w;
  w.WritePopup("Gone", false, true);
  engine::GameObject* first = w.manager->ShowNamedPopup("Gone", false);
  ASSERT_NE(first, nullptr);
  // The id is copied now because the object is destroyed once it has hidden; after that `first`
  // must not be dereferenced.
  const engine::InstanceId firstId = first->GetInstanceId();
  w.StepSeconds(0.5);
  PopupService::HidePopupWithName("Gone", false);
  // The name leaves the registry as soon as the hide is asked for, before any frame of it has run,
  // so the registry no longer offers an instance that is about to be destroyed.
  EXPECT_FALSE(w.manager->IsRegistered("Gone"));
  w.StepSeconds(0.5);
  engine::GameObject* second = w.manager->ShowNamedPopup("Gone", false);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->GetInstanceId(), firstId);
  EXPECT_EQ(w.manager->ShownNames(), Names{"Gone"});
}

TEST(PopupService, AQueuedPopupWaitsCountsAsShowingAndShowsWhenTheOneBeforeItHasGone) {
  yolkrise::testing::PopupWorld w;
  w.WritePopup("Waiting", true, false);
  PopupService::ShowPopupWithName("AboutUs");
  Popup* waiting = PopupOf(w.manager->ShowNamedPopup("Waiting", false));
  ASSERT_NE(waiting, nullptr);
  w.StepSeconds(0.5);
  // A waiting popup answers true to `IsShowing` while its visibility is still 0. Code that needs
  // to know whether it can be seen has to read `Visibility`.
  EXPECT_TRUE(waiting->IsShowing());
  EXPECT_FLOAT_EQ(waiting->Visibility(), 0.0f);
  EXPECT_EQ(w.manager->ShowNamedPopup("Waiting", false), nullptr);  // asked again while it waits
  EXPECT_EQ(w.manager->ShownNames(), (Names{"AboutUs", "Waiting"}));
  PopupService::HidePopupWithName("AboutUs", false);
  // One second has to cover two things in turn: the first popup hiding, then the queued one
  // showing in full.
  w.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(waiting->Visibility(), 1.0f);
  PopupService::HidePopupWithName("Waiting", false);
  // Six frames are enough for the screen's state to turn; its alpha is not checked, as the fade
  // may still be running.
  w.StepSeconds(0.1);
  EXPECT_FALSE(w.title->IsHidden());  // the screen comes back once both have gone
}

TEST(PopupService, ClearingTheDictionaryHidesEveryRegisteredPopupAndEmptiesTheRegistry) {
  yolkrise::testing::PopupWorld w;
  w.WritePopup("GoneA", false, true);
  w.WritePopup("GoneB", true, true);
  // Refs are held instead of raw pointers because they read as false once their popup is
  // destroyed, which the checks after the clear depend on.
  const engine::Ref<Popup> about = PopupOf(w.manager->ShowNamedPopup("AboutUs", false));
  const engine::Ref<Popup> goneA = PopupOf(w.manager->ShowNamedPopup("GoneA", false));
  // `GoneB` is queued behind the others, so the clear has to deal with a waiting popup as well as
  // with shown ones.
  const engine::Ref<Popup> goneB = PopupOf(w.manager->ShowNamedPopup("GoneB", false));
  ASSERT_TRUE(goneA);
  ASSERT_TRUE(goneB);
  w.StepSeconds(0.5);
  PopupService::ClearPopupDictionary();
  EXPECT_EQ(w.manager->RegisteredCount(), 0u);
  EXPECT_TRUE(w.manager->ShownNames().empty());
  // The package keeps its own list beside the manager's registry, and the clear must empty both.
  EXPECT_EQ(engine::ui::PopupDatabase::Count(), 0u);
  // The destroyed popups are looked for after a frame, not straight after the clear. `about`
  // outlives it, since it was only hidden, though neither list knows it any more.
  w.Step();
  EXPECT_FALSE(goneA);  // destroyed once hidden
  EXPECT_FALSE(goneB);
  ASSERT_TRUE(about);
  EXPECT_TRUE(about->IsHidden());
}

TEST(PopupService, APopupDestroyedWithItsSceneReadsAsGoneAndTheNextShowMakesANewOne) {
  yolkrise::testing::PopupWorld w;
  engine::GameObject* about = w.manager->ShowNamedPopup("AboutUs", true);
  ASSERT_NE(about, nullptr);
  const engine::InstanceId id = about->GetInstanceId();
  // Destroying the object through the world goes round the manager, so its registry still holds
  // the name with nothing behind it.
  w.world.Destroy(about);
  w.Step();
  EXPECT_EQ(w.manager->ShowNamedPopup("AboutUs", true), nullptr);  // meets the gone entry and drops it
  EXPECT_FALSE(w.manager->IsRegistered("AboutUs"));
  PopupService::HidePopupWithName("AboutUs", true);  // nothing to hide; no crash
  // The entry is gone by now, so this show makes a new object; the different id proves that it is
  // not the old one.
  engine::GameObject* again = w.manager->ShowNamedPopup("AboutUs", true);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->GetInstanceId(), id);
}

TEST(PopupService, InitClearsTheRegistryOnItsFirstCallOnly) {
  yolkrise::testing::PopupWorld w;
  PopupService::Init();
  PopupService::ShowPopupWithName("AboutUs");
  // Had this second call cleared the registry as well, the popup shown just before would have lost
  // its name and its database entry.
  PopupService::Init();
  EXPECT_EQ(w.manager->ShownNames(), Names{"AboutUs"});
  EXPECT_TRUE(engine::ui::PopupDatabase::Contains("AboutUs"));
  PopupService::Deinit();
  EXPECT_EQ(w.manager->RegisteredCount(), 0u);
}

TEST(PopupService, ANameWithoutALinkOrTemplateShowsNothingAndIsWarnedAboutOnce) {
  yolkrise::testing::PopupWorld w;
  w.WritePopup("Broken", false, false);
  // "Broken" keeps its link but loses the template that the link points to, so it fails one step
  // later than the other two names, which have no link at all.
  std::filesystem::remove(std::filesystem::path(engine::Resources::Root()) / "Prefabs/Popups/Broken.json");
  for (const char* name : {"Missing", "../Prefabs/Popups/AboutUs", "Broken"}) {
    EXPECT_EQ(w.manager->ShowNamedPopup(name, false), nullptr) << name;
    // Each name is asked for twice so that the log counts below can tell one warning per name from
    // one per request.
    EXPECT_EQ(w.manager->ShowNamedPopup(name, false), nullptr) << name;
    EXPECT_FALSE(w.manager->IsRegistered(name)) << name;
  }
  EXPECT_TRUE(w.manager->ShownNames().empty());
  EXPECT_EQ(w.log.Count("Popup \"Missing\""), 1);
  EXPECT_EQ(w.log.Count("Popup \"../Prefabs/Popups/AboutUs\""), 1);
  // This search text is looser than the two above, so only a lower bound is set on the number of
  // lines.
  EXPECT_GE(w.log.Count("\"Broken\""), 1);
  // A bad name is worth a warning at most: nothing may be logged at error level.
  EXPECT_EQ(w.log.CountAtLeast(engine::LogLevel::Error), 0);
}

}  // namespace
