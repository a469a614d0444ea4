#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/models/controller.hpp"
#include "core/models/controller_factory.hpp"
#include "core/models/empty_model.hpp"
#include "core/models/vector_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/object/ref.hpp"
#include "tests/core/models/test_models.hpp"

namespace yolkrise::testing {

class NodeController final : public vantrel::models::Controller<Node> {
  ENGINE_COMPONENT("NodeController")
 public:
  int initialised = 0;
  int changes = 0;

 protected:
  void OnInitialize() override { ++initialised; }
  void OnModelChanged() override { ++changes; }
};

namespace {

using vantrel::models::ControllerFactory;
using vantrel::models::Model;

using ModelControllers = ModelStoreTest;

TEST_F(ModelControllers, ABoundControllerHearsChangesAndGoesWithItsModel) {
  engine::World world;
  engine::GameObject& parent = world.CreateGameObject("Parent");
  parent.GetTransform().SetPosition({3.0f, 4.0f, 0.0f});
  auto node = Model::Create<Node>();
  NodeController* controller = ControllerFactory::Instantiate<NodeController>(node, &parent.GetTransform());
  ASSERT_NE(controller, nullptr);
  engine::Ref<NodeController> ref(controller);
  EXPECT_EQ(controller->GetGameObject().Name(), "yolkrise::testing::NodeController");
  EXPECT_EQ(controller->GetTransform().Parent(), &parent.GetTransform());
  EXPECT_EQ(controller->GetTransform().Position(), (engine::Vec3{3.0f, 4.0f, 0.0f}));
  EXPECT_EQ(controller->GetModel(), node);
  EXPECT_EQ(controller->initialised, 1);
  node->NotifyChange();
  EXPECT_EQ(controller->changes, 1);
  node->Delete();
  EXPECT_FALSE(ref);  // gone in the same call
  world.Step(1.0 / 60);
  EXPECT_EQ(parent.GetTransform().ChildCount(), 0u);
}

TEST_F(ModelControllers, AControllerRefusesAModelOfAnotherClass) {
  engine::World world;
  auto sub = Model::Create<SubNode>();
  engine::LogCapture log;
  NodeController* controller = ControllerFactory::Instantiate<NodeController>(sub);
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->GetModel(), nullptr);
  EXPECT_EQ(controller->initialised, 0);
  EXPECT_TRUE(log.Contains(
      "Failed to initialize controller 'yolkrise::testing::NodeController' with model type 'yolkrise::testing::SubNode'"));
  EXPECT_EQ(ControllerFactory::Instantiate<NodeController>(nullptr), nullptr);
  EXPECT_TRUE(log.Contains("Can't instantiate controller 'yolkrise::testing::NodeController' because the given model is null."));
}

TEST_F(ModelControllers, DestroyingTheControllerStopsItsListeners) {
  auto node = Model::Create<Node>();
  {
    engine::World world;
    NodeController* controller = ControllerFactory::Instantiate<NodeController>(node);
    world.Destroy(&controller->GetGameObject());
    world.Step(1.0 / 60);
  }
  node->NotifyChange();  // would call a freed controller if it still listened
  node->Delete();
  EXPECT_FALSE(node->IsRegistered());
}

TEST(VectorUtility, PerpendicularTurnsAQuarterCounterClockwise) {
  using vantrel::models::VectorUtility;
  EXPECT_EQ(VectorUtility::GetPerpendicular({1.0f, 0.0f}), (engine::Vec2{-0.0f, 1.0f}));
  EXPECT_EQ(VectorUtility::GetPerpendicular({0.0f, 1.0f}), (engine::Vec2{-1.0f, 0.0f}));
  EXPECT_EQ(VectorUtility::GetPerpendicular({2.0f, -3.0f}), (engine::Vec2{3.0f, 2.0f}));
}

}  // namespace
}  // namespace yolkrise::testing
