#pragma once

namespace yolkrise {

class TitleUIController;

/// The loaded scene's title screen, when it has one.
TitleUIController* TitleScreen();

}  // namespace yolkrise
