/*
 * Tests textures whose pixels come from a callback: the size is known at once, while the callback
 * waits until the surface is first asked for. A zero or negative side gives no texture.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/render/texture.hpp"
#include "tests/support/png_image.hpp"

namespace {

using engine::Texture;
using yolkrise::testing::PngImage;
using yolkrise::testing::Rgba;

TEST(GeneratedTexture, KnowsItsSizeAtOnceAndWritesItsPixelsOnceWhenFirstAskedFor) {
  int fills = 0;
  const auto texture = Texture::Generated(3, 2, "dots", [&fills](Texture& t) {
    ++fills;
    t.SetPixel(2, 1, 40, 50, 60, 255);
  });
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 3);
  EXPECT_EQ(texture->Height(), 2);
  EXPECT_EQ(fills, 0);

  const PngImage first = PngImage::FromSurface(texture->Surface());
  EXPECT_EQ(first.At(2, 1), (Rgba{40, 50, 60, 255}));
  EXPECT_EQ(first.At(0, 0), (Rgba{0, 0, 0, 0}));  // the rest starts transparent
  // Two more calls must give one and the same surface, and the count below shows that they ran no
  // second fill.
  EXPECT_EQ(texture->Surface(), texture->Surface());
  EXPECT_EQ(fills, 1);
}

TEST(GeneratedTexture, RefusesEmptySizes) {
  for (const auto& [w, h] : {std::pair{0, 4}, std::pair{4, 0}, std::pair{-1, -1}})
    EXPECT_FALSE(Texture::Generated(w, h, "none", [](Texture&) {})) << w << "x" << h;
}

}  // namespace
