#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <tuple>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/serialization/json_fields.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace engine;
using yolkrise::testing::PngImage;
using yolkrise::testing::Rgba;
using yolkrise::testing::TempDir;

constexpr Rgba kBackground{51, 102, 153, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kYellow{255, 255, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// Writes a PNG whose pixels are given row by row from the top, one colour a pixel.
void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<Rgba>& pixels) {
  std::filesystem::create_directories(path.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgba& c = pixels[static_cast<std::size_t>(y * width + x)];
      auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0);
  SDL_FreeSurface(s);
}

// A 320 x 180 headless frame seen by a main camera of size 5 (18 pixels a world unit).
class HeadlessDrawing : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;

  void SetUp() override {
    auto backend = HeadlessBackend::Create(kWidth, kHeight);
    ASSERT_TRUE(backend);
    render = &world.AddSystem<RenderSystem>(std::move(backend));
    GameObject& eye = world.CreateGameObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera = &eye.AddComponent<Camera>();
    camera->SetOrthographicSize(5.0f);
    camera->SetBackgroundColor({0.2f, 0.4f, 0.6f, 1.0f});
  }
  void TearDown() override { Screen::Reset(); }

  SpriteRenderer& SpriteAt(const std::string& name, Sprite sprite, Vec3 position, Color color = Color::White()) {
    GameObject& go = world.CreateGameObject(name);
    go.GetTransform().SetPosition(position);
    auto& r = go.AddComponent<SpriteRenderer>(std::move(sprite));
    r.SetColor(color);
    return r;
  }
  Sprite Box() { return sprites.Shape(SpriteShape::Rect, 16, 16, 16.0f); }
  // A 2 x 2 texture, one colour a quarter: red, blue on top; green, white below.
  Sprite Quarters() {
    auto t = Texture::Blank(2, 2, "quarters");
    t->SetPixel(0, 0, 255, 0, 0, 255);
    t->SetPixel(1, 0, 0, 0, 255, 255);
    t->SetPixel(0, 1, 0, 255, 0, 255);
    t->SetPixel(1, 1, 255, 255, 255, 255);
    return Sprite(std::move(t), 1.0f);
  }
  PngImage Shot() {
    const auto path = dir.Path() / "shot.png";
    EXPECT_TRUE(render->SaveScreenshot(path));
    auto image = PngImage::Load(path);
    EXPECT_TRUE(image.has_value());
    return image ? *image : PngImage::FromSurface(nullptr);
  }
  // The image pixel (row 0 at the top) that shows a world point, worked out for a camera
  // at (cx, cy) with 18 pixels a unit, independently of the camera's own conversions.
  static std::pair<int, int> Pixel(float x, float y, float cx = 0.0f, float cy = 0.0f) {
    return {static_cast<int>(kWidth / 2 + (x - cx) * 18.0f), static_cast<int>(kHeight / 2 - (y - cy) * 18.0f)};
  }
  bool Shows(const PngImage& image, float x, float y, Rgba colour, float cx = 0.0f, float cy = 0.0f) {
    const auto [px, py] = Pixel(x, y, cx, cy);
    const Rgba got = image.At(px, py);
    EXPECT_TRUE(image.Near(px, py, colour)) << "at world (" << x << ", " << y << ") pixel (" << px << ", " << py
                                            << ") got " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    return image.Near(px, py, colour);
  }

  TempDir dir;
  SpriteCache sprites{dir.Path()};
  LogCapture log;
  World world;
  RenderSystem* render = nullptr;
  Camera* camera = nullptr;
};

TEST_F(HeadlessDrawing, RedBoxFromPngAndYellowCircleShowWhereTheCameraSeesThem) {
  WritePng(dir.Path() / "Sprites" / "box.png", 4, 4, std::vector<Rgba>(16, kRed));
  camera->GetTransform().SetPosition({1.0f, 0.5f, -10.0f});
  SpriteAt("Box", sprites.Load("Sprites/box.png", 4.0f), {-3.0f, 0.0f, 0.0f});
  SpriteAt("Sun", sprites.Shape(SpriteShape::Circle, 64, 64, 32.0f), {3.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 1.0f});
  world.Step(1.0 / 60.0);

  const PngImage image = Shot();
  ASSERT_EQ(image.Width(), kWidth);
  ASSERT_EQ(image.Height(), kHeight);
  Shows(image, -3.0f, 0.0f, kRed, 1.0f, 0.5f);
  Shows(image, -3.4f, 0.4f, kRed, 1.0f, 0.5f);
  Shows(image, -3.7f, 0.0f, kBackground, 1.0f, 0.5f);
  Shows(image, 3.0f, 1.0f, kYellow, 1.0f, 0.5f);
  Shows(image, 3.7f, 1.0f, kYellow, 1.0f, 0.5f);
  // Inside the circle's square but outside the circle.
  Shows(image, 3.85f, 1.85f, kBackground, 1.0f, 0.5f);
  Shows(image, 0.0f, 0.0f, kBackground, 1.0f, 0.5f);
}

