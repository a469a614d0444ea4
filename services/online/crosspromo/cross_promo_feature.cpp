/*
 * Turns the promotions' configuration into lists of games per placement and picks which game each
 * placement shows. At start the cached configuration is applied, then the backend is asked; an
 * answer is parsed in the background and replaces the configuration only if it parses. Each new
 * configuration rebuilds the lists from nothing, and GetPromo rotates through the ready games of
 * one placement. Assets are fetched per placement through Download, and a looping preview can play
 * on a video player created under a given object.
 */
#include "services/online/crosspromo/cross_promo_feature.hpp"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "core/facades/app_info.hpp"
#include "core/storage/json_file_reader.hpp"
#include "core/storage/storage_paths.hpp"
#include "core/threading/future.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/paths.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/statics/static_reset.hpp"
#include "engine/video/video_player.hpp"
#include "services/online/backend/backend_settings.hpp"

namespace vantrel::cross_promo {

namespace {

using engine::serialization::Json;
using DataHandler = runtime::Event<const Json&>::Handler;
using FailureHandler = runtime::Event<const std::string&>::Handler;

// Built on first use and shared by the static calls and the feature, so a handler added through
// one path hears requests made through the other.
flights::FlightsChannel& Channel() {
  static flights::FlightsChannel channel(CrossPromoFlights::kHashKey, &runtime::StoragePaths::CrossPromoConfigCachePath,
                                         false);
  return channel;
}
void ResetCrossPromoChannel() { Channel().Reset(); }
// A test's request and handlers go with the test.
const engine::StaticReset kCrossPromoFlightsReset{&ResetCrossPromoChannel};

constexpr CrossPromoType kAllTypes[] = {CrossPromoType::TitleScreen, CrossPromoType::WinScreen, CrossPromoType::Other,
                                        CrossPromoType::Interstitial, CrossPromoType::Banner};

void DeleteBrokenCache(const std::string& path, const std::string& why) {
  engine::Log::Error("CrossPromo: the cached configuration is unreadable (" + why + "); it is deleted");
  std::error_code error;
  // The error code overload keeps a failed removal from throwing; the result is ignored.
  std::filesystem::remove(path, error);
}

// A transfer is not stopped when the game ends: it runs on unheard until it finishes or the
// process goes, and one cut short by the process's end leaves its "<file>.part" behind. At
// start no transfer of this process has begun yet, so every partial file in the folder is an
// earlier start's and is removed; the finished files never carry that ending.
void RemovePartialFilesOfEarlierStarts(const std::filesystem::path& folder) {
  std::error_code error;
  // Paths are collected first and deleted afterwards, because removing entries while a directory
  // iterator walks the folder may or may not affect what it returns. The extension is only the
  // last ending, so "x_promo.mp4.part" matches and "x_promo.mp4" does not. A folder that does not
  // exist sets the error and ends the loop at once.
  std::vector<std::filesystem::path> partial;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == ".part" && it->is_regular_file(error)) partial.push_back(it->path());
  std::size_t removed = 0;
  for (const auto& path : partial) removed += std::filesystem::remove(path, error) ? 1 : 0;
  if (removed > 0)
    engine::Log::Info("CrossPromo: removed " + std::to_string(removed) + " partial file(s) of downloads an earlier start left unfinished");
}

}  // namespace

flights::FlightsChannel& CrossPromoFlights::Get() { return Channel(); }

void CrossPromoFlights::Init(Service& service) { Channel().Init(service); }

void CrossPromoFlights::RequestServerData(const std::string& udid) {
  // Request() gives null until Init has run, and the call then does nothing.
  if (auto* request = Channel().Request()) request->RequestForData(udid);
}

// Looks for the VideoPlayer on its own object, so that component has to be there before this one
// wakes.
void CrossPromoVideoPlayer::Awake() { m_player = GetGameObject().GetComponent<engine::VideoPlayer>(); }

engine::VideoPlayer* CrossPromoVideoPlayer::Player() const { return m_player.Get(); }

void CrossPromoVideoPlayer::PlayVideo(const std::string& url) {
  engine::VideoPlayer* player = m_player.Get();
  if (!player) return;
  player->SetUrl(url);
  player->SetLooping(true);
  player->Play();
}

void CrossPromoVideoPlayer::StopVideo() {
  if (engine::VideoPlayer* player = m_player.Get()) player->Stop();
}

// Clears the shared pointer first, so a background reading that ends later finds null instead of a
// destroyed feature. The handlers are then removed by binding the same method and object again; a
// feature that never subscribed has none to remove.
CrossPromoFeature::~CrossPromoFeature() {
  *m_self = nullptr;
  if (!m_subscribed) return;
  Channel().DataReceived().Remove(DataHandler::Bind<&CrossPromoFeature::HandleData>(this));
  Channel().RequestFailed().Remove(FailureHandler::Bind<&CrossPromoFeature::HandleFailure>(this));
}

