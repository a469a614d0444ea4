/*
 * Simulates an ad SDK by moving each ad unit through idle, loading, ready and showing states. Load
 * only marks a unit as loading; once start-up has been reported, Update counts its wait and
 * AnswerLoad makes it ready or idle. Show opens the overlay, UpdateAdvert runs the countdown and
 * the reward, and CloseAdvert makes the unit idle again. Banners stay ready while drawn and have a
 * strip of the screen reserved for them. Reports that follow a state change use a copy of the
 * unit's events, because a handler may load the unit again and replace them.
 */
#include "engine/ads/ad_sdk.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/loop/world.hpp"
#include "engine/platform/event_pump.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/text.hpp"

namespace engine::ads {

namespace {

constexpr Color kAdvertBackground{0.08f, 0.1f, 0.16f, 0.96f};
constexpr Color kBannerBackground{0.2f, 0.22f, 0.3f, 1.0f};
constexpr Color kLight{0.95f, 0.95f, 0.95f, 1.0f};
// Points are pixels at this density; a display that reports none is taken to have it.
constexpr float kBaseDpi = 160.0f;

// A 320 dpi display gives 2 pixels per point, so a 50-point banner is 100 pixels tall.
float PixelsPerPoint() {
  const float dpi = Screen::Dpi();
  return (dpi > 0.0f ? dpi : kBaseDpi) / kBaseDpi;
}

}  // namespace

// Banners are removed before the strip is measured, so the tallest is 0 and the screen gets its
// bottom back.
AdSdk::~AdSdk() {
  m_advert.Remove();
  for (auto& [id, unit] : m_units) unit.banner.Remove();
  ReserveBannerStrip();
}

// The strip is a fraction of the screen height: 100 pixels on a 2000-pixel screen reserve 0.05.
// Banners share the bottom edge, so the tallest counts, not the sum.
void AdSdk::ReserveBannerStrip() const {
  float tallest = 0.0f;
  for (const auto& [id, unit] : m_units)
    if (unit.banner.Exists()) tallest = std::max(tallest, static_cast<float>(unit.bannerSize.height) * PixelsPerPoint());
  Screen::SetReservedBottom(tallest / static_cast<float>(Screen::Height()));
}

void AdSdk::LoadAdapters(AdUnitKind kind, const std::vector<std::string>& unitIds) {
  auto& units = m_adapterUnits[kind];
  units.insert(units.end(), unitIds.begin(), unitIds.end());
}

const std::vector<std::string>& AdSdk::AdapterUnits(AdUnitKind kind) const {
  // Being static, the empty list can be returned by reference for a kind that has no units.
  static const std::vector<std::string> kNone;
  const auto it = m_adapterUnits.find(kind);
  return it == m_adapterUnits.end() ? kNone : it->second;
}

void AdSdk::RequestBanner(const std::string& unitId, BannerPosition, BannerSize size, AdUnitEvents events) {
  Load(unitId, AdUnitKind::Banner, std::move(events));
  m_units[unitId].bannerSize = size;
}

BannerSize AdSdk::BannerSizeOf(const std::string& unitId) const {
  const Unit* unit = Find(unitId);
  return unit ? unit->bannerSize : kPhoneBanner;
}

void AdSdk::Expire(const std::string& unitId) {
  Unit* unit = Find(unitId);
  // Only a ready unit can go stale; one that is loading or on screen is left alone.
  if (!unit || unit->state != State::Ready) return;
  unit->state = State::Idle;
  const AdUnitEvents events = unit->events;
  Report(events.expired);
}

ImpressionRecord AdSdk::ImpressionOf(const std::string& unitId) const {
  const auto revenue = m_revenues.find(unitId);
  // A scripted entry wins even when it holds no revenue; the default is only for units without an
  // entry.
  return {kTestNetwork, revenue == m_revenues.end() ? std::optional<double>(kTestRevenue) : revenue->second};
}

void AdSdk::Initialize(SdkConfiguration configuration) {
  ++m_initializeCalls;
  // Repeated calls are counted but do not replace the first configuration.
  if (m_initializePending || m_initialized) return;
  m_configuration = std::move(configuration);
  m_initializePending = true;
}

int AdSdk::SubscribeInitialized(std::function<void(const std::string&)> handler) {
  m_initializedHandlers[++m_nextSubscription] = std::move(handler);
  return m_nextSubscription;
}

void AdSdk::UnsubscribeInitialized(int subscription) { m_initializedHandlers.erase(subscription); }

int AdSdk::LoadRequests(const std::string& unitId) const {
  const Unit* unit = Find(unitId);
  return unit ? unit->loadRequests : 0;
}

void AdSdk::Unsubscribe(const std::string& unitId) {
  // The unit keeps its state, so a load or advert in progress carries on silently: Report skips
  // empty handlers.
  if (Unit* unit = Find(unitId)) unit->events = {};
}

void AdSdk::GrantConsent() {
  ++m_consentCalls;
  m_consent = Consent::Granted;
}

void AdSdk::RevokeConsent() {
  ++m_consentCalls;
  m_consent = Consent::Revoked;
}

AdSdk::Unit* AdSdk::Find(const std::string& unitId) {
  auto it = m_units.find(unitId);
  return it == m_units.end() ? nullptr : &it->second;
}

const AdSdk::Unit* AdSdk::Find(const std::string& unitId) const {
  auto it = m_units.find(unitId);
  return it == m_units.end() ? nullptr : &it->second;
}

World* AdSdk::OverlayWorld() const { return m_world ? m_world : World::TryCurrent(); }

void AdSdk::Load(const std::string& unitId, AdUnitKind kind, AdUnitEvents events) {
  Unit& unit = m_units[unitId];
  // Counted before the early return, so LoadRequests includes requests made while the unit is
  // showing.
  ++unit.loadRequests;
  if (unit.state == State::Showing) return;  // the advert on screen keeps its unit
  unit.kind = kind;
  unit.events = std::move(events);
  unit.state = State::Loading;
  // Restarting the wait makes a repeated load answer a full load time after the latest request.
  unit.waited = 0.0;
}

bool AdSdk::IsReady(const std::string& unitId) const {
  const Unit* unit = Find(unitId);
  // The showing case affects this answer only; Show itself still insists on the ready state.
  return unit && (unit->state == State::Ready || (m_readyWhileShowing && unit->state == State::Showing));
}

void AdSdk::Show(const std::string& unitId) {
  Unit* unit = Find(unitId);
  // An unknown unit fails silently, as it has no handlers to tell.
  if (!unit || unit->state != State::Ready || unit->kind == AdUnitKind::Banner || IsShowingAdvert()) {
    if (unit) Report(unit->events.showFailed, std::string(IsShowingAdvert() ? "Another advert is showing" : "Ad not ready"));
    return;
  }
  if (const auto failure = m_playFailures.find(unitId); failure != m_playFailures.end()) {
    // Copied first, since erasing the entry destroys its text. The failure is used up by this one
    // show, and the unit must be loaded again before the next.
    const std::string error = failure->second;
    m_playFailures.erase(failure);
    unit->state = State::Idle;
    const AdUnitEvents events = unit->events;
    Report(events.showFailed, error);
    return;
  }
  unit->state = State::Showing;
  // IsShowingAdvert reads this id, so it must be set before OpenAdvertOverlay, whose UpdateAdvert
  // call would otherwise return without writing the label.
  m_showing = unitId;
  m_countdown = m_countdownSeconds;
  m_rewardPaid = false;
  m_rewardEarned = false;
  OpenAdvertOverlay(*unit);
  const AdUnitEvents events = unit->events;  // a handler may load the unit again
  Report(events.shown);
  Report(events.impression, ImpressionOf(unitId));
}

void AdSdk::OpenAdvertOverlay(const Unit& unit) {
  m_advert = ui::SystemOverlay::Create(OverlayWorld(), kAdvertOverlayName);
  m_advert.Panel({0.0f, 0.0f}, {1.0f, 1.0f}, kAdvertBackground);
  m_advert.Label({0.1f, 0.55f}, {0.9f, 0.75f}, "Test advert", 72, kLight);
  m_advert.Label({0.1f, 0.4f}, {0.9f, 0.52f}, unit.kind == AdUnitKind::Rewarded ? "Rewarded video" : "Interstitial",
                 32, kLight);
  m_countdownLabel = m_advert.Label({0.3f, 0.22f}, {0.7f, 0.36f}, "", 48, kLight);
  m_advert.Button({0.88f, 0.84f}, {0.97f, 0.96f}, "X", [this] { PressClose(); });
  // A step of zero writes the first countdown text without using up any time.
  UpdateAdvert(0.0);
}

void AdSdk::UpdateAdvert(double deltaTime) {
  if (!IsShowingAdvert()) return;
  // The label rounds up, so 4.2 seconds left reads "5", and the clamp makes the countdown end at
  // exactly 0, where it reads "Done".
  m_countdown = std::max(0.0, m_countdown - deltaTime);
  if (ui::Text* label = m_countdownLabel.Get())
    label->SetText(m_countdown > 0.0 ? std::to_string(static_cast<int>(std::ceil(m_countdown))) : "Done");
  if (m_countdown > 0.0) return;
  Unit* unit = Find(m_showing);
  // An overlay that waits for its close control gets here on each update after the countdown, so
  // m_rewardPaid keeps the reward from repeating. With a scripted delay the reward is only marked
  // as earned, and CloseAdvert queues it.
  if (unit && unit->kind == AdUnitKind::Rewarded && !m_rewardPaid) {
    m_rewardPaid = true;
    if (m_rewardAfterClose)
      m_rewardEarned = true;
    else
      Reward(m_showing);
  }
  if (ClosesByItself()) CloseAdvert();
}

void AdSdk::Reward(const std::string& unitId) {
  const Unit* unit = Find(unitId);
  if (!unit) return;
  const AdUnitEvents events = unit->events;
  Report(events.rewarded, std::string(kRewardLabel), kRewardAmount);
}

void AdSdk::PayLateRewards(double deltaTime) {
  std::vector<std::string> due;
  for (LateReward& late : m_lateRewards)
    if ((late.left -= deltaTime) <= 0.0) due.push_back(late.unitId);
  // Due entries are erased before their rewards are reported, because a handler may close an
  // advert and so add to m_lateRewards.
  std::erase_if(m_lateRewards, [](const LateReward& late) { return late.left <= 0.0; });
  for (const std::string& id : due) Reward(id);
}

bool AdSdk::ClosesByItself() const {
  if (m_closesByItself) return *m_closesByItself;
  const World* world = OverlayWorld();
  return !world || !world->GetSystem<EventPump>();
}

void AdSdk::PressClose() { CloseAdvert(); }

void AdSdk::CloseAdvert() {
  if (!IsShowingAdvert()) return;
  // Emptied before the report, so IsShowingAdvert is already false when a dismissed handler asks
  // to show another advert.
  const std::string id = std::exchange(m_showing, {});
  m_advert.Remove();
  m_countdownLabel = nullptr;
  Unit* unit = Find(id);
  if (!unit) return;
  unit->state = State::Idle;
  const AdUnitEvents events = unit->events;
  Report(events.dismissed);
  if (std::exchange(m_rewardEarned, false)) m_lateRewards.push_back({id, m_rewardAfterClose.value_or(0.0)});
}

void AdSdk::ShowBanner(const std::string& unitId, bool visible) {
  Unit* unit = Find(unitId);
  if (!unit || unit->kind != AdUnitKind::Banner || unit->state != State::Ready) return;
  if (!visible) {
    unit->banner.Remove();
    return ReserveBannerStrip();
  }
  // Showing a visible banner again reports no second impression, but hiding it and showing it
  // again does.
  if (unit->banner.Exists()) return;
  DrawBanner(*unit);
  ReserveBannerStrip();
  const AdUnitEvents events = unit->events;
  Report(events.impression, ImpressionOf(unitId));
}

// Anchors are screen fractions: at 2 pixels per point on a 1000 by 2000 screen, 320 by 50 points
// becomes 0.64 wide and 0.05 high, spanning 0.18 to 0.82 across. The caps keep it within the full
// width and half the height.
void AdSdk::DrawBanner(Unit& unit) {
  unit.banner.Remove();
  // FollowScreenSize compares against this size to notice a change.
  m_bannerScreenWidth = Screen::Width();
  m_bannerScreenHeight = Screen::Height();
  // Its size in points, at the bottom centre of the screen.
  const float width = std::min(1.0f, static_cast<float>(unit.bannerSize.width) * PixelsPerPoint() / static_cast<float>(Screen::Width()));
  const float height = std::min(0.5f, static_cast<float>(unit.bannerSize.height) * PixelsPerPoint() / static_cast<float>(Screen::Height()));
  const Vec2 min{0.5f - width / 2.0f, 0.0f}, max{0.5f + width / 2.0f, height};
  unit.banner = ui::SystemOverlay::Create(OverlayWorld(), kBannerOverlayName);
  unit.banner.Panel(min, max, kBannerBackground);
  const int fontSize = std::max(10, static_cast<int>(static_cast<float>(unit.bannerSize.height) * PixelsPerPoint() * 0.5f));
  unit.banner.Label(min, max, "Test banner", fontSize, kLight);
}

void AdSdk::FollowScreenSize() {
  // Only DrawBanner stores the size, so while no banner is drawn a mismatch persists and the loop
  // finds nothing to redraw.
  if (Screen::Width() == m_bannerScreenWidth && Screen::Height() == m_bannerScreenHeight) return;
  bool redrawn = false;
  for (auto& [id, unit] : m_units)
    if (unit.banner.Exists()) {
      DrawBanner(unit);
      redrawn = true;
    }
  if (redrawn) ReserveBannerStrip();
}

bool AdSdk::IsBannerShown(const std::string& unitId) const {
  const Unit* unit = Find(unitId);
  return unit && unit->banner.Exists();
}

void AdSdk::DestroyAd(const std::string& unitId) {
  Unit* unit = Find(unitId);
  // An advert on screen has to be closed instead. Otherwise the entry stays with its handlers and
  // load count, and a pending load is dropped because the unit is no longer loading.
  if (!unit || unit->state == State::Showing) return;
  unit->banner.Remove();
  ReserveBannerStrip();
  unit->state = State::Idle;
}

void AdSdk::AnswerLoad(const std::string& unitId) {
  Unit* unit = Find(unitId);
  if (!unit) return;
  const auto fill = m_fills.find(unitId);
  // A unit without a scripted answer gets an advert.
  const Fill answer = fill == m_fills.end() ? Fill::Fill : fill->second;
  if (answer == Fill::Silence) return;  // stays loading: a load that never answers
  const AdUnitEvents events = unit->events;
  if (answer == Fill::Fill) {
    unit->state = State::Ready;
    Report(events.loaded);
  } else {
    unit->state = State::Idle;
    Report(events.loadFailed, std::string("no fill"));
  }
}

void AdSdk::Update(double deltaTime) {
  if (m_initializePending) {
    m_initializePending = false;
    m_initialized = true;
    // A handler may subscribe or unsubscribe; each one subscribed now hears it once.
    const auto handlers = m_initializedHandlers;
    // The check against the live map skips a handler that an earlier one has just unsubscribed.
    for (const auto& [id, handler] : handlers)
      if (m_initializedHandlers.count(id)) handler(m_configuration.adUnitId);
  }
  if (m_initialized) {
    std::vector<std::string> due;
    for (auto& [id, unit] : m_units) {
      if (unit.state != State::Loading) continue;
      // A unit is due only on the step that crosses the load time, so a silent one is not asked
      // again: with 1.0 seconds and steps of 0.6 it is due at 1.2 and passed over at 1.8.
      const bool wasDue = unit.waited >= m_loadSeconds;
      unit.waited += deltaTime;
      if (!wasDue && unit.waited >= m_loadSeconds) due.push_back(id);
    }
    // Answered after the loop, so a load that a handler starts begins its wait at the next update.
    for (const std::string& id : due) AnswerLoad(id);
  }
  // An advert closing here queues its late reward before PayLateRewards runs, so this step already
  // counts towards the delay.
  UpdateAdvert(deltaTime);
  PayLateRewards(deltaTime);
  FollowScreenSize();
}

}  // namespace engine::ads