TEST_F(HeadlessDrawing, SortingLayerThenOrderThenDistanceDecideWhatIsOnTop) {
  render->Layers().Define({"Background", "Default", "Foreground"});
  struct Case {
    const char* name;
    const char* redLayer;
    int redOrder;
    float redZ;
    const char* greenLayer;
    int greenOrder;
    float greenZ;
    Rgba top;
  };
  const Case cases[] = {
      {"all equal: the later enabled", "Default", 0, 0, "Default", 0, 0, kGreen},
      {"higher order on top", "Default", 1, 0, "Default", 0, 0, kRed},
      {"layer beats order", "Foreground", -5, 0, "Default", 10, 0, kRed},
      {"background layer below", "Default", 0, 0, "Background", 3, 0, kRed},
      {"nearer on top", "Default", 0, 0, "Default", 0, 1, kRed},
      {"unknown layer counts as Default", "Nowhere", 1, 0, "Default", 0, 0, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& red = SpriteAt("Red", Box(), {0.0f, 0.0f, c.redZ}, {1, 0, 0, 1});
    red.SetSortingLayerName(c.redLayer);
    red.SetSortingOrder(c.redOrder);
    auto& green = SpriteAt("Green", Box(), {0.0f, 0.0f, c.greenZ}, {0, 1, 0, 1});
    green.SetSortingLayerName(c.greenLayer);
    green.SetSortingOrder(c.greenOrder);
    Shows(Shot(), 0.0f, 0.0f, c.top);
    world.Destroy(&red.GetGameObject());
    world.Destroy(&green.GetGameObject());
    world.Step(1.0 / 60.0);
  }
  EXPECT_EQ(log.Count("Sorting layer \"Nowhere\" is not defined"), 1);
}

TEST_F(HeadlessDrawing, ASortingGroupSortsItsWholeSubtreeAsOneAgainstTheRest) {
  // Three boxes at one spot: red and blue under a group (with a nested group in some cases),
  // green outside it; the colour on top says who won.
  struct Case {
    const char* name;
    int groupOrder;
    int redOrder, blueOrder, greenOrder;
    bool nested;        // blue sits under its own group of order `nestedOrder` inside the first
    int nestedOrder;
    bool groupEnabled;
    float groupZ;
    Rgba top;
  };
  const Case cases[] = {
      // Without the group red (100) would beat green (10); the group's 0 decides instead.
      {"the group's order, not its parts'", 0, 100, -5, 10, false, 0, true, 0.0f, kGreen},
      {"the group above the outside box", 15, 0, 3, 10, false, 0, true, 0.0f, kBlue},
      {"inside the group the parts' own orders", 15, 4, 3, 10, false, 0, true, 0.0f, kRed},
      {"a switched-off group sorts nothing", 0, 100, -5, 10, false, 0, false, 0.0f, kRed},
      {"a nested group sorts inside its parent", 15, 0, 50, 10, true, -1, true, 0.0f, kRed},
      {"a nested group above its sibling", 15, 0, -50, 10, true, 1, true, 0.0f, kBlue},
      // A tie on layer and order: the group's own distance counts, not its parts'.
      {"the nearer group on top", 10, 0, 0, 10, false, 0, true, -1.0f, kBlue},
      {"the further group below", 10, 0, 0, 10, false, 0, true, 1.0f, kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& root = world.CreateGameObject("Skin");
    root.GetTransform().SetPosition({0.0f, 0.0f, c.groupZ});
    auto& group = root.AddComponent<SortingGroup>();
    group.SetSortingOrder(c.groupOrder);
    group.SetEnabled(c.groupEnabled);
    auto& red = SpriteAt("Red", Box(), {0.0f, 0.0f, 0.0f}, {1, 0, 0, 1});
    red.GetTransform().SetParent(&root.GetTransform());
    red.SetSortingOrder(c.redOrder);
    auto& blue = SpriteAt("Blue", Box(), {0.0f, 0.0f, 0.0f}, {0, 0, 1, 1});
    blue.SetSortingOrder(c.blueOrder);
    if (c.nested) {
      GameObject& inner = world.CreateGameObject("Inner");
      inner.GetTransform().SetParent(&root.GetTransform());
      inner.AddComponent<SortingGroup>().SetSortingOrder(c.nestedOrder);
      blue.GetTransform().SetParent(&inner.GetTransform());
    } else {
      blue.GetTransform().SetParent(&root.GetTransform());
    }
    // Enabled last, so a tie the group failed to settle would put green on top.
    auto& green = SpriteAt("Green", Box(), {0.0f, 0.0f, 0.0f}, {0, 1, 0, 1});
    green.SetSortingOrder(c.greenOrder);
    Shows(Shot(), 0.0f, 0.0f, c.top);
    world.Destroy(&root);
    world.Destroy(&green.GetGameObject());
    world.Step(1.0 / 60.0);
  }
}

TEST_F(HeadlessDrawing, TwoGroupsNeverInterleaveTheirParts) {
  // Group A (order 0, enabled first) holds a red box on a higher layer at a high order; group
  // B (order 0 too) a green box at a low order. The groups' own values decide, so B is on top.
  render->Layers().Define({"Default", "Top"});
  auto group = [&](const char* name) -> GameObject& {
    GameObject& g = world.CreateGameObject(name);
    g.AddComponent<SortingGroup>();
    return g;
  };
  GameObject& a = group("A");
  auto& red = SpriteAt("Red", Box(), {0.0f, 0.0f, 0.0f}, {1, 0, 0, 1});
  red.SetSortingLayerName("Top");
  red.SetSortingOrder(99);
  red.GetTransform().SetParent(&a.GetTransform());
  GameObject& b = group("B");
  auto& green = SpriteAt("Green", Box(), {0.0f, 0.0f, 0.0f}, {0, 1, 0, 1});
  green.SetSortingOrder(-99);
  green.GetTransform().SetParent(&b.GetTransform());
  Shows(Shot(), 0.0f, 0.0f, kGreen);
  // The group's layer counts for its parts: moving A to the top layer lifts the red box.
  a.GetComponent<SortingGroup>()->SetSortingLayerName("Top");
  Shows(Shot(), 0.0f, 0.0f, kRed);
}

TEST_F(HeadlessDrawing, FlipMirrorsAboutThePivot) {
  struct Case {
    bool flipX, flipY;
    Rgba topLeft, bottomRight;
  };
  const Case cases[] = {
      {false, false, kRed, kWhite}, {true, false, kBlue, kGreen}, {false, true, kGreen, kBlue}, {true, true, kWhite, kRed}};
  auto& sprite = SpriteAt("Quarters", Quarters(), {0.0f, 0.0f, 0.0f});
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
    sprite.SetFlipX(c.flipX);
    sprite.SetFlipY(c.flipY);
    const PngImage image = Shot();
    Shows(image, -0.5f, 0.5f, c.topLeft);
    Shows(image, 0.5f, -0.5f, c.bottomRight);
  }
}

TEST_F(HeadlessDrawing, TurnedScaledTintedSpritesShowEachQuarterWhereItTurnsTo) {
  struct Case {
    float degrees;
    bool flipX, flipY;
  };
  // Quarter turns and mirrorings are copied as rectangles; 30 and -45 degrees go through triangles.
  const Case cases[] = {{0, false, false}, {90, false, false}, {180, true, false}, {270, false, true},
                        {90, true, true},  {-90, true, false}, {30, false, false}, {-45, true, true}};
  const Color tint{1.0f, 0.5f, 0.25f, 1.0f};
  // The quarters tinted: red, blue on top; green, white below.
  const Rgba topLeft = kRed, topRight{0, 0, 64, 255}, bottomLeft{0, 128, 0, 255}, bottomRight{255, 128, 64, 255};
  auto& sprite = SpriteAt("Quarters", Quarters(), {0.5f, -0.25f, 0.0f}, tint);
  sprite.GetTransform().SetLocalScale({2.0f, 3.0f, 1.0f});
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.degrees << " degrees, flipX " << c.flipX << " flipY " << c.flipY);
    sprite.GetTransform().SetRotation(c.degrees);
    sprite.SetFlipX(c.flipX);
    sprite.SetFlipY(c.flipY);
    const PngImage image = Shot();
    // A point of the unscaled, unturned 2 x 2 sprite, as it lands in the world.
    const float radians = c.degrees * 3.14159265f / 180.0f;
    auto world = [&](float x, float y) {
      const float sx = 2.0f * x, sy = 3.0f * y;
      return std::pair{0.5f + sx * std::cos(radians) - sy * std::sin(radians),
                       -0.25f + sx * std::sin(radians) + sy * std::cos(radians)};
    };
    for (const float x : {-0.9f, -0.5f, 0.5f, 0.9f})
      for (const float y : {-0.9f, -0.5f, 0.5f, 0.9f}) {
        const bool left = (x < 0) != c.flipX, top = (y > 0) != c.flipY;
        const auto [wx, wy] = world(x, y);
        Shows(image, wx, wy, top ? (left ? topLeft : topRight) : (left ? bottomLeft : bottomRight));
      }
    for (const auto& [x, y] : {std::pair{-1.15f, 0.5f}, {1.15f, -0.5f}, {0.5f, 1.15f}, {-0.5f, -1.15f}}) {
      const auto [wx, wy] = world(x, y);
      Shows(image, wx, wy, kBackground);
    }
  }
}

