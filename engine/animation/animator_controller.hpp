#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/serialization/json_fwd.hpp"

namespace engine {

/// The shared description of an animation state machine: parameters, named states (each
/// optionally a strip of sprite frames) and the transitions between them. Animators copy
/// nothing from it but the parameters' defaults, so one controller serves many objects.
class AnimatorController {
 public:
  enum class ParameterKind {
    Bool,     // a switch that stays as it was set
    Trigger,  // a one-shot: set until a transition uses it, or it is reset
  };
  struct Parameter {
    std::string name;
    ParameterKind kind = ParameterKind::Bool;
    bool defaultValue = false;
    template <class V>
    friend void Fields(V& v, Parameter& p) {
      v("Name", p.name);
      v("Kind", p.kind);
      v("Default", p.defaultValue);
    }
  };
  /// Holds when the parameter has `value`; a trigger condition holds while it is set.
  struct Condition {
    std::string parameter;
    bool value = true;
    template <class V>
    friend void Fields(V& v, Condition& c) {
      v("Parameter", c.parameter);
      v("Value", c.value);
    }
  };
  struct State {
    std::string name;
    std::vector<Sprite> frames;
    float framesPerSecond = 12.0f;
    bool loop = true;
    /// Length in seconds of a state without frames (for exit times).
    float length = 0.0f;
    /// Curves and events played over the state's time (a state without frames takes its length).
    std::optional<AnimationClip> clip;
    /// Seconds one pass of the state takes.
    float Length() const;
    template <class V>
    friend void Fields(V& v, State& s) {
      v("Name", s.name);
      v("Frames", s.frames);
      v("FramesPerSecond", s.framesPerSecond);
      v("Loop", s.loop);
      v("Length", s.length);
      v("Clip", s.clip);
    }
  };
  struct Transition {
    /// Empty: from any state.
    std::string from;
    std::string to;
    std::vector<Condition> conditions;
    /// When set, the transition waits until this much of the state (1 = one pass) has played.
    std::optional<float> exitTime;
    /// Whether a transition from any state may re-enter the state it is in.
    bool canTransitionToSelf = false;
    /// Set when its data had a value of the wrong type: a condition that could not be read
    /// must not leave the transition with fewer conditions, so such a transition is never taken.
    bool unreadable = false;
    template <class V>
    friend void Fields(V& v, Transition& t) {
      v("From", t.from);
      v("To", t.to);
      v("Conditions", t.conditions);
      v("ExitTime", t.exitTime);
      v("CanTransitionToSelf", t.canTransitionToSelf);
    }
  };

  AnimatorController& AddBool(std::string name, bool defaultValue = false);
  AnimatorController& AddTrigger(std::string name);
  /// The first state added is the default state.
  AnimatorController& AddState(State state);
  AnimatorController& AddTransition(Transition transition);
  AnimatorController& SetDefaultState(std::string name);

  const std::vector<Parameter>& Parameters() const { return m_parameters; }
  const std::vector<State>& States() const { return m_states; }
  const std::vector<Transition>& Transitions() const { return m_transitions; }
  /// The state an animator starts in: the named default state, else the first state.
  const std::string& DefaultState() const;
  const State* FindState(std::string_view name) const;
  const Parameter* FindParameter(std::string_view name) const;
  /// What in the controller names something it lacks, as "Field[i].Name: text" lines: an
  /// unknown default state, a transition from or to an unknown state, a condition on an
  /// unknown parameter. Animators never take such a transition.
  std::vector<std::string> Problems() const;

  template <class V>
  friend void Fields(V& v, AnimatorController& c) {
    v("Parameters", c.m_parameters);
    v("States", c.m_states);
    v("Transitions", c.m_transitions);
    v("DefaultState", c.m_defaultState);
  }

 private:
  std::vector<Parameter> m_parameters;
  std::vector<State> m_states;
  std::vector<Transition> m_transitions;
  std::string m_defaultState;
};

}  // namespace engine

namespace engine::serialization {

/// A transition reads like any record, and remembers whether any of its values was unreadable.
template <>
struct JsonValue<AnimatorController::Transition> {
  using Transition = AnimatorController::Transition;
  static bool Read(const Json& j, Transition& t, const std::string& path, std::vector<std::string>& errors);
  static Json Write(const Transition& t);
};

}  // namespace engine::serialization
