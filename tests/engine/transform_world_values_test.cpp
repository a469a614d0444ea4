// The world position, rotation and scale a transform keeps must follow every change above it.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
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
  // A world version that stands says the values stand: what was read from them (the physics'
  // sync) is not read again. It must move with any change that moves the values.
  const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
  int standing = 0;
  for (const auto& [name, change] : changes) {
    std::vector<std::uint64_t> versions;
    std::vector<TransformWorldValuesExpected> values;
    for (const Transform* t : all) {
      versions.push_back(t->WorldVersion());
      values.push_back(TransformWorldValuesWalk(*t));
    }
    change();
    TransformWorldValuesCheck(all, name);
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i]->WorldVersion() != versions[i]) continue;
      ++standing;
      const TransformWorldValuesExpected now = TransformWorldValuesWalk(*all[i]);
      const std::string where = name + ", version of " + all[i]->GetGameObject().Name() + " stood";
      EXPECT_EQ(bits(now.position.x), bits(values[i].position.x)) << where;
      EXPECT_EQ(bits(now.position.y), bits(values[i].position.y)) << where;
      EXPECT_EQ(bits(now.position.z), bits(values[i].position.z)) << where;
      EXPECT_EQ(bits(now.rotation), bits(values[i].rotation)) << where;
      EXPECT_EQ(bits(now.scale.x), bits(values[i].scale.x)) << where;
      EXPECT_EQ(bits(now.scale.y), bits(values[i].scale.y)) << where;
      EXPECT_EQ(bits(now.scale.z), bits(values[i].scale.z)) << where;
    }
  }
  // Transforms away from a change keep their version: a moved root leaves the other tree's.
  EXPECT_GT(standing, 0);
}

TEST(TransformWorldValues, TheWorldVersionMovesForTheChangedTransformAndAllBelowOnly) {
  engine::World world;
  Transform& root = world.CreateGameObject("root").GetTransform();
  Transform& mid = world.CreateGameObject("mid", &root).GetTransform();
  Transform& leaf = world.CreateGameObject("leaf", &mid).GetTransform();
  Transform& beside = world.CreateGameObject("beside", &root).GetTransform();
  const std::vector<Transform*> all{&root, &mid, &leaf, &beside};
  // Which of root, mid, leaf, beside each change must give a new version.
  const std::vector<std::tuple<std::string, std::function<void()>, std::vector<bool>>> cases{
      {"mid moved", [&] { mid.SetLocalPosition({1.0f, 0.0f, 0.0f}); }, {false, true, true, false}},
      {"mid turned", [&] { mid.SetLocalRotation(10.0f); }, {false, true, true, false}},
      {"mid scaled", [&] { mid.SetLocalScale({2.0f, 2.0f, 1.0f}); }, {false, true, true, false}},
      {"mid put at a world position", [&] { mid.SetPosition({3.0f, 3.0f, 0.0f}); }, {false, true, true, false}},
      {"mid moved to the same place", [&] { mid.SetLocalPosition(mid.LocalPosition()); }, {false, true, true, false}},
      {"root moved", [&] { root.SetLocalPosition({0.0f, 1.0f, 0.0f}); }, {true, true, true, true}},
      {"leaf under beside", [&] { leaf.SetParent(&beside, false); }, {false, false, true, false}},
      {"beside moved with leaf below", [&] { beside.SetLocalRotation(3.0f); }, {false, false, true, true}},
      {"leaf without a parent", [&] { leaf.SetParent(nullptr); }, {false, false, true, false}},
      {"beside moved without leaf", [&] { beside.SetLocalRotation(4.0f); }, {false, false, false, true}},
  };
  for (const auto& [name, change, moves] : cases) {
    std::vector<std::uint64_t> versions;
    for (const Transform* t : all) versions.push_back(t->WorldVersion());
    change();
    for (std::size_t i = 0; i < all.size(); ++i)
      EXPECT_EQ(all[i]->WorldVersion() != versions[i], moves[i]) << name << ", " << all[i]->GetGameObject().Name();
  }
}

