/*
 * Runs the application's start-up in one routine, then passes frame, pause and resume events on to
 * the feature list, if there is one. The order of the start-up matters: the context is published
 * and the main-thread queue set up before any feature initialises, so features can rely on both.
 */
#include "core/features/application_context.hpp"

#include "core/facades/app_info.hpp"
#include "core/features/global_context.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/resources.hpp"

namespace vantrel::features {

engine::Routine ApplicationContext::StartApplication() {
  GlobalContext::Set(this);
  threading::GlobalDispatcher::Init();
  TakePlayerSettings();
  // `TakePlayerSettings` leaves a non-null pointer on every path, so it must run before this
  // dereference.
  AppInfo::AutoSetup(m_playerSettings->Version, m_playerSettings->VersionCode);
  if (m_features) {
    // `OnAwake` has to come first: it clears the awake flag, and `Init` returns at once while that
    // flag is set.
    m_features->OnAwake();
    m_features->Init(*this);
  }
  co_await engine::NextFrame();
}

void ApplicationContext::TakePlayerSettings() {
  if (m_playerSettings) return;
  m_playerSettings = engine::Resources::Load<PlayerSettingsData>("PlayerSettings");
  if (m_playerSettings) return;
  // Every build ships "PlayerSettings"; without it the identity falls back to the defaults.
  engine::Log::Error("PlayerSettings: the player settings are missing; using version \"0\", code 0");
  m_playerSettings = std::make_shared<PlayerSettingsData>();
}

void ApplicationContext::Update() {
  threading::GlobalDispatcher::RunQueue();
  if (m_features) m_features->OnUpdate(static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime()));
}

void ApplicationContext::OnApplicationPause(bool paused) {
  if (!m_features) return;
  if (paused)
    m_features->OnPause();
  else
    m_features->OnResume();
}

void ApplicationContext::OnApplicationQuit() { GlobalContext::Set(nullptr); }

void ApplicationContext::OnDestroy() {
  // Static code must not run routines on a context that is gone.
  if (GlobalContext::Get() == this) GlobalContext::Set(nullptr);
}

}  // namespace vantrel::features
