#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/facades/sound_service.hpp"
#include "tests/support/recorded_analytics.hpp"

namespace yolkrise::testing {

/// The advert reports the analytics logger sent from the log's making on, read back from the
/// recording networks (one network's copy of each): the attempts and failures to show as lines
/// "<kind>:<state>:<placement>:<error>", and the paid banner impressions.
class AdvertLog {
 public:
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& [name, kind] : {std::pair{"LTV_Ad_Interstitial", "interstitial"}, std::pair{"LTV_Ad_Video", "rv"}})
      for (const RecordedAnalytics::Json& data : Reports(name))
        if (data["state"] != "success")
          lines.push_back(std::string(kind) + ":" + data["state"].get<std::string>() + ":" +
                          data["source"].get<std::string>() + ":" + data.value("error_string", std::string()));
    return lines;
  }
  int BannerImpressions() const {
    int count = 0;
    for (const RecordedAnalytics::Json& data : Reports("LTV_Ad_Banner")) count += data["state"] == "success";
    return count;
  }

 private:
  std::vector<RecordedAnalytics::Json> Reports(const char* name) const {
    std::vector<RecordedAnalytics::Json> reports;
    for (const RecordedAnalytics::Json& line : m_recorded.Events(name))
      if (line["network"] == "VrSessionLog") reports.push_back(line["data"]);
    return reports;
  }

  RecordedAnalytics m_recorded;
};

/// Counts the music's pauses and resumptions.
struct MusicRecorder : ISoundManager {
  int paused = 0;
  int unpaused = 0;
  MusicRecorder() { SoundService::Register(this); }
  ~MusicRecorder() override { SoundService::Register(nullptr); }
  bool ContainsKey(std::string_view) const override { return false; }
  void PlaySFX(std::string_view, float) override {}
  void ResetBGMToMainBGM(float) override {}
  void PauseBGM() override { ++paused; }
  void UnpauseBGM() override { ++unpaused; }
};

}  // namespace yolkrise::testing
