// Feeds arbitrary backend replies to the error-line reader. Whatever they hold: no crash and
// no exception; an error read came from a first piece that begins "Error::", and its message
// is never empty and never holds the "::" or ";;;" separators.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input.hpp"
#include "services/online/backend/server_error.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = yolkrise::fuzz::InputText(data, size);
  const auto error = vantrel::ServerError::Create(text);
  if (!error) return 0;
  std::string_view first = text;
  while (first.starts_with(";;;")) first.remove_prefix(3);
  if (!first.starts_with("Error::")) std::abort();
  if (error->Message.empty() || error->Message.find("::") != std::string::npos ||
      error->Message.find(";;;") != std::string::npos)
    std::abort();
  return 0;
}
