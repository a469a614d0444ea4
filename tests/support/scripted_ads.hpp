#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/facades/ads_manager.hpp"

namespace yolkrise::testing {

/// An advert layer for tests: a rewarded video is available or not; an offer is kept until
/// the test answers it with `Reward` or `Fail`, or answered at once when `answer` is set. It
/// also answers the advert policy's queries the analytics read, as scripted.
class ScriptedAds : public vantrel::ads::IAdsOffers, public vantrel::ads::IAdsLevelTracker {
 public:
  enum class Answer { Later, Reward, Fail };

  ScriptedAds() {
    vantrel::ads::AdsManager::RegisterOffers(this);
    vantrel::ads::AdsManager::Register(this);
  }
  ~ScriptedAds() override {
    vantrel::ads::AdsManager::RegisterOffers(nullptr);
    vantrel::ads::AdsManager::Register(nullptr);
  }
  ScriptedAds(const ScriptedAds&) = delete;
  ScriptedAds& operator=(const ScriptedAds&) = delete;

  bool rvAvailable = true;
  /// An interstitial is loaded (an advert of some kind is ready with either).
  bool interstitialAvailable = false;
  Answer answer = Answer::Later;
  /// "rv:<placement>" or "interstitial:<placement>" for each offer, in order.
  std::vector<std::string> shown;

  bool IsRVAvailable() const override { return rvAvailable; }
  bool IsAdsAvailable() const override { return rvAvailable || interstitialAvailable; }
  void ShowRV(std::string_view placement, Callback reward, Callback failure, std::string_view) override {
    Offer("rv:", placement, std::move(reward), std::move(failure));
  }
  void ShowInterstitialForRV(std::string_view placement, Callback completion, Callback failure) override {
    Offer("interstitial:", placement, std::move(completion), std::move(failure));
  }

  /// What the analytics read: the interstitial decision, the readiness of the waterfall
  /// (priority 1) and backfill (priority 2) sources, and an advert on screen.
  vantrel::ads::InterstitialReadiness readiness = vantrel::ads::InterstitialReadiness::NoFill;
  bool waterfallReady = false;
  bool backfillReady = false;
  bool showingAd = false;

  void DidStartLevel() override {}
  void DidPlayerDie() override {}
  vantrel::ads::InterstitialReadiness ShouldShowInterstitial(std::int32_t, bool, bool) override { return readiness; }
  bool IsInterstitialAdAvailable(std::int32_t priority, bool) const override { return SourceReady(priority); }
  bool IsRVAdAvailable(std::int32_t priority, bool) const override { return SourceReady(priority); }
  bool IsShowingAd() const override { return showingAd; }

  /// Answers the last offer once.
  void Reward() { Take(m_reward)(); }
  void Fail() { Take(m_failure)(); }

 private:
  void Offer(const char* kind, std::string_view placement, Callback reward, Callback failure) {
    shown.push_back(kind + std::string(placement));
    m_reward = std::move(reward);
    m_failure = std::move(failure);
    if (answer == Answer::Reward) Reward();
    if (answer == Answer::Fail) Fail();
  }
  bool SourceReady(std::int32_t priority) const { return priority == 1 ? waterfallReady : backfillReady; }
  // The callback, or one that does nothing; the pair is cleared so an offer is answered once.
  Callback Take(Callback& which) {
    Callback taken = which ? std::move(which) : Callback([] {});
    m_reward = nullptr;
    m_failure = nullptr;
    return taken;
  }

  Callback m_reward;
  Callback m_failure;
};

}  // namespace yolkrise::testing
