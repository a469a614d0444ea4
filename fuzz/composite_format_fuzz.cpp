// Feeds arbitrary composite formats (localised texts such as "{0:D2}:{1:D2}") to the
// formatter with a fixed set of arguments. Whatever the format: no crash, a format that does
// not fit reads as itself, and any text with its braces doubled formats back to itself.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/text/composite_format.hpp"
#include "fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using engine::text::FormatArg;
  const std::string_view text = yolkrise::fuzz::InputText(data, size);
  const FormatArg args[] = {FormatArg{std::int64_t{-42}}, FormatArg{3.5f}, FormatArg{1e300},
                            FormatArg{std::string("text")}};

  const auto fitted = engine::text::TryFormatComposite(text, args);
  if (!fitted && engine::text::FormatComposite(text, args) != text) std::abort();

  std::string escaped;
  for (const char c : text) {
    escaped += c;
    if (c == '{' || c == '}') escaped += c;
  }
  const auto literal = engine::text::TryFormatComposite(escaped, args);
  if (!literal || *literal != text) std::abort();
  return 0;
}
