// Reads every #include line of the source folders and fails when a folder reaches into one it
// may not use, or names a third-party header outside the folders that wrap it. The rules are
// the layer table of the build (cmake/layers.txt): the engine knows nothing of the game, each
// subsystem sees only those below it, and only the engine talks to the platform libraries.
// Inside each layer, the rooms' include graph has no loop (room_graph.hpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/architecture/room_graph.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// The prefix is compared with the start of the text between an include's quotes or brackets. The
// reader demands at least one folder after it, and BrokenRule relies on that when it names the
// first one.
struct HeaderRule {
  std::string prefix;
  std::vector<std::string> folders;
};

// A layer may name only layers declared before it, which is what puts the list in lowest-first
// order. A room without an entry in `rooms` is free to include any room of its own layer.
struct LayerRules {
  std::vector<std::string> layers;                         // lowest first
  std::map<std::string, std::set<std::string>> mayInclude;  // layer -> itself and every layer below
  std::map<std::string, std::set<std::string>> rooms;       // "gameplay/eggs" -> rooms it may include
  std::vector<HeaderRule> headers;
};

LayerRules ReadLayerRules(std::istream& table) {
  LayerRules rules;
  std::string line;
  while (std::getline(table, line)) {
    // Without a '#', find gives npos and substr keeps the whole line; a line holding only a
    // comment becomes empty and is skipped below.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword)) continue;
    std::vector<std::string> rest;
    for (std::string word; words >> word;) rest.push_back(word);
    if (keyword == "layer" && rest.size() >= 2) {
      const std::string& folder = rest[0];
      std::set<std::string>& allowed = rules.mayInclude[folder];
      allowed.insert(folder);
      // Starts at 2 because the second word is not a layer: in "layer gameplay yr_gameplay engine"
      // only "engine" is looked up. The sets merged here are already complete, so a layer that
      // names its direct neighbour also gets everything that neighbour may include.
      for (std::size_t i = 2; i < rest.size(); ++i) {
        const auto below = rules.mayInclude.find(rest[i]);
        if (below == rules.mayInclude.end()) throw std::runtime_error(folder + " names an unknown layer " + rest[i]);
        allowed.insert(below->second.begin(), below->second.end());
      }
      rules.layers.push_back(folder);
    } else if (keyword == "room" && !rest.empty()) {
      std::set<std::string>& allowed = rules.rooms[rest[0]];
      // The range starts at the room's own name, so its files may include each other without the
      // table saying so. A second line for the same room adds to the set.
      allowed.insert(rest.begin(), rest.end());
    } else if (keyword == "header" && rest.size() >= 2) {
      rules.headers.push_back({rest[0], {rest.begin() + 1, rest.end()}});
    } else {
      // A known keyword with too few words ends here too, so a half-written rule stops the tests
      // instead of being dropped.
      throw std::runtime_error("unreadable line in the layer table: " + line);
    }
  }
  return rules;
}

LayerRules ReadLayerRules(const fs::path& file) {
  std::ifstream in(file);
  // Empty rules would give Violations no folder to walk and the test would pass, so a missing
  // table has to throw.
  if (!in) throw std::runtime_error("no layer table at " + file.string());
  return ReadLayerRules(in);
}

