/*
 * Exercises the shared model store: registration, lookup by id and class, deletion, listeners and
 * reference counts, then two helpers for lists and ids. The model tests run on a fixture whose
 * teardown deletes what they made, so each starts from an empty store and can compare GetAll()
 * with an exact list. Listener tests let their handlers append names to a local vector; comparing
 * it shows both which handlers ran and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/models/empty_model.hpp"
#include "core/models/guid.hpp"
#include "core/models/list_utility.hpp"
#include "engine/log/log.hpp"
#include "tests/core/models/test_models.hpp"

namespace yolkrise::testing {
namespace {

using vantrel::models::EmptyModel;
using vantrel::models::Model;
using vantrel::models::ModelHandler;

// Records which handlers ran. Several instances share one vector, so the order across listeners is
// visible. Handlers are bound to an instance's address, so an instance must outlive the
// notifications that reach it, and calls must be set because both handlers dereference it
// unchecked.
struct Listener {
  std::vector<std::string>* calls = nullptr;
  std::string name;
  Model* received = nullptr;
  void Heard() { calls->push_back(name); }
  void HeardModel(Model& model) {
    received = &model;
    calls->push_back(name);
  }
};

using ModelRegistry = ModelStoreTest;

TEST_F(ModelRegistry, NewModelsGetDistinctGuidsAndRegisterInOrder) {
  auto a = Model::Create<EmptyModel>();
  auto b = Model::Create<Node>();
  EXPECT_TRUE(vantrel::models::IsGuid(a->Id()));
  EXPECT_TRUE(vantrel::models::IsGuid(b->Id()));
  EXPECT_NE(a->Id(), b->Id());
  // Shared pointers compare by address, so this checks the identity of the models as well as their
  // order.
  EXPECT_EQ(Model::GetAll(), (std::vector<std::shared_ptr<Model>>{a, b}));
  EXPECT_EQ(Model::Find(b->Id()), b);
  EXPECT_EQ(Model::First<EmptyModel>(), a);
  EXPECT_EQ(Model::GetAll<Node>(), (std::vector<std::shared_ptr<Node>>{b}));
  // The shared_ptr held by the test does not count: the model's own count starts at 0 and moves
  // only through IncreaseRefCount and DecreaseRefCount.
  EXPECT_EQ(a->RefCount(), 0);
}

TEST_F(ModelRegistry, FindLogsMissingIdsAndChecksTheExactClass) {
  auto sub = Model::Create<SubNode>();
  engine::LogCapture log;
  EXPECT_EQ(Model::Find<SubNode>(sub->Id()), sub);
  // SubNode derives from Node, yet a lookup as Node must miss it. The miss is logged with the
  // class asked for, not the model's own.
  EXPECT_EQ(Model::Find<Node>(sub->Id()), nullptr);
  EXPECT_TRUE(log.Contains("Could not find model with id '" + sub->Id() + "' and type 'yolkrise::testing::Node'"));
  EXPECT_EQ(Model::Find("nobody"), nullptr);
  EXPECT_TRUE(log.Contains("Could not find model with id 'nobody'"));
  // First follows the same exact rule: the one registered model is a SubNode, so there is no first
  // Node.
  EXPECT_EQ(Model::First<Node>(), nullptr);
}

TEST_F(ModelRegistry, ATakenIdKeepsItsOwnerAndLosingTheCopyDoesNotRemoveIt) {
  auto first = Model::Create<EmptyModel>();
  auto copy = Model::Create<EmptyModel>();
  // Both models now carry one id, and a lookup must still give the earlier owner.
  copy->SetId(first->Id());
  EXPECT_EQ(Model::Find(first->Id()), first);
  // If deletion erased the entry by id alone, first would vanish from lookup here although it was
  // never deleted.
  copy->Delete();
  EXPECT_FALSE(copy->IsRegistered());
  EXPECT_EQ(Model::Find(first->Id()), first);
  EXPECT_EQ(Model::GetAll(), (std::vector<std::shared_ptr<Model>>{first}));
}

TEST_F(ModelRegistry, DeleteAllEndsWhenAModelIsNotFoundUnderItsId) {
  std::vector<std::string> calls;
  Listener listener{&calls, "orphan"};
  auto first = Model::Create<EmptyModel>();
  auto orphan = Model::Create<EmptyModel>();
  orphan->SetId(first->Id());         // no entry of its own
  first->SetId(vantrel::models::NewGuid());  // and now no entry under its id at all
  orphan->AddDeleteListener(ModelHandler::Plain::Bind<&Listener::Heard>(&listener));
  // Neither model can be found by its own id now, so emptying the store must not depend on that
  // lookup succeeding. The orphan's delete listener still has to run, once.
  Model::DeleteAll();
  EXPECT_TRUE(Model::GetAll().empty());
  EXPECT_EQ(calls, (std::vector<std::string>{"orphan"}));
}

TEST_F(ModelRegistry, DeleteAllOfAClassLeavesTheOthers) {
  auto node = Model::Create<Node>();
  auto sub = Model::Create<SubNode>();
  auto empty = Model::Create<EmptyModel>();
  // The class match is exact here too: sub is a Node by inheritance but stays registered.
  Model::DeleteAll<Node>();
  EXPECT_FALSE(node->IsRegistered());
  EXPECT_EQ(Model::GetAll(), (std::vector<std::shared_ptr<Model>>{sub, empty}));
}

TEST_F(ModelRegistry, ChangeListenersRunOverACopyInTheOrderAdded) {
  std::vector<std::string> calls;
  auto model = Model::Create<EmptyModel>();
  Listener a{&calls, "a"};
  Listener b{&calls, "b"};
  Listener late{&calls, "late"};
  // Changes the listener list from inside a notification: adds one listener and removes another
  // whose turn has not come yet.
  struct Meddler {
    Model* model;
    Listener* late;
    Listener* a;
    void Meddle() {
      model->AddChangeListener(ModelHandler::Plain::Bind<&Listener::Heard>(late));
      model->RemoveChangeListener(ModelHandler::Plain::Bind<&Listener::Heard>(a));
    }
  } meddler{model.get(), &late, &a};
  model->AddChangeListener(ModelHandler::Plain::Bind<&Meddler::Meddle>(&meddler));
  model->AddChangeListener(ModelHandler::Plain::Bind<&Listener::Heard>(&a));
  model->AddChangeListener(ModelHandler::WithModel::Bind<&Listener::HeardModel>(&b));
  // A second registration of the same handler is kept, so b is called twice per change.
  model->AddChangeListener(ModelHandler::WithModel::Bind<&Listener::HeardModel>(&b));
  model->NotifyChange();
  // The round uses the list as it stood at the start: a still runs though just removed, and late
  // does not run yet. The list left behind is meddler, b, b, late.
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
  EXPECT_EQ(b.received, model.get());
  calls.clear();
  model->RemoveChangeListener(ModelHandler::Plain::Bind<&Meddler::Meddle>(&meddler));
  // Takes away one of the two registrations of b, which leaves b and then late.
  model->RemoveChangeListener(ModelHandler::WithModel::Bind<&Listener::HeardModel>(&b));
  model->NotifyChange();
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "late"}));
}

TEST_F(ModelRegistry, MissingHandlersAreRefused) {
  auto model = Model::Create<EmptyModel>();
  engine::LogCapture log;
  model->AddChangeListener(ModelHandler());
  model->AddDeleteListener(ModelHandler::WithModel());
  EXPECT_TRUE(log.Contains("Failed to add ChangeListener on Model but the given callback is null!"));
  EXPECT_TRUE(log.Contains("Failed to add DeleteListener on Model but the given callback is null!"));
  // Had an empty handler been stored, this call or the Delete below would reach it.
  model->NotifyChange();
  model->Delete();
}

TEST_F(ModelRegistry, DeleteRunsEachDeleteListenerOnceAndOnlyOnce) {
  std::vector<std::string> calls;
  auto model = Model::Create<EmptyModel>();
  struct SelfRemover {
    std::vector<std::string>* calls;
    Model* model;
    void Heard() {
      calls->push_back("self");
      // A fresh binding of the same method and object equals the registered one, so no handler has
      // to be kept. Removing it mid-walk must not make the walk skip other.
      model->RemoveDeleteListener(ModelHandler::Plain::Bind<&SelfRemover::Heard>(this));
    }
  } self{&calls, model.get()};
  Listener other{&calls, "other"};
  model->AddDeleteListener(ModelHandler::Plain::Bind<&SelfRemover::Heard>(&self));
  model->AddDeleteListener(ModelHandler::Plain::Bind<&Listener::Heard>(&other));
  model->Delete();
  // The model is already unregistered, so its listeners must not run again. The test's own
  // shared_ptr keeps the object valid for this call.
  model->Delete();
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "other"}));
  EXPECT_FALSE(model->IsRegistered());
  EXPECT_EQ(Model::Lookup(model->Id()), nullptr);
}

TEST_F(ModelRegistry, DroppingTheCountToZeroOrBelowDeletes) {
  // Held 1 drops the count from 1 to 0; held 0 drops it from 0 to below zero. Both must delete.
  for (int held : {1, 0}) {
    auto model = Model::Create<EmptyModel>();
    for (int i = 0; i < held; ++i) model->IncreaseRefCount();
    model->DecreaseRefCount();
    EXPECT_FALSE(model->IsRegistered()) << "held " << held;
  }
  auto twice = Model::Create<EmptyModel>();
  twice->IncreaseRefCount();
  twice->IncreaseRefCount();
  twice->DecreaseRefCount();
  EXPECT_TRUE(twice->IsRegistered());
}

TEST(ListUtility, DistinctKeepsOneOfEachWalkingFromTheBack) {
  struct Case {
    std::vector<char> in;
    std::vector<char> out;
  };
  // The result comes out in back-to-front order: A, B, A keeps the last A, then B, and drops the
  // first A, giving A, B. Without duplicates the list is simply reversed.
  const std::vector<Case> cases{
      {{'A', 'B', 'A'}, {'A', 'B'}},
      {{'A', 'B', 'C'}, {'C', 'B', 'A'}},
      {{'A', 'A', 'A'}, {'A'}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    std::vector<char> list = c.in;
    vantrel::models::ListUtility::Distinct(list);
    EXPECT_EQ(list, c.out) << std::string(c.in.begin(), c.in.end());
  }
  std::vector<char> target{'x'};
  // AddList appends without removing duplicates, so x appears twice.
  vantrel::models::ListUtility::AddList(target, std::vector<char>{'x', 'y'});
  EXPECT_EQ(target, (std::vector<char>{'x', 'x', 'y'}));
}

TEST(Guid, OnlyTheStandardFormCounts) {
  // Hex digits of either case count. The rejected texts include one that is a digit short, one of
  // full length with its first hyphen a place late, and one ending in a letter that is not hex.
  const std::vector<std::pair<std::string, bool>> cases{
      {"0f8fad5b-d9cb-469f-a165-70867728950e", true},
      {"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
      {"../../etc/passwd", false},
      {"0f8fad5b-d9cb-469f-a165-70867728950", false},
      {"0f8fad5bd-9cb-469f-a165-70867728950e", false},
      {"0f8fad5b-d9cb-469f-a165-70867728950g", false},
      {"", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(vantrel::models::IsGuid(text), expected) << text;
}

}  // namespace
}  // namespace yolkrise::testing
