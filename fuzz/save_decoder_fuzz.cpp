// Feeds arbitrary save-file contents to the decoder the persistence manager uses. The first
// byte picks the layer: the file text as it is, or the rest taken as the JSON inside and
// encoded first, so that the JSON reader is reached as well as the Base64 layer. A record
// that decodes must encode and decode again to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/persistence/saved_record_reader.hpp"
#include "core/save/save_file.hpp"
#include "core/security/save_data_encoder.hpp"
#include "engine/serialization/json_fields.hpp"
#include "fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto& encoder = vantrel::security::SaveDataEncoder::Default();
  const std::string_view rest = yolkrise::fuzz::InputText(data + 1, size - 1);
  const std::string text = data[0] % 2 == 0 ? std::string(rest) : encoder.Encode(rest);

  auto record = yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(text);
  if (!record) return 0;
  const std::string encoded = encoder.Encode(*record);
  auto again = yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(encoded);
  if (!again || encoder.Encode(*again) != encoded) std::abort();
  (void)again->PlayerData.PlayerName();
  return 0;
}
