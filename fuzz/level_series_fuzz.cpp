// Feeds arbitrary level and piece set texts to the series builder and the endless piece
// sequence. The first byte is the checkpoint index to resume at, the first line the level's
// set IDs, every further line "SetID=pieces" one piece set of the configuration. Whatever the
// texts, a series holds only whole piece IDs, resumes at a checkpoint inside the level, and
// the endless sequence names a piece every time, the connector every second time.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "fuzz/fuzz_input.hpp"
#include "gameplay/endless/endless_piece_sequence.hpp"
#include "gameplay/level_pieces/level_piece_series.hpp"

namespace {

using yolkrise::LevelPieceSeries;

std::vector<std::string_view> SplitOn(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}
std::vector<std::string_view> Lines(std::string_view text) { return SplitOn(text, '\n'); }
std::vector<std::string_view> Parts(std::string_view text) { return SplitOn(text, LevelPieceSeries::LevelPiecesSeparator); }

void CheckWholeIds(const LevelPieceSeries& series, bool emptyAllowed) {
  for (const std::string& id : series.LevelPieceIDs) {
    if (id.find(LevelPieceSeries::LevelPiecesSeparator) != std::string::npos) std::abort();
    if (id.empty() && !emptyAllowed) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto checkpoint = static_cast<std::int32_t>(static_cast<std::int8_t>(data[0]));
  const std::vector<std::string_view> lines = Lines(yolkrise::fuzz::InputText(data + 1, size - 1));

  auto config = std::make_shared<yolkrise::SharedAppConfig>();
  std::vector<yolkrise::EndlessPieceConfig> endless;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::size_t equals = std::min(line.find('='), line.size());
    const std::string id(line.substr(0, equals));
    config->LevelPieceSet.push_back({id, std::string(line.substr(std::min(equals + 1, line.size())))});
    endless.push_back({id, i % 3 != 0});
  }
  vantrel::AppConfigHolder::SetConfig(config);

  yolkrise::LevelInfo level;
  level.LevelPieces = std::string(lines[0]);
  LevelPieceSeries series;
  series.Init(level, checkpoint);
  CheckWholeIds(series, false);
  // A checkpoint inside the level is taken as it is; any other is clamped and reported.
  std::int32_t sets = 0;
  for (const std::string_view part : Parts(lines[0])) sets += part.empty() ? 0 : 1;
  const bool inside = checkpoint >= 0 && checkpoint < sets;
  if (series.IsCurrentCheckpointIndexInvalid == inside) std::abort();
  if (inside ? series.ValidCheckpointIndex != checkpoint
             : series.ValidCheckpointIndex != std::clamp(checkpoint, 0, std::max(sets - 1, 0)))
    std::abort();

  LevelPieceSeries named;
  named.Init(lines[0]);
  CheckWholeIds(named, false);

  // Piece IDs given directly come back as written.
  LevelPieceSeries pieces;
  pieces.InitWithPieces(lines[0]);
  CheckWholeIds(pieces, true);
  std::string joined;
  for (std::size_t i = 0; i < pieces.LevelPieceIDs.size(); ++i)
    joined += (i == 0 ? "" : std::string(1, LevelPieceSeries::LevelPiecesSeparator)) + pieces.LevelPieceIDs[i];
  if (joined != lines[0]) std::abort();

  std::size_t draw = 0;
  yolkrise::EndlessPieceSequence sequence(std::move(endless), [&](int count) {
    const auto pick = static_cast<int>(data[draw++ % size]) % count;
    return pick;
  });
  for (int i = 0; i < 40; ++i) {
    const std::string name = sequence.NextPieceName();
    if (name.empty()) std::abort();
    if (i % 2 == 1 && name != yolkrise::EndlessPieceSequence::kConnectorPieceName) std::abort();
  }
  vantrel::AppConfigHolder::SetConfig(nullptr);
  return 0;
}