TEST_F(HeadlessDrawing, UprightSpritesShowEveryPixelOfTheirRegionInsideTheOutlineOfTheirQuad) {
  // Six by four pixels, each its own colour; the sprite shows the four by three from (1, 0).
  auto texel = [](int x, int y) {
    return Rgba{static_cast<std::uint8_t>(40 * x + 20), static_cast<std::uint8_t>(60 * y + 30),
                static_cast<std::uint8_t>((x + y) % 2 ? 255 : 0), 255};
  };
  auto pattern = Texture::Blank(6, 4, "pattern");
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) {
      const Rgba c = texel(x, y);
      pattern->SetPixel(x, y, c.r, c.g, c.b, c.a);
    }
  constexpr float kPixelsPerUnit = 2.0f, kScaleX = 1.7f, kScaleY = 2.3f;
  const Vec2 pivot{0.3f, 0.6f}, position{0.37f, -0.21f};
  const Sprite whole(std::move(pattern), kPixelsPerUnit, pivot);
  auto& sprite = SpriteAt("Pattern", whole.Cut({1.0f, 0.0f, 4.0f, 3.0f}), {position.x, position.y, 0.0f});
  sprite.GetTransform().SetLocalScale({kScaleX, kScaleY, 1.0f});
  // The tinted texel over the background, blended by the tint's alpha.
  auto shown = [&](int x, int y, Color tint) {
    const Rgba t = texel(x, y);
    auto mix = [&](std::uint8_t c, float mod, std::uint8_t under) {
      return static_cast<std::uint8_t>(std::lround(c * mod * tint.a + under * (1.0f - tint.a)));
    };
    return Rgba{mix(t.r, tint.r, kBackground.r), mix(t.g, tint.g, kBackground.g), mix(t.b, tint.b, kBackground.b), 255};
  };
  // Whether the pixel shows something other than the background.
  auto covered = [](const PngImage& image, int x, int y) { return !image.Near(x, y, kBackground, 2); };
  // Pixels drawn in one picture and not within a pixel of a drawn one in the other.
  auto outlineMisses = [&](const PngImage& a, const PngImage& b) {
    int misses = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) {
        if (!covered(a, x, y)) continue;
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy)
          for (int dx = -1; dx <= 1 && !near; ++dx) near = covered(b, x + dx, y + dy);
        misses += near ? 0 : 1;
      }
    return misses;
  };
  const TextureUploads& uploads = render->Backend().Uploads();
  // Untinted, a sprite drawn at one size in two frames running is drawn from a copy scaled
  // once; tinted and see-through, it is scaled as it is drawn.
  for (const Color tint : {Color::White(), Color{0.9f, 0.6f, 1.0f, 0.7f}})
    for (const int quarter : {0, 1, 2, 3})
      for (const int flips : {0, 1, 2, 3}) {
        const float degrees = 90.0f * static_cast<float>(quarter);
        const bool flipX = flips & 1, flipY = flips & 2;
        SCOPED_TRACE(::testing::Message() << degrees << " degrees, flipX " << flipX << " flipY " << flipY << " alpha "
                                          << tint.a);
        sprite.SetColor(tint);
        sprite.SetFlipX(flipX);
        sprite.SetFlipY(flipY);
        sprite.GetTransform().SetRotation(degrees);
        const PngImage upright = Shot(), again = Shot();
        EXPECT_EQ(uploads.ScaledCount(), tint.a == 1.0f ? 1u : 0u);
        // Where the centre of region pixel (x, y) lands, y counted from the region's top row.
        const float c = std::cos(degrees * 3.14159265f / 180.0f), s = std::sin(degrees * 3.14159265f / 180.0f);
        auto world = [&](float x, float y) {
          const float lx = (x / 4.0f - pivot.x) * 4.0f / kPixelsPerUnit * (flipX ? -1.0f : 1.0f) * kScaleX;
          const float ly = ((3.0f - y) / 3.0f - pivot.y) * 3.0f / kPixelsPerUnit * (flipY ? -1.0f : 1.0f) * kScaleY;
          return std::pair{position.x + lx * c - ly * s, position.y + lx * s + ly * c};
        };
        for (int y = 0; y < 3; ++y)
          for (int x = 0; x < 4; ++x) {
            const auto [wx, wy] = world(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            Shows(upright, wx, wy, shown(x + 1, y, tint));
            Shows(again, wx, wy, shown(x + 1, y, tint));
          }
        // Tilted by a quarter of a degree, half a pixel at its corners, the quad has the same
        // outline within a pixel.
        sprite.GetTransform().SetRotation(degrees + 0.25f);
        const PngImage tilted = Shot();
        EXPECT_EQ(outlineMisses(upright, tilted), 0);
        EXPECT_EQ(outlineMisses(tilted, upright), 0);
        EXPECT_EQ(outlineMisses(again, upright), 0);
        EXPECT_EQ(outlineMisses(upright, again), 0);
      }
  // A scaled copy goes with the last frame that drew it.
  EXPECT_EQ(uploads.ScaledCount(), 0u);
}