const LayerRules& ProjectRules() {
  // Read on the first call and shared by the tests after it. If reading throws, the static stays
  // unset and the next call tries again.
  static const LayerRules rules = ReadLayerRules(fs::path(YOLKRISE_SOURCE_DIR) / "cmake" / "layers.txt");
  return rules;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// The added slash keeps a folder "engine" from claiming "engineering/x.hpp".
bool IsBelow(const std::string& path, const std::string& folder) { return StartsWith(path, folder + "/"); }

// The layer an include path or a file such as "services/online/x.hpp" lies in; empty when none.
std::string LayerOf(const LayerRules& rules, const std::string& path) {
  // The longest match wins, so a file in a layer nested inside another belongs to the inner one,
  // whatever their order in the table.
  std::string found;
  for (const std::string& layer : rules.layers)
    if (IsBelow(path, layer) && layer.size() > found.size()) found = layer;
  return found;
}

// The room ("gameplay/eggs") of a path inside a layer; empty for a file at the layer's top.
std::string RoomOf(const std::string& layer, const std::string& path) {
  // The search begins behind the layer's own slash: for "gameplay/eggs/egg.hpp" it starts at 9,
  // finds the slash at 13 and returns "gameplay/eggs". Deeper subfolders still count as that room.
  const std::size_t slash = path.find('/', layer.size() + 1);
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// What one include line of `file` (both relative to the root) breaks; empty when nothing.
std::string BrokenRule(const LayerRules& rules, const std::string& file, const std::string& included) {
  // Runs before the layer checks because a library header usually lies in no layer, and those
  // checks would let it through. A header that matches several prefixes must satisfy every one of
  // them.
  for (const HeaderRule& header : rules.headers) {
    if (!StartsWith(included, header.prefix)) continue;
    bool allowed = false;
    for (const std::string& folder : header.folders) allowed = allowed || IsBelow(file, folder);
    if (!allowed) return "a third-party header kept to " + header.folders.front() + "/";
  }
  const std::string layer = LayerOf(rules, file);
  const std::string target = LayerOf(rules, included);
  // Includes such as <vector> lie in no layer, so the layer rules have nothing to say about them.
  if (layer.empty() || target.empty()) return {};
  if (!rules.mayInclude.at(layer).count(target)) return "a layer above " + layer + "/";
  // Room rules hold only inside one layer; an include into a lower layer may reach any of its
  // rooms.
  if (target != layer) return {};
  const std::string room = RoomOf(layer, file);
  const std::string targetRoom = RoomOf(layer, included);
  const auto roomRule = rules.rooms.find(room);
  if (room.empty() || targetRoom.empty() || roomRule == rules.rooms.end()) return {};
  if (!roomRule->second.count(targetRoom)) return "a room " + room + "/ may not use";
  return {};
}

// Messages read "file:line includes header, reason". The fixture's Broken cuts them at the first
// colon, so the file has to stay in front.
std::vector<std::string> Violations(const LayerRules& rules, const fs::path& root) {
  std::vector<std::string> found;
  // Anchored at the line start, so an include behind // does not match, while spaces around the #
  // do no harm. The captured group is the bare path, the same for quotes and brackets.
  const std::regex includeLine(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
  for (const std::string& layer : rules.layers) {
    const fs::path dir = root / layer;
    // Lets a fixture tree hold just the few layers its test needs.
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".hpp" && ext != ".cpp" && ext != ".h")) continue;
      // The rules are written with forward slashes, and generic_string gives those on every
      // platform.
      const std::string file = fs::relative(entry.path(), root).generic_string();
      if (LayerOf(rules, file) != layer) continue;  // a layer nested in this folder checks it
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, includeLine)) continue;
        // The match points into `line`, so it has to be used before the next getline overwrites
        // the text.
        const std::string broken = BrokenRule(rules, file, m[1]);
        if (!broken.empty())
          found.push_back(file + ":" + std::to_string(number) + " includes " + m[1].str() + ", " + broken);
      }
    }
  }
  return found;
}

TEST(IncludeRules, NoFolderIncludesAFolderOrHeaderItMayNotUse) {
  const auto violations = Violations(ProjectRules(), YOLKRISE_SOURCE_DIR);
  std::string report;
  for (const auto& v : violations) report += v + "\n";
  EXPECT_TRUE(violations.empty()) << report;
}

// The folders whose rooms must not include each other in a loop: each layer with rooms, and
// services/ with its two layers as rooms.
const std::vector<std::string> kFoldersWithRooms = {"engine", "core", "gameplay", "ui", "economy",
                                                    "services", "services/monetisation", "services/online"};

