#include "engine/settings/settings_store.hpp"

#include <atomic>
#include <climits>
#include <system_error>

#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/statics/static_reset.hpp"

namespace engine {

namespace {

using serialization::Json;

std::atomic<SettingsStore*> g_installed{nullptr};

constexpr std::string_view kInts = "int";
constexpr std::string_view kFloats = "float";
constexpr std::string_view kStrings = "string";

bool FitsInt32(const Json& v) {
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= INT32_MAX;
  return v.is_number_integer() && v.get<std::int64_t>() >= INT32_MIN && v.get<std::int64_t>() <= INT32_MAX;
}

void KeepBrokenCopy(const std::filesystem::path& file) {
  std::filesystem::path aside = file;
  aside += ".broken";
  std::error_code ec;
  std::filesystem::copy_file(file, aside, std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : m_file(std::move(file)) { Load(); }

void SettingsStore::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(m_file, ec)) return;
  // A file far larger than any settings would be read and rewritten whole at every save.
  if (const std::uintmax_t size = std::filesystem::file_size(m_file, ec); !ec && size > kMostFileBytes) {
    std::filesystem::path aside = m_file;
    aside += ".broken";
    std::filesystem::rename(m_file, aside, ec);
    Log::Warning("Settings store " + m_file.string() + " is " + std::to_string(size) + " bytes, more than settings ever take; set aside" +
                 (ec ? " failed (" + ec.message() + ")" : " as " + aside.filename().string()) + ", starting empty");
    m_dirty = true;  // a fresh file replaces it at the next save
    return;
  }
  std::string error;
  const auto text = ReadWholeFile(m_file, &error);
  std::optional<Json> root;
  if (text) root = serialization::ParseJson(*text, &error);
  if (root && !root->is_object()) error = "not a JSON object";
  if (!root || !root->is_object()) {
    Log::Warning("Settings store " + m_file.string() + " is unreadable (" + error + "); starting empty");
    KeepBrokenCopy(m_file);
    return;
  }
  int skipped = 0;
  for (const std::string_view section : {kInts, kFloats, kStrings}) {
    const auto it = root->find(std::string(section));
    if (it == root->end()) continue;
    if (!it->is_object()) {
      ++skipped;
      continue;
    }
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
      const Json& v = entry.value();
      if (section == kInts && FitsInt32(v)) {
        m_values[entry.key()] = v.get<std::int32_t>();
      } else if (section == kFloats && v.is_number()) {
        m_values[entry.key()] = v.get<float>();
      } else if (section == kStrings && v.is_string()) {
        m_values[entry.key()] = v.get<std::string>();
      } else {
        ++skipped;
      }
    }
  }
  if (skipped > 0)
    Log::Warning("Settings store " + m_file.string() + ": skipped " + std::to_string(skipped) + " damaged entries");
}

template <class T, class Fallback>
T SettingsStore::Get(std::string_view key, Fallback fallback) const {
  std::lock_guard lock(m_mutex);
  const auto it = m_values.find(key);
  if (it == m_values.end()) return T(fallback);
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return T(fallback);
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t fallback) const {
  return Get<std::int32_t>(key, fallback);
}
float SettingsStore::GetFloat(std::string_view key, float fallback) const { return Get<float>(key, fallback); }
std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  return Get<std::string>(key, fallback);
}

void SettingsStore::Set(std::string_view key, Value value) {
  std::lock_guard lock(m_mutex);
  const auto it = m_values.find(key);
  if (it == m_values.end()) {
    m_values.emplace(std::string(key), std::move(value));
  } else if (it->second == value) {
    return;
  } else {
    it->second = std::move(value);
  }
  m_dirty = true;
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool SettingsStore::HasKey(std::string_view key) const {
  std::lock_guard lock(m_mutex);
  return m_values.find(key) != m_values.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(m_mutex);
  const auto it = m_values.find(key);
  if (it == m_values.end()) return;
  m_values.erase(it);
  m_dirty = true;
}

void SettingsStore::DeleteAll() {
  std::lock_guard lock(m_mutex);
  if (m_values.empty()) return;
  m_values.clear();
  m_dirty = true;
}

bool SettingsStore::Save() {
  std::lock_guard lock(m_mutex);
  if (!m_dirty) return true;
  Json root = Json::object();
  for (const std::string_view section : {kInts, kFloats, kStrings}) root[std::string(section)] = Json::object();
  for (const auto& entry : m_values) {
    const std::string& key = entry.first;  // a plain name: clang 14 cannot capture bindings
    const Value& value = entry.second;
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          const std::string_view section =
              std::is_same_v<T, std::int32_t> ? kInts : std::is_same_v<T, float> ? kFloats : kStrings;
          root[std::string(section)][key] = serialization::WriteJsonValue(v);
        },
        value);
  }
  std::error_code ec;
  if (!m_file.parent_path().empty()) std::filesystem::create_directories(m_file.parent_path(), ec);
  const FileResult written = WriteFileAtomically(m_file, serialization::DumpJson(root));
  if (!written) {
    if (!written.repeated) Log::Error("Settings store not saved: " + written.error);
    return false;
  }
  m_dirty = false;
  return true;
}

SettingsStore* SettingsStore::Installed() { return g_installed.load(); }
void SettingsStore::Install(SettingsStore* store) { g_installed.store(store); }

namespace {

// A test installs a store of its own; between tests the default one comes back.
const StaticReset kReset{[] { SettingsStore::Install(nullptr); }};

}  // namespace

}  // namespace engine
