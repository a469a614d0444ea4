/*
 * Checks how the factory ties a controller component to a model, building its game object from
 * nothing or copying it from a resource path or a scene object. The tests then act on the model,
 * by NotifyChange and Delete, and watch the controller follow. Destroyed game objects are checked
 * after a World::Step, which completes their removal. A small separate test covers the
 * perpendicular of a 2D vector.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/models/controller.hpp"
#include "core/models/controller_factory.hpp"
#include "core/models/empty_model.hpp"
#include "core/models/vector_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/object/ref.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/core/models/test_models.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace yolkrise::testing {

// The counters tell a bound controller from a refused one: OnInitialize runs once on binding and
// not at all on refusal. The string in ENGINE_COMPONENT is the type name that the template JSON
// below refers to.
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
  // The parent stands away from the origin, so the position check below can tell a controller
  // placed on its parent from one left at the world's origin.
  parent.GetTransform().SetPosition({3.0f, 4.0f, 0.0f});
  auto node = Model::Create<Node>();
  NodeController* controller = ControllerFactory::Instantiate<NodeController>(node, &parent.GetTransform());
  ASSERT_NE(controller, nullptr);
  // The raw pointer must not be used once the model is deleted; this reference can still be asked
  // whether its target exists.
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
  // A model of the wrong class still yields a controller, but one without a model and not
  // initialised. A null model yields no controller at all.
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
  // The model is made outside the inner block so that it outlives both the world and the
  // controller.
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

// Controllers copied from a template: a prefab of the named resources or a scene object.
TEST_F(ModelControllers, AControllerFromATemplateIsACopyBoundToTheModel) {
  TempDir assets;
  // The x of 9 and the child Label are there to be checked on the copy: the first must be reset,
  // the second must be kept.
  WriteTextFile(assets.Path() / "Controllers" / "Node.json",
                R"({"name": "NodeView", "transform": {"position": {"x": 9}}, "components": [{"type": "NodeController"}],
                    "children": [{"name": "Label"}]})");
  // Has no controller component, for the last refusal below.
  WriteTextFile(assets.Path() / "Controllers" / "Bare.json", R"({"name": "Bare"})");
  // Makes resource paths resolve inside the temporary directory, so "Controllers/Node" means
  // Controllers/Node.json there. Declared after the directory, it is undone before the directory
  // goes.
  ScopedResourcesRoot root(assets.Path());
  engine::ComponentRegistry registry;
  // Needed before a template is loaded, as its components are named by type. The registry is
  // declared before the world and so outlives the scene manager that uses it.
  registry.Register<NodeController>();
  engine::World world;
  world.AddSystem<engine::SceneManager>(world, registry);
  engine::GameObject& parent = world.CreateGameObject("Parent");
  parent.GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
  auto node = Model::Create<Node>();

  NodeController* fromPath = ControllerFactory::Instantiate<NodeController>("Controllers/Node", node, &parent.GetTransform());
  ASSERT_NE(fromPath, nullptr);
  EXPECT_EQ(fromPath->GetGameObject().Name(), "NodeView(Clone)");
  EXPECT_EQ(fromPath->GetTransform().Parent(), &parent.GetTransform());
  // The template's x of 9 is dropped: the copy sits exactly on its parent.
  EXPECT_EQ(fromPath->GetTransform().LocalPosition(), (engine::Vec3{}));
  EXPECT_NE(fromPath->GetTransform().Find("Label"), nullptr);
  EXPECT_EQ(fromPath->GetModel(), node);
  EXPECT_EQ(fromPath->initialised, 1);

  // The source is a live controller already bound to this node. The copy is a separate object
  // bound to the same node and, with no parent passed, a root.
  NodeController* fromObject = ControllerFactory::Instantiate<NodeController>(&fromPath->GetGameObject(), node);
  ASSERT_NE(fromObject, nullptr);
  EXPECT_NE(fromObject, fromPath);
  EXPECT_EQ(fromObject->GetTransform().Parent(), nullptr);
  EXPECT_EQ(fromObject->GetModel(), node);

  engine::LogCapture log;
  const std::string refused = "Can't instantiate controller 'yolkrise::testing::NodeController' because ";
  EXPECT_EQ(ControllerFactory::Instantiate<NodeController>("Controllers/None", node), nullptr);
  EXPECT_TRUE(log.Contains(refused + "resource at 'Controllers/None' could not be found."));
  // The cast selects the overload that takes a prefab, here a null one.
  EXPECT_EQ(ControllerFactory::Instantiate<NodeController>(static_cast<const engine::Prefab*>(nullptr), node), nullptr);
  EXPECT_TRUE(log.Contains(refused + "the given resource is null."));
  EXPECT_EQ(ControllerFactory::Instantiate<NodeController>("Controllers/Node", nullptr), nullptr);
  EXPECT_TRUE(log.Contains(refused + "the given model is null."));
  // Counted before the call because the missing component is noticed only after the template has
  // been copied, and that copy must not stay in the world.
  const std::size_t before = world.LiveObjectCount();
  EXPECT_EQ(ControllerFactory::Instantiate<NodeController>("Controllers/Bare", node), nullptr);
  EXPECT_TRUE(log.Contains(refused + "the controller component on the given object is missing."));
  world.Step(1.0 / 60);
  EXPECT_EQ(world.LiveObjectCount(), before);  // the copy without a controller is gone again

  // The parent holds the controller made from the path, so its child count shows that deleting the
  // model also removes copies made from a template.
  node->Delete();
  world.Step(1.0 / 60);
  EXPECT_EQ(parent.GetTransform().ChildCount(), 0u);
}

TEST(VectorUtility, PerpendicularTurnsAQuarterCounterClockwise) {
  using vantrel::models::VectorUtility;
  // The turn maps (x, y) to (-y, x), so (2, -3) becomes (3, 2). For (1, 0) the negated y is a
  // negative zero, hence the -0.0f.
  EXPECT_EQ(VectorUtility::GetPerpendicular({1.0f, 0.0f}), (engine::Vec2{-0.0f, 1.0f}));
  EXPECT_EQ(VectorUtility::GetPerpendicular({0.0f, 1.0f}), (engine::Vec2{-1.0f, 0.0f}));
  EXPECT_EQ(VectorUtility::GetPerpendicular({2.0f, -3.0f}), (engine::Vec2{3.0f, 2.0f}));
}

}  // namespace
}  // namespace yolkrise::testing