TEST_F(HeadlessDrawing, SpritesOfOneColourShowItTintedAndBlendedOverWhatIsBelow) {
  struct Case {
    Rgba texel;
    Color tint;
    float degrees;
  };
  const Case cases[] = {
      {{0, 0, 255, 255}, Color::White(), 0.0f},       {{0, 0, 255, 255}, {1.0f, 0.5f, 0.5f, 1.0f}, 90.0f},
      {{0, 255, 0, 128}, Color::White(), 180.0f},     {{0, 255, 0, 128}, {1.0f, 1.0f, 0.2f, 0.5f}, 0.0f},
      {{200, 100, 50, 255}, {0.5f, 1.0f, 1.0f, 0.25f}, 30.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.texel.r) << "," << int(c.texel.g) << "," << int(c.texel.b) << ","
                                      << int(c.texel.a) << " at " << c.degrees << " degrees");
    auto texture = Texture::Blank(8, 4, "solid");
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, c.texel.r, c.texel.g, c.texel.b, c.texel.a);
    // Four by two units, turned about its centre at (1, 0.5).
    auto& sprite = SpriteAt("Solid", Sprite(std::move(texture), 2.0f), {1.0f, 0.5f, 0.0f}, c.tint);
    sprite.SetFlipX(true);
    sprite.GetTransform().SetRotation(c.degrees);
    const float alpha = c.texel.a / 255.0f * c.tint.a;
    auto over = [&](std::uint8_t texel, float tint, std::uint8_t under) {
      return static_cast<std::uint8_t>(std::lround(texel * tint * alpha + under * (1.0f - alpha)));
    };
    const Rgba expected{over(c.texel.r, c.tint.r, kBackground.r), over(c.texel.g, c.tint.g, kBackground.g),
                        over(c.texel.b, c.tint.b, kBackground.b), 255};
    const float radians = c.degrees * 3.14159265f / 180.0f;
    const PngImage image = Shot();
    for (const auto& [x, y, inside] : {std::tuple{0.0f, 0.0f, true}, {1.8f, 0.8f, true}, {-1.8f, -0.8f, true},
                                       {2.3f, 0.0f, false}, {0.0f, 1.3f, false}}) {
      Shows(image, 1.0f + x * std::cos(radians) - y * std::sin(radians), 0.5f + x * std::sin(radians) + y * std::cos(radians),
            inside ? expected : kBackground);
    }
    world.Destroy(&sprite.GetGameObject());
    world.Step(1.0 / 60.0);
  }
}

