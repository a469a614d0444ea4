/*
 * Tests the helpers that show, release, place, parent, layer and find scene objects, plus the
 * mask-to-layer conversion they use. Apart from the mask test, each test owns a World and creates
 * its objects there. Layer arguments are bit masks, while the Layer values read back are indices.
 */
#include <gtest/gtest.h>

#include "core/utility/activation_utility.hpp"
#include "core/utility/layer_mask_utility.hpp"
#include "core/utility/scene_object_utility.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/ref.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::World;
using vantrel::runtime::ActivationUtility;
using vantrel::runtime::LayerMaskUtility;
using vantrel::runtime::SceneObjectUtility;

// An empty component: it stands in for its object in the activation calls and is the type searched
// for by tag.
class Marker : public engine::Component {
  ENGINE_COMPONENT("Marker")
};

TEST(LayerMaskUtility, HighestSetBitNamesTheLayer) {
  struct Case {
    std::int32_t mask;
    int layer;
  };
  // With several bits set the highest wins, so bits 3 and 8 give 8. An empty mask answers 31, the
  // same as a mask whose sign bit is set.
  for (const Case c : {Case{1, 0}, Case{1 << 8, 8}, Case{(1 << 3) | (1 << 8), 8}, Case{1 << 30, 30}, Case{0, 31},
                       Case{-1, 31}, Case{static_cast<std::int32_t>(0x80000000u), 31}}) {
    EXPECT_EQ(LayerMaskUtility::GetLayer(c.mask), c.layer) << c.mask;
    // The lookup also leaves its answer in the cache under the same mask; at() would throw if the
    // entry were absent.
    EXPECT_EQ(LayerMaskUtility::LayerCache().at(c.mask), c.layer);
  }
}

TEST(SceneObjectUtility, MissingObjectsAreIgnored) {
  World world;
  ActivationUtility::SetSceneObjectActive(nullptr, false);
  SceneObjectUtility::ReleaseInstance(nullptr, true);
  SceneObjectUtility::SetLayerRecursively(nullptr, 1 << 4);
  SceneObjectUtility::SetLocalPosition(nullptr, {1, 2, 3});
  EXPECT_EQ(world.LiveObjectCount(), 0u);
}

TEST(SceneObjectUtility, ShowsHidesAndReleases) {
  World world;
  GameObject& object = world.CreateGameObject("Thing");
  auto& marker = object.AddComponent<Marker>();
  // A component is passed, yet it is the active state of the object carrying it that changes.
  ActivationUtility::SetSceneObjectActive(&marker, false);
  EXPECT_FALSE(object.ActiveSelf());
  ActivationUtility::SetSceneObjectActive(&marker, true);
  EXPECT_TRUE(object.ActiveSelf());

  engine::Ref<GameObject> ref(object);
  SceneObjectUtility::ReleaseInstance(&object, false);
  // The reference turns empty at release, before the world has stepped. Code holding a Ref must
  // therefore test it again after a release.
  EXPECT_FALSE(ref);
  world.Step(0.02);
  EXPECT_EQ(world.LiveObjectCount(), 0u);
}

TEST(SceneObjectUtility, PlacesParentsAndLayersWholeTrees) {
  World world;
  GameObject& parent = world.CreateGameObject("Parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  GameObject& object = world.CreateGameObject("Object");
  // The object has no parent yet, so this local position is its world position as well.
  SceneObjectUtility::SetLocalPosition(&object, {2, 3, 0});
  SceneObjectUtility::SetLocalScale(&object, {2, 2, 1});
  EXPECT_EQ(object.GetTransform().LocalScale(), (Vec3{2, 2, 1}));

  SceneObjectUtility::SetParent(&object, &parent.GetTransform());
  EXPECT_EQ(object.GetTransform().Parent(), &parent.GetTransform());
  // Keeping the world position means the local one is recomputed: with the parent at x = 10 it
  // becomes (-8, 3, 0).
  EXPECT_EQ(object.GetTransform().Position(), (Vec3{2, 3, 0}));  // world position kept

  GameObject& grandchild = world.CreateGameObject("Grandchild", &object.GetTransform());
  // Bits 2 and 9 are both set and the higher one names the layer. The call starts at the top, so
  // it has to pass through two levels to reach the grandchild.
  SceneObjectUtility::SetLayerRecursively(&parent, (1 << 2) | (1 << 9));
  EXPECT_EQ(parent.Layer(), 9);
  EXPECT_EQ(object.Layer(), 9);
  EXPECT_EQ(grandchild.Layer(), 9);
}

TEST(SceneObjectUtility, FindsTheComponentOfATaggedObject) {
  World world;
  EXPECT_EQ(SceneObjectUtility::FindObjectOfTypeInTaggedObject<Marker>("Player"), nullptr);
  GameObject& plain = world.CreateGameObject("Plain");
  plain.SetTag("Player");
  // An object with the tag but without the component gives null as well, so null does not tell
  // which of the two was missing.
  EXPECT_EQ(SceneObjectUtility::FindObjectOfTypeInTaggedObject<Marker>("Player"), nullptr);

  // Takes the tag back so that the search below has a single tagged object to find.
  plain.SetTag("Untagged");
  // The object hangs under another one, so the search must look beyond root objects.
  GameObject& tagged = world.CreateGameObject("Tagged", &world.CreateGameObject("Root").GetTransform());
  tagged.SetTag("Player");
  auto& marker = tagged.AddComponent<Marker>();
  EXPECT_EQ(SceneObjectUtility::FindObjectOfTypeInTaggedObject<Marker>("Player"), &marker);
}

}  // namespace
