#pragma once

namespace yolkrise {

class GameOverUIController;
class GameplayUIController;
class InteriorRoomsUIController;
class LeaderboardUIController;
class LevelEndUIMiniController;
class TitleUIController;

/// The loaded scene's screens as the game flow drives them, when the scene has them.
TitleUIController* TitleScreen();
GameplayUIController* GameplayScreen();
GameOverUIController* GameOverScreen();
LeaderboardUIController* LeaderboardScreen();
LevelEndUIMiniController* LevelEndMiniScreen();
InteriorRoomsUIController* InteriorRoomsScreen();

}  // namespace yolkrise
