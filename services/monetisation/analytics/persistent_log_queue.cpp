#include "services/monetisation/analytics/persistent_log_queue.hpp"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "core/storage/file_utility.hpp"
#include "core/storage/json_file_writer.hpp"
#include "core/storage/storage_paths.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"

namespace vantrel::analytics {

namespace {

constexpr std::string_view kItemExtension = ".log";
// An item is a few kilobytes; anything far larger is not one of ours.
constexpr std::uintmax_t kLargestItemBytes = 1 << 20;

// The key of a "<digits>.log" name, or nothing for any other name.
std::optional<std::int64_t> KeyOfFileName(std::string_view name) {
  if (name.size() <= kItemExtension.size() || !name.ends_with(kItemExtension)) return std::nullopt;
  const std::string_view digits = name.substr(0, name.size() - kItemExtension.size());
  // Every key the queue writes must read back: up to the 19 digits of the largest key, a
  // larger number being refused below.
  if (digits.empty() || digits.size() > 19) return std::nullopt;
  for (const char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  std::int64_t key = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), key);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return key;
}

}  // namespace

LogQueueFiles::LogQueueFiles(std::string name, std::string folderName)
    : m_name(std::move(name)), m_folderName(std::move(folderName)) {
  std::vector<std::int64_t> keys;
  for (const std::string& path : runtime::FileUtility::GetFiles(FolderPath())) {
    const std::string fileName = std::filesystem::path(path).filename().string();
    if (fileName.ends_with(runtime::JsonFileWriter::kTemporaryExtension)) {
      // A write cut short: its item was never queued, and the whole file is the ".log" if any.
      runtime::FileUtility::Delete(path);
      engine::Log::Info(m_name + ": deleted the unfinished write " + fileName);
      continue;
    }
    if (const auto key = KeyOfFileName(fileName)) keys.push_back(*key);
  }
  std::sort(keys.begin(), keys.end());
  m_keys.assign(keys.begin(), keys.end());
}

std::string LogQueueFiles::FolderPath() const {
  return runtime::StoragePaths::CombinePath(runtime::FileUtility::GetRootDirectory(), m_folderName);
}

std::string LogQueueFiles::ItemPath(std::int64_t key) const {
  return runtime::StoragePaths::CombinePath(FolderPath(), std::to_string(key) + std::string(kItemExtension));
}

std::vector<std::string> LogQueueFiles::LogPaths() const {
  std::vector<std::string> paths;
  paths.reserve(m_keys.size());
  for (const std::int64_t key : m_keys) paths.push_back(ItemPath(key));
  return paths;
}

std::int64_t LogQueueFiles::FreeKey(std::int64_t wanted) const {
  const auto taken = [this](std::int64_t key) {
    return std::find(m_keys.begin(), m_keys.end(), key) != m_keys.end() || runtime::FileUtility::IsFileExist(ItemPath(key));
  };
  const std::int64_t start = std::max<std::int64_t>(wanted, 0);
  for (std::int64_t key = start;; ++key) {
    if (!taken(key)) return key;
    if (key == std::numeric_limits<std::int64_t>::max()) break;
  }
  // Every key from the wanted one up is taken: the free one below it keeps the item's place
  // as near as it can.
  std::int64_t key = start;
  while (key > 0 && taken(key)) --key;
  return key;
}

bool LogQueueFiles::WriteItem(std::int64_t key, const std::string& json) {
  try {
    // While nothing can be written the first failure was told; each later item is quiet.
    const bool told = engine::WritesAreFailing();
    if (runtime::JsonFileWriter::WriteText(ItemPath(key), json)) return true;
    // A full or read-only disk: the item still goes up while the game runs, from memory.
    m_unwritten[key] = json;
    if (!told)
      engine::Log::Warning(m_name + ": could not write " + std::to_string(key) + std::string(kItemExtension) +
                           "; the item is kept in memory and sent while the game runs");
    return true;
  } catch (const std::exception& error) {
    engine::Log::Warning(m_name + ": " + error.what());
  }
  return false;
}

std::optional<std::string> LogQueueFiles::ReadItem(std::int64_t key) const {
  if (const auto kept = m_unwritten.find(key); kept != m_unwritten.end()) return kept->second;
  const std::filesystem::path path = ItemPath(key);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kLargestItemBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

void LogQueueFiles::SetAside(std::int64_t key, std::string_view reason) {
  m_keys.erase(std::remove(m_keys.begin(), m_keys.end(), key), m_keys.end());
  m_unwritten.erase(key);
  const std::string path = ItemPath(key);
  const std::string fileName = std::to_string(key) + std::string(kItemExtension);
  std::error_code error;
  if (std::filesystem::exists(path, error)) std::filesystem::rename(path, path + ".bad", error);
  engine::Log::Warning(m_name + ": set aside " + fileName + " as .bad: " + std::string(reason) +
                       (error ? " (rename failed: " + error.message() + ")" : std::string()));
}

void LogQueueFiles::Forget(std::int64_t key) {
  const auto at = std::find(m_keys.begin(), m_keys.end(), key);
  if (at == m_keys.end()) return;
  m_keys.erase(at);
  if (m_unwritten.erase(key) > 0) return;  // it has no file
  runtime::FileUtility::Delete(ItemPath(key));
}

}  // namespace vantrel::analytics
