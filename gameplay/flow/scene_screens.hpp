#pragma once

namespace yolkrise {

class GameplayUIController;
class InteriorRoomsUIController;
class LevelEndUIMiniController;
class TitleUIController;

/// The loaded scene's screens as the game flow drives them, when the scene has them.
TitleUIController* TitleScreen();
GameplayUIController* GameplayScreen();
LevelEndUIMiniController* LevelEndMiniScreen();
InteriorRoomsUIController* InteriorRoomsScreen();

}  // namespace yolkrise
