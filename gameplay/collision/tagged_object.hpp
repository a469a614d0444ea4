#pragma once

#include "engine/object/component.hpp"
#include "gameplay/collision/object_tag.hpp"

namespace yolkrise {

class ITaggedObject {
 public:
  virtual ~ITaggedObject() = default;
  /// True when any of the given flags is carried; false for no flags.
  virtual bool HasTag(ObjectTag tags) const = 0;
};

/// The tag flags of a gameplay object, set in scene data.
class TaggedObject : public engine::Component, public ITaggedObject {
  ENGINE_COMPONENT("TaggedObject")

 public:
  ObjectTag Tag() const { return m_tag; }
  void SetTag(ObjectTag tag) { m_tag = tag; }
  bool HasTag(ObjectTag tags) const override { return (m_tag & tags) != ObjectTag::Unset; }

  template <class V>
  friend void Fields(V& v, TaggedObject& t) {
    v("Tag", t.m_tag);
  }

 private:
  ObjectTag m_tag = ObjectTag::Unset;
};

}  // namespace yolkrise
