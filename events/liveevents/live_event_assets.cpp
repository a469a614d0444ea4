/*
 * Takes a loaded asset group apart into the sprites, level theme and texts that a live event
 * shows. The sprite step runs for every group that is given, the theme and text steps only for a
 * runtime asset group, and the set-up is complete when each step that ran succeeded. The steps
 * share one lookup habit: a missing asset is logged by name and turns into a false result, not an
 * error. The colour part stands apart from this and works on a copy of one entry of the shared
 * configuration.
 */
#include "events/liveevents/live_event_assets.hpp"

#include <string>
#include <vector>

#include "core/assets/runtime_asset_group.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/logging/log_utility.hpp"
#include "economy/store/sprite_atlas_binding_manager.hpp"
#include "engine/assets/asset.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/scene/prefab.hpp"
#include "gameplay/themes/level_theme.hpp"
#include "ui/components/rich_text_component.hpp"
#include "ui/localisation/localisation_package.hpp"
#include "ui/localisation/localisation_table.hpp"

namespace vantrel::live_events {

namespace {

void LogMissing(std::string_view name) {
  runtime::LogUtility::Verbose(std::string(LiveEventAssets::kMissingLine) + "{0}", name);
}

// The atlas's sprite of that name, or none (logged).
bool TakeSprite(const engine::SpriteAtlas& atlas, std::string_view name, engine::Sprite& into) {
  // On a miss `into` is left untouched, so a sprite from an earlier set-up survives a later failed
  // one.
  engine::Sprite sprite = atlas.GetSprite(name);
  if (!sprite) {
    LogMissing(name);
    return false;
  }
  into = std::move(sprite);
  return true;
}

}  // namespace

bool LiveEventAssets::Setup(const std::shared_ptr<assets::IAssetGroup>& group) {
  if (!group) return false;
  const bool sprites = SetupSprites(*group);
  // The cast only asks what kind of group this is; its result is not kept.
  if (!std::dynamic_pointer_cast<assets::RuntimeAssetGroup>(group)) return sprites;
  // Both further steps run whatever the sprites gave, so that everything found is kept.
  const bool theme = SetupTheme(*group);
  const bool texts = SetupLocalisations(*group);
  return sprites && theme && texts;
}

bool LiveEventAssets::SetupSprites(assets::IAssetGroup& group) {
  const std::shared_ptr<engine::SpriteAtlas> atlas = group.GetAsset<engine::SpriteAtlas>(kSpriteAtlas);
  if (!atlas) {
    LogMissing(kSpriteAtlas);
    return false;
  }
  // The popup has a plain background of its own; the other sprites it cannot do without.
  TakeSprite(*atlas, kPopupBackground, PopupBackgroundSprite);
  // The chain stops at the first missing sprite: without the progress bar's background, the
  // reminder and banner sprites are neither looked up nor logged.
  return TakeSprite(*atlas, kPopupProgressBar, PopupProgressBarSprite) &&
         TakeSprite(*atlas, kPopupProgressBarBG, PopupProgressBarBGSprite) &&
         TakeSprite(*atlas, kReminderBackground, PopupReminderBG) &&
         TakeSprite(*atlas, kBannerBackground, BannerBackgroundSprite);
}

bool LiveEventAssets::SetupTheme(assets::IAssetGroup& group) {
  std::shared_ptr<yolkrise::LevelTheme> theme = group.GetAsset<yolkrise::LevelTheme>(kTheme);
  if (!theme) {
    LogMissing(kTheme);
    return false;
  }
  // Stored before the remaining checks, so the event has its theme, with the theme's own tiles,
  // even when this step goes on to fail.
  EventLevelTheme = theme;
  const std::shared_ptr<engine::SpriteAtlas> atlas = group.GetAsset<engine::SpriteAtlas>(kThemeAtlas);
  if (!atlas) {
    LogMissing(kThemeAtlas);
    return false;
  }
  // Read into locals first: a theme missing one tile keeps all of its own.
  engine::Sprite ground, groundTop, spike;
  if (!TakeSprite(*atlas, kGround, ground) || !TakeSprite(*atlas, kGroundTop, groundTop) ||
      !TakeSprite(*atlas, kSpike, spike))
    return false;
  std::shared_ptr<engine::Prefab> parallax = group.GetAsset<engine::Prefab>(kParallax);
  if (!parallax) {
    LogMissing(kParallax);
    return false;
  }
  // From here nothing can fail, so the theme gets all its replacements or none. `theme` and
  // EventLevelTheme point to the same object, so the member shows them too.
  theme->DirtBlockSprite = std::move(ground);
  theme->GrassBlockSprite = std::move(groundTop);
  theme->SpikeBlockSprite = std::move(spike);
  theme->RuntimeParallaxObject = std::move(parallax);
  // The binder is optional: without one the theme still counts as set up.
  if (auto* binder = yolkrise::SpriteAtlasBindingManager::Instance()) binder->ApplyRemoteLevelThemeSpriteAtlas(atlas);
  return true;
}

bool LiveEventAssets::SetupLocalisations(assets::IAssetGroup& group) {
  const std::optional<std::vector<std::shared_ptr<engine::TextAsset>>> texts =
      group.GetAssetsOfType<engine::TextAsset>();
  // No result and an empty list are treated alike: both count as missing texts.
  if (!texts || texts->empty()) {
    LogMissing(kLocalisations);
    return false;
  }
  for (const std::shared_ptr<engine::TextAsset>& text : *texts)
    yolkrise::LocalisationPackage::AddToAllLanguages(
        yolkrise::LocalisationTable::FromJsonText("", text->bytes, std::string(kLocalisations)));
  return true;
}

std::optional<LiveEventColorConfig> LiveEventColorConfig::ForEvent(const yolkrise::SharedAppConfig& config,
                                                                   std::int32_t eventId) {
  const yolkrise::LiveEventUIConfig* entry = config.FindLiveEventUIConfig(eventId);
  // A disabled entry gives the same answer as no entry.
  if (!entry || !entry->Enabled) return std::nullopt;
  LiveEventColorConfig colors;
  colors.SetConfig(*entry);
  return colors;
}

void LiveEventColorConfig::Apply(yolkrise::RichTextComponent& text, std::string_view color, int mode) {
  text.SetTextColor(color, mode);
}

}  // namespace vantrel::live_events