features::IFeature* CrossPromoFeature::Init(features::IContext&) {
  BackendSettings::Apply("CrossPromo", GetVRDeals);
  // The promotions' request sends only the device and the hash itself: the game it asks for
  // travels on the service, as on every other endpoint.
  GetVRDeals.SetQueryItem("appName", AppInfo::AppName());
  GetVRDeals.SetQueryItem("version", AppInfo::Version());
  CrossPromoFlights::Init(GetVRDeals);
  // A second Init must not add the handlers again, or one answer would be handled twice. They are
  // added before RequestConfig runs below, so no answer can arrive without a listener.
  if (!m_subscribed) {
    m_subscribed = true;
    Channel().DataReceived().Add(DataHandler::Bind<&CrossPromoFeature::HandleData>(this));
    Channel().RequestFailed().Add(FailureHandler::Bind<&CrossPromoFeature::HandleFailure>(this));
  }
  RemovePartialFilesOfEarlierStarts(CacheFolder());
  // The cache is read before asking: a broken one is deleted first, so that its hash is not
  // sent and the backend answers with the data instead of "unchanged".
  LoadCache();
  RequestConfig();
  return this;
}

void CrossPromoFeature::OnResume() { RequestConfig(); }

void CrossPromoFeature::RequestConfig() {
  if (GetVRDeals.Config.RootUrl.empty()) {
    // RequestConfig runs again on every resume, so the flag keeps this message to one per feature.
    if (!m_noHostLogged) engine::Log::Info("CrossPromo: no backend host is configured; nothing is asked");
    m_noHostLogged = true;
    return;
  }
  CrossPromoFlights::RequestServerData(AppInfo::Udid());
}

// Runs at once on the calling thread, so the lists are filled from the cache before the backend is
// asked. A missing file is normal and leaves the configuration as it is.
void CrossPromoFeature::LoadCache() {
  const std::string path = runtime::StoragePaths::CrossPromoConfigCachePath();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  std::string text;
  try {
    text = runtime::JsonFileReader::ReadFile(path);
  } catch (const std::exception& e) {
    // A file that cannot be read is kept, since its content may still be good; only content that
    // fails to parse is deleted below.
    engine::Log::Error(std::string("CrossPromo: the cached configuration could not be read: ") + e.what());
    return;
  }
  try {
    // FromText throws before ApplyConfig is entered, so a broken cache never leaves a
    // half-replaced configuration.
    ApplyConfig(CrossPromoConfig::FromText(text));
  } catch (const CrossPromoConfigError& e) {
    DeleteBrokenCache(path, e.what());
  }
}

// Parses the delivery away from the main thread. On success the configuration is replaced; on
// failure the error is logged and the lists stay untouched.
void CrossPromoFeature::HandleData(const Json& data) {
  auto reading = threading::Future<CrossPromoConfig>::Create();
  // Holds a copy of the shared pointer rather than the feature itself, and looks through it only
  // when the reading ends.
  reading->OnSuccess([self = m_self](threading::IFuture<CrossPromoConfig>& done) {
    if (CrossPromoFeature* feature = *self) feature->ApplyConfig(done.Value());
  });
  reading->OnError([](threading::IFuture<CrossPromoConfig>& failed) {
    try {
      std::rethrow_exception(failed.Error());
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("CrossPromo Flights error: ") + e.what() + "; the configuration in use stays");
    } catch (...) {
      engine::Log::Error("CrossPromo Flights error: unknown; the configuration in use stays");
    }
  });
  // The data is dumped to text here, so the job owns what it parses and does not depend on the
  // reference once this handler returns.
  reading->Process([text = data.dump()] { return CrossPromoConfig::FromText(text); });
}

void CrossPromoFeature::ApplyConfig(CrossPromoConfig config) {
  Config = std::move(config);
  RebuildLists();
}

std::string CrossPromoFeature::CacheFolder() { return (engine::Paths::PersistentDataPath() / "Cache").string(); }

