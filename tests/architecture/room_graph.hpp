#pragma once

// The include graph between the rooms (first-level subfolders) of one source folder, and the
// loops in it: an arrow A -> B is a file below <folder>/A including "<folder>/B/...". Rooms that
// include each other, directly or round a longer loop, cannot be built, tested or understood one
// without the other, so every layer keeps its rooms' graph free of loops.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace yolkrise::architecture {

using RoomArrows = std::map<std::string, std::set<std::string>>;  // room -> rooms it includes

inline RoomArrows ReadRoomArrows(const std::filesystem::path& root, const std::string& folder) {
  namespace fs = std::filesystem;
  RoomArrows arrows;
  const fs::path top = root / folder;
  if (!fs::is_directory(top)) return arrows;
  const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
  const std::string prefix = folder + "/";
  for (const auto& entry : fs::recursive_directory_iterator(top)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".hpp" && ext != ".cpp" && ext != ".h")) continue;
    const fs::path inside = fs::relative(entry.path(), top);
    if (!inside.has_parent_path()) continue;  // a file at the folder's top belongs to no room
    const std::string room = inside.begin()->string();
    std::set<std::string>& targets = arrows[room];
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (!std::regex_search(line, m, includeLine) || m[1].str().compare(0, prefix.size(), prefix) != 0) continue;
      const std::string rest = m[1].str().substr(prefix.size());
      const std::size_t slash = rest.find('/');
      if (slash == std::string::npos) continue;
      const std::string target = rest.substr(0, slash);
      if (target != room && fs::is_directory(top / target)) targets.insert(target);
    }
  }
  return arrows;
}

// The shortest path of arrows from `from` to `to` that stays inside `among` and does not take
// the arrow straight from `from` to `to`, as the rooms passed ("a", "b", "c"); empty when there
// is none.
inline std::vector<std::string> ShortestDetour(const RoomArrows& arrows, const std::set<std::string>& among,
                                               const std::string& from, const std::string& to) {
  std::map<std::string, std::string> cameFrom{{from, from}};
  std::vector<std::string> frontier{from};
  for (std::size_t next = 0; next < frontier.size(); ++next) {
    const std::string room = frontier[next];
    const auto out = arrows.find(room);
    if (out == arrows.end()) continue;
    for (const std::string& target : out->second) {
      if (!among.count(target) || cameFrom.count(target) || (room == from && target == to)) continue;
      cameFrom[target] = room;
      if (target == to) {
        std::vector<std::string> path{to};
        for (std::string at = room; at != from; at = cameFrom.at(at)) path.push_back(at);
        path.push_back(from);
        std::reverse(path.begin(), path.end());
        return path;
      }
      frontier.push_back(target);
    }
  }
  return {};
}

// The shortest cycle of three rooms or more inside a loop ("a", "b", "c", "a"); empty when the
// loop is only pairs of rooms that include each other.
inline std::vector<std::string> ShortestLongCycle(const RoomArrows& arrows, const std::set<std::string>& loop) {
  std::vector<std::string> best;
  for (const std::string& room : loop)
    for (const std::string& target : arrows.at(room)) {
      if (!loop.count(target)) continue;
      std::vector<std::string> back = ShortestDetour(arrows, loop, target, room);
      if (back.size() < 3 || (!best.empty() && back.size() + 1 >= best.size())) continue;
      best = {room};
      best.insert(best.end(), back.begin(), back.end());
    }
  return best;
}

// The sets of rooms that reach each other (Tarjan's strongly connected components) with more
// than one room in them.
inline std::vector<std::set<std::string>> Loops(const RoomArrows& arrows) {
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  std::vector<std::set<std::string>> loops;
  int counter = 0;
  const std::function<void(const std::string&)> visit = [&](const std::string& room) {
    index[room] = low[room] = counter++;
    stack.push_back(room);
    onStack.insert(room);
    if (const auto out = arrows.find(room); out != arrows.end()) {
      for (const std::string& target : out->second) {
        if (!index.count(target)) {
          visit(target);
          low[room] = std::min(low[room], low[target]);
        } else if (onStack.count(target)) {
          low[room] = std::min(low[room], index[target]);
        }
      }
    }
    if (low[room] != index[room]) return;
    std::set<std::string> component;
    std::string member;
    do {
      member = stack.back();
      stack.pop_back();
      onStack.erase(member);
      component.insert(member);
    } while (member != room);
    if (component.size() > 1) loops.push_back(component);
  };
  for (const auto& [room, targets] : arrows)
    if (!index.count(room)) visit(room);
  return loops;
}

// Each pair of rooms of `folder` that include each other ("core/: a <-> b") and each loop of
// more than two rooms, with its shortest cycle beyond the pairs ("core/: a loop of a, b, c:
// a -> b -> c -> a"); a loop of two rooms is a pair.
inline std::vector<std::string> RoomLoops(const std::filesystem::path& root, const std::string& folder) {
  const RoomArrows arrows = ReadRoomArrows(root, folder);
  std::vector<std::string> found;
  for (const auto& [room, targets] : arrows)
    for (const std::string& target : targets)
      if (room < target && arrows.count(target) && arrows.at(target).count(room))
        found.push_back(folder + "/: " + room + " <-> " + target);
  for (const std::set<std::string>& loop : Loops(arrows)) {
    if (loop.size() == 2) continue;
    std::string members, cycle;
    for (const std::string& room : loop) members += (members.empty() ? "" : ", ") + room;
    for (const std::string& room : ShortestLongCycle(arrows, loop)) cycle += (cycle.empty() ? "" : " -> ") + room;
    found.push_back(folder + "/: a loop of " + members + (cycle.empty() ? "" : ": " + cycle));
  }
  return found;
}

}  // namespace yolkrise::architecture
