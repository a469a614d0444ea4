#include "engine/animation/animator.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/resources.hpp"
#include "engine/text/string_hash.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

// The stable hash: the same id for a name on every machine and in every run.
int Animator::StringToHash(std::string_view name) { return text::StableStringHash(name); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  m_controller = std::move(controller);
  m_reported.clear();
  KeepLookups();
  Rebind();
}

void Animator::KeepLookups() {
  m_targets.clear();
  m_conditionIds.clear();
  m_conditionStart.clear();
  if (!m_controller) return;
  for (const auto& t : m_controller->Transitions()) {
    m_targets.push_back(m_controller->FindState(t.to));
    m_conditionStart.push_back(m_conditionIds.size());
    for (const auto& c : t.conditions) m_conditionIds.push_back(StringToHash(c.parameter));
  }
  m_conditionStart.push_back(m_conditionIds.size());
}

void Animator::Awake() {
  if (m_controllerAsset.Empty()) return;
  std::shared_ptr<const AnimatorController> controller = m_controllerAsset.Load();
  if (!controller) return;  // unreadable: reported by the loader, the object keeps its own sprite
  for (const std::string& problem : controller->Problems())
    Resources::ReportProblem(m_controllerAsset.Path(), fmt::format("{} (animator of {})", problem, GetGameObject().Name()));
  SetController(std::move(controller));
}

// Switched on, the animator plays from its default state again, as a shown effect must; the
// parameters keep their values, so a state they call for follows on the next frame.
void Animator::OnEnable() {
  if (!m_controller) return;
  Enter(m_controller->DefaultState());
  ShowFrame();
}

void Animator::Rebind() {
  m_values.clear();
  m_state.clear();
  m_current = m_controller ? m_controller->FindState(m_state) : nullptr;
  m_stateTime = 0.0f;
  if (!m_controller) return;
  for (const auto& p : m_controller->Parameters()) m_values[StringToHash(p.name)] = Value{p.kind, p.defaultValue};
  Enter(m_controller->DefaultState());
}

void Animator::Set(int id, std::string_view name, Kind kind, bool value) {
  auto it = m_values.find(id);
  if (it != m_values.end() && it->second.kind == kind) {
    it->second.value = value;
    return;
  }
  // Skins differ in what they animate: a missing parameter is reported once, not every frame.
  if (m_reported.insert(id).second) {
    const std::string which = name.empty() ? fmt::format("with id {}", id) : fmt::format("\"{}\"", name);
    Log::Warning(fmt::format("Animator of {} has no {} parameter {}", GetGameObject().Name(),
                             kind == Kind::Bool ? "bool" : "trigger", which));
  }
}

bool Animator::GetBool(int id) const {
  auto it = m_values.find(id);
  return it != m_values.end() && it->second.value;
}

float Animator::NormalizedTime() const {
  const AnimatorController::State* state = m_current;
  const float length = state ? state->Length() : 0.0f;
  return length > 0.0f ? m_stateTime / length : 1.0f;
}

void Animator::Play(std::string_view state) {
  if (!m_controller || !m_controller->FindState(state)) {
    Log::Warning(fmt::format("Animator of {} has no state \"{}\"", GetGameObject().Name(), state));
    return;
  }
  Enter(std::string(state));
  ShowFrame();
}

void Animator::Enter(const std::string& state) {
  m_state = state;
  m_current = m_controller ? m_controller->FindState(m_state) : nullptr;
  m_stateTime = 0.0f;
}

bool Animator::Holds(std::size_t index) const {
  const AnimatorController::Transition& t = m_controller->Transitions()[index];
  if (t.exitTime && NormalizedTime() < *t.exitTime) return false;
  const std::size_t first = m_conditionStart[index];
  for (std::size_t k = 0; k < t.conditions.size(); ++k) {
    auto it = m_values.find(m_conditionIds[first + k]);
    if (it == m_values.end() || it->second.value != t.conditions[k].value) return false;
  }
  return true;
}

