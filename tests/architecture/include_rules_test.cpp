// Reads every #include "..." line of the source folders and fails when a folder
// reaches into one it may not use. The table is the layering of the game: the
// engine knows nothing of the game, and each subsystem sees only those below it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::set<std::string>>& AllowedIncludes() {
  static const std::map<std::string, std::set<std::string>> table = [] {
    std::map<std::string, std::set<std::string>> t;
    t["engine"] = {"engine"};
    t["core"] = {"engine", "core"};
    t["gameplay"] = {"engine", "core", "gameplay"};
    t["ui"] = {"engine", "core", "gameplay", "ui"};
    t["economy"] = {"engine", "core", "gameplay", "ui", "economy"};
    t["services/monetisation"] = {"engine", "core", "gameplay", "ui", "economy", "services/monetisation"};
    t["services/online"] = {"engine", "core", "gameplay", "ui", "economy", "services/monetisation",
                            "services/online"};
    t["events"] = {"engine", "core", "gameplay", "ui", "economy", "services/monetisation", "services/online",
                   "events"};
    t["interior"] = {"engine", "core", "gameplay", "ui", "economy", "interior"};
    std::set<std::string> everything;
    for (const auto& [folder, _] : t) everything.insert(folder);
    everything.insert("debug");
    t["debug"] = everything;
    everything.insert("app");
    t["app"] = everything;
    return t;
  }();
  return table;
}

// The project folder an include path such as "services/online/x.hpp" names.
std::string FolderOf(const std::string& includePath) {
  const auto slash = includePath.find('/');
  if (slash == std::string::npos) return {};
  std::string first = includePath.substr(0, slash);
  if (first == "services") {
    const auto second = includePath.find('/', slash + 1);
    if (second == std::string::npos) return {};
    return includePath.substr(0, second);
  }
  return first;
}

std::vector<std::string> Violations(const fs::path& root) {
  std::vector<std::string> found;
  const std::regex includeLine(R"(^\s*#\s*include\s*\"([^\"]+)\")");
  for (const auto& [folder, allowed] : AllowedIncludes()) {
    const fs::path dir = root / folder;
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".hpp" && ext != ".cpp" && ext != ".h")) continue;
      // services/online is not part of the folder "services".
      std::ifstream in(entry.path());
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        std::smatch m;
        if (!std::regex_search(line, m, includeLine)) continue;
        const std::string target = FolderOf(m[1]);
        if (target.empty() || !AllowedIncludes().count(target)) continue;
        if (!allowed.count(target)) {
          found.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(number) + " includes " +
                          m[1].str());
        }
      }
    }
  }
  return found;
}

TEST(IncludeRules, NoFolderIncludesAFolderItMayNotUse) {
  const auto violations = Violations(YOLKRISE_SOURCE_DIR);
  std::string report;
  for (const auto& v : violations) report += v + "\n";
  EXPECT_TRUE(violations.empty()) << report;
}

TEST(IncludeRules, FolderOfReadsNestedServiceFolders) {
  EXPECT_EQ(FolderOf("services/online/leaderboard.hpp"), "services/online");
  EXPECT_EQ(FolderOf("engine/object/game_object.hpp"), "engine");
  EXPECT_EQ(FolderOf("gtest/gtest.h"), "gtest");
  EXPECT_EQ(FolderOf("local.hpp"), "");
}

}  // namespace
