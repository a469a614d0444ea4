#include "services/online/crosspromo/cross_promo_feature.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/facades/app_info.hpp"
#include "core/observing/observer_hub.hpp"
#include "core/storage/storage_paths.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/platform/paths.hpp"
#include "engine/serialization/json_fields.hpp"

namespace vantrel::crosspromo {

namespace {

std::string CrossPromoCachePath() { return runtime::StoragePaths::CrossPromoConfigCachePath(); }

}  // namespace

CrossPromoFeature::CrossPromoFeature() : m_channel(kHashKey, &CrossPromoCachePath, false) {
  m_downloads = std::make_unique<CrossPromoDownloadManager>(nullptr);
}

CrossPromoFeature::~CrossPromoFeature() { *m_alive = false; }

std::filesystem::path CrossPromoFeature::CacheFolder() { return engine::Paths::PersistentDataPath() / kCacheFolderName; }

void CrossPromoFeature::SetWebClient(engine::WebRequestSystem* web) {
  m_downloads = std::make_unique<CrossPromoDownloadManager>(web);
}

features::IFeature* CrossPromoFeature::Init(features::IContext&) {
  if (engine::World* world = engine::World::TryCurrent()) SetWebClient(world->GetSystem<engine::WebRequestSystem>());
  m_channel.Init(GetVRDeals);
  std::weak_ptr<bool> alive = m_alive;
  m_channel.DataReceived().Add([this, alive](const engine::serialization::Json& data) {
    if (const auto live = alive.lock(); live && *live) ApplyConfiguration(data);
  });
  RequestConfiguration();
  LoadCache();
  return this;
}

void CrossPromoFeature::OnUpdate(float) {
  if (m_downloads) m_downloads->Update();
}

void CrossPromoFeature::RequestConfiguration() {
  if (flights::FlightDataRequest* request = m_channel.Request()) request->RequestForData(AppInfo::Udid());
}

void CrossPromoFeature::LoadCache() {
  const std::filesystem::path path = CrossPromoCachePath();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  const std::optional<std::string> text = engine::ReadWholeFile(path);
  const engine::serialization::Json data =
      text ? engine::serialization::Json::parse(*text, nullptr, false) : engine::serialization::Json();
  if (!text || data.is_discarded()) {
    engine::Log::Warning(fmt::format("CrossPromo: the cache file \"{}\" is not JSON; it is deleted", path.string()));
    std::filesystem::remove(path, error);
    return;
  }
  ApplyConfiguration(data);
}

bool CrossPromoFeature::ApplyConfiguration(const engine::serialization::Json& data) {
  CrossPromoConfig fresh;
  std::vector<std::string> errors;
  if (!data.is_object()) errors.emplace_back("$: not a JSON object");
  else errors = engine::serialization::OverwriteFromJson(data, fresh, "$");
  if (!errors.empty()) {
    engine::Log::Error(fmt::format("CrossPromo Flights error: {}; the promotions stay as they were", errors.front()));
    return false;
  }
  m_config = std::move(fresh);
  Rebuild();
  return true;
}

void CrossPromoFeature::Rebuild() {
  m_current.clear();
  m_perType.clear();
  m_available.clear();
  for (const CrossPromoGamesConfig& game : m_config.games) {
    auto item = std::make_shared<CrossPromoItem>(game, CacheFolder());
    if (item->IsValid(m_config.globalconfig.hideAlreadyInstalled)) m_available.push_back(std::move(item));
  }
  // Equal priorities keep the backend's order, so every run shows the same rotation.
  std::stable_sort(m_available.begin(), m_available.end(),
                   [](const auto& a, const auto& b) { return a->Priority < b->Priority; });
  for (const CrossPromoType type : kCrossPromoTypes) {
    auto& list = m_perType[type];
    for (const auto& item : m_available)
      if (item->Type == type) list.push_back(item);
  }
  observing::ObserverHub::NotifyObservers(CrossPromosReadyMessage{});
}

bool CrossPromoFeature::IsTypeEnabled(CrossPromoType type) const {
  switch (type) {
    case CrossPromoType::TitleScreen: return m_config.globalconfig.enableTitleScreen;
    case CrossPromoType::WinScreen: return m_config.globalconfig.enableWinScreen;
    case CrossPromoType::Other: return true;
    case CrossPromoType::Interstitial: return m_config.globalconfig.enableInterstitial;
    case CrossPromoType::Banner: break;
  }
  return false;
}

const std::vector<std::shared_ptr<CrossPromoItem>>* CrossPromoFeature::GetAvailablePromos(CrossPromoType type) const {
  const auto it = m_perType.find(type);
  return it == m_perType.end() ? nullptr : &it->second;
}

std::shared_ptr<CrossPromoItem> CrossPromoFeature::GetPromo(CrossPromoType type) {
  if (!IsTypeEnabled(type)) return nullptr;
  std::shared_ptr<CrossPromoItem>& current = m_current[type];
  if (current && !current->FilledImpressions()) return current;
  const auto* list = GetAvailablePromos(type);
  if (!list || list->empty()) {
    current = nullptr;
    return nullptr;
  }
  std::size_t start = 0;
  if (current)
    if (const auto at = std::find(list->begin(), list->end(), current); at != list->end())
      start = static_cast<std::size_t>(at - list->begin()) + 1;
  std::shared_ptr<CrossPromoItem> next;
  for (std::size_t i = 0; i < list->size() && !next; ++i) {
    const auto& candidate = (*list)[(start + i) % list->size()];
    if (candidate->IsReady() && candidate->Type == type) next = candidate;
  }
  current = next;
  if (current) current->ClearOccurences();
  return current;
}

void CrossPromoFeature::Download(CrossPromoType type) {
  if (!IsTypeEnabled(type)) return;
  for (const auto& item : m_available) {
    if (item->Type != type) continue;
    Prepare(item, item->VideoUrl, item->VideoPlayerURL);
    Prepare(item, item->ImageUrl, item->CachedImageURL);
  }
}

void CrossPromoFeature::Prepare(const std::shared_ptr<CrossPromoItem>& item, const std::string& url,
                                const std::optional<std::filesystem::path>& file) {
  std::error_code error;
  if (!file || !IsValidInterstitialLink(url) || std::filesystem::is_regular_file(*file, error)) return;
  (void)item;
  m_downloads->Download({url, *file, [](bool) {
                           observing::ObserverHub::NotifyObservers(CrossPromoAssetDownloadedMessage{});
                         }});
}

}  // namespace vantrel::crosspromo
