/*
 * Builds three lines of text each frame, the level piece and the fill of the egg and bullet pools,
 * and shows them in two places. Update makes the strings and pushes them into the scene's text
 * components; DrawPanel only draws the strings Update left behind.
 */
#include "debug/tools/ads/debug_info.hpp"

#include <fmt/format.h>

#include "engine/devgui/dev_gui.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "gameplay/bullets/bullet_pool_utility.hpp"
#include "gameplay/eggs/egg_pool_utility.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/pooling/pool_data.hpp"

namespace yolkrise::devtools {

namespace {

// Gives the count over the pool's initial amount: 12 of 20 eggs read "Egg Pool Count: 12/20".
// Without pool data the second number is 0.
std::string PoolLine(const char* pool, std::int32_t count, const PoolData* data) {
  return fmt::format("{} Pool Count: {}/{}", pool, count, data ? data->InitialAmount : 0);
}

// A component the scene did not give, or one that is gone, is skipped.
void Show(const engine::Ref<BaseTextComponent>& field, const std::string& text) {
  if (BaseTextComponent* component = field.Get()) component->SetText(text);
}

}  // namespace

// The texts are refreshed even while the window is hidden, because m_shown governs the window
// alone and not the text components.
void DebugInfo::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::F2)) m_shown = !m_shown;
  m_currentPiece = "Current Piece: " + std::to_string(AnalyticsGameDataService::AnalyticsGameData().CurrentLevelPieceIndex);
  m_eggPoolCount = PoolLine("Egg", EggPoolUtility::GetCurrentPoolCount(), EggPoolUtility::GetPoolData());
  m_bulletPoolCount = PoolLine("Bullet", BulletPoolUtility::GetCurrentPoolCount(), BulletPoolUtility::GetPoolData());
  Show(m_currentPieceField, m_currentPiece);
  Show(m_eggPoolCountField, m_eggPoolCount);
  Show(m_bulletPoolCountField, m_bulletPoolCount);
}

void DebugInfo::DrawPanel() {
  if (!m_shown) return;
  namespace gui = engine::devgui;
  // Only places the window's top edge: on a screen 1080 high it lies at 1080 - 100 - 10 = 970. The
  // size handed to the window has a height of 0.
  const float height = 100.0f;
  if (gui::BeginWindow("Debug info", {10.0f, static_cast<float>(engine::Screen::Height()) - height - 10.0f, 260.0f, 0.0f},
                       gui::WindowStyle::Panel)) {
    gui::Text(m_currentPiece);
    gui::Text(m_eggPoolCount);
    gui::Text(m_bulletPoolCount);
  }
  gui::EndWindow();
}

}  // namespace yolkrise::devtools