// Rebuilds everything from Config, so a new configuration also forgets each placement's current
// game and the counts of times shown. Items held elsewhere stay alive through their shared
// pointers but are no longer in any list.
void CrossPromoFeature::RebuildLists() {
  CurrentPromoPerType.clear();
  AvailablePromosPerType.clear();
  AvailablePromos.clear();
  const std::string own = AppInfo::AppName();
  const std::string folder = CacheFolder();
  for (const auto& game : Config.games) {
    auto item = std::make_shared<CrossPromoItem>(game, own, folder);
    if (item->IsValid(Config.globalconfig.hideAlreadyInstalled)) AvailablePromos.push_back(std::move(item));
  }
  // Equal priorities keep the backend's order, so the rotation is the same on every device.
  std::stable_sort(AvailablePromos.begin(), AvailablePromos.end(),
                   [](const Item& a, const Item& b) { return a->Priority < b->Priority; });
  // Every known type gets an entry, even an empty one, so after a rebuild GetAvailablePromos
  // returns a list for each. An item whose raw number matches no type stays in AvailablePromos but
  // joins no placement.
  for (const CrossPromoType type : kAllTypes) {
    auto& list = AvailablePromosPerType[type];
    for (const auto& item : AvailablePromos)
      if (item->RawType == static_cast<int>(type)) list.push_back(item);
  }
  // Sent last, so observers that query the feature see the finished lists.
  CrossPromosReadyMessage::NotifyObservers();
}

// Other has no switch and is always on, while Banner is always off, whatever the configuration
// says.
bool CrossPromoFeature::IsTypeEnabled(CrossPromoType type) const {
  switch (type) {
    case CrossPromoType::TitleScreen: return Config.globalconfig.enableTitleScreen;
    case CrossPromoType::WinScreen: return Config.globalconfig.enableWinScreen;
    case CrossPromoType::Other: return true;
    case CrossPromoType::Interstitial: return Config.globalconfig.enableInterstitial;
    case CrossPromoType::Banner: return false;
  }
  return false;
}

// Returns the placement's current game until it has been shown Frequency times, then moves to the
// next ready one. Asking does not count as a showing; AddOccurence does that, so without it the
// same game would stay current.
CrossPromoFeature::Item CrossPromoFeature::GetPromo(CrossPromoType type) {
  if (!IsTypeEnabled(type)) return nullptr;
  // Creates an empty slot on first use; the reference lets the assignments below update the map
  // directly.
  Item& current = CurrentPromoPerType[type];
  if (current && !current->FilledImpressions()) return current;
  const auto list = AvailablePromosPerType.find(type);
  if (list == AvailablePromosPerType.end() || list->second.empty()) {
    current = nullptr;
    return nullptr;
  }
  const auto& games = list->second;
  // The search starts just after the current game and wraps round. With three games and the second
  // one current, start is 2 and the indexes tried are 2, 0 and 1, so the current game comes last
  // and is chosen again only if no other is ready.
  std::size_t start = 0;
  if (current)
    if (const auto at = std::find(games.begin(), games.end(), current); at != games.end())
      start = static_cast<std::size_t>(at - games.begin()) + 1;
  Item chosen;
  for (std::size_t step = 0; step < games.size() && !chosen; ++step) {
    const Item& candidate = games[(start + step) % games.size()];
    if (candidate->IsReady() && candidate->Type == type) chosen = candidate;
  }
  // The count starts over, or a game coming round again would already be full and be passed over
  // on the next call.
  if (chosen) chosen->ClearOccurences();
  // With nothing ready the slot becomes empty, so the next call searches from the top of the list.
  current = chosen;
  return current;
}

const std::vector<CrossPromoFeature::Item>* CrossPromoFeature::GetAvailablePromos(CrossPromoType type) const {
  const auto it = AvailablePromosPerType.find(type);
  return it == AvailablePromosPerType.end() ? nullptr : &it->second;
}

void CrossPromoFeature::Download(CrossPromoType type) {
  // A switched-off placement fetches nothing, so no traffic is spent on assets that GetPromo would
  // not hand out.
  if (!IsTypeEnabled(type) || AvailablePromos.empty()) return;
  // A copy: a download that finishes at once may not change the list being walked.
  const auto games = AvailablePromos;
  for (const auto& item : games) {
    if (item->Type != type) continue;
    item->PrepareVideo();
    item->PrepareImage();
  }
}

void CrossPromoFeature::InitVideoPlayer(engine::GameObject& parent) {
  engine::GameObject& holder = parent.GetWorld().CreateGameObject("CrossPromoVideoPlayer");
  holder.GetTransform().SetParent(&parent.GetTransform(), false);
  // The VideoPlayer goes on before CrossPromoVideoPlayer, whose Awake looks it up on the same
  // object.
  holder.AddComponent<engine::VideoPlayer>();
  m_videoPlayer = holder.AddComponent<CrossPromoVideoPlayer>();
}

void CrossPromoFeature::StartPlayingPromoVideo(const CrossPromoItem& item) {
  // Plays the cached file rather than the remote address; without a player or a video this does
  // nothing.
  if (CrossPromoVideoPlayer* player = m_videoPlayer.Get(); player && item.VideoPlayerURL)
    player->PlayVideo(*item.VideoPlayerURL);
}

void CrossPromoFeature::StopPlayingCurrentPromoVideo() {
  if (CrossPromoVideoPlayer* player = m_videoPlayer.Get()) player->StopVideo();
}

}  // namespace vantrel::cross_promo
