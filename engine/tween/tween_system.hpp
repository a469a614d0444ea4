#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/loop/system.hpp"
#include "engine/math/seeded_random.hpp"
#include "engine/object/object.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class Time;
class World;
class Sequence;

/// Owns and advances every tween of a world, after `Update` each frame (scaled time, or
/// unscaled for tweens that ignore the time scale). A tween advances from the first tween
/// step after its creation, so one made during `Update` moves already in that frame; one
/// made by a tween callback waits for the next step. A finished tween is killed and freed.
///
/// Tweens are freed only between operations, never while one of their callbacks runs, so
/// callbacks may kill, complete and create tweens freely.
class TweenSystem final : public System {
 public:
  explicit TweenSystem(const Time& time) : m_time(time) {}
  ~TweenSystem() override;

  /// The world's tween system, added when it has none.
  static TweenSystem& Install(World& world);
  /// The current world's tween system, or null.
  static TweenSystem* Current();

  /// Takes a new tween and returns its id.
  TweenId Add(std::unique_ptr<Tween> tween);
  /// A tween that is not killed, or null.
  Tween* Find(TweenId id) const;
  /// Runs `fn` on a live tween; false when there is none. A top-level tween that `fn`
  /// completes is killed, as if it had finished by itself.
  template <class Fn>
  bool With(TweenId id, Fn&& fn) {
    Busy busy(*this);
    Tween* tween = Find(id);
    if (!tween) return false;
    fn(*tween);
    if (tween->IsComplete() && tween->Parent() == 0) tween->Kill();
    return true;
  }
  /// Moves a top-level tween that has not begun yet into a sequence; false otherwise.
  bool Nest(TweenId child, TweenId sequence, double at);
  /// Kills a tween, completing it first when asked (a nested one is only killed).
  void Kill(TweenId id, bool complete);
  /// Kills the top-level tweens whose target is `target`, completing them first when asked.
  /// Returns how many.
  int KillTarget(InstanceId target, bool complete);
  int KillAll(bool complete);
  /// Live top-level tweens with this target.
  int CountTarget(InstanceId target) const;
  /// Live top-level tweens.
  std::size_t Count() const;

  /// The generator shakes draw from; reseed it for a repeatable run.
  SeededRandom& Random() { return m_random; }

  void OnPostUpdate() override;

 private:
  struct Busy {
    explicit Busy(TweenSystem& s) : system(s) { ++system.m_busy; }
    ~Busy() {
      if (--system.m_busy == 0) system.Purge();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    TweenSystem& system;
  };
  void Purge();
  void Forget(Tween& tween);
  std::vector<TweenId> TopLevelOf(InstanceId target) const;

  const Time& m_time;
  std::unordered_map<TweenId, std::unique_ptr<Tween>> m_tweens;
  std::vector<TweenId> m_order;  // top-level tweens in creation order
  TweenId m_nextId = 1;
  int m_busy = 0;
  SeededRandom m_random;
};

}  // namespace engine
