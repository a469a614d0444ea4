#include "core/config/config_cache.hpp"

#include "core/storage/json_file_writer.hpp"
#include "core/storage/storage_paths.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"

namespace vantrel {

void ConfigCache::Write(const engine::serialization::Json& delivered) {
  std::string text = engine::serialization::DumpJson(delivered);
  if (s_writing) {
    s_waiting = std::move(text);  // two writes of one file must never overlap
    return;
  }
  Start(std::move(text));
}

bool ConfigCache::IsWriting() { return s_writing || s_waiting.has_value(); }

void ConfigCache::Start(std::string text) {
  s_writing = true;
  auto future = runtime::JsonFileWriter::WriteTextAsync(runtime::StoragePaths::ConfigCachePath(), std::move(text));
  future->OnComplete([](threading::IFuture<bool>&) {
    s_writing = false;
    if (!s_waiting) return;
    std::string next = std::move(*s_waiting);
    s_waiting.reset();
    Start(std::move(next));
  });
}

}  // namespace vantrel
