#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/assets/i_asset_group.hpp"
#include "core/config/records/live_event_ui_config.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
class SpriteAtlas;
}
namespace yolkrise {
struct LevelTheme;
class SharedAppConfig;
class RichTextComponent;
}  // namespace yolkrise

namespace vantrel::live_events {

/// The look a live event brings in its asset group: the popup and banner sprites, its level
/// theme, and its texts (added to every language). Assets found before a failure are kept; a
/// later successful set-up overwrites them.
class LiveEventAssets {
 public:
  static constexpr const char* kSpriteAtlas = "LiveEventSpriteAtlas";
  static constexpr const char* kPopupBackground = "event_popup_background";
  static constexpr const char* kPopupProgressBar = "event_popup_progress_bar";
  static constexpr const char* kPopupProgressBarBG = "event_popup_progress_bar_bg";
  static constexpr const char* kReminderBackground = "event_popup_reminder_whole";
  static constexpr const char* kBannerBackground = "event_banner_whole";
  static constexpr const char* kTheme = "LiveEventTheme";
  static constexpr const char* kThemeAtlas = "LiveEventLevelThemeSpriteAtlas";
  static constexpr const char* kGround = "liveEvent_ground";
  static constexpr const char* kGroundTop = "liveEvent_ground_top";
  static constexpr const char* kSpike = "liveEvent_spike";
  static constexpr const char* kParallax = "LiveEventThemeParallaxBackground";
  static constexpr const char* kLocalisations = "event_localizations";
  static constexpr const char* kMissingLine = "LiveEvent - missing asset from assetbundle: ";

  /// Whether the event's assets are complete. A group of the runtime asset delivery must
  /// also bring the theme and the texts; a bundle needs only the sprites.
  bool Setup(const std::shared_ptr<assets::IAssetGroup>& group);

  engine::Sprite PopupBackgroundSprite;
  engine::Sprite PopupProgressBarSprite;
  engine::Sprite PopupProgressBarBGSprite;
  engine::Sprite PopupReminderBG;
  engine::Sprite BannerBackgroundSprite;
  std::shared_ptr<yolkrise::LevelTheme> EventLevelTheme;

 private:
  bool SetupSprites(assets::IAssetGroup& group);
  bool SetupTheme(assets::IAssetGroup& group);
  static bool SetupLocalisations(assets::IAssetGroup& group);
};

/// The text colours of one event's popups and banner.
class LiveEventColorConfig {
 public:
  /// The colours of the event, only when the shared configuration has an enabled entry for
  /// its ID (the first entry with it); none means its screens keep their own colours.
  static std::optional<LiveEventColorConfig> ForEvent(const yolkrise::SharedAppConfig& config, std::int32_t eventId);
  /// Gives the text the colour (mode -1: a plain colour unless the text says otherwise).
  static void Apply(yolkrise::RichTextComponent& text, std::string_view color, int mode = -1);

  void SetConfig(yolkrise::LiveEventUIConfig config) { m_config = std::move(config); }

  const std::string& TitleColor() const { return m_config.TitleColor; }
  std::int32_t TitleColorMode() const { return m_config.TitleColorMode; }
  const std::string& DateColor() const { return m_config.DateColor; }
  const std::string& Skin1TextColor() const { return m_config.Skin1TextColor; }
  const std::string& Skin2TextColor() const { return m_config.Skin2TextColor; }
  const std::string& Skin3TextColor() const { return m_config.Skin3TextColor; }
  const std::string& CompletePopupTextColor() const { return m_config.CompletePopupTextColor; }
  const std::string& BannerHeaderTextColor() const { return m_config.BannerHeaderTextColor; }
  const std::string& BannerMissionTextColor() const { return m_config.BannerMissionTextColor; }

 private:
  yolkrise::LiveEventUIConfig m_config;
};

}  // namespace vantrel::live_events