TEST_F(HeadlessDrawing, StretchedAndTiledDrawSizes) {
  auto strip = Texture::Blank(2, 1, "strip");
  strip->SetPixel(0, 0, 255, 0, 0, 255);
  strip->SetPixel(1, 0, 0, 0, 255, 255);
  const Sprite tile(std::move(strip), 1.0f);  // 2 x 1 units: red half, blue half

  auto& stretched = SpriteAt("Stretched", tile, {0.0f, 2.0f, 0.0f});
  stretched.SetDrawMode(SpriteDrawMode::Stretched);
  stretched.SetSize({4.0f, 1.0f});
  auto& tiled = SpriteAt("Tiled", tile, {0.0f, -2.0f, 0.0f});
  tiled.SetDrawMode(SpriteDrawMode::Tiled);
  tiled.SetSize({5.0f, 1.0f});
  EXPECT_EQ(tiled.GetBounds().Size(), Vec3(5.0f, 1.0f, 0.0f));

  const PngImage image = Shot();
  Shows(image, -1.0f, 2.0f, kRed);
  Shows(image, 1.0f, 2.0f, kBlue);
  Shows(image, 2.3f, 2.0f, kBackground);
  // From the left edge at -2.5: whole tiles red|blue, red|blue, then half a tile (its red part).
  const float xs[] = {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f, 2.7f};
  const Rgba expected[] = {kRed, kBlue, kRed, kBlue, kRed, kBackground};
  for (int i = 0; i < 6; ++i) Shows(image, xs[i], -2.0f, expected[i]);
}

