#pragma once

namespace yolkrise {
class LevelPieceSeriesGenerator;
}

namespace yolkrise::testing {

class BirdStrip;

/// Level 1 of the shipped content in the strip's world, built as the game scene builds it:
/// the level database from the strip's configuration, the level piece pool, the generator
/// with the shipped level end, and the series of level 1 from its start, generated. Call
/// before `BirdStrip::StartUp`; `LevelInfoService::Register(nullptr)` undoes the database.
LevelPieceSeriesGenerator& BuildFirstLevel(BirdStrip& strip);

}  // namespace yolkrise::testing
