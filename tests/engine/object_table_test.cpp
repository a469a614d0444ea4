// The world's id table answers as a plain map of ids would, whatever the order of comings
// and goings, across its pages and for ids from before its first.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "engine/loop/object_table.hpp"
#include "engine/loop/world.hpp"

namespace {

using engine::InstanceId;
using engine::Object;
using engine::ObjectTable;

// Stand-in addresses: the table only keeps and hands back pointers.
Object* ObjectTableFake(std::uintptr_t n) { return reinterpret_cast<Object*>(n * 16); }

TEST(ObjectTable, AnswersAsAMapOfIdsThroughComingsAndGoings) {
  struct Case {
    const char* what;
    InstanceId first;  // the id the table takes first
    InstanceId span;   // ids then come from [first - span / 4, first + span)
    int steps;
  };
  const Case cases[] = {
      {"a few, on one page", 1000, 50, 400},
      {"many pages, some emptied and made again", 5000, 20000, 40000},
      {"ids from before the first", 100, 400, 4000},
  };
  for (const Case& c : cases) {
    ObjectTable table;
    std::unordered_map<InstanceId, Object*> reference;
    std::mt19937 random(c.first);
    table.Insert(c.first, ObjectTableFake(1));
    reference[c.first] = ObjectTableFake(1);
    const InstanceId low = c.first > c.span / 4 ? c.first - c.span / 4 : 1;
    std::uniform_int_distribution<InstanceId> ids(low, c.first + c.span - 1);
    for (int step = 0; step < c.steps; ++step) {
      const InstanceId id = ids(random);
      if (random() % 3 == 0) {
        table.Erase(id);
        reference.erase(id);
      } else {
        Object* object = ObjectTableFake(static_cast<std::uintptr_t>(step) + 2);
        table.Insert(id, object);
        reference[id] = object;
      }
      const InstanceId asked = ids(random);
      const auto it = reference.find(asked);
      ASSERT_EQ(table.Find(asked), it == reference.end() ? nullptr : it->second) << c.what << ", id " << asked;
    }
    for (InstanceId id = low; id < c.first + c.span; ++id) {
      const auto it = reference.find(id);
      ASSERT_EQ(table.Find(id), it == reference.end() ? nullptr : it->second) << c.what << ", id " << id;
    }
    // Everything gone: nothing answers, and the table takes objects again.
    for (const auto& [id, object] : reference) table.Erase(id);
    for (InstanceId id = low; id < c.first + c.span; ++id) ASSERT_EQ(table.Find(id), nullptr) << c.what;
    table.Insert(c.first + 7, ObjectTableFake(9));
    EXPECT_EQ(table.Find(c.first + 7), ObjectTableFake(9)) << c.what;
  }
}

TEST(ObjectTable, TheWorldFindsItsObjectsAndForgetsThoseDestroyed) {
  engine::World world;
  std::vector<engine::GameObject*> objects;
  std::vector<InstanceId> ids;
  for (int i = 0; i < 3000; ++i) {
    objects.push_back(&world.CreateGameObject("Object"));
    ids.push_back(objects.back()->GetInstanceId());
  }
  for (std::size_t i = 0; i < objects.size(); i += 2) world.Destroy(objects[i]);
  world.Step(0.02);
  for (std::size_t i = 0; i < objects.size(); ++i)
    EXPECT_EQ(world.FindObject(ids[i]), i % 2 == 0 ? nullptr : objects[i]) << i;
  EXPECT_EQ(world.FindObject(0), nullptr);
}

}  // namespace
