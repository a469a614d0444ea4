#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "gameplay/screens/base_ui_controller.hpp"
#include "ui/components/base_text_component.hpp"

namespace yolkrise {

namespace share {

/// The share card that is photographed and shared: the player's bird on its egg stack on the
/// level theme's terrain, the player's name and one caption: the best score, the leaderboard
/// score with the place, or a finished interior room with its picture. The game flow
/// configures it, `SetupUI` dresses it over a few frames and starts the share, and
/// `HandleShareUIClosing` puts the cameras back. While it is up the level's cameras are off,
/// so only the card is seen and captured. The three score labels are localisation keys in
/// the template, taken on first use and localised at each use.
class ShareUIController : public BaseUIController {
  ENGINE_COMPONENT("ShareUIController")
 public:
  static constexpr const char* kRoomCompleteHeaderKey = "interiorrooms.room_complete_header";
  static constexpr float kEggDisplayMargin = 40.0f;

  void ConfigureBestScoreShareData(std::int32_t score);
  void ConfigureLeaderboardShareData(std::string_view rank, std::string_view score);
  void ConfigureRoomCompleteShareData();
  engine::Routine SetupUI();
  void HandleShareUIClosing();

  /// The egg picture's display set-up: its own size plus the margin, its pivot on the
  /// picture's pivot (centred for a picture of no size).
  static void FitEggImage(engine::ui::Image& image);

  template <class V>
  friend void Fields(V& v, ShareUIController& c) {
    Fields(v, static_cast<BaseUIController&>(c));
    v("_PlayerSkinDisplay", c.m_playerSkinDisplay);
    v("_PlayerEggSkinDisplay", c.m_playerEggSkinDisplay);
    v("_PlayerStackContainer", c.m_playerStackContainer);
    v("_Canvas", c.m_canvas);
    v("_RoomImage", c.m_roomImage);
    v("_RoomImageContainer", c.m_roomImageContainer);
    v("_DirtTerrain", c.m_dirtTerrain);
    v("_GrassTerrain", c.m_grassTerrain);
    v("_RoomCompleteSprites", c.m_roomCompleteSprites);
    v("_PlayerNameText", c.m_playerNameText);
    v("_LeaderboardScoreText", c.m_leaderboardScoreText);
    v("_RankText", c.m_rankText);
    v("_BestScoreText", c.m_bestScoreText);
    v("_RoomCompleteText", c.m_roomCompleteText);
  }

 private:
  /// Writes label + ": " + value, the label localised from the text's template key.
  static void SetLabelled(const engine::Ref<BaseTextComponent>& text, std::optional<std::string>& label,
                          std::string_view value);
  static void SetTextShown(const engine::Ref<BaseTextComponent>& text, bool shown);
  void ShowStack(bool shown);
  void ShowRoomPicture(bool shown);
  void SetCamerasEnabled(bool enabled);

  engine::Ref<SkinPreviewImageComponent> m_playerSkinDisplay;
  std::vector<engine::Ref<SkinPreviewImageComponent>> m_playerEggSkinDisplay;
  engine::Ref<engine::GameObject> m_playerStackContainer;
  engine::Ref<engine::ui::Canvas> m_canvas;
  engine::Ref<engine::ui::Image> m_roomImage;
  engine::Ref<engine::GameObject> m_roomImageContainer;
  std::vector<engine::Ref<engine::ui::Image>> m_dirtTerrain;
  std::vector<engine::Ref<engine::ui::Image>> m_grassTerrain;
  std::vector<engine::Sprite> m_roomCompleteSprites;
  engine::Ref<BaseTextComponent> m_playerNameText;
  engine::Ref<BaseTextComponent> m_leaderboardScoreText;
  engine::Ref<BaseTextComponent> m_rankText;
  engine::Ref<BaseTextComponent> m_bestScoreText;
  engine::Ref<BaseTextComponent> m_roomCompleteText;

  std::optional<std::string> m_leaderboardScoreLabel;
  std::optional<std::string> m_rankLabel;
  std::optional<std::string> m_bestScoreLabel;
};

}  // namespace share
}  // namespace yolkrise
