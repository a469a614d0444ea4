// The gameplay's record types that are loaded as resources, their reading compiled once here.
#include "engine/scene/record_resource.hpp"
#include "gameplay/level_pieces/level_piece_info_library.hpp"
#include "gameplay/level_pieces/level_piece_library.hpp"
#include "gameplay/themes/level_theme.hpp"
#include "gameplay/themes/level_theme_sequence.hpp"
#include "gameplay/themes/theme_object_database.hpp"

ENGINE_RECORD_RESOURCE(yolkrise::LevelPieceInfoLibrary);
ENGINE_RECORD_RESOURCE(yolkrise::LevelPieceLibrary);
ENGINE_RECORD_RESOURCE(yolkrise::LevelTheme);
ENGINE_RECORD_RESOURCE(yolkrise::LevelThemeSequence);
ENGINE_RECORD_RESOURCE(yolkrise::ThemeObjectDatabase);
