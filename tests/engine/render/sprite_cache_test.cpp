/*
 * Checks how the sprite cache shares pixels between sprites and when it reads them. A sprite holds
 * its own scale, pivot and region, while the texture behind it is kept once per file, or per shape
 * and size. For a PNG the header is enough to give a size, and the pixels are decoded when the
 * surface or an upload first needs them. Failures are followed through the captured log.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fstream>

#include "engine/log/log.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/texture_uploads.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace engine;
using yolkrise::testing::PngImage;
using yolkrise::testing::SolidPngBytes;
using yolkrise::testing::TempDir;

TEST(SpriteCache, LoadsPngsOnceAndCutsRegions) {
  TempDir dir;
  std::filesystem::create_directories(dir.Path() / "Sprites");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
  ASSERT_EQ(IMG_SavePNG(s, (dir.Path() / "Sprites" / "egg.png").string().c_str()), 0);
  SDL_FreeSurface(s);

  SpriteCache cache(dir.Path());
  const Sprite egg = cache.Load("Sprites/egg.png", 4.0f, {0.5f, 0.0f});
  ASSERT_TRUE(egg.IsValid());
  // 8 x 4 pixels at 4 pixels per unit. Loading the same file again below at 8 pixels per unit
  // halves the size to 1 x 0.5, though the texture stays the same.
  EXPECT_EQ(egg.Size(), Vec2(2.0f, 1.0f));
  EXPECT_EQ(egg.Pivot(), Vec2(0.5f, 0.0f));
  EXPECT_EQ(PngImage::FromSurface(egg.GetTexture()->Surface()).At(3, 2), (yolkrise::testing::Rgba{10, 20, 30, 255}));

  const Sprite again = cache.Load("Sprites/egg.png", 8.0f);
  EXPECT_EQ(again.GetTexture(), egg.GetTexture());
  EXPECT_EQ(again.Size(), Vec2(1.0f, 0.5f));
  EXPECT_EQ(cache.Count(), 1u);

  // A frame of a strip; a region reaching past the texture is kept inside it.
  EXPECT_EQ(egg.Cut({4, 0, 4, 4}).Size(), Vec2(1.0f, 1.0f));
  // From x = 6 only 2 of the 8 columns are left and the picture is 4 high, so 10 x 10 is cut to 2
  // x 4.
  EXPECT_EQ(egg.Cut({6, 0, 10, 10}).Region(), (Rect{6, 0, 2, 4}));
}

TEST(SpriteCache, ShapesAreSharedAndAntialiased) {
  // Shapes are drawn in memory, so the folder need not exist.
  SpriteCache cache("/nonexistent");
  const Sprite a = cache.Shape(SpriteShape::Circle, 32, 32, 32.0f);
  const Sprite b = cache.Shape(SpriteShape::Circle, 32, 32, 16.0f);
  EXPECT_EQ(a.GetTexture(), b.GetTexture());
  EXPECT_EQ(b.Size(), Vec2(2.0f, 2.0f));
  EXPECT_NE(cache.Shape(SpriteShape::Circle, 16, 16, 16.0f).GetTexture(), a.GetTexture());

  struct Case {
    SpriteShape shape;
    int x, y;
    std::uint8_t alpha;
  };
  const Case cases[] = {
      {SpriteShape::Circle, 16, 16, 255}, {SpriteShape::Circle, 0, 0, 0},
      {SpriteShape::Rect, 0, 0, 255},     {SpriteShape::RoundedRect, 0, 0, 0},
      {SpriteShape::RoundedRect, 16, 0, 255}, {SpriteShape::Triangle, 16, 31, 255},
      {SpriteShape::Triangle, 0, 0, 0},   {SpriteShape::Triangle, 2, 16, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << ToString(c.shape) << " at " << c.x << "," << c.y);
    // The corner radius of 8 matters for the rounded rectangle: pixel 0, 0 lies outside the
    // rounding, while 16, 0 on the same edge is past it and solid.
    const Sprite sprite = cache.Shape(c.shape, 32, 32, 32.0f, 8);
    const auto pixel = PngImage::FromSurface(sprite.GetTexture()->Surface()).At(c.x, c.y);
    EXPECT_EQ(pixel.a, c.alpha);
    if (c.alpha) {
      EXPECT_EQ(pixel.r, 255);
    }
  }
  // An edge pixel of the circle is partly covered.
  const auto edge = PngImage::FromSurface(a.GetTexture()->Surface()).At(4, 5);
  // The centre of pixel 4, 5 is 11.5 and 10.5 away from the middle, a distance of 15.57, so the
  // rim at radius 16 runs through the pixel.
  EXPECT_GT(edge.a, 0);
  EXPECT_LT(edge.a, 255);
}

void WriteSpriteCacheFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  // Binary mode keeps the bytes as they are, and the temporary stream closes at the end of the
  // statement, so the file is complete before it is read.
  std::ofstream(file, std::ios::binary) << bytes;
}

// Pixels are decoded when first asked for (a run that never draws needs only sizes, which
// the header gives); a file whose pixels turn out unreadable then draws nothing.
TEST(SpriteCache, KnowsAPngsSizeFromItsHeaderAndDecodesWhenThePixelsAreWanted) {
  TempDir dir;
  // The cut file below keeps 33 bytes of this one: 8 of PNG signature and 25 of the header chunk,
  // which holds width and height.
  const std::string good = SolidPngBytes(8, 4, {10, 20, 30, 255});
  WriteSpriteCacheFile(dir.Path() / "Sprites" / "good.png", good);
  // The signature and the image header of a real file, then no image data.
  WriteSpriteCacheFile(dir.Path() / "Sprites" / "cut.png", good.substr(0, 33) + "not image data");
  WriteSpriteCacheFile(dir.Path() / "Sprites" / "text.png", "just some text, not a picture");

  LogCapture log;
  SpriteCache cache(dir.Path());
  const Sprite goodSprite = cache.Load("Sprites/good.png", 4.0f);
  const Sprite cutSprite = cache.Load("Sprites/cut.png", 4.0f);
  EXPECT_EQ(goodSprite.Size(), Vec2(2.0f, 1.0f));
  EXPECT_EQ(cutSprite.Size(), Vec2(2.0f, 1.0f)) << "the size comes from the header alone";
  EXPECT_FALSE(log.Contains("could not be loaded")) << "nothing decoded yet";

  EXPECT_FALSE(cache.Load("Sprites/text.png").IsValid()) << "a file that is no PNG is read at once";
  EXPECT_TRUE(log.Contains("Sprite \"Sprites/text.png\" could not be loaded"));

  EXPECT_EQ(PngImage::FromSurface(goodSprite.GetTexture()->Surface()).At(7, 3), (yolkrise::testing::Rgba{10, 20, 30, 255}));
  // A software renderer draws into a plain surface, so uploads can be tested without a window.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    // The inner block ends the uploads before the renderer is destroyed, because SDL textures
    // belong to their renderer and are freed with it.
    TextureUploads uploads(renderer);
    EXPECT_NE(uploads.Get(goodSprite.GetTexture()), nullptr);
    EXPECT_EQ(uploads.Get(cutSprite.GetTexture()), nullptr) << "unreadable pixels upload nothing";
    EXPECT_EQ(log.Count("Sprite \"Sprites/cut.png\" could not be loaded"), 1);
    EXPECT_EQ(uploads.Get(cutSprite.GetTexture()), nullptr);
    EXPECT_EQ(log.Count("Sprite \"Sprites/cut.png\" could not be loaded"), 1) << "decoded once";
  }
  // The renderer draws into target, so it has to go before the surface does.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
