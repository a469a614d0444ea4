// Feeds arbitrary backend replies to the location request's reader, with a code and its date
// already kept from an earlier start. Whatever they hold: no crash and no exception; each
// reply ends in exactly one answer; a code handed on is two ASCII letters and is the one now
// kept; a refused reply leaves the kept code and date as they were; and the data folder holds
// nothing but the settings file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_data_folder.hpp"
#include "fuzz/fuzz_input.hpp"
#include "services/online/backend/server_error.hpp"
#include "services/online/backend/service.hpp"
#include "services/online/location/location_request.hpp"

namespace {

using vantrel::location::LocationRequest;

constexpr const char* kKeptCode = "ZZ";
constexpr std::int32_t kKeptDate = 7;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(yolkrise::fuzz::InputText(data, size));
  auto& folder = yolkrise::fuzz::FuzzDataFolder::Get();
  engine::SettingsStore& settings = folder.Settings();
  settings.SetString(LocationRequest::kCachedLocationKey, kKeptCode);
  settings.SetInt(LocationRequest::kExpirationKey, kKeptDate);

  vantrel::Service service;
  LocationRequest request(service);
  int answers = 0;
  std::string delivered;
  bool succeeded = false;
  request.OnSuccess = [&](const std::string& code) {
    ++answers;
    succeeded = true;
    delivered = code;
  };
  request.OnFailure = [&](const std::string&) { ++answers; };
  request.HandleReply(text, false, "");

  if (answers != 1 || request.IsInFlight()) std::abort();
  const std::string kept = settings.GetString(LocationRequest::kCachedLocationKey, "");
  if (succeeded) {
    if (!LocationRequest::IsCountryCode(delivered) || kept != delivered) std::abort();
    if (vantrel::ServerError::Create(text)) std::abort();  // an error line is never a country
  } else if (kept != kKeptCode || settings.GetInt(LocationRequest::kExpirationKey, 0) != kKeptDate) {
    std::abort();
  }
  for (const std::string& entry : folder.Entries())
    if (entry != engine::SettingsStore::kFileName) std::abort();
  return 0;
}
