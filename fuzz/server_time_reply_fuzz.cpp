// Feeds arbitrary replies to the server-time reader. Whatever they hold: no crash and no
// exception, and a time read is a whole number of seconds above 0.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "fuzz/fuzz_input.hpp"
#include "services/online/backend/server_time_feature.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(yolkrise::fuzz::InputText(data, size));
  const auto outcome = vantrel::server_time::ReadServerTimeReply(text, std::nullopt);
  if (const auto* seconds = std::get_if<std::int64_t>(&outcome); seconds && *seconds <= 0) std::abort();
  return 0;
}
