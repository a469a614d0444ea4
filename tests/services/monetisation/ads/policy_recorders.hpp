#pragma once

#include <string>
#include <vector>

#include "core/facades/log_manager.hpp"
#include "core/facades/sound_service.hpp"
#include "services/monetisation/ads/ad_provider.hpp"

namespace yolkrise::testing {

/// The analytics logger's advert handlers, as lines "<kind>:<state>:<placement>:<error>".
struct AdvertLog : IGameEventLog {
  std::vector<std::string> lines;
  int bannerImpressions = 0;
  AdvertLog() { LogManager::Register(this); }
  ~AdvertLog() override { LogManager::Register(nullptr); }
  static const char* Name(AdEventState state) {
    return state == AdEventState::Attempt ? "attempt" : state == AdEventState::Fail ? "fail" : "success";
  }
  void HandleGameStart() override {}
  void HandleInterstitialAd(const vantrel::ads::AdProvider*, AdEventState state, const std::string& source,
                            const std::string& error) override {
    lines.push_back(std::string("interstitial:") + Name(state) + ":" + source + ":" + error);
  }
  void HandleRewardedVideo(const vantrel::ads::AdProvider*, AdEventState state, const std::string& source,
                           const std::string& error, const std::string&) override {
    lines.push_back(std::string("rv:") + Name(state) + ":" + source + ":" + error);
  }
  void HandleBannerAdImpressionEvent(const std::string&, double, std::int32_t) override { ++bannerImpressions; }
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
