/*
 * Plays the store's side of an install-referrer request: connect takes the current script, runs it
 * on another thread and passes its answer to the one callback method that matches the outcome. The
 * script and the connect count are shared by the whole process behind one mutex, while the
 * callback and the threads belong to each object.
 */
#include "engine/platform/install_referrer_plugin.hpp"

#include <mutex>

#include "engine/platform/android_bridge.hpp"
#include "engine/statics/static_reset.hpp"

namespace engine {

namespace {

struct PluginState {
  std::mutex mutex;
  InstallReferrerPlugin::Script script;
  int connects = 0;
};

PluginState& State() {
  static PluginState state;
  return state;
}

const StaticReset kReset{[] { InstallReferrerPlugin::Reset(); }};

}  // namespace

InstallReferrerPlugin::InstallReferrerPlugin(std::shared_ptr<IInstallReferrerCallback> callback)
    : m_callback(std::move(callback)) {}

// Waits here, so no answer is still on its way to the callback once the object is gone.
InstallReferrerPlugin::~InstallReferrerPlugin() { m_threads.Join(); }

void InstallReferrerPlugin::connect() {
  Script script;
  {
    // The script is copied under the lock but run outside it, so a slow script holds nobody up and
    // may itself call SetScript or ConnectCount.
    std::lock_guard lock(State().mutex);
    ++State().connects;
    script = State().script;
  }
  m_threads.Run([callback = m_callback, script = std::move(script)] {
    const Answer answer = script ? script() : DesktopAnswer();
    // Without a callback the script has still run; only its answer is dropped.
    if (!callback) return;
    switch (answer.outcome) {
      case Outcome::Successful: callback->OnInstallReferrerResponseSuccessful(answer.referrer); break;
      case Outcome::NotSupported: callback->OnInstallReferrerResponseNotSupported(); break;
      case Outcome::Unavailable: callback->OnInstallReferrerResponseUnavailable(); break;
      case Outcome::Disconnected: callback->OnInstallReferrerResponseDisconnected(); break;
    }
  });
}

void InstallReferrerPlugin::Join() { m_threads.Join(); }

InstallReferrerPlugin::Answer InstallReferrerPlugin::DesktopAnswer() {
  const DeviceProfile profile = DeviceProfile::Current();
  if (!profile.installReferrer) return {Outcome::Unavailable, {}};
  return {Outcome::Successful, *profile.installReferrer};
}

void InstallReferrerPlugin::SetScript(Script script) {
  std::lock_guard lock(State().mutex);
  State().script = std::move(script);
}

int InstallReferrerPlugin::ConnectCount() {
  std::lock_guard lock(State().mutex);
  return State().connects;
}

void InstallReferrerPlugin::Reset() {
  std::lock_guard lock(State().mutex);
  State().script = nullptr;
  State().connects = 0;
}

}  // namespace engine
