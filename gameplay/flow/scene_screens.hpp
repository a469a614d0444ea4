#pragma once

namespace yolkrise {

class GameOverScreenView;
class GameplayScreenView;
class InteriorRoomsUIController;
class LeaderboardUIController;
class LevelEndMiniScreenView;
class TitleScreenView;

/// The loaded scene's screens as the game flow drives them, when the scene has them.
TitleScreenView* TitleScreen();
GameplayScreenView* GameplayScreen();
GameOverScreenView* GameOverScreen();
LeaderboardUIController* LeaderboardScreen();
LevelEndMiniScreenView* LevelEndMiniScreen();
InteriorRoomsUIController* InteriorRoomsScreen();

}  // namespace yolkrise
