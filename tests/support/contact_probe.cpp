/*
 * Copies what a physics callback reports into the probe's event list, so a test can read it after
 * the callback has returned.
 */
#include "tests/support/contact_probe.hpp"

#include "engine/object/game_object.hpp"

namespace yolkrise::testing {

std::vector<std::string> ContactProbe::Kinds() const {
  std::vector<std::string> kinds;
  for (const Event& e : *m_events) kinds.push_back(e.kind);
  return kinds;
}

void ContactProbe::Record(const char* kind, const engine::Collision2D& c) {
  Event e{kind, c.OtherGameObject().Name(), c.contactCount, {}, {}};
  // With a contactCount of 0 both lists stay empty.
  for (int i = 0; i < c.contactCount; ++i) {
    e.normals.push_back(c.contacts[i].normal);
    e.points.push_back(c.contacts[i].point);
  }
  m_events->push_back(std::move(e));
}

void ContactProbe::RecordTrigger(const char* kind, engine::Collider2D& other) {
  m_events->push_back({kind, other.GetGameObject().Name(), 0, {}, {}});
}

}  // namespace yolkrise::testing
