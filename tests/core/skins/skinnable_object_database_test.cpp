// The skin database: look-up by key, additions guarded by the key index, copies.
#include <gtest/gtest.h>

#include <memory>

#include "core/skins/skinnable_object_database.hpp"
#include "core/skins/yolkrise_skinnable_object.hpp"
#include "engine/scene/resources.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using vantrel::runtime::SkinnableObject;
using vantrel::runtime::SkinnableObjectDatabase;

std::shared_ptr<SkinnableObject> DatabaseSkin(const std::string& key) {
  auto skin = std::make_shared<yolkrise::YolkriseSkinnableObject>();
  skin->SetSkinKey(key);
  return skin;
}

TEST(SkinnableObjectDatabase, AKeyListedTwiceIsFoundAsItsFirstEntryAndCannotBeAddedAgain) {
  const yolkrise::testing::TempDir dir;
  // Resource paths such as "Skins/a" resolve inside the temporary folder while this object lives.
  const yolkrise::testing::ScopedResourcesRoot root(dir.Path());
  yolkrise::testing::WriteTextFile(dir.Path() / "Skins/a.json", R"({"SkinKey": "a", "SkinType": "PLAYER"})");
  yolkrise::testing::WriteTextFile(dir.Path() / "Skins/b.json", R"({"SkinKey": "a", "SkinType": "HOUSE"})");
  yolkrise::testing::WriteTextFile(dir.Path() / "Skins/Db.json", R"({"_DatabaseName": "Db", "_Skins": [
    {"SkinKey": "a", "Path": "Skins/a"}, {"SkinKey": "a", "Path": "Skins/b"}, {"SkinKey": "gone", "Path": "Skins/none"}]})");
  // Works on a copy, so that loading and adding skins do not alter the object Resources handed
  // out.
  auto database = engine::Resources::Load<SkinnableObjectDatabase>("Skins/Db")->DeepCopy();
  database->LoadSkins();
  // Both entries keyed "a" stay in the list, while the key index points at the first, the PLAYER
  // one. The Add below is refused by that index and leaves the size at 2.
  ASSERT_EQ(database->Skins().size(), 2u);  // the missing resource is left out
  EXPECT_EQ(database->Find("a")->SkinType(), "PLAYER");
  database->Add(DatabaseSkin("a"));
  EXPECT_EQ(database->Skins().size(), 2u);
  EXPECT_EQ(database->Find("gone"), nullptr);
}

TEST(SkinnableObjectDatabase, AddedEntriesAreDescribedByTheirKeyAndCopiesDoNotShareAdditions) {
  SkinnableObjectDatabase database;
  database.Add(DatabaseSkin("player.duck"));
  EXPECT_EQ(database.Skins().front().DebugDescription, "player.duck");
  // The copy gets its own list and key index but holds the same skin objects. Adding to it leaves
  // the source alone, whereas changing a skin would show in both.
  const auto copy = database.DeepCopy();
  copy->Add(DatabaseSkin("player.owl"));
  EXPECT_EQ(database.Find("player.owl"), nullptr);
  EXPECT_NE(copy->Find("player.owl"), nullptr);
  EXPECT_EQ(copy->Find("player.duck"), database.Find("player.duck"));  // the skins are shared
  // Clear has to empty the key index along with the list; a stale entry would make the Add below
  // be refused as a duplicate.
  database.Clear();
  EXPECT_EQ(database.Find("player.duck"), nullptr);
  database.Add(DatabaseSkin("player.duck"));
  EXPECT_NE(database.Find("player.duck"), nullptr);
}

}  // namespace
