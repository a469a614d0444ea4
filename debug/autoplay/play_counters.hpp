#pragma once

namespace yolkrise {

/// What happened in play since the last look, as the autoplay report counts it.
struct PlayCounts {
  int feverActivations = 0;
  int bulletsFired = 0;
  int enemiesKilled = 0;
  int terrainDestroyed = 0;
};

/// Counts what happens in play while it lives, from the game's own reports as things happen:
/// bullets leaving the pool, enemies killed (a rewarded enemy that only falls is no kill) and
/// blocks destroyed; fever mode is looked at once per frame. A block or an enemy that its
/// piece brings back counts again when it goes again. Nothing here walks the world's objects.
class PlayCounters {
 public:
  PlayCounters();
  ~PlayCounters();
  PlayCounters(const PlayCounters&) = delete;
  PlayCounters& operator=(const PlayCounters&) = delete;

  /// Once per frame: what began since the last call.
  PlayCounts Take();

 private:
  void CountBullet() { ++m_counts.bulletsFired; }
  void CountKill() { ++m_counts.enemiesKilled; }
  void CountDestroyedBlock() { ++m_counts.terrainDestroyed; }
  /// Calls `fn(report, handler)` for each report listened to, with the handler that counts it.
  template <class Fn>
  void ForEachSubscription(Fn fn);

  PlayCounts m_counts;
  bool m_wasInFever = false;
};

}  // namespace yolkrise
