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
// The strip's share of the screen's height.
constexpr float kBannerHeight = 0.09f;

}  // namespace

AdSdk::~AdSdk() {
  m_advert.Remove();
  for (auto& [id, unit] : m_units) unit.banner.Remove();
  ReserveBannerStrip();
}

void AdSdk::ReserveBannerStrip() const {
  const bool shown = std::any_of(m_units.begin(), m_units.end(), [](const auto& entry) { return entry.second.banner.Exists(); });
  Screen::SetReservedBottom(shown ? kBannerHeight : 0.0f);
}

void AdSdk::Initialize(SdkConfiguration configuration) {
  ++m_initializeCalls;
  if (m_initializePending || m_initialized) return;
  m_configuration = std::move(configuration);
  m_initializePending = true;
}

void AdSdk::SubscribeInitialized(std::function<void(const std::string&)> handler) {
  m_initializedHandlers.push_back(std::move(handler));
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
  if (unit.state == State::Showing) return;  // the advert on screen keeps its unit
  unit.kind = kind;
  unit.events = std::move(events);
  unit.state = State::Loading;
  unit.waited = 0.0;
}

bool AdSdk::IsReady(const std::string& unitId) const {
  const Unit* unit = Find(unitId);
  return unit && unit->state == State::Ready;
}

void AdSdk::Show(const std::string& unitId) {
  Unit* unit = Find(unitId);
  if (!unit || unit->state != State::Ready || unit->kind == AdUnitKind::Banner || IsShowingAdvert()) {
    if (unit) Report(unit->events.showFailed, std::string(IsShowingAdvert() ? "Another advert is showing" : "Ad not ready"));
    return;
  }
  unit->state = State::Showing;
  m_showing = unitId;
  m_countdown = m_countdownSeconds;
  m_rewardPaid = false;
  OpenAdvertOverlay(*unit);
  const AdUnitEvents events = unit->events;  // a handler may load the unit again
  Report(events.shown);
  Report(events.impression, std::string(kTestNetwork), kTestRevenue);
}

void AdSdk::OpenAdvertOverlay(const Unit& unit) {
  m_advert = ui::SystemOverlay::Create(OverlayWorld(), kAdvertOverlayName);
  m_advert.Panel({0.0f, 0.0f}, {1.0f, 1.0f}, kAdvertBackground);
  m_advert.Label({0.1f, 0.55f}, {0.9f, 0.75f}, "Test advert", 72, kLight);
  m_advert.Label({0.1f, 0.4f}, {0.9f, 0.52f}, unit.kind == AdUnitKind::Rewarded ? "Rewarded video" : "Interstitial",
                 32, kLight);
  m_countdownLabel = m_advert.Label({0.3f, 0.22f}, {0.7f, 0.36f}, "", 48, kLight);
  m_advert.Button({0.88f, 0.84f}, {0.97f, 0.96f}, "X", [this] { PressClose(); });
  UpdateAdvert(0.0);
}

void AdSdk::UpdateAdvert(double deltaTime) {
  if (!IsShowingAdvert()) return;
  m_countdown = std::max(0.0, m_countdown - deltaTime);
  if (ui::Text* label = m_countdownLabel.Get())
    label->SetText(m_countdown > 0.0 ? std::to_string(static_cast<int>(std::ceil(m_countdown))) : "Done");
  if (m_countdown > 0.0) return;
  Unit* unit = Find(m_showing);
  if (unit && unit->kind == AdUnitKind::Rewarded && !m_rewardPaid) {
    m_rewardPaid = true;
    const AdUnitEvents events = unit->events;
    Report(events.rewarded);
  }
  if (ClosesByItself()) CloseAdvert();
}

bool AdSdk::ClosesByItself() const {
  if (m_closesByItself) return *m_closesByItself;
  const World* world = OverlayWorld();
  return !world || !world->GetSystem<EventPump>();
}

void AdSdk::PressClose() { CloseAdvert(); }

void AdSdk::CloseAdvert() {
  if (!IsShowingAdvert()) return;
  const std::string id = std::exchange(m_showing, {});
  m_advert.Remove();
  m_countdownLabel = nullptr;
  Unit* unit = Find(id);
  if (!unit) return;
  unit->state = State::Idle;
  const AdUnitEvents events = unit->events;
  Report(events.dismissed);
}

void AdSdk::ShowBanner(const std::string& unitId, bool visible) {
  Unit* unit = Find(unitId);
  if (!unit || unit->kind != AdUnitKind::Banner || unit->state != State::Ready) return;
  if (!visible) {
    unit->banner.Remove();
    return ReserveBannerStrip();
  }
  if (unit->banner.Exists()) return;
  unit->banner = ui::SystemOverlay::Create(OverlayWorld(), kBannerOverlayName);
  unit->banner.Panel({0.0f, 0.0f}, {1.0f, kBannerHeight}, kBannerBackground);
  unit->banner.Label({0.0f, 0.0f}, {1.0f, kBannerHeight}, "Test banner", 28, kLight);
  ReserveBannerStrip();
  const AdUnitEvents events = unit->events;
  Report(events.impression, std::string(kTestNetwork), kTestRevenue);
}

bool AdSdk::IsBannerShown(const std::string& unitId) const {
  const Unit* unit = Find(unitId);
  return unit && unit->banner.Exists();
}

void AdSdk::DestroyAd(const std::string& unitId) {
  Unit* unit = Find(unitId);
  if (!unit || unit->state == State::Showing) return;
  unit->banner.Remove();
  ReserveBannerStrip();
  unit->state = State::Idle;
}

void AdSdk::AnswerLoad(const std::string& unitId) {
  Unit* unit = Find(unitId);
  if (!unit) return;
  const auto fill = m_fills.find(unitId);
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
    const auto handlers = m_initializedHandlers;
    for (const auto& handler : handlers) handler(m_configuration.adUnitId);
  }
  if (m_initialized) {
    std::vector<std::string> due;
    for (auto& [id, unit] : m_units) {
      if (unit.state != State::Loading) continue;
      const bool wasDue = unit.waited >= m_loadSeconds;
      unit.waited += deltaTime;
      if (!wasDue && unit.waited >= m_loadSeconds) due.push_back(id);
    }
    for (const std::string& id : due) AnswerLoad(id);
  }
  UpdateAdvert(deltaTime);
}

}  // namespace engine::ads
