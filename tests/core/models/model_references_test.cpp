/*
 * Checks the counting done by ModelRef and ModelRefs: taking a model raises its count, releasing
 * it lowers the count, and reaching zero deletes the model. Deletion shows as IsRegistered turning
 * false. The tests hold shared pointers of their own, so a deleted model can still be read.
 * Deleting a model directly works from the other side: its holders drop it and whatever it held is
 * released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/log/log.hpp"
#include "tests/core/models/test_models.hpp"

namespace yolkrise::testing {
namespace {

using vantrel::models::Model;
using vantrel::models::ModelRef;
using vantrel::models::ModelRefs;

using ModelReferences = ModelStoreTest;

TEST_F(ModelReferences, AModelRefKeepsTheCountAndDeletesOnLastRelease) {
  auto held = Model::Create<Node>();
  auto other = Model::Create<Node>();
  ModelRef<Node> ref(held);
  EXPECT_EQ(held->RefCount(), 1);
  // The old model goes from 1 to 0 and is deleted, while the new one goes from 0 to 1.
  ref.SetModel(other);
  EXPECT_FALSE(held->IsRegistered());
  EXPECT_EQ(other->RefCount(), 1);
  ref.SetModel(nullptr);
  EXPECT_FALSE(other->IsRegistered());
  EXPECT_EQ(ref.GetModel(), nullptr);
}

TEST_F(ModelReferences, AModelDeletedElsewhereIsForgottenWithoutASecondCountChange) {
  auto model = Model::Create<Node>();
  ModelRef<Node> single(model);
  ModelRefs<Node> list;
  list.Add(model);
  EXPECT_EQ(model->RefCount(), 2);
  model->Delete();
  EXPECT_EQ(single.GetModel(), nullptr);
  EXPECT_EQ(list.Count(), 0u);
  // The count stays at 2 because holders that forget a deleted model do not release it; a release
  // down to zero would delete it again.
  EXPECT_EQ(model->RefCount(), 2);
}

TEST_F(ModelReferences, TheSameModelTwiceInAListCountsTwice) {
  auto model = Model::Create<Node>();
  ModelRefs<Node> list;
  list.Add(model);
  list.Add(model);
  EXPECT_EQ(model->RefCount(), 2);
  // Takes out one occurrence, so the count goes from 2 to 1; Clear then releases the last one.
  list.Remove(model);
  EXPECT_TRUE(model->IsRegistered());
  EXPECT_EQ(list.Count(), 1u);
  EXPECT_EQ(model->RefCount(), 1);
  list.Clear();
  EXPECT_FALSE(model->IsRegistered());
}

TEST_F(ModelReferences, RemovingAModelThatIsNotInTheListLeavesItsCount) {
  auto inList = Model::Create<Node>();
  auto elsewhere = Model::Create<Node>();
  ModelRef<Node> holder(elsewhere);
  ModelRefs<Node> list;
  list.Add(inList);
  // A release here would take the count from 1 to 0 and delete a model that holder still refers
  // to.
  list.Remove(elsewhere);
  EXPECT_EQ(elsewhere->RefCount(), 1);
  EXPECT_TRUE(elsewhere->IsRegistered());
  EXPECT_EQ(list.Count(), 1u);
}

TEST_F(ModelReferences, RemoveAtOutsideTheListLogsAndChangesNothing) {
  auto a = Model::Create<Node>();
  auto b = Model::Create<Node>();
  ModelRefs<Node> list;
  list.Add(a);
  list.Add(b);
  engine::LogCapture log;
  // Valid indices are 0 and 1, so 2 is the first one outside.
  list.RemoveAt(2);
  EXPECT_TRUE(log.Contains("Can't remove because '2' is out of index"));
  EXPECT_EQ(list.Count(), 2u);
  // Once a is gone, b moves down to index 0 and is also the last item.
  list.RemoveAt(0);
  EXPECT_FALSE(a->IsRegistered());
  EXPECT_EQ(list[0], b);
  EXPECT_EQ(list.Last(), b);
}

TEST_F(ModelReferences, ReplacingAnItemMovesTheCount) {
  auto a = Model::Create<Node>();
  auto b = Model::Create<Node>();
  ModelRefs<Node> list;
  list.Add(a);
  list.Set(0, b);
  EXPECT_FALSE(a->IsRegistered());
  EXPECT_EQ(b->RefCount(), 1);
  b->Delete();
  EXPECT_EQ(list.Count(), 0u);
}

TEST_F(ModelReferences, DeletingAModelReleasesWhatItsMembersHold) {
  auto root = Model::Create<Node>();
  auto next = Model::Create<Node>();
  auto child = Model::Create<Node>();
  auto shared = Model::Create<Node>();
  // A second holder for shared: deleting root takes its count from 2 to 1, whereas next and child
  // drop from 1 to 0 and go.
  ModelRef<Node> keeper(shared);
  root->Next.SetModel(next);
  root->Children.Add(child);
  root->Children.Add(shared);
  root->Delete();
  EXPECT_FALSE(next->IsRegistered());
  EXPECT_FALSE(child->IsRegistered());
  EXPECT_TRUE(shared->IsRegistered());
  EXPECT_EQ(shared->RefCount(), 1);
}

TEST_F(ModelReferences, ModelsThatHoldEachOtherAreWalkedAndDeletedOnce) {
  auto a = Model::Create<Node>();
  auto b = Model::Create<Node>();
  a->Next.SetModel(b);
  b->Next.SetModel(a);
  auto c = Model::Create<Node>();
  b->Children.Add(c);
  const auto reached = a->GetReferencedModels();
  // Counts a itself, b, and c, which is reached through b. The reference from b back to a adds
  // nothing.
  EXPECT_EQ(reached.size(), 3u);
  for (const auto& m : {std::shared_ptr<Model>(a), std::shared_ptr<Model>(b), std::shared_ptr<Model>(c)})
    EXPECT_NE(std::find(reached.begin(), reached.end(), m), reached.end());
  // Releasing b deletes it and then c. On the way b lets go of a, whose deletion is already under
  // way and must not start again.
  a->Delete();
  EXPECT_TRUE(Model::GetAll().empty());
}

TEST_F(ModelReferences, EnumerationFollowsTheListAsItChanges) {
  ModelRefs<Node> list;
  auto a = Model::Create<Node>();
  auto b = Model::Create<Node>();
  list.Add(a);
  list.Add(b);
  std::vector<std::shared_ptr<Node>> seen;
  for (const auto& item : list) {
    seen.push_back(item);
    // The list shrinks from two items to one during the first pass, so the loop must notice the
    // new end; an end fixed at the start would lead it on to index 1, which is gone.
    if (item == a) list.Remove(b);
  }
  EXPECT_EQ(seen, (std::vector<std::shared_ptr<Node>>{a}));
}

}  // namespace
}  // namespace yolkrise::testing
