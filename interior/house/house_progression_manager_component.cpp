/*
 * Keeps the player's house tier in the save file and shows it on two houses: the displayed one,
 * found when its skin finishes loading, and the level-end one, handed in by its loader.
 * Requirements and coin values come from the configuration record of the current tier. An upgrade
 * raises the saved tier first; both houses are then refreshed from it, so the tracker stays the
 * single source of the tier.
 */
#include "interior/house/house_progression_manager_component.hpp"

#include <algorithm>
#include <cctype>

#include "core/config/shared_app_config.hpp"
#include "core/facades/app_info.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/log_manager.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/skins/yolkrise_skinnable_object.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "interior/house/house_progression_controller.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

namespace {

bool IsBlankText(const std::string& text) {
  // Empty text counts as blank too, since all_of holds for an empty range.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void SaveTracker() {
  // The modification is empty because callers have already changed the tracker directly; they mark
  // the property as changed first and use this to request the save.
  PersistenceService::SaveWithModifications([](SaveFile&) {});
}

}  // namespace

std::optional<engine::Vec3> HousePlayerStartPosition::StartPosition() const {
  const engine::GameObject* placeholder = m_placeholder.Get();
  if (!placeholder) return std::nullopt;
  const engine::Vec3 position = placeholder->GetTransform().Position();
  // Only X and Y come from the placeholder; Z is set to 0 whatever its depth.
  return engine::Vec3{position.x, position.y, 0.0f};
}

void HouseProgressionManagerComponent::Awake() {
  HouseProgressionUtility::Register(this);
  if (vantrel::runtime::SkinnableDisplayComponent* display = m_display.Get())
    display->CurrentSkinDidFinishedLoading().Add(
        vantrel::runtime::Event<>::Handler::Bind<&HouseProgressionManagerComponent::HouseSkinFinishedLoading>(this));
}

void HouseProgressionManagerComponent::OnDestroy() {
  if (vantrel::runtime::SkinnableDisplayComponent* display = m_display.Get())
    display->CurrentSkinDidFinishedLoading().Remove(
        vantrel::runtime::Event<>::Handler::Bind<&HouseProgressionManagerComponent::HouseSkinFinishedLoading>(this));
  // Clears the registration only while it is still this manager's, so that destroying an old
  // manager does not drop one registered after it.
  if (HouseProgressionUtility::IsRegistered(this)) HouseProgressionUtility::Register(nullptr);
}

engine::Routine HouseProgressionManagerComponent::InitialiseComponent() {
  HouseProgressionUtility::Register(this);
  if (HouseProgressionTracker* tracker = Tracker()) {
    // A blank version marks a tracker not yet stamped, which starts at the default tier. This test
    // must precede the stamping below: afterwards the version would no longer tell a new tracker
    // from a used one.
    if (IsBlankText(tracker->SaveDataVersionString)) tracker->CurrentTier = HouseProgressionTracker::DEFAULT_TIER;
    tracker->SaveDataVersionString = vantrel::AppInfo::Version();
    SaveFileAccessor::MarkPropertyChanged("HouseProgressionTracker");
    SaveTracker();
  }
  co_return;
}

HouseProgressionTracker* HouseProgressionManagerComponent::Tracker() { return SaveFileAccessor::HouseProgressionTracker(); }

std::int32_t HouseProgressionManagerComponent::CurrentTier() const {
  const HouseProgressionTracker* tracker = Tracker();
  // Without a tracker the default tier is reported, so the houses and the configuration lookup
  // still have a tier to work with.
  return tracker ? tracker->CurrentTier : HouseProgressionTracker::DEFAULT_TIER;
}

bool HouseProgressionManagerComponent::IsTierMax() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  const std::int32_t count = config ? config->GetHouseProgressionCount() : -1;
  const HouseProgressionTracker* tracker = Tracker();
  // A missing configuration, an empty one or a missing tracker counts as the maximum, which makes
  // AttemptTierUpgrade do nothing. With 13 configured tiers, tier 12 may still rise and tier 13
  // may not.
  return count <= 0 || !tracker || tracker->CurrentTier >= count;
}

const HouseProgressionConfig* HouseProgressionManagerComponent::CurrentConfig() const {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // Looked up afresh at each call, so the values follow the tier as soon as it changes. Null means
  // there is no configuration or no record for the tier, and the getters below then return their
  // own fallback values.
  return config ? config->FindHouseProgressionConfig(CurrentTier()) : nullptr;
}

