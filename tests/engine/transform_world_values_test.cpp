// The world position, rotation and scale a transform keeps must follow every change above it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/world.hpp"

namespace {

using engine::Transform;
using engine::Vec3;

// The world values worked out afresh by walking the parents, as the kept ones must be, bit
// for bit.
struct TransformWorldValuesExpected {
  Vec3 position;
  float rotation;
  Vec3 scale;
};

TransformWorldValuesExpected TransformWorldValuesWalk(const Transform& t) {
  TransformWorldValuesExpected e{t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
  if (const Transform* parent = t.Parent()) {
    const TransformWorldValuesExpected above = TransformWorldValuesWalk(*parent);
    e.position = parent->TransformPoint(t.LocalPosition());
    e.rotation = above.rotation + t.LocalRotation();
    e.scale = Vec3::Scale(above.scale, t.LocalScale());
  }
  return e;
}

void TransformWorldValuesCheck(const std::vector<Transform*>& all, const std::string& step) {
  for (const Transform* t : all) {
    const TransformWorldValuesExpected e = TransformWorldValuesWalk(*t);
    const std::string where = step + ", " + t->GetGameObject().Name();
    EXPECT_EQ(t->Position().x, e.position.x) << where;
    EXPECT_EQ(t->Position().y, e.position.y) << where;
    EXPECT_EQ(t->Position().z, e.position.z) << where;
    EXPECT_EQ(t->Rotation(), e.rotation) << where;
    EXPECT_EQ(t->LossyScale().x, e.scale.x) << where;
    EXPECT_EQ(t->LossyScale().y, e.scale.y) << where;
  }
}

TEST(TransformWorldValues, FollowEveryChangeOfTheTransformOrAnyAboveIt) {
  engine::World world;
  Transform& root = world.CreateGameObject("root").GetTransform();
  Transform& mid = world.CreateGameObject("mid", &root).GetTransform();
  Transform& leaf = world.CreateGameObject("leaf", &mid).GetTransform();
  Transform& other = world.CreateGameObject("other").GetTransform();
  Transform& lone = world.CreateGameObject("lone", &other).GetTransform();
  root.SetLocalPosition({1.5f, -2.25f, 0.5f});
  root.SetLocalRotation(30.0f);
  mid.SetLocalPosition({0.3f, 0.7f, 0.0f});
  mid.SetLocalScale({2.0f, 0.5f, 1.0f});
  leaf.SetLocalPosition({-1.1f, 0.9f, 0.0f});
  leaf.SetLocalRotation(-12.5f);
  other.SetLocalPosition({7.0f, 3.0f, 0.0f});
  other.SetLocalScale({0.25f, 3.0f, 1.0f});
  const std::vector<Transform*> all{&root, &mid, &leaf, &other, &lone};

  // Each change is made after every value has been asked for (and so kept).
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"root moved", [&] { root.SetLocalPosition({-4.0f, 0.125f, 0.0f}); }},
      {"root turned", [&] { root.SetLocalRotation(77.0f); }},
      {"root scaled", [&] { root.SetLocalScale({1.5f, 1.5f, 1.0f}); }},
      {"mid put at a world position", [&] { mid.SetPosition({2.0f, 2.0f, 0.0f}); }},
      {"mid turned in the world", [&] { mid.SetRotation(-45.0f); }},
      {"mid moved by a delta", [&] { mid.Translate({0.5f, -0.25f, 0.0f}); }},
      {"leaf moved itself", [&] { leaf.SetLocalPosition({3.0f, 1.0f, 0.0f}); }},
      {"mid moved under another parent, keeping its place", [&] { mid.SetParent(&other); }},
      {"the new parent moved", [&] { other.SetLocalPosition({-2.0f, 5.0f, 0.0f}); }},
      {"the old parent moved", [&] { root.SetLocalPosition({9.0f, 9.0f, 0.0f}); }},
      {"mid moved back, not keeping its place", [&] { mid.SetParent(&root, false); }},
      {"mid left without a parent", [&] { mid.SetParent(nullptr); }},
      {"root turned while mid is elsewhere", [&] { root.SetLocalRotation(5.0f); }},
      {"lone taken under leaf", [&] { lone.SetParent(&leaf); }},
      {"mid turned with two below it", [&] { mid.SetLocalRotation(133.0f); }},
  };
  TransformWorldValuesCheck(all, "at the start");
  for (const auto& [name, change] : changes) {
    change();
    TransformWorldValuesCheck(all, name);
  }
}

}  // namespace
