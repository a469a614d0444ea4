/*
 * Asks the install-referrer plug-in for this installation's campaign text and stores what it
 * answers. Start creates the connection, sets its handlers and connects unless the stored flag is
 * already 1. The plug-in answers through the proxy, which queues each answer for the main thread;
 * there the connection's handler runs, and OnReferrerReceived parses, stores and saves. Tear-down
 * takes a fixed order: the handlers are emptied, the proxy forgets its connection, then the
 * plug-in object goes.
 */
#include "services/monetisation/analytics/install_referrer_tracker.hpp"

#include <exception>
#include <mutex>
#include <utility>

#include "core/settings/prefs_wrapper.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/install_referrer_plugin.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"

namespace vantrel::analytics {

using runtime::PrefsWrapper;

// The plug-in keeps its callback alive on its own threads; the proxy only posts, and reaches
// the connection through a pointer the connection clears on the main thread when it goes.
class InstallReferrerConnection::Proxy final : public engine::IInstallReferrerCallback,
                                               public std::enable_shared_from_this<Proxy> {
 public:
  explicit Proxy(InstallReferrerConnection* owner) : m_owner(owner) {}
  void Detach() {
    std::lock_guard lock(m_mutex);
    m_owner = nullptr;
  }

  void OnInstallReferrerResponseSuccessful(std::string referrer) override {
    Post([referrer = std::move(referrer)](InstallReferrerConnection& c) {
      if (c.OnReferrer) c.OnReferrer(referrer);
    });
  }
  void OnInstallReferrerResponseNotSupported() override {
    Post([](InstallReferrerConnection& c) {
      if (c.OnNotSupported) c.OnNotSupported();
    });
  }
  void OnInstallReferrerResponseUnavailable() override {
    Post([](InstallReferrerConnection& c) {
      if (c.OnUnavailable) c.OnUnavailable();
    });
  }
  void OnInstallReferrerResponseDisconnected() override {
    Post([](InstallReferrerConnection& c) {
      if (c.OnDisconnected) c.OnDisconnected();
    });
  }

 private:
  template <class Handler>
  void Post(Handler handler) {
    // The settings store and the event logger belong to the main thread.
    try {
      // The closure holds a shared reference to the proxy, so the mutex and the owner pointer
      // outlive the connection until the queued answer has run.
      threading::GlobalDispatcher::InvokeAsync([self = shared_from_this(), handler = std::move(handler)] {
        InstallReferrerConnection* owner = nullptr;
        {
          // The lock covers only the copy of the pointer. A handler run under it that destroyed
          // the connection would reach Detach and lock the same non-recursive mutex again.
          std::lock_guard lock(self->m_mutex);
          owner = self->m_owner;
        }
        if (owner) handler(*owner);
      });
    } catch (const std::exception& error) {
      // No main-thread queue (a run shutting down): the answer has nowhere to go.
      engine::Log::Warning(std::string("Install referrer: an answer is dropped: ") + error.what());
    }
  }

  std::mutex m_mutex;
  InstallReferrerConnection* m_owner;
};

// The class must declare the proxy before the plug-in, because members are initialised in
// declaration order and the plug-in is built from the proxy. The proxy has to be owned by a
// shared_ptr, or shared_from_this in Post would throw.
InstallReferrerConnection::InstallReferrerConnection()
    : m_proxy(std::make_shared<Proxy>(this)), m_plugin(std::make_unique<engine::InstallReferrerPlugin>(m_proxy)) {}

// Detaching comes first, so answers already queued, or posted while the plug-in is torn down, find
// no owner and do nothing.
InstallReferrerConnection::~InstallReferrerConnection() {
  m_proxy->Detach();
  m_plugin.reset();
}

void InstallReferrerConnection::Connect() { m_plugin->connect(); }
void InstallReferrerConnection::Join() { m_plugin->Join(); }

InstallReferrerTracker::InstallReferrerTracker() = default;
InstallReferrerTracker::~InstallReferrerTracker() = default;

std::string InstallReferrerTracker::InstallReferrerSource() { return PrefsWrapper::GetString(kSourceKey, ""); }
std::string InstallReferrerTracker::InstallReferrerMedium() { return PrefsWrapper::GetString(kMediumKey, ""); }
void InstallReferrerTracker::SetInstallReferrerSource(std::string_view source) {
  PrefsWrapper::SetString(kSourceKey, source);
}
void InstallReferrerTracker::SetInstallReferrerMedium(std::string_view medium) {
  PrefsWrapper::SetString(kMediumKey, medium);
}

namespace {

// Walks the "&"-parts and takes the first one that contains the name anywhere in it. For
// "utm_source=play&utm_medium=organic" and "utm_medium", the first part ends at 15, the next
// begins at 16, its "=" is at 10 within the part, and the result is "organic". A value is cut at a
// second "=": "utm_source=a=b" gives "a".
std::string ParsePart(std::string_view referrer, std::string_view name) {
  std::size_t begin = 0;
  while (begin <= referrer.size()) {
    // Without another "&" the search gives npos, which min turns into the text's length; begin
    // then becomes one past it and the loop ends after the last part.
    const std::size_t end = std::min(referrer.find('&', begin), referrer.size());
    const std::string_view part = referrer.substr(begin, end - begin);
    if (part.find(name) != std::string_view::npos) {
      const std::size_t first = part.find('=');
      if (first == std::string_view::npos) return {};
      const std::size_t second = part.find('=', first + 1);
      return std::string(part.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                                 : second - first - 1));
    }
    begin = end + 1;
  }
  return {};
}

}  // namespace

