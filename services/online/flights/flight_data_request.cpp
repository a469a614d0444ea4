/*
 * Sends one flights request at a time and sorts its reply into failure, nothing new, or data. The
 * `RequestForData` overloads put their items on the service and end in `Send`, which raises
 * `m_inFlight`; `HandleReply` lowers it and calls at most one of the two handlers. The hash links
 * the two halves: `CurrentHash` supplies both the value sent and the value the reply is compared
 * with.
 */
#include "services/online/flights/flight_data_request.hpp"

#include <charconv>
#include <filesystem>

#include "core/logging/log_utility.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "engine/log/log.hpp"
#include "engine/serialization/json_fields.hpp"
#include "services/online/backend/server_error.hpp"
#include "services/online/backend/service.hpp"
#include "services/online/flights/flights_response.hpp"
#include "services/online/flights/reply_handler.hpp"

namespace vantrel::flights {

namespace {
// Accepts a whole decimal integer and nothing else: "12" gives 12 and "-3" gives -3, while "12a",
// "+5", an empty text or a number too large for an int give 0.
int ReadFlightNumber(const std::string& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    engine::Log::Info("Flights: the flight \"" + text + "\" is not a number; counted as 0");
    return 0;
  }
  return number;
}
}  // namespace

FlightDataRequest::FlightDataRequest(Service& service, std::string hashKey, std::string cachePath)
    : m_service(&service), m_hashKey(std::move(hashKey)), m_cachePath(std::move(cachePath)) {}

// Nulls the pointer inside the shared cell, not the cell itself, so whoever still holds the cell
// reads null instead of a dangling address.
FlightDataRequest::~FlightDataRequest() { *m_self = nullptr; }

const std::string& FlightDataRequest::StoredHash() {
  if (!m_storedHash) m_storedHash = runtime::PrefsWrapper::GetString(m_hashKey, "");
  return *m_storedHash;
}

std::string FlightDataRequest::CurrentHash() {
  std::error_code error;
  // The file is looked for on each call, as it may be deleted or written between two requests. The
  // `error_code` overload keeps a failed check from throwing; it counts as no file.
  return std::filesystem::exists(m_cachePath, error) ? StoredHash() : std::string();
}

void FlightDataRequest::StoreHash(const std::string& hash) {
  m_storedHash = hash;
  runtime::PrefsWrapper::SetString(m_hashKey, hash);
  runtime::PrefsWrapper::Save();
}

void FlightDataRequest::RequestForData(const std::string& appName, const std::string& version, const std::string& udid,
                                       const std::string& flight) {
  // Tested before the items are set, so a dropped call leaves the service's items alone.
  if (m_inFlight) return;
  m_service->SetQueryItem("appName", appName);
  m_service->SetQueryItem("version", version);
  m_service->SetQueryItem("udid", udid);
  m_service->SetQueryItem("flight", flight);
  m_service->SetQueryItem("lastUpdateHash", CurrentHash());
  Send();
}

void FlightDataRequest::RequestForData(const std::string& udid) {
  if (m_inFlight) return;
  m_service->SetQueryItem("udid", udid);
  m_service->SetQueryItem("lastUpdateHash", CurrentHash());
  Send();
}

void FlightDataRequest::RequestForData() {
  if (m_inFlight) return;
  Send();
}

void FlightDataRequest::Send() {
  // Raised before the call, so that a reply handled inside it would lower the flag last and not
  // leave it stuck.
  m_inFlight = true;
  const int id = ExecuteFor(*m_service, m_self);
  // A refused request never answers: it must not hold every later one back.
  if (id == -1) {
    m_inFlight = false;
    engine::Log::Info("Flights: the request was refused while another one runs");
  }
}

void FlightDataRequest::HandleReply(const std::string& text, bool failed, const std::string& failure) {
  // Lowered before any handler runs, so a handler may start the next request at once.
  m_inFlight = false;
  if (failed) return OnFailure(failure);
  if (const auto serverError = ServerError::Create(text)) return OnFailure(serverError->Message);
  engine::serialization::Json data = FlightsResponse::Parse(text);
  // A reply without data calls neither handler, and neither does an unchanged one below.
  if (data.empty()) return;
  if (const auto hash = data.find("LastUpdateHash"); hash != data.end()) {
    // An empty hash stands for no data held, so it never means "unchanged".
    if (!hash->get<std::string>().empty() && hash->get<std::string>() == CurrentHash()) {
      runtime::LogUtility::Verbose("Flights: nothing has changed since hash {0}", hash->get<std::string>());
      return;
    }
  }
  // Read before `OnSuccess`, so the handler already sees the new number in `FlightVersion`.
  if (const auto flight = data.find("FlightVersion"); flight != data.end())
    m_flightVersion = ReadFlightNumber(flight->get<std::string>());
  OnSuccess(data);
}

}  // namespace vantrel::flights