TEST_F(HeadlessDrawing, SpritesLargerThanTheViewCoverIt) {
  // Two halves of the view: the red and the blue half of a strip 48 units wide.
  auto strip = Texture::Blank(2, 1, "strip");
  strip->SetPixel(0, 0, 255, 0, 0, 255);
  strip->SetPixel(1, 0, 0, 0, 255, 255);
  auto& wide = SpriteAt("Wide", Sprite(std::move(strip), 1.0f), {0.0f, 0.0f, 0.0f});
  for (const bool flip : {false, true}) {
    SCOPED_TRACE(::testing::Message() << "flipX " << flip);
    wide.SetFlipX(flip);
    wide.GetTransform().SetLocalScale({24.0f, 30.0f, 1.0f});
    const PngImage image = Shot();
    for (const float y : {-4.9f, 0.0f, 4.9f}) {
      Shows(image, -8.0f, y, flip ? kBlue : kRed);
      Shows(image, 8.0f, y, flip ? kRed : kBlue);
    }
  }
}

TEST_F(HeadlessDrawing, CamerasDrawInDepthOrderIntoTheirViewportsAndLayers) {
  constexpr int kUiLayer = 5;
  camera->SetCullingMask(Camera::kEverything & ~(1u << kUiLayer));
  GameObject& uiEye = world.CreateGameObject("UI Camera");
  uiEye.GetTransform().SetPosition({100.0f, 0.0f, -10.0f});
  auto& ui = uiEye.AddComponent<Camera>();
  ui.SetOrthographicSize(5.0f);
  ui.SetDepth(1.0f);
  ui.SetClearFlags(CameraClearFlags::Nothing);
  ui.SetCullingMask(1u << kUiLayer);

  SpriteAt("World box", Box(), {0.0f, 0.0f, 0.0f}, {1, 0, 0, 1});
  SpriteAt("UI box", Box(), {103.0f, 0.0f, 0.0f}, {0, 1, 0, 1}).GetGameObject().SetLayer(kUiLayer);
  // In the main camera's view but on a layer it does not draw.
  SpriteAt("Hidden", Box(), {0.0f, 2.0f, 0.0f}, {0, 0, 1, 1}).GetGameObject().SetLayer(kUiLayer);
  // A depth below the main camera's: drawn first, then painted over.
  GameObject& underEye = world.CreateGameObject("Under");
  underEye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& under = underEye.AddComponent<Camera>();
  under.SetDepth(-1.0f);
  under.SetBackgroundColor({1, 1, 1, 1});

  PngImage image = Shot();
  Shows(image, 0.0f, 0.0f, kRed);
  Shows(image, 3.0f, 0.0f, kGreen);
  Shows(image, 0.0f, 2.0f, kBackground);

  // A camera over the right half of the screen: its own background and view.
  under.SetDepth(2.0f);
  under.SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});
  under.GetTransform().SetPosition({50.0f, 0.0f, -10.0f});
  SpriteAt("Right box", Box(), {50.0f, 0.0f, 0.0f}, {0, 0, 1, 1});
  image = Shot();
  EXPECT_TRUE(image.Near(240, 90, kBlue));    // centre of the right half
  EXPECT_TRUE(image.Near(200, 40, kWhite));   // its background
  EXPECT_TRUE(image.Near(40, 40, kBackground));
  EXPECT_TRUE(image.Near(155, 90, kRed));    // the world box's left half stays
}