// A world position given under parents is turned into the local one as the full arithmetic
// would (subtract, turn back, divide, level by level), bit for bit, whether the parents are
// holders at the origin or not: -0 given and parents at -0 are where a shortcut would differ.
TEST(TransformWorldValues, AWorldPositionGivenUnderParentsGivesTheLocalOneOfTheFullArithmetic) {
  struct Level {
    Vec3 position;
    float rotation;
    Vec3 scale;
  };
  const Level holder{{0.0f, 0.0f, 0.0f}, 0.0f, {1.0f, 1.0f, 1.0f}};
  const Level minusZero{{-0.0f, 0.0f, -0.0f}, -0.0f, {1.0f, 1.0f, 1.0f}};
  const Level moved{{0.1f, -3.7f, 0.0f}, 0.0f, {1.0f, 1.0f, 1.0f}};
  const Level turned{{0.0f, 0.0f, 0.0f}, 21.0f, {1.0f, 1.0f, 1.0f}};
  const Level scaled{{0.0f, 0.0f, 0.0f}, 0.0f, {3.0f, -0.5f, 1.0f}};
  const Level flat{{0.0f, 0.0f, 0.0f}, 0.0f, {0.0f, 1.0f, 1.0f}};
  const std::vector<std::pair<std::string, std::vector<Level>>> cases{
      {"two holders", {holder, holder}},
      {"a holder at -0", {minusZero, holder}},
      {"a holder under a moved parent", {moved, holder}},
      {"a turned parent under a holder", {holder, turned}},
      {"a scaled parent between holders", {holder, scaled, holder}},
      {"a parent flattened to nothing", {flat, holder}},
  };
  const std::vector<Vec3> given{{-0.0f, -0.0f, -0.0f}, {0.0f, 0.0f, 0.0f}, {12.345f, -6.5f, 0.25f}, {-1e-30f, 3e30f, -0.0f}};
  const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
  for (const auto& [name, levels] : cases) {
    engine::World world;
    std::vector<Transform*> chain;
    for (const Level& level : levels) {
      Transform& t = world.CreateGameObject("level", chain.empty() ? nullptr : chain.back()).GetTransform();
      t.SetLocalPosition(level.position);
      t.SetLocalRotation(level.rotation);
      t.SetLocalScale(level.scale);
      chain.push_back(&t);
    }
    Transform& body = world.CreateGameObject("body", chain.back()).GetTransform();
    for (const Vec3& p : given) {
      body.SetPosition(p);
      // The full arithmetic, top level first.
      Vec3 e = p;
      for (const Level& level : levels) {
        e = e - level.position;
        if (level.rotation != 0.0f) {
          const float r = -level.rotation * engine::math::kDegToRad;
          e = {e.x * std::cos(r) - e.y * std::sin(r), e.x * std::sin(r) + e.y * std::cos(r), e.z};
        }
        const auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        e = {divide(e.x, level.scale.x), divide(e.y, level.scale.y), divide(e.z, level.scale.z)};
      }
      const Vec3 local = body.LocalPosition();
      EXPECT_EQ(bits(local.x), bits(e.x)) << name;
      EXPECT_EQ(bits(local.y), bits(e.y)) << name;
      EXPECT_EQ(bits(local.z), bits(e.z)) << name;
      // And back: the world position kept is the walk up through every parent, bit for bit.
      const Vec3 world = chain.back()->TransformPoint(local);
      EXPECT_EQ(bits(body.Position().x), bits(world.x)) << name;
      EXPECT_EQ(bits(body.Position().y), bits(world.y)) << name;
      EXPECT_EQ(bits(body.Position().z), bits(world.z)) << name;
    }
  }
}

// The local position the full arithmetic gives for a world one under `t`'s parents, top level
// first, read from the transforms as they are now.
Vec3 TransformWorldValuesLocalOf(const Transform& t, Vec3 world) {
  std::vector<const Transform*> above;
  for (const Transform* p = t.Parent(); p; p = p->Parent()) above.insert(above.begin(), p);
  Vec3 e = world;
  for (const Transform* level : above) {
    e = e - level->LocalPosition();
    if (level->LocalRotation() != 0.0f) {
      const float r = -level->LocalRotation() * engine::math::kDegToRad;
      e = {e.x * std::cos(r) - e.y * std::sin(r), e.x * std::sin(r) + e.y * std::cos(r), e.z};
    }
    const auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    const Vec3 s = level->LocalScale();
    e = {divide(e.x, s.x), divide(e.y, s.y), divide(e.z, s.z)};
  }
  return e;
}

