// The cross-promotion feature's request to the stand-in backend: the hash it sends stands for
// its cache file, so it is sent only while that file exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/config/config_cache.hpp"
#include "core/facades/app_info.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/storage/storage_paths.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/threading/thread_pool.hpp"
#include "services/online/crosspromo/cross_promo_feature.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/routine_host.hpp"
#include "tests/support/stand_in_backend.hpp"

namespace {

using vantrel::crosspromo::CrossPromoFeature;
using vantrel::threading::GlobalDispatcher;

// The fixture runs the feature's whole round trip without real waiting: Init or OnResume sends a
// request, Deliver brings the reply in and lets the cache be written, and LastHashSent reads from
// the backend's record which hash the request carried.
class CrossPromoBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    m_backend.Start();
    vantrel::AppInfo::SetUdid("device-7");
    m_web = &m_world.AddSystem<engine::WebRequestSystem>();
    m_context = &m_world.CreateGameObject("Context").AddComponent<yolkrise::testing::RoutineHost>();
    GlobalDispatcher::Init();
  }
  // The dispatcher is static and would carry queued work into the next test, so each Init is
  // paired with a Reset.
  void TearDown() override { GlobalDispatcher::Reset(); }

  // An empty hash is a valid answer here, so "no request" and "no such field" get texts of their
  // own instead of an empty string.
  std::string LastHashSent() {
    const auto requests = m_backend.Requests();
    if (requests.empty()) return "<none>";
    for (const auto& [name, value] : requests.back().form)
      if (name == "lastUpdateHash") return value;
    return "<missing>";
  }
  void Deliver() {
    m_web->WaitForTransfers();
    m_world.Step(1.0 / 60);
    // Work on the pool can queue a step for this thread, which can start pool work again. Each
    // round finishes one such hop, so chains of up to four are followed to their end.
    for (int round = 0; round < 4; ++round) {
      engine::ThreadPool::Shared().WaitIdle();
      GlobalDispatcher::RunQueue();
    }
  }

  yolkrise::testing::PersistentSandbox m_sandbox;
  yolkrise::testing::StandInBackend m_backend;
  engine::World m_world;
  engine::WebRequestSystem* m_web = nullptr;
  vantrel::features::IContext* m_context = nullptr;
};

TEST_F(CrossPromoBackend, TheStoredHashIsSentOnlyWhileTheCacheFileExists) {
  m_backend.SetFlightsReply("dataType=Rules;;;dataValue=key=Lives;value=3;;;end\n", "p1");
  CrossPromoFeature feature;
  feature.GetVRDeals.Config = {m_backend.Host(), yolkrise::testing::StandInBackend::kFlightsPath, "http"};
  feature.GetVRDeals.HashKey = "udid";
  feature.Init(*m_context);
  Deliver();
  EXPECT_EQ(LastHashSent(), "") << "no cache yet";
  const std::filesystem::path cache = vantrel::runtime::StoragePaths::CrossPromoConfigCachePath();
  EXPECT_TRUE(std::filesystem::exists(cache));
  EXPECT_EQ(vantrel::runtime::PrefsWrapper::GetString(CrossPromoFeature::kHashKey), "p1") << "stored once written";

  feature.OnResume();
  Deliver();
  EXPECT_EQ(LastHashSent(), "p1");
  // No write may still be running here, or it could put the file back after the removal below.
  EXPECT_FALSE(vantrel::ConfigCache::IsWriting());

  // Only the file goes; the stored hash is still p1. The empty hash sent next therefore comes from
  // the check on the file, not from a cleared setting.
  std::filesystem::remove(cache);
  feature.OnResume();
  Deliver();
  EXPECT_EQ(LastHashSent(), "") << "a hash without its cache stands for nothing";
}

}  // namespace
