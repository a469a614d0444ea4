/*
 * Swaps the skin of pooled bullets and checks that the change reaches each object the pool lists,
 * handed out or waiting. A stub database with a single known key stands in for the real skins and
 * is registered before any change is asked for. The pool is filled by requesting one bullet, and
 * the asset key is then read back from each bullet's controller after a known and after an unknown
 * skin key.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/skins/player_skin_database_service.hpp"
#include "gameplay/bullets/bullet_controller.hpp"
#include "gameplay/bullets/bullet_pool_manager_component.hpp"
#include "gameplay/bullets/bullet_pool_utility.hpp"
#include "tests/support/bird_strip.hpp"

namespace {

using yolkrise::BulletController;
using yolkrise::BulletPoolUtility;

// One skin with its own bullet; every other key names nothing.
struct BulletSkins : yolkrise::IPlayerSkinDatabase {
  std::shared_ptr<vantrel::runtime::SkinnableObject> FindSkin(std::string_view key) const override {
    if (key != "test.bullets") return nullptr;
    auto skin = std::make_shared<yolkrise::YolkriseSkinnableObject>();
    skin->SetSkinKey("test.bullets");
    // The bullets are later compared with this asset path, not with the skin's own key.
    skin->BulletAsset = engine::AssetReference("Skins/Test/Bullet");
    return skin;
  }
  void Add(std::shared_ptr<vantrel::runtime::SkinnableObject>) override {}
  void Clear() override {}
};

TEST(BulletSkins, EveryBulletThePoolMadeTakesTheSkinsBulletAndAnUnknownKeyChangesNothing) {
  yolkrise::testing::BirdStrip strip;
  strip.Ground(-10.0f, 40.0f);
  strip.StartUp({0.0f, 0.46f});
  BulletSkins skins;
  yolkrise::PlayerSkinDatabaseService::Register(&skins);
  auto& pool = *strip.World().FindObjectOfType<yolkrise::BulletPoolManagerComponent>();
  ASSERT_NE(BulletPoolUtility::GetPoolableObject(1.0f, 1.0f), nullptr);  // one handed out, the rest waiting
  // With an empty pool both loops below would pass without checking a single bullet.
  ASSERT_FALSE(pool.AllObjects().empty());

  // Collects the keys afresh on each call, so the second loop sees the state after the second
  // change.
  auto skinsOfAll = [&] {
    std::vector<std::string> keys;
    for (const engine::Ref<yolkrise::PoolableObject>& object : pool.AllObjects())
      keys.push_back(object.Get()->GetComponent<BulletController>()->Skin().RuntimeKey());
    return keys;
  };
  BulletPoolUtility::ChangeBulletSkin("test.bullets");
  for (const std::string& key : skinsOfAll()) EXPECT_EQ(key, "Skins/Test/Bullet");

  BulletPoolUtility::ChangeBulletSkin("player.unknown");
  for (const std::string& key : skinsOfAll()) EXPECT_EQ(key, "Skins/Test/Bullet");
}

}  // namespace