std::int32_t HouseProgressionManagerComponent::CoinsGenerated() const {
  const HouseProgressionConfig* config = CurrentConfig();
  return config ? config->CoinsGenerated : kNoCoinsGenerated;
}

std::int32_t HouseProgressionManagerComponent::UpgradeRequirement() const {
  const HouseProgressionConfig* config = CurrentConfig();
  return config ? config->UpgradeRequirement : kNoRequirement;
}

std::int32_t HouseProgressionManagerComponent::CoinRequirement() const {
  const HouseProgressionConfig* config = CurrentConfig();
  return config ? config->CoinRequirement : kNoRequirement;
}

std::string HouseProgressionManagerComponent::UpgradeType() const {
  const HouseProgressionConfig* config = CurrentConfig();
  return config ? config->UpgradeType : std::string();
}

std::string HouseProgressionManagerComponent::RequirementText() const {
  const HouseProgressionConfig* config = CurrentConfig();
  // A configured text of "-" means that no requirement is shown. Otherwise the configured text
  // itself is not used: the upgrade type picks the localised line, with the required number filled
  // in, and an unknown type gives an empty text.
  if (!config || config->RequirementText == "-") return {};
  const engine::text::FormatArg required[] = {std::int64_t{config->UpgradeRequirement}};
  if (config->UpgradeType == kBeatLevelType) return Localiser::Localise("houseupgrade.beatlevel", required);
  if (config->UpgradeType == kOwnSkinsType) return Localiser::Localise("houseupgrade.ownskins", required);
  return {};
}

float HouseProgressionManagerComponent::CoinGeneratorButtonPosY() const {
  const HouseProgressionController* house = m_displayedHouse.Get();
  // Two fallbacks are possible: kNoButtonHeight without a displayed house, and the house's own
  // kNoPosition when the tier is outside its range. The two getters below work the same way.
  return house ? house->CoinGeneratorButtonPosYForTier(CurrentTier()) : kNoButtonHeight;
}

float HouseProgressionManagerComponent::CoinGeneratorTimerPosY() const {
  const HouseProgressionController* house = m_displayedHouse.Get();
  return house ? house->CoinGeneratorTimerPosYForTier(CurrentTier()) : kNoButtonHeight;
}

float HouseProgressionManagerComponent::UpgradeButtonPosY() const {
  const HouseProgressionController* house = m_displayedHouse.Get();
  return house ? house->UpgradeButtonPosYForTier(CurrentTier()) : kNoButtonHeight;
}

// The type chooses which count is compared, while the required number comes from the current
// tier's record. Reaching the number is enough: with 20 required, 20 passes and 19 does not. An
// unknown type is never satisfied.
bool HouseProgressionManagerComponent::IsUpgradeConditionSatisfied(const std::string& type) const {
  const std::int32_t required = UpgradeRequirement();
  if (type == kBeatLevelType) return LevelProgressionService::TotalLevelsFinished() >= required;
  if (type == kOwnSkinsType) return SkinProgressionService::UnlockedSkinsCount() >= required;
  return false;
}

bool HouseProgressionManagerComponent::HasEnoughCoinsForUpgrade() const {
  const HouseProgressionConfig* config = CurrentConfig();
  // kNoRequirement is a marker and not a price, so it is ruled out before the coins are compared.
  return config && config->CoinRequirement != kNoRequirement && CoinUtility::CurrentCoinCount() >= config->CoinRequirement;
}

bool HouseProgressionManagerComponent::CanUpgradeForUpgradeType(const std::string& type) const {
  return IsUpgradeConditionSatisfied(type) && HasEnoughCoinsForUpgrade();
}

// Checks only for a tracker and the maximum tier. The upgrade condition and the coins are neither
// tested nor spent here, so a caller that depends on them asks CanUpgradeForUpgradeType first.
void HouseProgressionManagerComponent::AttemptTierUpgrade() {
  HouseProgressionTracker* tracker = Tracker();
  if (!tracker || IsTierMax()) return;
  tracker->CurrentTier += 1;
  // The houses change before the event is raised, so its listeners already find the new tier both
  // in the tracker and on screen.
  RefreshTier();
  m_upgradeSucceeded.Raise();
  LogManager::HandleHouseProgressionTierUpgrade(tracker->CurrentTier);
  SaveFileAccessor::MarkPropertyChanged("HouseProgressionTracker");
  SaveTracker();
}

