// Feeds arbitrary text to the model store's readers: the joined blobs text the store keeps,
// and the manifest XML inside it (or the whole text when it has no manifest entry). Whatever
// reads must write and read back to the same thing.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/models/manifest.hpp"
#include "core/models/model_blobs.hpp"
#include "fuzz/fuzz_input.hpp"

namespace {

bool SameEntries(const vantrel::models::Manifest& a, const vantrel::models::Manifest& b) {
  if (a.Entries.size() != b.Entries.size()) return false;
  for (std::size_t i = 0; i < a.Entries.size(); ++i)
    if (a.Entries[i].Id != b.Entries[i].Id || a.Entries[i].Type != b.Entries[i].Type) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vantrel::models::Manifest;
  using vantrel::models::ModelBlobs;
  const std::string_view text = yolkrise::fuzz::InputText(data, size);

  std::string_view manifestText = text;
  const auto blobs = ModelBlobs::FromString(text);
  if (blobs) {
    if (const auto joined = blobs->ToString()) {
      const auto again = ModelBlobs::FromString(*joined);
      if (!again || !(*again == *blobs)) std::abort();
    }
    if (const std::string* manifest = blobs->Find(ModelBlobs::kManifestKey)) manifestText = *manifest;
  }

  const auto manifest = Manifest::FromXml(manifestText);
  if (!manifest) return 0;
  const auto back = Manifest::FromXml(manifest->ToXml());
  if (!back || !SameEntries(*manifest, *back)) std::abort();
  return 0;
}