TEST(IncludeRules, NoTwoRoomsOfALayerIncludeEachOtherOrFormALoop) {
  std::string report;
  for (const std::string& folder : kFoldersWithRooms) {
    // A folder that does not exist gives an empty graph and so no loops. Running over "services"
    // treats its two layers as rooms, which catches a loop between them as well.
    for (const std::string& loop : yolkrise::architecture::RoomLoops(YOLKRISE_SOURCE_DIR, folder)) report += loop + "\n";
  }
  EXPECT_TRUE(report.empty()) << report;
}

TEST(IncludeRules, TheTableLaysEveryLayerOnThoseBelow) {
  const LayerRules& rules = ProjectRules();
  EXPECT_EQ(rules.mayInclude.at("engine"), (std::set<std::string>{"engine"}));
  EXPECT_EQ(rules.mayInclude.at("gameplay"), (std::set<std::string>{"engine", "core", "gameplay"}));
  EXPECT_FALSE(rules.mayInclude.at("interior").count("events"));
  // The sets hold only declared layers, so an equal size means that app may include every one of
  // them.
  EXPECT_EQ(rules.mayInclude.at("app").size(), rules.layers.size());
}

// A small tree written for the test: each file includes one header and either breaks the
// project's rules or keeps them.
class IncludeRulesOnAFixtureTree : public ::testing::Test {
 protected:
  // `included` brings its own quotes or brackets. The temporary stream closes at the end of its
  // statement, so the file is complete on disk before Violations reads it.
  void Write(const std::string& file, const std::string& included) {
    const fs::path path = dir.Path() / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "#pragma once\n\n#include " << included << "\n";
  }
  // A set, because the directory walk has no fixed order and a file with several broken includes
  // should count once.
  std::set<std::string> Broken(const LayerRules& rules) {
    std::set<std::string> files;
    for (const std::string& v : Violations(rules, dir.Path())) files.insert(v.substr(0, v.find(':')));
    return files;
  }

  yolkrise::testing::TempDir dir;
};

TEST_F(IncludeRulesOnAFixtureTree, ThirdPartyHeadersOutsideTheirEngineFoldersFail) {
  Write("engine/physics/body.cpp", "<box2d/box2d.h>");
  Write("engine/render/window.cpp", "<SDL2/SDL.h>");
  Write("engine/net/fetch.cpp", "<curl/curl.h>");
  Write("engine/codec/zip.cpp", "<zlib.h>");
  // A standard header matches no prefix and no layer. This file and the four above must stay out
  // of the result, so the exact comparison below also catches false alarms.
  Write("gameplay/eggs/egg.cpp", "<vector>");
  Write("engine/render/shapes.cpp", "<box2d/box2d.h>");
  Write("gameplay/physics/stack.cpp", "<box2d/collision.h>");
  Write("core/input/touch.hpp", "<SDL2/SDL_events.h>");
  Write("app/game_loop.cpp", "<SDL2/SDL_timer.h>");
  Write("ui/web.cpp", "<curl/curl.h>");
  Write("core/codec/digest.cpp", "<openssl/sha.h>");
  // The quoted form is held to the same rule as the bracketed one.
  Write("debug/dump.cpp", "\"zlib.h\"");
  EXPECT_EQ(Broken(ProjectRules()),
            (std::set<std::string>{"engine/render/shapes.cpp", "gameplay/physics/stack.cpp", "core/input/touch.hpp",
                                   "app/game_loop.cpp", "ui/web.cpp", "core/codec/digest.cpp", "debug/dump.cpp"}));
}

TEST_F(IncludeRulesOnAFixtureTree, AnIncludeUpTheLayersFails) {
  Write("engine/loop/world.cpp", "\"gameplay/flow/game_flow_manager.hpp\"");
  // Allowed, like the online and app files below: each points down the table. The included headers
  // are never written, since only the text of the include counts.
  Write("core/save/save.cpp", "\"engine/io/file_io.hpp\"");
  Write("interior/room.cpp", "\"events/live_event.hpp\"");
  Write("services/online/board.cpp", "\"services/monetisation/ads.hpp\"");
  Write("services/monetisation/ads.cpp", "\"services/online/board.hpp\"");
  Write("app/main.cpp", "\"debug/autoplay/autoplay.hpp\"");
  EXPECT_EQ(Broken(ProjectRules()),
            (std::set<std::string>{"engine/loop/world.cpp", "interior/room.cpp", "services/monetisation/ads.cpp"}));
}

