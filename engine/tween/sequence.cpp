/*
 * Drives tweens and callbacks from one play head. Inserting records a start time and stretches the
 * duration to cover the item. ApplyLocal turns local time into a head position, and Visit then
 * fires crossed callbacks or moves a child with Goto. Children are held by plain pointer and not
 * freed here, so they must stay alive while the sequence uses them.
 */
#include "engine/tween/sequence.hpp"

#include <algorithm>

namespace engine {

Sequence::Sequence() : Tween(0.0f, Ease::Linear) {}

void Sequence::Insert(double at, Tween& child) {
  at = std::max(at, 0.0);
  if (child.m_loops < 0) child.m_loops = 1;  // an endless tween inside a line plays once
  child.m_parent = Id();
  m_items.push_back(Item{at, &child, {}});
  m_lastStart = at;
  // A child at 2 s with a span of 3 s stretches a 4 s line to 5 s.
  SetDuration(std::max(Duration(), at + child.Span()));
}

void Sequence::InsertCallback(double at, Callback fn) {
  at = std::max(at, 0.0);
  // m_lastStart is left alone, so a tween joined next lines up with the last tween, not with this
  // callback.
  m_items.push_back(Item{at, nullptr, std::move(fn)});
  SetDuration(std::max(Duration(), at));
}

void Sequence::AppendInterval(double seconds) { SetDuration(Duration() + std::max(seconds, 0.0)); }

void Sequence::PrependInterval(double seconds) {
  seconds = std::max(seconds, 0.0);
  for (Item& item : m_items) item.at += seconds;
  m_lastStart += seconds;
  SetDuration(Duration() + seconds);
}

std::vector<Tween*> Sequence::Children() const {
  std::vector<Tween*> out;
  for (const Item& item : m_items)
    if (item.tween) out.push_back(item.tween);
  return out;
}

void Sequence::ApplyLocal(double local, double previous, bool callbacks) {
  // The play head in double precision; only a real ease goes through the float curve.
  const double length = Duration();
  auto head = [&](double at) {
    if (length <= 0.0) return 0.0;
    return GetEase() == Ease::Linear ? std::clamp(at, 0.0, length) : length * Progress(at);
  };
  const double position = head(local);
  // -1 lies before every item, so a callback at 0 passes the strict previous < item.at test on the
  // first step.
  const double before = previous < 0.0 ? -1.0 : head(previous);
  const bool forward = position >= before;
  if (forward) {
    // A callback may kill the sequence, so this is checked again before each item.
    for (std::size_t i = 0; i < m_items.size() && !IsKilled(); ++i) Visit(m_items[i], position, before, true, callbacks);
  } else {
    for (std::size_t i = m_items.size(); i-- > 0 && !IsKilled();) Visit(m_items[i], position, before, false, callbacks);
  }
}

void Sequence::Visit(Item& item, double position, double previous, bool forward, bool callbacks) {
  if (!item.tween) {
    // The position reached counts and the one left doesn't: a callback at 2 fires on the step from
    // 1 to 2, not again from 2 to 3.
    const bool crossed = forward ? (previous < item.at && item.at <= position) : (position <= item.at && item.at < previous);
    if (callbacks && crossed) Fire(item.callback);
    return;
  }
  Tween& child = *item.tween;
  if (child.IsKilled()) return;
  if (!child.IsStarted() && position < item.at) return;  // not reached yet: leave its values alone
  // Clamping lets a long step still finish a child: placed at 1 with a span of 2, it goes to 2
  // when the head is at 5.
  child.Goto(std::clamp(position - item.at, 0.0, child.Span()), callbacks);
}

void Sequence::OnKilled() {
  for (Item& item : m_items)
    if (item.tween) item.tween->m_killed = true;  // silently: they die as part of the sequence
}

}  // namespace engine
