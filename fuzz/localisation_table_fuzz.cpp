// Feeds arbitrary text as a language's table (shipped or downloaded) to its reader. Whatever
// it holds: no crash, every text kept is found by its key, and every text kept reads through
// the rich-text and composite readers the labels use.
#include <cstdint>
#include <cstdlib>

#include "engine/text/composite_format.hpp"
#include "engine/ui/rich_text.hpp"
#include "fuzz/fuzz_input.hpp"
#include "ui/localisation/localisation_table.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto table =
      yolkrise::LocalisationTable::FromJsonText("xx", yolkrise::fuzz::InputText(data, size), "fuzz input");
  const engine::text::FormatArg args[] = {engine::text::FormatArg{std::int64_t{7}}};
  for (const auto& [key, text] : table.Texts()) {
    const auto found = table.Find(key);
    if (!found || *found != text) std::abort();
    (void)engine::ui::ParseRichText(text);
    (void)engine::text::FormatComposite(text, args);
  }
  return 0;
}
