#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/models/model.hpp"
#include "core/models/model_ref.hpp"
#include "core/models/model_refs.hpp"
#include "core/models/type_resolver.hpp"

namespace yolkrise::testing {

// A model with one member of every kind the store writes.
class Node : public vantrel::models::Model {
 public:
  using Model::Model;
  std::string Label;
  std::int32_t Weight = 0;
  std::int64_t Big = 0;
  float Scale = 0.0f;
  double Ratio = 0.0;
  bool Flag = false;
  vantrel::models::ModelRef<Node> Next;
  vantrel::models::ModelRefs<Node> Children;

  void Fields(vantrel::models::ModelMembers& m) override {
    m("Label", Label);
    m("Weight", Weight);
    m("Big", Big);
    m("Scale", Scale);
    m("Ratio", Ratio);
    m("Flag", Flag);
    m("Next", Next);
    m("Children", Children);
  }
};

class SubNode final : public Node {
 public:
  using Node::Node;
};

// Every model test starts with an empty store and the test classes registered, and
// deletes what it made (models that hold each other are freed only by deleting them).
class ModelStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vantrel::models::TypeResolver::Reset();
    vantrel::models::RegisterModelTypes();
    vantrel::models::TypeResolver::Register<Node>();
    vantrel::models::TypeResolver::Register<SubNode>();
  }
  void TearDown() override {
    vantrel::models::Model::DeleteAll();
    vantrel::models::TypeResolver::Reset();
  }
};

}  // namespace yolkrise::testing
