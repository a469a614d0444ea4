/*
 * Builds, queries and checks the description of an animation state machine, and reads its
 * transitions from JSON. The Add methods and SetDefaultState fill plain lists without checking
 * names, so parts may be added in any order; Problems then reports names that lead nowhere.
 * Lookups scan the lists from the front, so the first of two equal names wins.
 */
#include "engine/animation/animator_controller.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/serialization/json_fields.hpp"

namespace engine {

float AnimatorController::State::Length() const {
  // Without a usable frame strip, a positive length of the state itself goes before the clip's.
  // With one, 6 frames at 12 a second last 0.5 seconds, whatever the other lengths say.
  if (frames.empty() || framesPerSecond <= 0.0f) return clip && length <= 0.0f ? clip->length : length;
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

const std::string& AnimatorController::DefaultState() const {
  // The method returns a reference, so the answer for a controller without states needs a string
  // that outlives the call.
  static const std::string kNone;
  if (FindState(m_defaultState)) return m_defaultState;
  return m_states.empty() ? kNone : m_states.front().name;
}

std::vector<std::string> AnimatorController::Problems() const {
  std::vector<std::string> problems;
  if (!m_defaultState.empty() && !FindState(m_defaultState))
    problems.push_back(fmt::format("DefaultState: no state '{}'", m_defaultState));
  for (std::size_t i = 0; i < m_transitions.size(); ++i) {
    const Transition& t = m_transitions[i];
    // An empty From means any state and is no problem, while To has to name a state.
    if (!t.from.empty() && !FindState(t.from))
      problems.push_back(fmt::format("Transitions[{}].From: no state '{}'", i, t.from));
    if (!FindState(t.to)) problems.push_back(fmt::format("Transitions[{}].To: no state '{}'", i, t.to));
    for (std::size_t k = 0; k < t.conditions.size(); ++k)
      if (!FindParameter(t.conditions[k].parameter))
        problems.push_back(fmt::format("Transitions[{}].Conditions[{}].Parameter: no parameter '{}'", i, k,
                                       t.conditions[k].parameter));
  }
  return problems;
}

// The pointer leads into the list of states, so adding a state afterwards may leave it dangling.
const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
  auto it = std::find_if(m_states.begin(), m_states.end(), [&](const State& s) { return s.name == name; });
  return it == m_states.end() ? nullptr : &*it;
}

const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view name) const {
  auto it = std::find_if(m_parameters.begin(), m_parameters.end(), [&](const Parameter& p) { return p.name == name; });
  return it == m_parameters.end() ? nullptr : &*it;
}

}  // namespace engine

namespace engine::serialization {

bool JsonValue<AnimatorController::Transition>::Read(const Json& j, Transition& t, const std::string& path,
                                                     std::vector<std::string>& errors) {
  // The error list is shared with the rest of the document, so only growth during this record
  // marks the transition. With 2 errors before and 3 after, it is kept but flagged unreadable.
  const std::size_t before = errors.size();
  if (!ReadRecord(j, t, path, errors)) return false;
  t.unreadable = errors.size() > before;
  return true;
}

// The unreadable flag is not among the transition's fields, so it is not written out.
Json JsonValue<AnimatorController::Transition>::Write(const Transition& t) { return WriteRecord(t); }

}  // namespace engine::serialization
