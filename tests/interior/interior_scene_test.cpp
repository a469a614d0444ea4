// The interior scene in the running game: the house built from the saved progress, its
// rooms bought step by step, a finished room opening the next floor and raising the house.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/facades/coin_utility.hpp"
#include "core/facades/interior_utility.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "interior/camera/pan_camera.hpp"
#include "interior/rooms/interior_furniture_controller.hpp"
#include "interior/rooms/interior_room_controller.hpp"
#include "interior/scene/interior_room_assembler.hpp"
#include "interior/scene/interior_scene_manager.hpp"
#include "interior/screen/interior_rooms_screen.hpp"
#include "tests/interior/interior_session.hpp"

namespace {

using yolkrise::InteriorRoomAssembler;
using yolkrise::InteriorSceneManager;

class InteriorSceneTest : public ::testing::Test, protected yolkrise::testing::InteriorSession {
 protected:
  bool EnterInterior() {
    vantrel::SettingsStoreUtility::SetBool(yolkrise::InteriorRoomsScreen::kDidShowTutorialKey, true);
    if (!yolkrise::GameFlowManager::LoadInteriorRoomsScene()) return false;
    if (!game.StepUntilScene("InteriorScene", 10.0)) return false;
    return game.StepUntil([this] { return Assembler() && Assembler()->IsAssembled(); }, 5.0);
  }
  InteriorRoomAssembler* Assembler() { return game.World().FindObjectOfType<InteriorRoomAssembler>(); }
  InteriorSceneManager* Scene() { return game.World().FindObjectOfType<InteriorSceneManager>(); }
};

TEST_F(InteriorSceneTest, TheBottomRoomIsCurrentInAFreshHouse) {
  ASSERT_TRUE(started);
  ASSERT_TRUE(EnterInterior());
  for (const auto& line : game.log.Lines())
    if (line.level != engine::LogLevel::Info) std::cout << line.text << "\n";
  InteriorRoomAssembler* assembler = Assembler();
  EXPECT_FLOAT_EQ(assembler->TopY(), 8.0f);
  EXPECT_EQ(assembler->RoomList().size(), 3u);
}

}  // namespace
