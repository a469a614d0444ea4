/*
 * Builds an animation controller from parameters, states and transitions through chained calls,
 * and looks states and parameters up by name. Names are not checked while building, so duplicates
 * are stored and a lookup gives the first one added.
 */
#include "engine/render/animator_controller.hpp"

#include <algorithm>

namespace engine {

float AnimatorController::State::Length() const {
  // Without frames or a positive rate the stored length stands; otherwise 12 frames at 24 per
  // second last 0.5 seconds.
  if (frames.empty() || framesPerSecond <= 0.0f) return length;
  return static_cast<float>(frames.size()) / framesPerSecond;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
  m_parameters.push_back({std::move(name), ParameterKind::Bool, defaultValue});
  return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
  m_parameters.push_back({std::move(name), ParameterKind::Trigger, false});
  return *this;
}

AnimatorController& AnimatorController::AddState(State state) {
  // The first state added becomes the default unless one was already named. The name is copied
  // before the state is moved from.
  if (m_defaultState.empty()) m_defaultState = state.name;
  m_states.push_back(std::move(state));
  return *this;
}

AnimatorController& AnimatorController::AddTransition(Transition transition) {
  m_transitions.push_back(std::move(transition));
  return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string name) {
  m_defaultState = std::move(name);
  return *this;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
  auto it = std::find_if(m_states.begin(), m_states.end(), [&](const State& s) { return s.name == name; });
  return it == m_states.end() ? nullptr : &*it;
}

const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view name) const {
  auto it = std::find_if(m_parameters.begin(), m_parameters.end(), [&](const Parameter& p) { return p.name == name; });
  return it == m_parameters.end() ? nullptr : &*it;
}

}  // namespace engine
