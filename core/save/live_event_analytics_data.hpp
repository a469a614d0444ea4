/*
 * Counters of one live event; the save record keeps a list of these, and `Identifier` tells the
 * entries apart.
 */
#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// Analytics counters of one live event.
struct LiveEventAnalyticsData {
  std::string Identifier;
  std::int32_t GamesPlayed = 0;
  std::int32_t EggsLaid = 0;
  std::int32_t PerfectLandings = 0;
  // A signed 32-bit sum, so it has to stay within 2,147,483,647.
  std::int32_t CumulativeScore = 0;
};

template <class V>
void Fields(V& v, LiveEventAnalyticsData& r) {
  v("Identifier", r.Identifier);
  v("GamesPlayed", r.GamesPlayed);
  v("EggsLaid", r.EggsLaid);
  v("PerfectLandings", r.PerfectLandings);
  v("CumulativeScore", r.CumulativeScore);
}

}  // namespace yolkrise
