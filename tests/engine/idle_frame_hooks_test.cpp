// A component with nothing to do in a frame hook is stepped over without the call, and takes
// its hook again in its old place in the order once it says it has work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/world.hpp"

namespace {

using engine::Component;
using engine::World;

// Logs its frame hooks; the test says when it has nothing to do in one of them.
class IdleHookProbe : public Component {
  ENGINE_COMPONENT("IdleHookProbe")
 public:
  IdleHookProbe(std::vector<std::string>* log, std::string tag) : m_log(log), m_tag(std::move(tag)) {}
  void IdleInUpdate(bool idle) { SetHookIdle(FrameHook::Update, idle); }
  void IdleInLateUpdate(bool idle) { SetHookIdle(FrameHook::LateUpdate, idle); }
  void IdleInFixedUpdate(bool idle) { SetHookIdle(FrameHook::FixedUpdate, idle); }
  // In its own update it wakes another one's late update, as playing an effect does.
  IdleHookProbe* wakesInUpdate = nullptr;

 protected:
  void FixedUpdate() override { m_log->push_back(m_tag + ":Fixed"); }
  void Update() override {
    m_log->push_back(m_tag + ":Update");
    if (wakesInUpdate) wakesInUpdate->IdleInLateUpdate(false);
  }
  void LateUpdate() override { m_log->push_back(m_tag + ":Late"); }

 private:
  std::vector<std::string>* m_log;
  std::string m_tag;
};

TEST(IdleFrameHooks, AreSteppedOverAndTakenAgainInTheirPlace) {
  std::vector<std::string> log;
  World world;
  IdleHookProbe& a = world.CreateGameObject("A").AddComponent<IdleHookProbe>(&log, "a");
  IdleHookProbe& b = world.CreateGameObject("B").AddComponent<IdleHookProbe>(&log, "b");
  IdleHookProbe& c = world.CreateGameObject("C").AddComponent<IdleHookProbe>(&log, "c");
  world.GetTime().SetFixedDeltaTime(0.02);
  world.Step(0.02);
  log.clear();

  struct Step {
    const char* what;
    void (*change)(IdleHookProbe& a, IdleHookProbe& b, IdleHookProbe& c);
    std::vector<std::string> frame;
  };
  const Step steps[] = {
      {"all at work", [](IdleHookProbe&, IdleHookProbe&, IdleHookProbe&) {},
       {"a:Fixed", "b:Fixed", "c:Fixed", "a:Update", "b:Update", "c:Update", "a:Late", "b:Late", "c:Late"}},
      {"the middle one idle in its late update only",
       [](IdleHookProbe&, IdleHookProbe& b, IdleHookProbe&) { b.IdleInLateUpdate(true); },
       {"a:Fixed", "b:Fixed", "c:Fixed", "a:Update", "b:Update", "c:Update", "a:Late", "c:Late"}},
      {"idle in every hook", [](IdleHookProbe& a, IdleHookProbe&, IdleHookProbe&) {
         a.IdleInUpdate(true);
         a.IdleInLateUpdate(true);
         a.IdleInFixedUpdate(true);
       },
       {"b:Fixed", "c:Fixed", "b:Update", "c:Update", "c:Late"}},
      {"woken again: back in its place",
       [](IdleHookProbe& a, IdleHookProbe& b, IdleHookProbe&) {
         a.IdleInUpdate(false);
         a.IdleInLateUpdate(false);
         a.IdleInFixedUpdate(false);
         b.IdleInLateUpdate(false);
       },
       {"a:Fixed", "b:Fixed", "c:Fixed", "a:Update", "b:Update", "c:Update", "a:Late", "b:Late", "c:Late"}},
      {"woken by another's update: late in the same frame",
       [](IdleHookProbe&, IdleHookProbe& b, IdleHookProbe& c) {
         b.IdleInLateUpdate(true);
         c.wakesInUpdate = &b;
       },
       {"a:Fixed", "b:Fixed", "c:Fixed", "a:Update", "b:Update", "c:Update", "a:Late", "b:Late", "c:Late"}},
  };
  for (const Step& step : steps) {
    step.change(a, b, c);
    world.Step(0.02);
    EXPECT_EQ(log, step.frame) << step.what;
    log.clear();
  }
}

}  // namespace
