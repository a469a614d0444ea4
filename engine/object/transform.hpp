#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/vec.hpp"

namespace engine {

class GameObject;

/// Position, rotation (degrees about z) and scale of a game object, relative to its parent.
/// The hierarchy order (parent, then children in sibling order) is the order in which
/// scenes are walked for lifecycle calls and component searches.
class Transform {
 public:
  explicit Transform(GameObject& owner) : m_owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return *m_owner; }

  Vec3 LocalPosition() const { return m_localPosition; }
  void SetLocalPosition(Vec3 p) {
    m_localPosition = p;
    Moved();
  }
  float LocalRotation() const { return m_localRotation; }
  void SetLocalRotation(float degrees) {
    m_localRotation = degrees;
    Moved();
  }
  Vec3 LocalScale() const { return m_localScale; }
  void SetLocalScale(Vec3 s) {
    m_localScale = s;
    Moved();
  }

  /// The world position, rotation and scale. Each is kept once worked out, until this
  /// transform or one above it changes: physics asks for them for every body every step.
  Vec3 Position() const {
    if (!m_worldKnown) WorkOutWorld();
    return m_worldPosition;
  }
  void SetPosition(Vec3 p);
  float Rotation() const {
    if (!m_worldKnown) WorkOutWorld();
    return m_worldRotation;
  }
  void SetRotation(float degrees);
  Vec3 LossyScale() const {
    if (!m_worldKnown) WorkOutWorld();
    return m_worldScale;
  }

  /// Names the world values as they are now: the same number later says that nothing here or
  /// above has moved, turned, scaled or changed parent since, so what was read from them then
  /// still holds.
  std::uint64_t WorldVersion() const {
    if (!m_worldKnown) WorkOutWorld();  // known, so that the next change forgets them
    return m_worldForgets;
  }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  void Translate(Vec3 delta) { SetPosition(Position() + delta); }

  Transform* Parent() const { return m_parent; }
  /// Re-parents; with `worldPositionStays` the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t ChildCount() const { return m_children.size(); }
  Transform* GetChild(std::size_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
  const std::vector<Transform*>& Children() const { return m_children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// A descendant by a "/"-separated path of names ("Body/Head"); null when missing.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  Transform& Root();

 private:
  friend class World;
  void DetachFromParent();
  // Forgets the kept world values here and below. A transform whose values are known has
  // its parent's known too, so the walk stops where they are already forgotten.
  void Moved() {
    if (m_worldKnown) ForgetWorld();
  }
  void ForgetWorld();
  void WorkOutWorld() const;

  GameObject* m_owner;
  Transform* m_parent = nullptr;
  std::vector<Transform*> m_children;
  Vec3 m_localPosition{};
  float m_localRotation = 0.0f;
  Vec3 m_localScale{1.0f, 1.0f, 1.0f};
  mutable bool m_worldKnown = false;
  // Kept with the world values: this level and every one above it sit at +0, unturned and
  // unscaled, so that a point passes through them all unchanged (holders and pools).
  mutable bool m_worldIdentity = false;
  mutable float m_worldRotation = 0.0f;
  mutable Vec3 m_worldPosition{};
  mutable Vec3 m_worldScale{1.0f, 1.0f, 1.0f};
  std::uint64_t m_worldForgets = 0;  // times the kept values were forgotten
};

}  // namespace engine
