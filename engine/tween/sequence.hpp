#pragma once

#include <vector>

#include "engine/tween/tween.hpp"

namespace engine {

/// A time line of other tweens and callbacks. Each nested tween plays over its own span
/// (delay plus passes; an endless one counts one pass) from its place on the line; the
/// sequence's pass lasts until the last of them ends. Playing forward visits the items in
/// the order they were added, backward (yoyo) in reverse, so that where two tweens set the
/// same value the later one wins going forward and the earlier one's start going back.
/// A callback fires whenever the play head crosses or reaches its time, in either direction.
class Sequence final : public Tween {
 public:
  Sequence();

  /// Places an adopted tween at `at` seconds; its span is taken now, so set it up first.
  void Insert(double at, Tween& child);
  void InsertCallback(double at, Callback fn);
  /// Where the last tween placed starts (a joined tween starts there too).
  double LastStart() const { return m_lastStart; }
  void AppendInterval(double seconds);
  /// Moves everything placed so far later by `seconds`.
  void PrependInterval(double seconds);

  /// The nested tweens, for their owner to free them with the sequence.
  std::vector<Tween*> Children() const;

 protected:
  void ApplyLocal(double local, double previous, bool callbacks) override;
  void OnKilled() override;

 private:
  struct Item {
    double at = 0.0;
    Tween* tween = nullptr;
    Callback callback;
  };
  void Visit(Item& item, double position, double previous, bool forward, bool callbacks);

  std::vector<Item> m_items;
  double m_lastStart = 0.0;
};

}  // namespace engine
