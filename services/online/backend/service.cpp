/*
 * Turns a service's stored items into one posted request and brings the answer back to the caller.
 * Execute settles the refusals first, then marks a single-execution service busy, takes an id and
 * posts; the answer clears the busy mark and runs the callback. Signing works on a copy of the
 * items, so the service's own list stays unsigned from one request to the next.
 */
#include "services/online/backend/service.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/logging/tag_log_utility.hpp"
#include "core/utility/md5_utility.hpp"
#include "engine/log/log.hpp"
#include "services/online/networking/web_request_runner.hpp"

namespace vantrel {

namespace {

constexpr std::string_view kTag = "Service";

// Main thread only, like every service call.
int NextRequestId() {
  static int next = 0;
  // Wraps to 1 rather than overflowing, so an id is never 0 or negative and cannot be mistaken for
  // the -1 of a refusal.
  next = next == std::numeric_limits<int>::max() ? 1 : next + 1;
  return next;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool HashCalculator::NameOrder(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i)
    if (Lower(a[i]) != Lower(b[i])) return static_cast<unsigned char>(Lower(a[i])) < static_cast<unsigned char>(Lower(b[i]));
  // One name is the start of the other here, ignoring case, and the shorter goes first: "id" sorts
  // before "ID2".
  if (a.size() != b.size()) return a.size() < b.size();
  // The same letters: the first that differs in case decides, lower case first.
  for (std::size_t i = 0; i < common; ++i)
    if (a[i] != b[i]) return a[i] > b[i];
  // Identical names sort before neither, as stable_sort requires of its comparison; that is also
  // what keeps them in their given order.
  return false;
}

std::optional<std::vector<networking::QueryItem>> HashCalculator::GetHashedQueryItems(
    std::string_view hashKey, const std::vector<networking::QueryItem>& items) const {
  std::vector<networking::QueryItem> signedItems = items;
  const bool keyed = HasPublicAndPrivateKeys();
  std::string digested;
  if (!keyed) {
    const auto named = std::find_if(items.begin(), items.end(),
                                    [&](const networking::QueryItem& item) { return item.Name == hashKey; });
    if (named == items.end()) return std::nullopt;
    digested = runtime::Md5Utility::GenerateMd5Hash(named->Value.value_or(""));
  }
  if (keyed) signedItems.push_back({"publicKey", PublicKey});
  std::stable_sort(signedItems.begin(), signedItems.end(),
                   [](const networking::QueryItem& a, const networking::QueryItem& b) { return NameOrder(a.Name, b.Name); });
  // Only values are digested, not names, and an item without a value adds nothing. With b=2, a=1
  // and both keys the text is "12", then the public key, then the private key; keyless it is the
  // named item's MD5 text followed by "12".
  for (const networking::QueryItem& item : signedItems) digested += item.Value.value_or("");
  if (keyed) digested += PrivateKey;
  // Added after the sort and the digest, so "hash" comes last and is not part of what it covers.
  signedItems.push_back({"hash", runtime::Md5Utility::GenerateMd5Hash(digested)});
  return signedItems;
}

void Service::SetQueryItem(std::string_view name, std::string value) {
  const auto it = std::find_if(QueryItems.begin(), QueryItems.end(),
                               [&](const networking::QueryItem& item) { return item.Name == name; });
  if (it != QueryItems.end())
    it->Value = std::move(value);
  else
    QueryItems.push_back({std::string(name), std::move(value)});
}

int Service::Execute(Callback callback, std::any userState) {
  if (!MultipleExecution && m_hasExecuted) return -1;
  networking::HttpRequestData data{Config.ToString(), {QueryItems}};
  if (!HashKey.empty()) {
    // Checked before the service is made busy: a refusal must not leave it busy for good.
    auto signedItems = HashCalculator().GetHashedQueryItems(HashKey, QueryItems);
    if (!signedItems) {
      engine::Log::Error("Service " + Config.ToString() + ": keyless signing needs the item \"" + HashKey +
                         "\"; nothing sent");
      return -1;
    }
    data.Query.QueryItems = std::move(*signedItems);
  }
  // Set before Post, because the answer is what clears it.
  if (!MultipleExecution) m_hasExecuted = true;
  const int requestId = NextRequestId();
  auto runner = networking::WebRequestRunner::Create(Timeout);
  // The answer finds the service through its own handle, cleared when the service goes.
  runner->Post(data, [self = m_self, requestId, callback = std::move(callback), userState = std::move(userState)](
                         networking::WebRequestRunner&, const networking::HttpResponse& response,
                         const std::optional<networking::RequestError>& error) {
    Service* service = *self;
    if (!service) return;
    if (error)
      LogUtility::Verbose(kTag, "Request complete with error: " + error->Message);
    else
      LogUtility::Verbose(kTag, "Request complete: " + response.Text);
    // Cleared before the callback runs, so the callback can itself start this service's next
    // request.
    if (!service->MultipleExecution) service->m_hasExecuted = false;
    if (callback) callback(*service, requestId, response.Data, response.Text, error, userState);
  });
  return requestId;
}

}  // namespace vantrel