TEST_F(HeadlessDrawing, TextInWorldAndScreenSpace) {
  GameObject& label = world.CreateGameObject("Label");
  label.GetTransform().SetPosition({-5.0f, 3.0f, 0.0f});
  auto& worldText = label.AddComponent<TextRenderer>("Yolk");
  worldText.SetFontSize(36);
  worldText.SetPixelsPerUnit(36.0f);  // one unit tall, 18 pixels on screen

  GameObject& banner = world.CreateGameObject("Banner");
  banner.GetTransform().SetPosition({0.5f, 0.25f, 0.0f});
  auto& screenText = banner.AddComponent<TextRenderer>("TAP");
  screenText.SetSpace(TextSpace::Screen);
  screenText.SetFontSize(30);
  screenText.SetColor({1, 1, 0, 1});

  const PngImage image = Shot();
  auto count = [&](int x0, int y0, int x1, int y1, Rgba colour) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += image.Near(x, y, colour, 40) ? 1 : 0;
    return n;
  };
  const auto [wx, wy] = Pixel(-5.0f, 3.0f);
  EXPECT_GT(count(wx - 30, wy - 10, wx + 30, wy + 10, kWhite), 20);
  // Centred on (160, 45) from the bottom: image row 135.
  EXPECT_GT(count(130, 125, 190, 145, kYellow), 30);
  EXPECT_EQ(count(0, 0, 320, 180, kYellow), count(100, 110, 220, 160, kYellow));
  EXPECT_GT(screenText.PixelSize().x, 30.0f);
}

// A world text's data names its alignment and font size: left-aligned, the line runs right
// from its anchor; a size beyond what fonts have is drawn at the nearest one.
TEST_F(HeadlessDrawing, WorldTextFromDataIsAlignedAndSizedAsItSays) {
  GameObject& label = world.CreateGameObject("Label");
  auto& text = label.AddComponent<TextRenderer>();
  ASSERT_TRUE(serialization::OverwriteFromJsonText(R"({"Text": "Yolk", "Alignment": 0, "FontSize": 18})", text).empty());
  EXPECT_EQ(text.Alignment(), TextAlignment::Left);
  const PngImage image = Shot();
  const auto [ax, ay] = Pixel(0.0f, 0.0f);
  int left = 0, right = 0;
  for (int y = ay - 10; y < ay + 10; ++y)
    for (int x = 0; x < 320; ++x) (x < ax ? left : right) += image.Near(x, y, kWhite, 40) ? 1 : 0;
  EXPECT_EQ(left, 0);
  EXPECT_GT(right, 10);

  const float small = text.PixelSize().y;
  for (const int size : {100000, -4}) {
    TextRenderer& other = world.CreateGameObject("Other").AddComponent<TextRenderer>();
    ASSERT_TRUE(serialization::OverwriteFromJsonText(R"({"Text": "Yolk", "FontSize": )" + std::to_string(size) + "}", other).empty());
    Shot();
    EXPECT_GT(other.PixelSize().y, 0.0f) << size;
    if (size > 0) {
      EXPECT_GT(other.PixelSize().y, small * 10.0f);
    }
  }
}

