/*
 * Asks EndlessPieceSequence for names with scripted draws instead of random ones and compares them
 * with the expected order of content pieces, connectors and set members. The fixture puts the
 * piece sets into the global config and an error recorder into the global logger before a sequence
 * is made, and takes both out again afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/facades/error_logger.hpp"
#include "engine/log/log.hpp"
#include "gameplay/endless/endless_piece_sequence.hpp"

namespace {

using yolkrise::EndlessPieceConfig;
using yolkrise::EndlessPieceSequence;

struct RecordingErrors : vantrel::analytics::IErrorLogger {
  void LogError(const std::string& error, std::map<std::string, std::string>*) override { errors.push_back(error); }
  std::vector<std::string> errors;
};

class EndlessPieces : public ::testing::Test {
 protected:
  EndlessPieces() {
    auto config = std::make_shared<yolkrise::SharedAppConfig>();
    // LPSet_Empty is known but names no piece; LPSet_Missing, used below, is not in the config at
    // all.
    config->LevelPieceSet = {{"LPSet_BCD", "B:C:D"}, {"LPSet_Empty", ""}};
    vantrel::AppConfigHolder::SetConfig(config);
    vantrel::analytics::ErrorLogger::Register(&m_errors);
  }
  ~EndlessPieces() override {
    vantrel::analytics::ErrorLogger::Register(nullptr);
    vantrel::AppConfigHolder::SetConfig(nullptr);
  }
  // The first `count` names laid, drawing the entries in the given order.
  static std::vector<std::string> Lay(std::vector<std::string> entries, std::vector<int> draws, int count) {
    std::vector<EndlessPieceConfig> configs;
    for (auto& name : entries) configs.push_back({name, true});
    auto next = std::make_shared<std::size_t>(0);
    // The counter is shared, so a copy of the lambda goes on where the other stopped, and the
    // modulo repeats the list: {1, 0} draws 1, 0, 1, 0. The argument is ignored, so each draw has
    // to be a valid entry index.
    EndlessPieceSequence sequence(std::move(configs), [draws, next](int) { return draws[(*next)++ % draws.size()]; });
    std::vector<std::string> laid;
    for (int i = 0; i < count; ++i) laid.push_back(sequence.NextPieceName());
    return laid;
  }

  RecordingErrors m_errors;
};

using Names = std::vector<std::string>;

TEST_F(EndlessPieces, AlternateContentAndConnectorAndPlaySetsThroughInOrder) {
  struct Case {
    const char* what;
    Names entries;
    std::vector<int> draws;
    Names laid;
  };
  // In the last case draw 1 picks the set, whose B, C and D fill three content places without a
  // draw; the next draw, 0, gives A.
  const std::vector<Case> cases = {
      {"single entry", {"A"}, {0}, {"A", "PC3", "A", "PC3", "A", "PC3"}},
      {"draws pick entries", {"A", "E"}, {1, 0, 1}, {"E", "PC3", "A", "PC3", "E", "PC3"}},
      {"a set expands before the next draw",
       {"A", "LPSet_BCD"},
       {1, 0},
       {"B", "PC3", "C", "PC3", "D", "PC3", "A", "PC3"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lay(c.entries, c.draws, static_cast<int>(c.laid.size())), c.laid) << c.what;
  EXPECT_TRUE(m_errors.errors.empty());
}

TEST_F(EndlessPieces, WithoutAPieceNameTheConnectorStandsIn) {
  engine::LogCapture log;
  EXPECT_EQ(Lay({}, {0}, 4), (Names{"PC3", "PC3", "PC3", "PC3"}));
  EXPECT_EQ(Lay({"LPSet_Empty"}, {0}, 2), (Names{"PC3", "PC3"}));
  EXPECT_EQ(Lay({"LPSet_Missing"}, {0}, 2), (Names{"PC3", "PC3"}));
  // Four content places stay without a name: two in the first call and one in each of the others.
  // Of the three calls, just the one with the missing set also reports an error.
  EXPECT_EQ(m_errors.errors, Names{"Missing Data From Level Piece Set: LPSet_Missing is empty or nonexistant."});
  EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), 4);
}

}  // namespace