void Animator::Advance(float seconds) {
  if (!m_controller) return;
  // Held for the frame: an event handler may hand the animator another controller.
  const std::shared_ptr<const AnimatorController> controller = m_controller;
  const float from = m_stateTime;
  m_stateTime += std::max(seconds, 0.0f);
  // Transitions from any state win over those of the current state; the first that holds is taken.
  const auto& transitions = controller->Transitions();
  const AnimatorController::Transition* taken = nullptr;
  std::size_t takenIndex = 0;
  for (int pass = 0; pass < 2 && !taken; ++pass) {
    for (std::size_t i = 0; i < transitions.size(); ++i) {
      const auto& t = transitions[i];
      const bool fromAny = t.from.empty();
      if (pass == 0 ? !fromAny : t.from != m_state) continue;
      if (fromAny && t.to == m_state && !t.canTransitionToSelf) continue;
      if (t.unreadable || !m_targets[i]) continue;  // reported when the controller was loaded
      if (Holds(i)) {
        taken = &t;
        takenIndex = i;
        break;
      }
    }
  }
  if (taken) {
    // The state being left plays its clip up to now first: its end values and end events.
    if (const auto* leaving = m_current; leaving && leaving->clip) PlayClip(*leaving, from);
    const bool kept = m_controller == controller;  // else the ids kept are the new controller's
    const std::size_t first = kept ? m_conditionStart[takenIndex] : 0;
    for (std::size_t k = 0; k < taken->conditions.size(); ++k) {
      const int id = kept ? m_conditionIds[first + k] : StringToHash(taken->conditions[k].parameter);
      auto it = m_values.find(id);
      if (it != m_values.end() && it->second.kind == Kind::Trigger) it->second.value = false;
    }
    Enter(taken->to);
  }
  ShowFrame();
  if (const auto* state = m_current; state && state->clip) PlayClip(*state, taken ? -1.0f : from);
}

void Animator::PlayClip(const AnimatorController::State& state, float from) {
  const AnimationClip& clip = *state.clip;
  const float length = clip.length;
  const float now = m_stateTime;
  const float at = length <= 0.0f ? 0.0f : state.loop ? std::fmod(now, length) : std::min(now, length);
  GameObject& object = GetGameObject();
  for (const AnimationClip::Curve& curve : clip.curves) {
    // Every property has at most four components (a colour).
    std::array<float, 4> values{};
    const std::span<const float> v(values.data(), curve.SampleInto(at, values));
    if (curve.property == "scale" && v.size() >= 2) {
      const Vec3 s = object.GetTransform().LocalScale();
      object.GetTransform().SetLocalScale({v[0], v[1], s.z});
    } else if (curve.property == "anchoredPosition" && v.size() >= 2) {
      if (auto* rect = object.GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({v[0], v[1]});
    } else if (curve.property == "rotation" && !v.empty()) {
      object.GetTransform().SetLocalRotation(v[0]);
    } else if (curve.property == "alpha" && !v.empty()) {
      if (auto* group = object.GetComponent<ui::CanvasGroup>())
        group->SetAlpha(v[0]);
      else if (auto* graphic = object.GetComponent<ui::Graphic>())
        graphic->SetAlpha(v[0]);
    } else if (curve.property == "color" && v.size() >= 4) {
      if (auto* graphic = object.GetComponent<ui::Graphic>())
        graphic->SetColor({v[0], v[1], v[2], v[3]});
      else if (auto* sprite = object.GetComponent<SpriteRenderer>())
        sprite->SetColor({v[0], v[1], v[2], v[3]});
    }
  }
  // Every pass of the clip between the last frame and this one raises its events once.
  std::vector<std::string> passed;
  for (const AnimationClip::Event& event : clip.events) {
    const float t = event.time.value_or(length);
    if (!state.loop || length <= 0.0f) {
      if (t > from && t <= now) passed.push_back(event.name);
      continue;
    }
    for (float pass = std::floor(std::max(from, 0.0f) / length) * length; pass + t <= now; pass += length)
      if (pass + t > from) passed.push_back(event.name);
  }
  for (const std::string& name : passed) m_onEvent.Invoke(name);
}

void Animator::ShowFrame() {
  const AnimatorController::State* state = m_current;
  if (!state || state->frames.empty()) return;
  SpriteRenderer* target = m_target.Get();
  if (!target) target = GetComponent<SpriteRenderer>();
  if (!target) return;
  const auto count = static_cast<long>(state->frames.size());
  long frame = static_cast<long>(std::floor(m_stateTime * state->framesPerSecond));
  frame = state->loop ? frame % count : std::min(frame, count - 1);
  target->SetSprite(state->frames[static_cast<std::size_t>(std::max(frame, 0L))]);
}

void Animator::LateUpdate() { Advance(static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime())); }

}  // namespace engine