void HouseProgressionManagerComponent::RefreshTier() {
  // Read once, so both houses get the same tier. Either may be absent and is then skipped.
  const std::int32_t tier = CurrentTier();
  if (HouseProgressionController* house = m_displayedHouse.Get()) house->EnableTierComponentsForTier(tier);
  if (HouseProgressionController* house = m_levelEndHouse.Get()) house->EnableTierComponentsForTier(tier);
}

void HouseProgressionManagerComponent::SetDisplayedHouse(HouseProgressionController* house) {
  // The new house may be null, which clears the displayed one; the refresh then reaches only the
  // level-end house.
  m_displayedHouse = house;
  RefreshTier();
}

void HouseProgressionManagerComponent::HouseSkinFinishedLoading() {
  const vantrel::runtime::SkinnableDisplayComponent* display = m_display.Get();
  engine::GameObject* shown = display ? display->CurrentDisplay() : nullptr;
  // The title hides its house while the first-flight tutorial shows; a house loaded hidden is
  // still the one that must show the tier once it appears.
  SetDisplayedHouse(shown ? shown->GetComponentInChildren<HouseProgressionController>(true) : nullptr);
  // Raised after the tier was applied, and also when no house controller was found, so listeners
  // must allow for the fallback heights.
  HouseProgressionUtility::HouseSkinLoadingFinished().Raise();
}

// Acts on the displayed house alone. Showing goes through the current tier, so parts of other
// tiers stay hidden.
void HouseProgressionManagerComponent::EnableComponentsForCurrentTier(bool show) {
  HouseProgressionController* house = m_displayedHouse.Get();
  if (!house) return;
  if (show)
    house->EnableTierComponentsForTier(CurrentTier());
  else
    house->HideAllTierComponents();
}

void HouseProgressionManagerComponent::PlaceHouse(engine::Vec3 position) {
  // Moves the skin display rather than the house object, and does nothing without a display.
  if (vantrel::runtime::SkinnableDisplayComponent* display = m_display.Get()) display->GetTransform().SetPosition(position);
}

// Despite the similar name, this and HideAllTierComponents act on the level-end house, whereas
// EnableComponentsForCurrentTier acts on the displayed one.
void HouseProgressionManagerComponent::EnableTierComponentsForCurrentTier() {
  if (HouseProgressionController* house = m_levelEndHouse.Get()) house->EnableTierComponentsForTier(CurrentTier());
}

void HouseProgressionManagerComponent::HideAllTierComponents() {
  if (HouseProgressionController* house = m_levelEndHouse.Get()) house->HideAllTierComponents();
}

void HouseProgressionManagerComponent::HandleLevelEndHouseLoaded(engine::GameObject& house) {
  // Replaces the earlier level-end house; an object without a controller clears the reference, and
  // later refreshes skip it.
  m_levelEndHouse = house.GetComponentInChildren<HouseProgressionController>(true);
  if (HouseProgressionController* controller = m_levelEndHouse.Get()) controller->EnableTierComponentsForTier(CurrentTier());
}

std::shared_ptr<const YolkriseSkinnableObject> HouseProgressionManagerComponent::FindHouseSkin(std::string_view key) const {
  const auto database = m_database.Load();
  if (!database) return nullptr;
  // The skins are loaded on the first search that finds the list empty; later searches use the
  // filled list.
  if (database->Skins().empty()) database->LoadSkins();
  // The cast gives null both when the key has no entry and when the entry is another kind of
  // object.
  return std::dynamic_pointer_cast<const YolkriseSkinnableObject>(database->Find(key));
}

std::optional<engine::Vec3> HouseProgressionManagerComponent::PlayerStartPosition(const engine::GameObject& house) const {
  const HousePlayerStartPosition* marker = house.GetComponentInChildren<HousePlayerStartPosition>(true);
  // No position comes back either when the house has no marker or when its marker has no
  // placeholder; callers cannot tell the two apart.
  return marker ? marker->StartPosition() : std::nullopt;
}

}  // namespace yolkrise