std::string InstallReferrerTracker::ParseSource(std::string_view referrer) { return ParsePart(referrer, "utm_source"); }
std::string InstallReferrerTracker::ParseMedium(std::string_view referrer) { return ParsePart(referrer, "utm_medium"); }

void InstallReferrerTracker::MarkAsked() {
  PrefsWrapper::SetInt(kDidExecuteKey, 1);
  PrefsWrapper::Save();
}

void InstallReferrerTracker::OnReferrerReceived(const std::string& referrer) {
  SetInstallReferrerSource(ParseSource(referrer));
  SetInstallReferrerMedium(ParseMedium(referrer));
  // Saved with the flag at once: a run that ends early must not lose the one answer.
  MarkAsked();
  if (yolkrise::LogManagerComponent* logger = yolkrise::LogManagerComponent::SharedInstance())
    logger->HandleCustomDimensionForInstallReferrer();
}

void InstallReferrerTracker::Start() {
  m_connection = std::make_unique<InstallReferrerConnection>();
  Hook();
  if (PrefsWrapper::GetInt(kDidExecuteKey, 0) != 1) m_connection->Connect();
}

void InstallReferrerTracker::Hook() {
  // When this is called before Start has made the connection there is nothing to hook; Start calls
  // Hook itself once it has.
  if (!m_connection) return;
  m_connection->OnReferrer = [this](const std::string& referrer) { OnReferrerReceived(referrer); };
  m_connection->OnNotSupported = [] {
    engine::Log::Info("-=-=-=->>> Install Referrer Connection Not Supported!");
    // This device will never answer: asking again would only repeat the line.
    MarkAsked();
  };
  m_connection->OnUnavailable = [] { engine::Log::Info("-=-=-=->>> Install Referrer Connection Unavailable"); };
  m_connection->OnDisconnected = [] { engine::Log::Info("-=-=-=->>> Install Referrer Connection Failed"); };
}

// An answer handled while the handlers are empty is dropped and leaves the flag as it was, so a
// later run can ask again.
void InstallReferrerTracker::Unhook() {
  if (!m_connection) return;
  m_connection->OnReferrer = nullptr;
  m_connection->OnNotSupported = nullptr;
  m_connection->OnUnavailable = nullptr;
  m_connection->OnDisconnected = nullptr;
}

void InstallReferrerTracker::OnEnable() { Hook(); }

void InstallReferrerTracker::OnDisable() { Unhook(); }

void InstallReferrerTracker::OnDestroy() {
  Unhook();
  m_connection.reset();
}

}  // namespace vantrel::analytics
