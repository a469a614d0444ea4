// The title popup chain's steps of the interface: when each hands on, that a mini-game stops
// the chain at the return-user step, and the rules of the live event's load-in popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <optional>
#include <string>
#include <vector>

#include "core/facades/load_in_popup_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "core/persistence/persistence_manager_component.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/runtime/chain_handler_runner.hpp"
#include "engine/loop/world.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/routine_host.hpp"
#include "ui/chains/title_popup_steps.hpp"

namespace {

using vantrel::runtime::IChainHandler;
using namespace yolkrise;

// Notes the frame it ran in.
class FrameMark final : public vantrel::runtime::ChainHandler {
 public:
  // Keeps references: the frame counter is read as it stands when the marker runs, and the result
  // lands in the caller's variable.
  explicit FrameMark(std::optional<int>& ranAt, const int& frame) : m_ranAt(ranAt), m_frame(frame) {}
  engine::Routine Handle() override {
    m_ranAt = m_frame;
    CompleteAndHandleNext();
    // Makes the function a coroutine although it never waits, so the marker itself adds no frame
    // to the count.
    co_return;
  }

 private:
  std::optional<int>& m_ranAt;
  const int& m_frame;
};

// Answers from plain fields that a test can set. The defaults describe an active event 7 with its
// assets ready and less than a week gone.
struct LiveEvent : ILiveEventManager {
  bool active = true;
  std::optional<std::int32_t> id = 7;
  bool assetsReady = true;
  bool oneWeekIn = false;
  bool IsActive() const override { return active; }
  std::optional<std::int32_t> CurrentEventID() const override { return id; }
  bool AssetsReady() const override { return assetsReady; }
  bool IsEventOneWeekIn() const override { return oneWeekIn; }
};

// Shows the popups it has templates for.
struct Popups : IPopupManager {
  std::set<std::string> templates{LoadInPopupStep::kPopupName};
  std::vector<std::string> shown;
  void Init() override {}
  void Deinit() override {}
  // Returns null whether or not the popup was recorded, so a caller can learn that it is up only
  // from IsShownByName.
  engine::GameObject* ShowNamedPopup(const std::string& name, bool) override {
    if (templates.count(name)) shown.push_back(name);
    return nullptr;
  }
  // A name counts as shown until a test clears the list, as nothing here closes a popup.
  bool IsShownByName(const std::string& name) const override { return std::find(shown.begin(), shown.end(), name) != shown.end(); }
};

struct LoadInFlags : ILoadInPopupManager {
  bool shown = false;
  bool shownThisRun = false;
  bool DidShowLoadInPopup() const override { return shown; }
  void SetDidShowLoadInPopup(bool value) override { shown = value; }
  bool DidShowLoadInPopupForCurrentSesion() const override { return shownThisRun; }
  void SetDidShowLoadInPopupForCurrentSesion(bool value) override { shownThisRun = value; }
};

class TitlePopupSteps : public ::testing::Test {
 protected:
  // Persistence starts first and gets a frame, as the tests write to the save file. The facades
  // then receive plain pointers to members of this fixture.
  void SetUp() override {
    auto& persistence = world.CreateGameObject("Persistence").AddComponent<PersistenceManagerComponent>();
    persistence.StartRoutine(persistence.InitialiseComponent());
    Step();
    LiveEventService::Register(&liveEvent);
    LoadInPopupUtility::Register(&loadIn);
    PopupService::Register(&popups);
  }
  // Runs before the members are destroyed, so the facades let go of them while they still exist.
  void TearDown() override {
    PopupService::Register(nullptr);
    LiveEventService::Register(nullptr);
    LoadInPopupUtility::Register(nullptr);
  }

  void Step() {
    // Raised before the world steps, so whatever runs inside the first step after a start already
    // reads start + 1.
    ++frame;
    world.Step(1.0 / 60);
  }
  // Runs the step with a marker behind it; the frame (counted from the start) the marker ran.
  std::optional<int> HandOnFrame(std::shared_ptr<IChainHandler> step) {
    std::optional<int> ranAt;
    const int start = frame;
    vantrel::runtime::ChainHandlerRunner::Handle(host, {std::move(step), std::make_shared<FrameMark>(ranAt, frame)});
    // Gives up after three frames; an empty result therefore means the step did not hand on within
    // them.
    for (int i = 0; i < 3 && !ranAt; ++i) Step();
    // Turns the absolute frame into a distance: 0 means the marker ran inside the Handle call
    // itself, 1 means during the first step after it.
    if (ranAt) *ranAt -= start;
    return ranAt;
  }
  void FinishLevels(std::int32_t count) {
    SaveFileAccessor::SaveWithChanges([&](SaveFile& r) { r.LevelProgressionData.TotalLevelsFinished = count; });
  }

