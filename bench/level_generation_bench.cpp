// Building a level of 30 pieces from its set text, over the shipped pieces: the series from
// the text (five piece sets and the checkpoints between them), then the generator's build
// and the frame that brings the new colliders into the physics world. `live` is the game's
// path (the level end placed from every piece's length, the first ten pieces made); `whole`
// makes all thirty at once. Every iteration starts from a fresh world, so each piece is
// instantiated from its template as on a new game scene.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/config/app_config_holder.hpp"
#include "gameplay/level_pieces/level_piece_series.hpp"
#include "gameplay/level_pieces/level_piece_series_generator.hpp"
#include "tests/gameplay/level_pieces/piece_test_world.hpp"

namespace {

using yolkrise::LevelPieceSeries;
using yolkrise::LevelPieceSeriesGenerator;
using yolkrise::testing::PieceTestWorld;

// Five sets of the shipped configuration, 5 + 5 + 5 + 5 + 6 pieces, and four checkpoints.
constexpr const char* kSetText = "LPSet1:LPSet2:LPSet3:LPSet4:LPSet9";
constexpr std::size_t kPieces = 30;

void LevelOfThirtyPiecesFromItsSetText(benchmark::State& state) {
  const bool whole = state.range(0) == 1;
  vantrel::AppConfigHolder::SetConfig(PieceTestWorld::ShippedConfiguration());
  engine::Log::SetConsoleEnabled(false);
  for (auto _ : state) {
    state.PauseTiming();
    auto t = std::make_unique<PieceTestWorld>(true);
    t->AddPool();
    LevelPieceSeriesGenerator& generator = t->AddGenerator();
    t->Step();
    state.ResumeTiming();

    auto series = std::make_shared<LevelPieceSeries>();
    series->Init(kSetText);
    generator.CurrentLevelPieceSeries = series;
    if (whole) {
      generator.LoadLevelCompletely();
    } else {
      generator.GenerateLevel();
    }
    t->Step();

    state.PauseTiming();
    if (series->LevelPieceIDs.size() != kPieces || t->log.CountAtLeast(engine::LogLevel::Warning) > 0)
      state.SkipWithError("the level did not build cleanly from its set text");
    t.reset();
    state.ResumeTiming();
  }
  engine::Log::SetConsoleEnabled(true);
  vantrel::AppConfigHolder::SetConfig(nullptr);
  state.counters["pieces"] = static_cast<double>(kPieces);
}

BENCHMARK(LevelOfThirtyPiecesFromItsSetText)->ArgName("whole")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
