/*
 * Checks reading a sprite atlas from JSON with an embedded picture, and getting sprites out of
 * atlases that arrive later. A request by tag and sprite name goes to the installed handler, which
 * receives a callback and may answer it at any time; the atlas is then kept under its tag, and
 * later requests are served without asking. The binder component does the same for a renderer.
 * Handler and kept atlases are static, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset.hpp"
#include "engine/codec/base64.hpp"
#include "engine/loop/world.hpp"
#include "engine/render/atlas_sprite_binder.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/render/sprite_atlas_requests.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/set_field.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::Sprite;
using engine::SpriteAtlas;
using engine::SpriteAtlasRequests;

// An 8 x 4 PNG, as the bytes of a file.
std::string Png() { return yolkrise::testing::SolidPngBytes(8, 4, {10, 20, 30, 255}); }

// A valid atlas that the tests spoil one field at a time. The 8 x 4 picture is cut into two 4 x 4
// halves, and at 4 pixels per unit each sprite is 1 x 1 unit.
nlohmann::json AtlasJson() {
  return {{"tag", "remoteSkins_a"},
          {"png", engine::Base64Encode(Png())},
          {"pixelsPerUnit", 4},
          {"sprites", {{"Left", {{"x", 0}, {"y", 0}, {"width", 4}, {"height", 4}}},
                       {"Right", {{"x", 4}, {"y", 0}, {"width", 4}, {"height", 4}}}}}};
}

TEST(SpriteAtlas, IsReadAsAnAssetKindWithItsTagAndNamedRegions) {
  std::string error;
  const engine::Asset asset = engine::ReadAsset("SpriteAtlas", "a", AtlasJson().dump(), "a.atlas", error);
  ASSERT_TRUE(asset) << error;
  const auto atlas = asset.As<SpriteAtlas>();
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->Tag(), "remoteSkins_a");
  EXPECT_EQ(atlas->SpriteCount(), 2u);
  EXPECT_EQ(atlas->GetSprite("Right").Region(), (engine::Rect{4, 0, 4, 4}));
  EXPECT_EQ(atlas->GetSprite("Right").Size(), engine::Vec2(1.0f, 1.0f));
  // An unknown name gives an empty sprite, which tests as false, so callers can check the result
  // itself.
  EXPECT_FALSE(atlas->GetSprite("Middle"));
}

TEST(SpriteAtlas, ABrokenAtlasIsRefusedWholeWithTheReason) {
  struct Case {
    const char* what;
    nlohmann::json json;
  };
  std::vector<Case> cases;
  // A null value marks the case that is no JSON; the loop below replaces it with broken text,
  // since dumping null would give valid JSON.
  cases.push_back({"not JSON", nullptr});
  nlohmann::json noTag = AtlasJson();
  noTag.erase("tag");
  cases.push_back({"no tag", noTag});
  nlohmann::json notPng = AtlasJson();
  notPng["png"] = engine::Base64Encode("not a picture");
  cases.push_back({"not a PNG", notPng});
  nlohmann::json notBase64 = AtlasJson();
  notBase64["png"] = "%%%";
  cases.push_back({"not base64", notBase64});
  nlohmann::json outside = AtlasJson();
  // The region is 4 wide, so starting at 5 it ends at 9, one pixel past the picture's width of 8.
  outside["sprites"]["Right"]["x"] = 5;
  cases.push_back({"a region past the edge", outside});
  nlohmann::json negative = AtlasJson();
  negative["sprites"]["Left"]["width"] = -4;
  cases.push_back({"a negative size", negative});
  nlohmann::json noScale = AtlasJson();
  noScale["pixelsPerUnit"] = 0;
  cases.push_back({"no pixels per unit", noScale});
  for (const Case& c : cases) {
    std::string error;
    const std::string bytes = c.json.is_null() ? std::string("{broken") : c.json.dump();
    // One bad region refuses the whole atlas, although the other sprite would be usable. Null and
    // a filled error always come together here.
    EXPECT_EQ(engine::ReadSpriteAtlas(bytes, error), nullptr) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

class AtlasRequests : public ::testing::Test {
 protected:
  // Handlers installed by the tests capture local variables by reference, and those are gone once
  // the test body ends. Without the reset a later request could call into them.
  void TearDown() override { SpriteAtlasRequests::Reset(); }
};

TEST_F(AtlasRequests, ASpriteOfAnAtlasNotLoadedShowsOnceTheHandlerAnswersAndAtOnceAfterwards) {
  std::string error;
  const std::shared_ptr<SpriteAtlas> atlas = engine::ReadSpriteAtlas(AtlasJson().dump(), error);
  ASSERT_NE(atlas, nullptr);
  std::vector<std::pair<std::string, SpriteAtlasRequests::AtlasCallback>> asked;
  // Keeps the callback instead of answering, so the test can look at the state between the request
  // and the answer.
  SpriteAtlasRequests::SetHandler([&](const std::string& tag, SpriteAtlasRequests::AtlasCallback callback) {
    asked.emplace_back(tag, std::move(callback));
  });
  std::vector<Sprite> shown;
  SpriteAtlasRequests::RequestSprite("remoteSkins_a", "Left", [&](Sprite s) { shown.push_back(s); });
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, "remoteSkins_a");
  EXPECT_TRUE(shown.empty());
  asked[0].second(atlas);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Region(), (engine::Rect{0, 0, 4, 4}));

  SpriteAtlasRequests::RequestSprite("remoteSkins_a", "Right", [&](Sprite s) { shown.push_back(s); });
  EXPECT_EQ(asked.size(), 1u);  // kept: not asked again
  EXPECT_EQ(shown.size(), 2u);
  // A sprite the atlas lacks shows nothing.
  SpriteAtlasRequests::RequestSprite("remoteSkins_a", "Middle", [&](Sprite s) { shown.push_back(s); });
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(AtlasRequests, AnAtlasAnsweredWithNoneOrWithoutAHandlerShowsNothing) {
  std::vector<Sprite> shown;
  SpriteAtlasRequests::RequestSprite("remoteSkins_a", "Left", [&](Sprite s) { shown.push_back(s); });
  // Answers within the request itself, and with no atlas. Neither this nor the request made before
  // a handler was set leaves anything kept under the tag.
  SpriteAtlasRequests::SetHandler([](const std::string&, SpriteAtlasRequests::AtlasCallback callback) { callback(nullptr); });
  SpriteAtlasRequests::RequestSprite("remoteSkins_a", "Left", [&](Sprite s) { shown.push_back(s); });
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(SpriteAtlasRequests::Loaded("remoteSkins_a"), nullptr);
}

TEST_F(AtlasRequests, ARendererNamingAnAtlasNotLoadedShowsItsSpriteOnceTheAtlasIsAnswered) {
  std::string error;
  const std::shared_ptr<SpriteAtlas> atlas = engine::ReadSpriteAtlas(AtlasJson().dump(), error);
  ASSERT_NE(atlas, nullptr);
  SpriteAtlasRequests::AtlasCallback answer;
  SpriteAtlasRequests::SetHandler([&](const std::string&, SpriteAtlasRequests::AtlasCallback callback) {
    answer = std::move(callback);
  });
  engine::World world;
  engine::GameObject& object = world.CreateGameObject("Feather");
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  auto& binder = object.AddComponent<engine::AtlasSpriteBinder>();
  // Both names have to be in place before the first step, by which the binder has made its
  // request.
  ASSERT_TRUE(yolkrise::testing::SetField(binder, "_AtlasTag", std::string("remoteSkins_a")));
  ASSERT_TRUE(yolkrise::testing::SetField(binder, "_SpriteName", std::string("Right")));
  world.Step(1.0 / 60);
  ASSERT_TRUE(answer);
  EXPECT_FALSE(renderer.GetSprite());
  // The sprite changes within the answer; no further step is needed.
  answer(atlas);
  EXPECT_EQ(renderer.GetSprite().Region(), (engine::Rect{4, 0, 4, 4}));

  // An answer that comes after the object has gone touches nothing.
  engine::GameObject& gone = world.CreateGameObject("Gone");
  gone.AddComponent<engine::SpriteRenderer>();
  auto& goneBinder = gone.AddComponent<engine::AtlasSpriteBinder>();
  // A tag of its own: the atlas for remoteSkins_a is already kept, so asking for it again would
  // not reach the handler and replace the stored callback.
  ASSERT_TRUE(yolkrise::testing::SetField(goneBinder, "_AtlasTag", std::string("remoteSkins_b")));
  ASSERT_TRUE(yolkrise::testing::SetField(goneBinder, "_SpriteName", std::string("Left")));
  world.Step(1.0 / 60);
  world.Destroy(&gone);
  world.Step(1.0 / 60);
  // The step after Destroy lets the world remove the object first. The test passes if this call
  // returns without reaching the destroyed binder or renderer.
  answer(atlas);
}

}  // namespace
