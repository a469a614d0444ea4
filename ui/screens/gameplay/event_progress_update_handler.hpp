#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "ui/components/base_text_component.hpp"

namespace yolkrise {


/// Where the key counter reads its progress.
class IKeyProgressSource {
 public:
  virtual ~IKeyProgressSource() = default;
  virtual std::int32_t CurrentProgress() const = 0;
  virtual std::int32_t RequiredProgress() const = 0;
};

/// The progress of the live event's active mission.
class LiveEventKeyProgressSource : public IKeyProgressSource {
 public:
  std::int32_t CurrentProgress() const override;
  std::int32_t RequiredProgress() const override;
};

/// The keys collected toward the daily challenge's skin; the requirement is taken when the
/// source is made.
class DailyChallengeKeyProgressSource : public IKeyProgressSource {
 public:
  DailyChallengeKeyProgressSource();
  std::int32_t CurrentProgress() const override;
  std::int32_t RequiredProgress() const override { return m_required; }

 private:
  std::int32_t m_required;
};

/// The heads-up display's key counter: "{collected}/{required}" of the challenge being
/// played, frozen once the requirement is met.
class EventProgressUpdateHandler : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("EventProgressUpdateHandler")
 public:
  const IKeyProgressSource* Source() const { return m_source.get(); }
  bool IsDone() const { return m_done; }

  template <class V>
  friend void Fields(V& v, EventProgressUpdateHandler& c) {
    v("RescueKeysText", c.m_text);
  }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ApplyReviveAdjustment();

  engine::Ref<BaseTextComponent> m_text;
  std::unique_ptr<IKeyProgressSource> m_source;
  bool m_done = false;
  // The numbers on show, so that the text is written only when they change.
  std::optional<std::pair<std::int32_t, std::int32_t>> m_shown;
};

}  // namespace yolkrise
