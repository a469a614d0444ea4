#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/analytics/analytics_attributes.hpp"

namespace engine {

/// The stand-in of the analytics services' SDKs: every call a service would receive becomes
/// one JSON line in "analytics_events.jsonl" of the persistent data folder, for example
/// {"network":"Firebase","name":"Game_Complete","category":"Gameplay","data":{...}}, with
/// the values keeping their kinds. Past a few MiB the file moves to ".1" (replacing the
/// older one) and a new file begins; a full file that cannot be moved aside is written no
/// more. A failing write is logged once; the game goes on. A link in place of the file is not
/// written through.
/// The last lines are also kept in memory, for tests. Main thread only.
class AnalyticsEventRecorder {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr std::string_view kFileName = "analytics_events.jsonl";
  static constexpr std::uintmax_t kRotateBytes = 4u * 1024u * 1024u;
  static constexpr std::size_t kKeptLines = 4096;

  static AnalyticsEventRecorder& Shared();

  AnalyticsEventRecorder();
  ~AnalyticsEventRecorder();

  void RecordEvent(std::string_view network, std::string_view name, std::string_view category,
                   const AnalyticsAttributes& data, double customerValue);
  void RecordDimension(std::string_view network, std::int32_t index, std::string_view value);
  /// A network's switch (logging, privacy opt-out, uploads paused) set to a value.
  void RecordSwitch(std::string_view network, std::string_view name, bool value);
  /// Any other call a service's SDK received, with its arguments, for example
  /// {"network":"Tenjin","call":"connect","data":{"deep_link":"yr://x"}}.
  void RecordCall(std::string_view network, std::string_view call, const AnalyticsAttributes& args);

  /// The last lines written, oldest first (also those whose write to the file failed).
  const std::deque<Json>& Lines() const { return *m_lines; }
  /// Forgets the kept lines and the logged failure (a new run of the game).
  void Reset();

  /// A value as the line writes it: floats by their shortest decimal form.
  static Json ToJson(const AnalyticsValue& value);
  static std::filesystem::path FilePath();

 private:
  void Append(Json line);

  // Held apart so that the files recording events need not see the JSON library.
  std::unique_ptr<std::deque<Json>> m_lines;
  bool m_failureLogged = false;
  bool m_rotationFailureLogged = false;
};

}  // namespace engine
