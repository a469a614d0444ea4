/*
 * Turns the configured world packs into a linked chain of level ranges and tracks which pack is
 * current. Start-up copies the sorted configuration, waits a frame and hands it to SetWorldPacks,
 * which numbers the levels, links the neighbours and carries the current pack over by its ID. The
 * level queries rest on the total computed there, so they give wrapped results only after the
 * packs are set.
 */
#include "gameplay/world_packs/world_pack_manager_component.hpp"

#include <algorithm>
#include <utility>

#include "core/config/shared_app_config.hpp"
#include "core/logging/log_utility.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/facades/mini_game_service.hpp"

namespace yolkrise {

namespace {

// Stable, so packs with the same order keep the sequence they had in the list.
void SortByOrder(std::vector<WorldPackConfig>& packs) {
  std::stable_sort(packs.begin(), packs.end(),
                   [](const WorldPackConfig& a, const WorldPackConfig& b) { return a.Order < b.Order; });
}

std::int32_t SumOfLevels(const std::vector<WorldPackConfig>& packs) {
  std::int32_t sum = 0;
  for (const WorldPackConfig& pack : packs) sum += pack.LevelCount;
  return sum;
}

}  // namespace

engine::Routine WorldPackManagerComponent::InitialiseComponent() {
  // Held in a member across the frame break, then moved out, so the list is left for SetWorldPacks
  // alone.
  m_pendingPacks = TakeConfiguredPacks();
  co_await engine::NextFrame();
  SetWorldPacks(std::move(m_pendingPacks));
  co_await engine::NextFrame();
}

std::vector<WorldPackConfig> WorldPackManagerComponent::TakeConfiguredPacks() {
  SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (!config) return {};
  // Sorts the shared configuration itself, then returns a copy; building the packs later leaves
  // the configuration's records intact.
  SortByOrder(config->WorldPacks);
  return config->WorldPacks;
}

std::vector<WorldPackConfig> WorldPackManagerComponent::WithDefaultWhenEmpty(std::vector<WorldPackConfig> packs) const {
  // An empty list also sums to 0, so it takes the same way as packs without levels.
  if (SumOfLevels(packs) > 0) return packs;
  WorldPackConfig fallback;
  fallback.WorldID = "DefaultWorld";
  // At least one level keeps the total above 0, which the modulo in GetLevelPositionInCycle needs.
  fallback.LevelCount = std::max(1, LevelInfoService::TotalLevels());
  fallback.IsPooled = true;
  if (const SharedAppConfig* config = SharedAppConfig::LocalConfig(); config && !config->WorldThemes.empty())
    fallback.ThemeID = config->WorldThemes.front().ThemeID;
  vantrel::runtime::LogUtility::Error(
      "World packs: {0} configured packs hold no levels; one default world of {1} levels stands in.",
      static_cast<int>(packs.size()), fallback.LevelCount);
  return {fallback};
}

void WorldPackManagerComponent::SetWorldPacks(std::vector<WorldPackConfig> configs) {
  configs = WithDefaultWhenEmpty(std::move(configs));
  SortByOrder(configs);

  std::vector<std::shared_ptr<WorldPack>> packs;
  packs.reserve(configs.size());
  for (WorldPackConfig& config : configs) packs.push_back(std::make_shared<WorldPack>(std::move(config)));

  std::int32_t sum = 0;
  std::shared_ptr<WorldPack> firstPooled;
  // Ranges follow each other without gaps: packs of 10, 5 and 20 levels get 1-10, 11-15 and 16-35,
  // and the total becomes 35.
  for (std::size_t i = 0; i < packs.size(); ++i) {
    WorldPack& pack = *packs[i];
    const std::int32_t min = sum + 1;
    sum += pack.GetLevelCount();
    pack.SetLevelRange(min, sum);
    // Must come before the next link is set, so that a last pack that is the only pooled one links
    // to itself.
    if (!firstPooled && pack.IsPooled()) firstPooled = packs[i];
    // The last pack leads back to the first pooled one, or to none; the first pack's previous
    // world is the last pack.
    pack.SetNextWorld(i + 1 < packs.size() ? packs[i + 1] : firstPooled);
    pack.SetPreviousWorld(i > 0 ? packs[i - 1] : packs.back());
  }
  m_totalWorldLevelCount = sum;

  // The current pack belongs to the set just replaced: follow it to its new self.
  std::shared_ptr<const IWorldPack> current;
  if (m_currentWorldPack) {
    // Matched by ID because the new set holds new objects. Without a match the current pack
    // becomes empty, and the next SetNextWorldPack searches by range.
    const auto same = std::find_if(packs.begin(), packs.end(),
                                   [&](const auto& p) { return p->GetID() == m_currentWorldPack->GetID(); });
    if (same != packs.end()) current = *same;
  }
  m_worldPacks = std::move(packs);
  m_currentWorldPack = std::move(current);
}

std::int32_t WorldPackManagerComponent::GetLevelPositionInCycle(std::int32_t level) const {
  const std::int32_t total = m_totalWorldLevelCount;
  if (total <= 0) return level;
  // Adding the total before the second modulo keeps the remainder from being negative. With 35
  // levels, level 36 gives 1, level 35 gives 35 and level -1 gives 34.
  const std::int32_t remainder = ((level % total) + total) % total;
  return remainder == 0 ? total : remainder;
}

void WorldPackManagerComponent::SetNextWorldPack(std::int32_t level, bool force) {
  if (m_worldPacks.empty()) return;
  if (!m_currentWorldPack || force) {
    // The ranges cover one pass only, so the level is wrapped before the search; a match returns
    // at once, without the step to the next world below.
    const std::int32_t position = GetLevelPositionInCycle(level);
    for (const auto& pack : m_worldPacks) {
      if (pack->GetLevelRangeMin() <= position && position <= pack->GetLevelRangeMax()) {
        m_currentWorldPack = pack;
        return;
      }
    }
    if (!m_currentWorldPack) m_currentWorldPack = m_worldPacks.front();
  }
  if (m_currentWorldPack->GetLevelRangeMax() < level) {
    m_currentWorldPack = m_currentWorldPack->GetNextWorld();
    MiniGameService::SetDidFinishMinigameForCurrentWorld(false);
  }
}

std::int32_t WorldPackManagerComponent::GetLevelIndexInWorldPack(const IWorldPack& pack, std::int32_t level) const {
  // With ranges 1-10 and 11-15 in a total of 35, level 12 has index 1 in the second pack, and so
  // does level 47.
  return GetLevelPositionInCycle(level) - pack.GetLevelRangeMin();
}

std::int32_t WorldPackManagerComponent::GetLevelRangeMinInCurrentLoop(const IWorldPack& pack, std::int32_t level) const {
  const std::int32_t total = m_totalWorldLevelCount;
  if (total <= 0) return pack.GetLevelRangeMin();
  const std::int32_t passes = level / total;
  // A level that ends a pass still belongs to it, hence one pass less. With 35 levels and a pack
  // starting at 16, level 70 gives 16 + 35 = 51, while level 71 gives 16 + 70 = 86.
  return pack.GetLevelRangeMin() + total * (level % total == 0 ? passes - 1 : passes);
}

}  // namespace yolkrise
