#include "engine/object/transform.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/object/game_object.hpp"

namespace engine {

namespace {
Vec3 Rotate(Vec3 v, float degrees) {
  if (degrees == 0.0f) return v;
  const float r = degrees * math::kDegToRad;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

bool IsIdentityLevel(Vec3 position, float rotation, Vec3 scale) {
  // Bit patterns, not values, for the position: one of -0 would turn a -0 given into +0.
  return std::bit_cast<std::uint32_t>(position.x) == 0 && std::bit_cast<std::uint32_t>(position.y) == 0 &&
         std::bit_cast<std::uint32_t>(position.z) == 0 && rotation == 0.0f && scale.x == 1.0f && scale.y == 1.0f &&
         scale.z == 1.0f;
}

// What `TransformPoint` makes of a point through one or more levels that neither move, turn
// nor scale: each level is p * 1 + (+0). The first level turns a -0 into +0; what it gives
// back, the levels above it give back unchanged.
Vec3 ThroughIdentityLevels(Vec3 local) { return Vec3::Scale(local, Vec3{1.0f, 1.0f, 1.0f}) + Vec3{}; }
}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = Vec3::Scale(local, m_localScale);
  p = Rotate(p, m_localRotation) + m_localPosition;
  return m_parent ? m_parent->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 p = m_parent ? m_parent->InverseTransformPoint(world) : world;
  // A level that neither moves, turns nor scales gives back the very floats it was given
  // (x - +0 and x / 1 are x, the turn is skipped at 0): holders and pools sit at the origin,
  // and bodies below them are placed by their world position every step.
  if (IsIdentityLevel(m_localPosition, m_localRotation, m_localScale)) return p;
  p = Rotate(p - m_localPosition, -m_localRotation);
  auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {safeDiv(p.x, m_localScale.x), safeDiv(p.y, m_localScale.y), safeDiv(p.z, m_localScale.z)};
}

void Transform::WorkOutWorld() const {
  // The same operations in the same order as walking up the parents each time, so the kept
  // values are the very floats that walk would give.
  const bool identityLevel = IsIdentityLevel(m_localPosition, m_localRotation, m_localScale);
  if (m_parent) {
    if (!m_parent->m_worldKnown) m_parent->WorkOutWorld();
    m_worldPosition = m_parent->m_worldIdentity ? ThroughIdentityLevels(m_localPosition)
                                                : m_parent->TransformPoint(m_localPosition);
    m_worldRotation = m_parent->m_worldRotation + m_localRotation;
    m_worldScale = Vec3::Scale(m_parent->m_worldScale, m_localScale);
    m_worldIdentity = m_parent->m_worldIdentity && identityLevel;
  } else {
    m_worldPosition = m_localPosition;
    m_worldRotation = m_localRotation;
    m_worldScale = m_localScale;
    m_worldIdentity = identityLevel;
  }
  m_worldKnown = true;
}

void Transform::ForgetWorld() {
  m_worldKnown = false;
  ++m_worldForgets;
  for (Transform* child : m_children)
    if (child->m_worldKnown) child->ForgetWorld();
}

void Transform::SetPosition(Vec3 p) {
  if (!m_parent) {
    m_localPosition = p;
    Moved();
    return;
  }
  if (!m_parent->m_worldKnown) m_parent->WorkOutWorld();
  if (!m_parent->m_worldIdentity) {
    m_localPosition = m_parent->InverseTransformPoint(p);
    Moved();
    return;
  }
  // Each level of the walk back would give the point back unchanged: bodies in pools and
  // holders are put this way every step, and read where they are at once. The world values
  // kept stay known, as `WorkOutWorld` would give them: the rotation and scale have not
  // changed, and neither has anything above. The position has, so its world version moves on
  // (what was read from the old one no longer holds), as forgetting would move it.
  m_localPosition = p;
  if (!m_worldKnown) return;
  ++m_worldForgets;
  for (Transform* child : m_children)
    if (child->m_worldKnown) child->ForgetWorld();
  m_worldPosition = ThroughIdentityLevels(p);
  m_worldIdentity = IsIdentityLevel(m_localPosition, m_localRotation, m_localScale);
}

void Transform::SetRotation(float degrees) {
  m_localRotation = m_parent ? degrees - m_parent->Rotation() : degrees;
  Moved();
}

void Transform::DetachFromParent() {
  if (!m_parent) return;
  auto& siblings = m_parent->m_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  m_parent = nullptr;
  Moved();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == m_parent || parent == this) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  const Vec3 worldPos = Position();
  const float worldRot = Rotation();
  const Vec3 worldScale = LossyScale();
  GameObject& owner = *m_owner;
  const bool wasActive = owner.ActiveInHierarchy();
  owner.BeforeReparent();
  DetachFromParent();
  m_parent = parent;
  if (parent) parent->m_children.push_back(this);
  Moved();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 parentScale = parent ? parent->LossyScale() : Vec3{1, 1, 1};
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
    m_localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                    safeDiv(worldScale.z, parentScale.z)};
    Moved();
  }
  owner.AfterReparent(wasActive);
}

int Transform::GetSiblingIndex() const {
  if (!m_parent) return m_owner->RootSiblingIndex();
  const auto& s = m_parent->m_children;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!m_parent) return;
  auto& s = m_parent->m_children;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (m_parent) SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty()) continue;
    const Transform* next = nullptr;
    for (const Transform* child : current->m_children) {
      if (child->m_owner->Name() == name) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->m_parent)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->m_parent) t = t->m_parent;
  return *t;
}

}  // namespace engine