// Bodies in pools sit below holders at the origin, and are put by their world position every
// step. Whatever happens to the holders (moved off the origin and back, to -0, turned, scaled,
// re-parented), the body's local and world positions stay those of the full arithmetic.
TEST(TransformWorldValues, BodiesUnderHoldersFollowEveryChangeOfTheHolders) {
  engine::World world;
  Transform& top = world.CreateGameObject("top").GetTransform();
  Transform& pools = world.CreateGameObject("pools", &top).GetTransform();
  Transform& pool = world.CreateGameObject("pool", &pools).GetTransform();
  Transform& body = world.CreateGameObject("body", &pool).GetTransform();
  Transform& shell = world.CreateGameObject("shell", &body).GetTransform();
  shell.SetLocalPosition({0.25f, -0.5f, 0.0f});
  shell.SetLocalRotation(15.0f);
  Transform& elsewhere = world.CreateGameObject("elsewhere").GetTransform();
  elsewhere.SetLocalPosition({4.0f, -1.5f, 0.0f});
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"all at the origin", [] {}},
      {"the pool moved", [&] { pool.SetLocalPosition({0.5f, 2.0f, 0.0f}); }},
      {"the pool back at the origin", [&] { pool.SetLocalPosition({}); }},
      {"the top at -0", [&] { top.SetLocalPosition({-0.0f, 0.0f, -0.0f}); }},
      {"the top back at +0", [&] { top.SetLocalPosition({0.0f, 0.0f, 0.0f}); }},
      {"the pools turned", [&] { pools.SetLocalRotation(90.0f); }},
      {"the pools turned back", [&] { pools.SetLocalRotation(0.0f); }},
      {"the top scaled", [&] { top.SetLocalScale({2.0f, 0.5f, 1.0f}); }},
      {"the top unscaled", [&] { top.SetLocalScale({1.0f, 1.0f, 1.0f}); }},
      {"the pools under a moved parent", [&] { pools.SetParent(&elsewhere, false); }},
      {"the pools back, world place kept", [&] { pools.SetParent(&top); }},
      {"the pools back at the origin", [&] { pools.SetLocalPosition({}); }},
      {"the pool put at a world position", [&] { pool.SetPosition({-3.0f, 7.25f, 0.0f}); }},
      {"the pool put at the origin", [&] { pool.SetPosition({}); }},
  };
  const std::vector<Vec3> given{{-0.0f, -0.0f, -0.0f}, {0.0f, 0.0f, 0.0f}, {-100.0f, -150.0f, 0.0f},
                                {17.39f, 0.46f, -2.0f}, {1e-40f, -3e30f, 0.0f}};
  const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
  for (const auto& [name, change] : changes) {
    change();
    for (const Vec3& p : given) {
      // Each placing after the world values above were asked for (and so kept), as in play.
      (void)pool.Position();
      body.SetPosition(p);
      const Vec3 local = TransformWorldValuesLocalOf(body, p);
      const Vec3 back = body.Parent()->TransformPoint(body.LocalPosition());
      const Vec3 placed = body.Position();
      // What lies below the body moves with it.
      const Vec3 shellWalk = body.TransformPoint(shell.LocalPosition());
      const Vec3 shellKept = shell.Position();
      for (int axis = 0; axis < 3; ++axis) {
        const float l[3] = {local.x, local.y, local.z};
        const float b[3] = {back.x, back.y, back.z};
        const float w[3] = {placed.x, placed.y, placed.z};
        const float k[3] = {body.LocalPosition().x, body.LocalPosition().y, body.LocalPosition().z};
        const float sw[3] = {shellWalk.x, shellWalk.y, shellWalk.z};
        const float sk[3] = {shellKept.x, shellKept.y, shellKept.z};
        EXPECT_EQ(bits(k[axis]), bits(l[axis])) << name << ", local, axis " << axis;
        EXPECT_EQ(bits(w[axis]), bits(b[axis])) << name << ", world, axis " << axis;
        EXPECT_EQ(bits(sk[axis]), bits(sw[axis])) << name << ", below, axis " << axis;
      }
      EXPECT_EQ(shell.Rotation(), body.Rotation() + 15.0f) << name;
    }
  }
}

}  // namespace