  // Declared before the world, so it is set up earlier and, as members are destroyed in reverse
  // order, outlasts it.
  yolkrise::testing::PersistentSandbox sandbox;
  engine::World world;
  yolkrise::testing::RoutineHost& host = world.CreateGameObject("Host").AddComponent<yolkrise::testing::RoutineHost>();
  LiveEvent liveEvent;
  LoadInFlags loadIn;
  Popups popups;
  int frame = 0;
};

TEST_F(TitlePopupSteps, StepsThatShowNothingHandOnAtOnceOrAfterAFrame) {
  // The game type is static and outlives a test, so a test that depends on it sets it first.
  GameStateUtility::Type = GameType::Normal;
  EXPECT_EQ(HandOnFrame(std::make_shared<ReturnUserRewardStep>()), 0);
  EXPECT_EQ(HandOnFrame(std::make_shared<SkinPreviewExpiryStep>()), 0);
  EXPECT_EQ(HandOnFrame(std::make_shared<LoadInPopupStep>()), 1);
  EXPECT_EQ(HandOnFrame(std::make_shared<DailyLiveEventPopupStep>()), 1);
  EXPECT_EQ(HandOnFrame(std::make_shared<LiveEventReminderPromptStep>()), 1);
  GameStateUtility::Type = GameType::MiniGame;
  EXPECT_EQ(HandOnFrame(std::make_shared<ReturnUserRewardStep>()), std::nullopt) << "a mini-game ends the chain";
}

TEST_F(TitlePopupSteps, TheLoadInPopupShowsOnceForAnEventNotPlayedBeforeTheWeekIsOut) {
  struct Case {
    const char* name;
    bool active;
    std::int32_t finished;
    const char* lastPlayed;
    bool oneWeekIn;
    bool assetsReady;
    bool alreadyShown;
    bool shows;
  };
  // The first row meets every condition and shows the popup; each later row changes one value of
  // it and must show nothing. The last played "7" equals the id of the current event, while "3" is
  // another event.
  const std::vector<Case> cases{
      {"a new event after a finished level", true, 1, "3", false, true, false, true},
      {"no active event", false, 1, "3", false, true, false, false},
      {"before the first finished level", true, 0, "3", false, true, false, false},
      {"the event last played", true, 1, "7", false, true, false, false},
      {"one week in", true, 1, "3", true, true, false, false},
      {"assets not ready", true, 1, "3", false, false, false, false},
      {"already shown", true, 1, "3", false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    liveEvent.active = c.active;
    liveEvent.oneWeekIn = c.oneWeekIn;
    liveEvent.assetsReady = c.assetsReady;
    // Clears both flags in place; the object registered with the facade stays the same one.
    loadIn = {};
    loadIn.shown = c.alreadyShown;
    popups.shown.clear();
    FinishLevels(c.finished);
    SaveFileAccessor::SetLastEventPlayedID(c.lastPlayed);
    EXPECT_EQ(LoadInPopupStep::ShowLiveEventLoadInPopupIfNeeded(), c.shows);
    // In the last row the lasting flag is already true, yet this one must stay false: it is set
    // only by a call that really shows the popup.
    EXPECT_EQ(loadIn.shownThisRun, c.shows);
    if (c.shows) {
      // Nothing but the first call's own effects has changed, so those alone must stop the second.
      EXPECT_FALSE(LoadInPopupStep::ShowLiveEventLoadInPopupIfNeeded()) << "once";
    }
  }
}

TEST_F(TitlePopupSteps, AStepWhosePopupCannotBeShownMarksNothingShownAndHandsOn) {
  GameStateUtility::Type = GameType::Normal;
  FinishLevels(1);
  SaveFileAccessor::SetLastEventPlayedID("3");
  // With no template the request records nothing, and IsShownByName keeps answering false.
  popups.templates.clear();
  EXPECT_EQ(HandOnFrame(std::make_shared<LoadInPopupStep>()), 1);
  EXPECT_FALSE(loadIn.shown) << "tried again when the popup can be shown";
  EXPECT_FALSE(loadIn.shownThisRun);
  popups.templates.insert(LoadInPopupStep::kPopupName);
  // Level count, event and last played id are as before, so the failed attempt did not use up the
  // one showing.
  EXPECT_TRUE(LoadInPopupStep::ShowLiveEventLoadInPopupIfNeeded());
}

}  // namespace