TEST_F(IncludeRulesOnAFixtureTree, ARoomWithARuleIncludesOnlyTheRoomsItNames) {
  // A table of its own keeps this test independent of the project's room rules.
  std::istringstream table(
      "layer engine yr_engine\n"
      "layer gameplay yr_gameplay engine\n"
      "room gameplay/eggs gameplay/physics  # eggs stand on physics only\n");
  const LayerRules rules = ReadLayerRules(table);
  Write("gameplay/eggs/egg.cpp", "\"gameplay/physics/body.hpp\"");
  Write("gameplay/eggs/egg_pool.cpp", "\"gameplay/eggs/egg.hpp\"");
  // The only breach: the rule for eggs names physics, not score. The next two files pass because
  // score has no rule and register.cpp lies at the layer's top, in no room.
  Write("gameplay/eggs/egg_score.cpp", "\"gameplay/score/score.hpp\"");
  Write("gameplay/score/score.cpp", "\"gameplay/eggs/egg.hpp\"");
  Write("gameplay/register.cpp", "\"gameplay/eggs/egg.hpp\"");
  EXPECT_EQ(Broken(rules), (std::set<std::string>{"gameplay/eggs/egg_score.cpp"}));
}

TEST_F(IncludeRulesOnAFixtureTree, RoomsIncludingEachOtherOrRoundALoopFailWithTheirFolders) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // file, included header
    std::set<std::string> loops;
  };
  // In the first case save only points into the loop, so it is not part of it. In the second, the
  // includes of a file in the same room, of a header at core's top and of another layer make no
  // arrow; if register counted as a room, object -> register -> routine -> loop -> object would
  // close a loop.
  const std::vector<Case> cases = {
      {"a pair and a loop of three",
       {{"core/assets/bundle.cpp", "\"core/facades/asset_service.hpp\""},
        {"core/facades/asset_service.cpp", "\"core/assets/bundle.hpp\""},
        {"core/loop/world.hpp", "\"core/object/entity.hpp\""},
        {"core/object/entity.cpp", "\"core/routine/routine.hpp\""},
        {"core/routine/routine.cpp", "\"core/loop/world.hpp\""},
        {"core/save/save.cpp", "\"core/loop/world.hpp\""}},
       {"core/: assets <-> facades", "core/: a loop of loop, object, routine: loop -> object -> routine -> loop"}},
      {"arrows that only run down",
       {{"core/loop/world.hpp", "\"core/object/entity.hpp\""},
        {"core/routine/routine.cpp", "\"core/loop/world.hpp\""},
        {"core/routine/routine.hpp", "\"core/object/entity.hpp\""},
        {"core/object/entity.cpp", "\"core/register.hpp\""},
        {"core/object/entity.hpp", "\"core/object/entity_id.hpp\""},
        {"core/register.cpp", "\"core/routine/routine.hpp\""},
        {"core/object/pool.cpp", "\"engine/loop/world.hpp\""}},
       {}},
  };
  for (const Case& c : cases) {
    // A new tree for each case, since files left from the first would put its loops into the
    // second.
    yolkrise::testing::TempDir tree;
    for (const auto& [file, included] : c.files) {
      const fs::path path = tree.Path() / file;
      fs::create_directories(path.parent_path());
      std::ofstream(path) << "#pragma once\n\n#include " << included << "\n";
    }
    const auto loops = yolkrise::architecture::RoomLoops(tree.Path(), "core");
    EXPECT_EQ(std::set<std::string>(loops.begin(), loops.end()), c.loops) << c.name;
  }
}

}  // namespace
