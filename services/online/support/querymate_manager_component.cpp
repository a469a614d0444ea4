/*
 * Connects the facades for chat and support mail to their implementations. Awake registers the
 * component for both, InitialiseComponent starts the chat plug-in, and OnDestroy takes both
 * registrations back.
 */
#include "services/online/support/querymate_manager_component.hpp"

#include "core/persistence/save_file_accessor.hpp"
#include "engine/object/game_object.hpp"
#include "services/online/support/querymate_plugin.hpp"
#include "services/online/support/support_email_composer.hpp"

namespace vantrel::querymate {

void QuerymateManagerComponent::Awake() {
  yolkrise::QuerymatePlugin::Register(this);
  yolkrise::SupportMail::Register(this);
}

void QuerymateManagerComponent::OnDestroy() {
  yolkrise::QuerymatePlugin::Register(nullptr);
  yolkrise::SupportMail::Register(nullptr);
}

engine::Routine QuerymateManagerComponent::InitialiseComponent() {
  QuerymatePlugin::Init(GetGameObject().GetWorld(), yolkrise::SaveFileAccessor::PlayerName());
  co_return;
}

bool QuerymateManagerComponent::IsTapRemoteNotification() const {
  // IsInit is asked first so that a question before start-up gives false without the error
  // CheckInit would log; OnApplicationPause asks it on every resume.
  return QuerymatePlugin::IsInit() && QuerymatePlugin::IsTapRemoteNotification();
}

void QuerymateManagerComponent::OpenQuerymate() { QuerymatePlugin::OpenQuerymate(); }

void QuerymateManagerComponent::ShowEmail() { support::SupportEmailComposer::ShowEmail(); }

void QuerymateManagerComponent::OnApplicationPause(bool paused) {
  if (!paused && IsTapRemoteNotification()) QuerymatePlugin::OpenQuerymate();
}

}  // namespace vantrel::querymate
