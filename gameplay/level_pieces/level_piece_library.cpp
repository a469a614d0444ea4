/*
 * Draws a random piece name, with an empty string as the fallback for an empty list.
 */
#include "gameplay/level_pieces/level_piece_library.hpp"

#include "core/utility/random_picker.hpp"

namespace yolkrise {

std::string LevelPieceLibrary::GetRandomPieceName() const {
  return vantrel::runtime::RandomPicker<std::string>(LevelPieceNames).RandomElement({});
}

}  // namespace yolkrise
