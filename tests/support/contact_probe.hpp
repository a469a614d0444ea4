/*
 * Turns the collision and trigger callbacks of a component into entries of one list, in the order
 * they arrive. The list belongs to the caller, so it can still be read after the probed object is
 * gone, and several probes can share it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collision2d.hpp"

namespace yolkrise::testing {

/// Records every contact and trigger callback its object receives.
class ContactProbe : public engine::Component {
  ENGINE_COMPONENT("ContactProbe")

 public:
  struct Event {
    std::string kind;   // "CollisionEnter", "TriggerExit", ...
    std::string other;  // name of the other collider's object
    // `normals` and `points` hold this many entries, with the same index for the same contact;
    // trigger events have 0.
    int contactCount = 0;
    std::vector<engine::Vec2> normals;
    std::vector<engine::Vec2> points;
  };

  // `events` must not be null and must outlive the component, as each callback writes through it.
  explicit ContactProbe(std::vector<Event>* events) : m_events(events) {}

  /// The kinds recorded so far, in order.
  std::vector<std::string> Kinds() const;

 protected:
  void OnCollisionEnter2D(const engine::Collision2D& c) override { Record("CollisionEnter", c); }
  void OnCollisionStay2D(const engine::Collision2D& c) override { Record("CollisionStay", c); }
  void OnCollisionExit2D(const engine::Collision2D& c) override { Record("CollisionExit", c); }
  void OnTriggerEnter2D(engine::Collider2D& other) override { RecordTrigger("TriggerEnter", other); }
  void OnTriggerStay2D(engine::Collider2D& other) override { RecordTrigger("TriggerStay", other); }
  void OnTriggerExit2D(engine::Collider2D& other) override { RecordTrigger("TriggerExit", other); }

 private:
  void Record(const char* kind, const engine::Collision2D& c);
  void RecordTrigger(const char* kind, engine::Collider2D& other);
  std::vector<Event>* m_events;
};

}  // namespace yolkrise::testing
