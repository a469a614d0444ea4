#include "engine/analytics/analytics_event_recorder.hpp"

#include <charconv>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/statics/static_reset.hpp"

namespace engine {

namespace {

// A float printed as a double would show its binary noise (2.2f as 2.200000047683716).
double ShortestDouble(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof(text), value);
  double parsed = value;
  std::from_chars(text, result.ptr, parsed);
  return parsed;
}

// Moves a full file aside so the current one stays small; false when the file is full and
// cannot be moved (its older copy cannot be replaced): it must not grow any further.
bool RotateIfFull(const std::filesystem::path& path, std::size_t adding) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size + adding <= AnalyticsEventRecorder::kRotateBytes) return true;
  std::filesystem::path rotated = path;
  rotated += ".1";
  std::filesystem::rename(path, rotated, error);
  return !error;
}

}  // namespace

AnalyticsEventRecorder& AnalyticsEventRecorder::Shared() {
  static AnalyticsEventRecorder recorder;
  return recorder;
}

AnalyticsEventRecorder::AnalyticsEventRecorder() : m_lines(std::make_unique<std::deque<Json>>()) {}

AnalyticsEventRecorder::~AnalyticsEventRecorder() = default;

std::filesystem::path AnalyticsEventRecorder::FilePath() { return Paths::PersistentDataPath() / kFileName; }

AnalyticsEventRecorder::Json AnalyticsEventRecorder::ToJson(const AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> Json {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
          return ShortestDouble(v);
        else
          return v;
      },
      value);
}

void AnalyticsEventRecorder::RecordEvent(std::string_view network, std::string_view name, std::string_view category,
                                         const AnalyticsAttributes& data, double customerValue) {
  Json attributes = Json::object();
  for (const auto& [key, value] : data) attributes[key] = ToJson(value);
  Json line = {{"network", network}, {"name", name}, {"category", category}, {"data", std::move(attributes)}};
  if (customerValue != 0.0) line["customer_value"] = customerValue;
  Append(std::move(line));
}

void AnalyticsEventRecorder::RecordDimension(std::string_view network, std::int32_t index, std::string_view value) {
  Append({{"network", network}, {"dimension", index}, {"value", value}});
}

void AnalyticsEventRecorder::RecordSwitch(std::string_view network, std::string_view name, bool value) {
  Append({{"network", network}, {"switch", name}, {"value", value}});
}

void AnalyticsEventRecorder::RecordCall(std::string_view network, std::string_view call,
                                        const AnalyticsAttributes& args) {
  Json data = Json::object();
  for (const auto& [key, value] : args) data[key] = ToJson(value);
  Append({{"network", network}, {"call", call}, {"data", std::move(data)}});
}

void AnalyticsEventRecorder::Reset() {
  m_lines->clear();
  m_failureLogged = false;
  m_rotationFailureLogged = false;
}

void AnalyticsEventRecorder::Append(Json line) {
  // Outside texts (skin keys, video ids) reach the file only through the JSON writer, which
  // escapes them; bytes that are no UTF-8 are replaced rather than refused.
  const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
  m_lines->push_back(std::move(line));
  if (m_lines->size() > kKeptLines) m_lines->pop_front();

  const std::filesystem::path path = FilePath();
  if (!RotateIfFull(path, text.size())) {
    if (!m_rotationFailureLogged) {
      m_rotationFailureLogged = true;
      Log::Error("The analytics events file " + path.string() + " is full and cannot be moved aside; no more events are written to it");
    }
    return;
  }
  if (!AppendToFile(path, text) && !m_failureLogged) {
    m_failureLogged = true;
    Log::Error("The analytics events cannot be written to " + path.string() + "; they are kept in memory only");
  }
}

namespace {

// Each test reads only the events it sent.
const StaticReset kReset{[] { AnalyticsEventRecorder::Shared().Reset(); }};

}  // namespace

}  // namespace engine
