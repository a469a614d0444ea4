#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/object/component.hpp"
#include "engine/object/signal.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/asset_ref.hpp"

namespace engine {

/// Runs an `AnimatorController` for one object: holds its parameter values and current
/// state, takes at most one transition a frame (after `Update` and the routines, in
/// `LateUpdate`) and shows the current state's frame on the sprite renderer of its object.
/// Parameters are named by text or by `StringToHash` of the name. In scene data "Controller"
/// names a controller resource, loaded when the object wakes; its problems are logged with
/// the file, and the broken parts are never taken. Switched on, it starts over from the
/// default state. A state's clip scales and turns the object, moves its rect transform, fades its
/// canvas group (or its graphic) and tints its graphic, and raises the clip's events.
class Animator final : public Component {
  ENGINE_COMPONENT("Animator")
 public:
  using Kind = AnimatorController::ParameterKind;
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

  /// The id of a parameter name; the same text always gives the same id.
  static int StringToHash(std::string_view name);

  /// Takes the controller's parameter defaults and enters its default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return m_controller; }
  /// The renderer that shows the frames; by default the sprite renderer of this object.
  void SetTargetRenderer(SpriteRenderer* renderer) { m_target = renderer; }

  /// Setting a parameter the controller lacks, or one of the other kind, is logged once
  /// and ignored; reading one answers false.
  void SetBool(std::string_view name, bool value) { Set(StringToHash(name), name, Kind::Bool, value); }
  void SetBool(int id, bool value) { Set(id, {}, Kind::Bool, value); }
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  void SetTrigger(std::string_view name) { Set(StringToHash(name), name, Kind::Trigger, true); }
  void SetTrigger(int id) { Set(id, {}, Kind::Trigger, true); }
  void ResetTrigger(std::string_view name) { Set(StringToHash(name), name, Kind::Trigger, false); }
  void ResetTrigger(int id) { Set(id, {}, Kind::Trigger, false); }
  bool HasParameter(int id) const { return m_values.count(id) != 0; }

  /// Empty while there is no controller.
  const std::string& CurrentStateName() const { return m_state; }
  bool IsInState(std::string_view name) const { return m_state == name; }
  /// Seconds since the current state was entered.
  float CurrentStateTime() const { return m_stateTime; }
  /// Passes of the current state played (0.5 = half of one pass); 1 for a state of no length.
  float NormalizedTime() const;
  /// Jumps to a state at once (logged and ignored for an unknown name).
  void Play(std::string_view state);
  /// Back to the parameters' defaults and the default state.
  void Rebind();

  /// Advances the state machine by `seconds`: one transition at most, then the frame and
  /// the state's clip.
  void Advance(float seconds);
  /// Raised with an event's name when the current state's clip passes it.
  Signal<const std::string&>& OnAnimationEvent() { return m_onEvent; }

  template <class V>
  friend void Fields(V& v, Animator& a) {
    v("Controller", a.m_controllerAsset);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Value {
    Kind kind;
    bool value;
  };
  void Set(int id, std::string_view name, Kind kind, bool value);
  // Whether transition `index` of the controller may be taken now.
  bool Holds(std::size_t index) const;
  void Enter(const std::string& state);
  // What the state machine asks every frame, worked out once per controller (it never
  // changes): each transition's target state and its conditions' parameter ids.
  void KeepLookups();
  void ShowFrame();
  // Applies the clip's curves at the state's time and raises the events passed since `from`.
  void PlayClip(const AnimatorController::State& state, float from);

  AssetRef<AnimatorController> m_controllerAsset;
  std::shared_ptr<const AnimatorController> m_controller;
  std::unordered_map<int, Value> m_values;
  std::string m_state;
  const AnimatorController::State* m_current = nullptr;  // the controller's state named m_state
  std::vector<const AnimatorController::State*> m_targets;  // per transition, its "to" state
  std::vector<int> m_conditionIds;  // the conditions' parameter ids, transition after transition
  std::vector<std::size_t> m_conditionStart;  // per transition, where its ids begin (one past the last at the end)
  float m_stateTime = 0.0f;
  Ref<SpriteRenderer> m_target;
  std::unordered_set<int> m_reported;
  Signal<const std::string&> m_onEvent;
};

}  // namespace engine