TEST_F(HeadlessDrawing, TrailFollowsItsObjectAndFadesAfterItsTime) {
  GameObject& bird = world.CreateGameObject("Bird");
  auto& trail = bird.AddComponent<TrailRenderer>();
  trail.SetTime(0.5f);
  trail.SetWidths(0.5f, 0.5f);
  trail.SetStartColor({0, 1, 0, 1});
  trail.SetEndColor({0, 1, 0, 1});
  // Eight units a second, left to right, for one second.
  for (int i = 0; i <= 60; ++i) {
    bird.GetTransform().SetPosition({-4.0f + 8.0f * static_cast<float>(i) / 60.0f, 0.0f, 0.0f});
    world.Step(1.0 / 60.0);
  }
  PngImage image = Shot();
  Shows(image, 2.0f, 0.0f, kGreen);
  Shows(image, 0.3f, 0.0f, kGreen);
  Shows(image, -2.0f, 0.0f, kBackground);  // older than half a second
  Shows(image, 2.0f, 0.5f, kBackground);   // wider than the ribbon

  trail.SetEmitting(false);
  for (int i = 0; i < 31; ++i) world.Step(1.0 / 60.0);
  EXPECT_EQ(trail.PositionCount(), 0u);
  Shows(Shot(), 2.0f, 0.0f, kBackground);

  trail.SetEmitting(true);
  world.Step(1.0 / 60.0);
  EXPECT_EQ(trail.PositionCount(), 1u);
  trail.Clear();
  EXPECT_EQ(trail.PositionCount(), 0u);
}

TEST_F(HeadlessDrawing, MissingOrRefusedSpritesDrawNothingAndAreLoggedOnce) {
  SpriteAt("Missing", sprites.Load("Sprites/none.png"), {0.0f, 0.0f, 0.0f});
  SpriteAt("Again", sprites.Load("Sprites/none.png"), {0.0f, 0.0f, 0.0f});
  SpriteAt("Escape", sprites.Load("../outside.png"), {0.0f, 0.0f, 0.0f});
  SpriteAt("Absolute", sprites.Load("/etc/hostname"), {0.0f, 0.0f, 0.0f});
  world.Step(1.0 / 60.0);
  Shows(Shot(), 0.0f, 0.0f, kBackground);
  EXPECT_EQ(log.Count("Sprite \"Sprites/none.png\" could not be loaded"), 1);
  EXPECT_EQ(log.Count("Sprite \"../outside.png\" refused"), 1);
  EXPECT_EQ(log.Count("Sprite \"/etc/hostname\" refused"), 1);
}

TEST_F(HeadlessDrawing, ScreenshotIntoAMissingFolderFailsAndSaysSo) {
  EXPECT_FALSE(render->SaveScreenshot(dir.Path() / "no" / "such" / "shot.png"));
  EXPECT_TRUE(log.Contains("not written"));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "no"));
}

TEST_F(HeadlessDrawing, OnlyEnabledRenderersOnActiveObjectsDrawAndAlphaBlends) {
  auto& box = SpriteAt("Box", Box(), {0.0f, 0.0f, 0.0f}, {1, 0, 0, 1});
  box.SetEnabled(false);
  Shows(Shot(), 0.0f, 0.0f, kBackground);
  box.SetEnabled(true);
  Shows(Shot(), 0.0f, 0.0f, kRed);
  box.GetGameObject().SetActive(false);
  Shows(Shot(), 0.0f, 0.0f, kBackground);
  box.GetGameObject().SetActive(true);
  box.SetColor({1, 0, 0, 0.5f});
  Shows(Shot(), 0.0f, 0.0f, Rgba{153, 51, 76, 255});
  world.Destroy(&box.GetGameObject());
  Shows(Shot(), 0.0f, 0.0f, kBackground);
}

TEST_F(HeadlessDrawing, FramesAreDrawnByTheLoopAndFollowTheBackendSize) {
  SpriteAt("Box", Box(), {0.0f, 0.0f, 0.0f}, {1, 0, 0, 1});
  for (int i = 0; i < 3; ++i) world.Step(1.0 / 60.0);
  EXPECT_EQ(render->FramesDrawn(), 3u);
  EXPECT_EQ(Screen::Width(), kWidth);
  EXPECT_EQ(Screen::Height(), kHeight);
  // The loop's frame is in the surface already, without a screenshot.
  const PngImage frame = PngImage::FromSurface(static_cast<HeadlessBackend&>(render->Backend()).Surface());
  EXPECT_TRUE(frame.Near(160, 90, kRed));
}

}  // namespace
