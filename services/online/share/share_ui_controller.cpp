/*
 * Prepares the share card in two stages. One of the `Configure...` functions picks the caption and
 * shows either the egg stack or the room picture; `SetupUI` then fills in skins, terrain and name
 * over several frames, swaps the level's cameras for the card and hands over to the share manager.
 * `HandleShareUIClosing` reverses that swap. References that are not set are skipped throughout,
 * so a card with parts missing still works.
 */
#include "services/online/share/share_ui_controller.hpp"

#include <fmt/format.h>

#include "core/facades/interior_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "services/online/share/social_share_manager.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/localisation/localiser.hpp"
#include "ui/popups/name_change_popup_utility.hpp"

namespace yolkrise::share {

void ShareUIController::SetLabelled(const engine::Ref<BaseTextComponent>& text, std::optional<std::string>& label,
                                    std::string_view value) {
  BaseTextComponent* component = text.Get();
  if (!component) return;
  // The template's text is the label's key; it is kept, and localised at each use, so a
  // language chosen since is followed.
  if (!label) label = component->Text();
  component->SetText(fmt::format("{}: {}", Localiser::Localise(*label), value));
}

void ShareUIController::SetTextShown(const engine::Ref<BaseTextComponent>& text, bool shown) {
  if (BaseTextComponent* component = text.Get()) component->GetGameObject().SetActive(shown);
}

void ShareUIController::ShowStack(bool shown) {
  if (engine::GameObject* stack = m_playerStackContainer.Get()) stack->SetActive(shown);
}

void ShareUIController::ShowRoomPicture(bool shown) {
  if (engine::GameObject* container = m_roomImageContainer.Get()) container->SetActive(shown);
}

// Like its two siblings, this sets every caption and both pictures on or off, because the card may
// still carry the state of an earlier share.
void ShareUIController::ConfigureBestScoreShareData(std::int32_t score) {
  SetTextShown(m_leaderboardScoreText, false);
  SetTextShown(m_rankText, false);
  SetTextShown(m_bestScoreText, true);
  SetTextShown(m_roomCompleteText, false);
  ShowRoomPicture(false);
  ShowStack(true);
  SetLabelled(m_bestScoreText, m_bestScoreLabel, std::to_string(score));
}

void ShareUIController::ConfigureLeaderboardShareData(std::string_view rank, std::string_view score) {
  SetTextShown(m_bestScoreText, false);
  SetTextShown(m_leaderboardScoreText, true);
  SetTextShown(m_rankText, true);
  SetTextShown(m_roomCompleteText, false);
  ShowRoomPicture(false);
  ShowStack(true);
  SetLabelled(m_leaderboardScoreText, m_leaderboardScoreLabel, score);
  SetLabelled(m_rankText, m_rankLabel, rank);
}

void ShareUIController::ConfigureRoomCompleteShareData() {
  SetTextShown(m_bestScoreText, false);
  SetTextShown(m_leaderboardScoreText, false);
  SetTextShown(m_rankText, false);
  ShowStack(false);
  ShowRoomPicture(true);
  SetTextShown(m_roomCompleteText, true);
  const std::int32_t roomId = InteriorUtility::LastCompletedRoomID();
  const InteriorRoomModel* room = InteriorUtility::GetRoomModelWithID(roomId);
  if (!room) {
    // The picture and caption switched on above are withdrawn again; the egg stack remains hidden.
    engine::Log::Warning(fmt::format("Share card: there is no room {}; the card shows no room", roomId));
    ShowRoomPicture(false);
    SetTextShown(m_roomCompleteText, false);
    return;
  }
  // Rooms count from 1 and the list from 0: with five pictures, room 5 takes index 4 and room 6
  // has none. The lower bound keeps out room 0, which would pass the size test and then index
  // before the start.
  const bool hasPicture = room->RoomID >= 1 && static_cast<std::size_t>(room->RoomID) <= m_roomCompleteSprites.size();
  if (!hasPicture)
    engine::Log::Warning(fmt::format("Share card: no picture of room {} among the {} room pictures", room->RoomID,
                                     m_roomCompleteSprites.size()));
  if (engine::ui::Image* image = m_roomImage.Get()) {
    if (hasPicture) image->SetSprite(m_roomCompleteSprites[static_cast<std::size_t>(room->RoomID - 1)]);
  }
  // A room without a picture still gets its caption below; only the picture's container is hidden.
  ShowRoomPicture(hasPicture);
  if (BaseTextComponent* text = m_roomCompleteText.Get())
    text->SetLocalisedTextFormat(kRoomCompleteHeaderKey, {Localiser::Localise(room->LocalizationKey)});
}

void ShareUIController::FitEggImage(engine::ui::Image& image) {
  const engine::Sprite& sprite = image.GetSprite();
  engine::ui::RectTransform* rect = image.GetGameObject().GetComponent<engine::ui::RectTransform>();
  if (!sprite || !rect) return;
  const engine::Rect region = sprite.Region();
  // The margin is the total for each axis: a region of 200 by 160 gives a display of 240 by 200.
  rect->SetSizeDelta({region.width + kEggDisplayMargin, region.height + kEggDisplayMargin});
  // The picture's bounds centre over its half-size puts the pivot where the picture's own is;
  // a picture of no size has no such point and stays centred.
  const engine::Vec2 size = sprite.Size();
  engine::Vec2 pivot{0.5f, 0.5f};
  if (size.x > 0.0f && size.y > 0.0f) {
    // Height 4 with the pivot at 0.25 puts the centre at 1 and the half-size at 2, so the result
    // is 0.5 - 0.5 * 1 / 2 = 0.25, the picture's own pivot. The unit of the size cancels out.
    const engine::Vec2 centre{(0.5f - sprite.Pivot().x) * size.x, (0.5f - sprite.Pivot().y) * size.y};
    const engine::Vec2 extent{size.x * 0.5f, size.y * 0.5f};
    pivot = {0.5f - 0.5f * centre.x / extent.x, 0.5f - 0.5f * centre.y / extent.y};
  }
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition({0.0f, 0.0f});
}

void ShareUIController::SetCamerasEnabled(bool enabled) {
  if (engine::Camera* main = RenderCameraComponent::MainCamera()) main->SetEnabled(enabled);
  if (engine::Camera* ui = RenderCameraComponent::UiCamera()) ui->SetEnabled(enabled);
}

// Spreads the work by waiting a frame after the bird and after each entry of the egg and terrain
// lists, set or not: three eggs and four terrain images make eight waits. The caption is not
// touched, so it has to be configured separately.
engine::Routine ShareUIController::SetupUI() {
  // Copied once, so the bird and all eggs show the same skin even if the choice changes during the
  // waits.
  const std::string skinKey = SaveFileAccessor::CurrentPlayerSkinKey();
  if (SkinPreviewImageComponent* bird = m_playerSkinDisplay.Get()) bird->ShowPlayerSkinIcon(skinKey);
  co_await engine::NextFrame();
  for (const engine::Ref<SkinPreviewImageComponent>& display : m_playerEggSkinDisplay) {
    if (SkinPreviewImageComponent* egg = display.Get()) {
      egg->ShowPlayerEggSkinIcon(skinKey);
      // Fitting reads the picture the image holds at that moment, so it has to follow the icon
      // call.
      if (engine::ui::Image* image = egg->GetImage()) FitEggImage(*image);
    }
    co_await engine::NextFrame();
  }
  // The pairs hold pointers, so the loop works on the member lists and copies neither.
  for (auto [images, type] : {std::pair{&m_dirtTerrain, ThemedSpriteType::Dirt}, std::pair{&m_grassTerrain, ThemedSpriteType::Grass}}) {
    for (const engine::Ref<engine::ui::Image>& ref : *images) {
      if (engine::ui::Image* image = ref.Get()) {
        // If the theme has no such sprite the image keeps its present one, but is tiled all the
        // same.
        if (engine::Sprite sprite = LevelThemeService::GetSpriteWithThemedSpriteType(type)) image->SetSprite(std::move(sprite));
        image->SetType(engine::ui::ImageType::Tiled);
      }
      co_await engine::NextFrame();
    }
  }
  // A player without a name gets an empty text, which replaces whatever the template shows there.
  if (BaseTextComponent* name = m_playerNameText.Get()) name->SetText(NameChangePopupUtility::GetPlayerName().value_or(""));
  // Left until the card is dressed, so the level stays visible during the waits above.
  SetCamerasEnabled(false);
  // The card's canvas stays an overlay above everything: drawn in the background camera's
  // pass it would be sorted among the background's own sprites, which can cover it.
  if (engine::ui::Canvas* canvas = m_canvas.Get()) canvas->GetGameObject().SetActive(true);
  if (SocialShareManager* manager = SocialShareManager::Instance()) {
    manager->ShareCurrentView(1.0);
  } else {
    engine::Log::Error("Share card: there is no share manager in this scene; the card closes");
    // On this path too the cameras are off and the card is up when the routine ends;
    // `HandleShareUIClosing` is what undoes both.
    GameFlowManager::HandleShareCancelled();
  }
}

void ShareUIController::HandleShareUIClosing() {
  // Turns both cameras on whatever their state was before the share, as `SetupUI` does not record
  // it.
  SetCamerasEnabled(true);
  if (engine::ui::Canvas* canvas = m_canvas.Get()) canvas->GetGameObject().SetActive(false);
}

}  // namespace yolkrise::share
