/*
 * Turns a delivery into text and hands it to the asynchronous file writer, with the state of each
 * path kept in s_files. Write starts at once when the path is idle and otherwise parks the text;
 * the completion handler in Start reports the result and then starts the parked one.
 */
#include "core/config/config_cache.hpp"

#include "core/storage/json_file_writer.hpp"
#include "core/storage/storage_paths.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/statics/static_reset.hpp"

namespace vantrel {

namespace {
// A write a test left under way must not hold back the next test's.
const engine::StaticReset kConfigCacheReset{&ConfigCache::Reset};
}  // namespace

void ConfigCache::Write(const engine::serialization::Json& delivered, Completion completion) {
  Write(runtime::StoragePaths::ConfigCachePath(), delivered, std::move(completion));
}

void ConfigCache::Write(const std::string& path, const engine::serialization::Json& delivered, Completion completion) {
  // Serialised at the call, so later changes to the delivered object do not reach a write that
  // waits.
  Pending pending{engine::serialization::DumpJson(delivered), std::move(completion)};
  File& file = s_files[path];
  if (file.writing) {
    // Two writes of one file must never overlap; the one now superseded is never written.
    if (file.waiting && file.waiting->completion) file.waiting->completion(false);
    file.waiting = std::move(pending);
    return;
  }
  Start(path, std::move(pending));
}

bool ConfigCache::IsWriting() { return IsWriting(runtime::StoragePaths::ConfigCachePath()); }

bool ConfigCache::IsWriting(const std::string& path) {
  const auto it = s_files.find(path);
  return it != s_files.end() && (it->second.writing || it->second.waiting.has_value());
}

void ConfigCache::Start(const std::string& path, Pending pending) {
  s_files[path].writing = true;
  auto future = runtime::JsonFileWriter::WriteTextAsync(path, std::move(pending.text));
  future->OnComplete([path, completion = std::move(pending.completion)](threading::IFuture<bool>& done) {
    // Looked up afresh because Reset may have removed the entry since the write began; operator[]
    // then makes an idle one.
    File& file = s_files[path];
    file.writing = false;
    const bool written = done.State() == threading::FutureState::Success && done.Value();
    if (completion) completion(written);
    if (!file.waiting) return;
    Pending next = std::move(*file.waiting);
    // A moved-from optional still holds a value, so without this reset the entry would go on
    // counting as waiting.
    file.waiting.reset();
    Start(path, std::move(next));
  });
}

}  // namespace vantrel
