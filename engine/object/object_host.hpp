#pragma once

#include "engine/object/object.hpp"

namespace engine {

class Component;
class GameObject;
class RoutineScheduler;

/// What objects and components ask of the world that owns them: registering, switching
/// subtrees on and off, the scene roots, their routines, and finding an object by its id.
/// The world implements it, so the objects never need the world's own header.
class ObjectHost {
 public:
  /// The host of the running world, or null when none exists.
  static ObjectHost* TryCurrentHost();

  virtual Object* FindObject(InstanceId id) const = 0;
  virtual RoutineScheduler& Routines() = 0;

  virtual void RegisterComponent(Component& component) = 0;
  virtual void ActivateSubtree(GameObject& object) = 0;
  virtual void DeactivateSubtree(GameObject& object) = 0;
  virtual void ActivateComponent(Component& component) = 0;
  virtual void DeactivateComponent(Component& component) = 0;
  virtual void AddRoot(GameObject& object) = 0;
  virtual void RemoveRoot(GameObject& object) = 0;
  virtual int RootIndex(const GameObject& object) const = 0;
  virtual void SetSceneOfSubtree(GameObject& object, int scene) = 0;

 protected:
  ObjectHost() = default;
  ~ObjectHost() = default;
  ObjectHost(const ObjectHost&) = delete;
  ObjectHost& operator=(const ObjectHost&) = delete;

 private:
  // Only the world makes itself the current host, so the current host is always a world.
  friend class World;
  static void SetCurrentHost(ObjectHost* host);
};

}  // namespace engine
