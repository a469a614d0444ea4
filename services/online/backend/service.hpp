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

/// Signs a request's items with the "hash" item the backend checks. With both keys the
/// digest covers the values and the private key; without them ("keyless") it covers the
/// values and the digest of one named item, which anyone can compute: see docs/BACKEND.md.
/// The keys are deployment settings, read from the data folder, never from the repository
/// or the scene data, and never logged.
struct HashCalculator {
  std::string PublicKey;
  std::string PrivateKey;

  bool HasPublicAndPrivateKeys() const { return !PublicKey.empty() && !PrivateKey.empty(); }
  /// A new list: the items (plus "publicKey" with both keys) sorted by name, letters
  /// compared ignoring case first and lower case first on a tie, equal names kept in their
  /// order, then "hash". Keyless signing needs an item named `hashKey`: without one the
  /// result is none.
  std::optional<std::vector<networking::QueryItem>> GetHashedQueryItems(
      std::string_view hashKey, const std::vector<networking::QueryItem>& items) const;
  /// The name order the signing sorts by: true when `a` sorts before `b`.
  static bool NameOrder(std::string_view a, std::string_view b);
};

/// One endpoint of the backend: where it is, the items it always sends, how long a request
/// may take and whether more than one may run at once. `Execute` posts the items as a form
/// (signed when `HashKey` is set) and hands the raw reply to the callback on the main thread.
class Service {
 public:
  /// (service, request id, reply bytes, reply text, error or none, the caller's state).
  using Callback = std::function<void(Service&, int, const std::string&, const std::string&,
                                      const std::optional<networking::RequestError>&, const std::any&)>;

  Service() = default;
  // A copy is the configuration only: requests in flight answer the service that sent them.
  Service(const Service& other)
      : Config(other.Config), QueryItems(other.QueryItems), Timeout(other.Timeout),
        MultipleExecution(other.MultipleExecution), AndroidHashCalculator(other.AndroidHashCalculator),
        IOSHashCalculator(other.IOSHashCalculator), HashKey(other.HashKey) {}
  Service& operator=(const Service& other) {
    Config = other.Config;
    QueryItems = other.QueryItems;
    Timeout = other.Timeout;
    MultipleExecution = other.MultipleExecution;
    AndroidHashCalculator = other.AndroidHashCalculator;
    IOSHashCalculator = other.IOSHashCalculator;
    HashKey = other.HashKey;
    return *this;
  }
  /// Answers still to come are dropped.
  ~Service() { *m_self = nullptr; }

  ServiceConfig Config;
  std::vector<networking::QueryItem> QueryItems;
  std::int32_t Timeout = 3;
  bool MultipleExecution = true;
  /// The desktop runs the Android paths, so the Android signer is the one used.
  vantrel::HashCalculator AndroidHashCalculator;
  vantrel::HashCalculator IOSHashCalculator;
  /// Not empty: every request is signed, and keyless signing digests the item of this name.
  std::string HashKey;

  const vantrel::HashCalculator& HashCalculator() const { return AndroidHashCalculator; }

  /// Gives the first item of that name (exact) the value, or appends a new item.
  void SetQueryItem(std::string_view name, std::string value);
  /// Sends a request; its id, or -1 when refused: a single-execution service already busy,
  /// or keyless signing without the item `HashKey` names (an error line, nothing sent, the
  /// service not made busy). Every other call ends in one callback, failures included
  /// (a request that cannot be built answers as a network error of code 0). Ids count up
  /// from 1 across all services, so requests running at once never share one.
  int Execute(Callback callback, std::any userState = {});
  /// A single-execution service's request is running.
  bool IsRunning() const { return m_hasExecuted; }

  template <class V>
  friend void Fields(V& v, Service& s) {
    v("Config", s.Config);
    v("QueryItems", s.QueryItems);
    v("Timeout", s.Timeout);
    v("MultipleExecution", s.MultipleExecution);
    v("HashKey", s.HashKey);
  }

 private:
  std::shared_ptr<Service*> m_self = std::make_shared<Service*>(this);
  bool m_hasExecuted = false;
};

}  // namespace vantrel
