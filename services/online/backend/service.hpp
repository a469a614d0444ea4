#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/online/networking/http_request_data.hpp"
#include "services/online/networking/query_item.hpp"

namespace vantrel {

/// Where one endpoint of the backend is.
struct ServiceConfig {
  std::string RootUrl;
  std::string ServicePath = "vantrelFlights/getData.php";
  std::string Scheme = "https";

  /// "scheme://host/path".
  std::string ToString() const { return Scheme + "://" + RootUrl + "/" + ServicePath; }

  template <class V>
  friend void Fields(V& v, ServiceConfig& c) {
    v("RootUrl", c.RootUrl);
    v("ServicePath", c.ServicePath);
    v("Scheme", c.Scheme);
  }
};

/// One endpoint of the backend: where it is, the items it always sends, how long a request
/// may take and whether more than one may run at once. `Execute` posts the items as a form
/// and hands the raw reply to the callback on the main thread.
class Service {
 public:
  /// (service, request id, reply bytes, reply text, error or none, the caller's state).
  using Callback = std::function<void(Service&, int, const std::string&, const std::string&,
                                      const std::optional<networking::RequestError>&, const std::any&)>;

  Service() = default;
  // A copy is the configuration only: requests in flight answer the service that sent them.
  Service(const Service& other)
      : Config(other.Config), QueryItems(other.QueryItems), Timeout(other.Timeout),
        MultipleExecution(other.MultipleExecution) {}
  Service& operator=(const Service& other) {
    Config = other.Config;
    QueryItems = other.QueryItems;
    Timeout = other.Timeout;
    MultipleExecution = other.MultipleExecution;
    return *this;
  }
  /// Answers still to come are dropped.
  ~Service() { *m_self = nullptr; }

  ServiceConfig Config;
  std::vector<networking::QueryItem> QueryItems;
  std::int32_t Timeout = 3;
  bool MultipleExecution = true;

  /// Gives the first item of that name (exact) the value, or appends a new item.
  void SetQueryItem(std::string_view name, std::string value);
  /// Sends a request; its id, or -1 when refused (a single-execution service already busy).
  int Execute(Callback callback, std::any userState = {});
  /// A single-execution service's request is running.
  bool IsRunning() const { return m_hasExecuted; }

  template <class V>
  friend void Fields(V& v, Service& s) {
    v("Config", s.Config);
    v("QueryItems", s.QueryItems);
    v("Timeout", s.Timeout);
    v("MultipleExecution", s.MultipleExecution);
  }

 private:
  std::shared_ptr<Service*> m_self = std::make_shared<Service*>(this);
  bool m_hasExecuted = false;
  int m_nextRequestId = 1;
};

}  // namespace vantrel
