/*
 * Checks how a view's centre is held so that the whole view stays inside a polygon, and how a
 * seeded noise curve behaves. The confiner takes a centre and half the view's size and answers
 * with the centre to use. It builds a region of allowed centres for a polygon and a view size and
 * keeps it between calls, which the tests observe through a build counter. The noise test shares
 * nothing with the others.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/view_confiner.hpp"
#include "engine/math/perlin_noise.hpp"

namespace {

using engine::Vec2;
using engine::ViewConfiner;

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores.
struct ConfineCase {
  const char* name;
  Vec2 center;
  Vec2 half;
  Vec2 expected;
};

class ConfineInBox : public ::testing::TestWithParam<ConfineCase> {};

// For a half size of (8, 5) the box leaves centres with x from 8 to 92 and y from 5 to 15, so a
// request for (120, 40) ends at (92, 15).
TEST_P(ConfineInBox, KeepsTheWholeViewInside) {
  const ConfineCase& c = GetParam();
  ViewConfiner confiner;
  confiner.SetPolygon({{0, 0}, {100, 0}, {100, 20}, {0, 20}});
  const Vec2 got = confiner.Confine(c.center, c.half);
  EXPECT_NEAR(got.x, c.expected.x, 1e-4f);
  EXPECT_NEAR(got.y, c.expected.y, 1e-4f);
}

// The last three cases reach the limit of what fits. A half height of 10 leaves y 10 as the one
// possible centre. With 15 nothing fits, and the view is centred on that axis while x stays free.
// Too large both ways, it lands on the middle of the box, (50, 10).
INSTANTIATE_TEST_SUITE_P(
    Table, ConfineInBox,
    ::testing::Values(ConfineCase{"Inside", {50, 10}, {8, 5}, {50, 10}},
                      ConfineCase{"PastTheLeftEdge", {2, 10}, {8, 5}, {8, 10}},
                      ConfineCase{"PastTheRightTopCorner", {120, 40}, {8, 5}, {92, 15}},
                      ConfineCase{"BelowTheGround", {30, -3}, {8, 5}, {30, 5}},
                      ConfineCase{"ExactlyTall", {30, 0}, {8, 10}, {30, 10}},
                      ConfineCase{"TallerThanTheBounds", {30, 0}, {8, 15}, {30, 10}},
                      ConfineCase{"LargerBothWays", {-40, 50}, {80, 15}, {50, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ViewConfiner, ASlantedEdgeHoldsTheViewCornerOnIt) {
  ViewConfiner confiner;
  // A right triangle whose hypotenuse runs from (0, 0) to (40, 40).
  confiner.SetPolygon({{0, 0}, {40, 0}, {40, 40}});
  // The requested view has its top-left corner at (8, 32), which is 24 above the slanted edge.
  // Centres with y = x - 4, such as (22, 18), put that corner on it.
  const Vec2 got = confiner.Confine({10, 30}, {2, 2});
  // The view's top-left corner (x - 2, y + 2) ends on the line y = x.
  EXPECT_NEAR((got.y + 2) - (got.x - 2), 0.0f, 1e-4f);
  EXPECT_LE(got.x, 38.0f);
}

TEST(ViewConfiner, TheRegionIsCachedPerViewSizeAndRebuiltWhenToldOrChanged) {
  ViewConfiner confiner;
  const std::vector<Vec2> box{{0, 0}, {100, 0}, {100, 20}, {0, 20}};
  confiner.SetPolygon(box);
  confiner.Confine({1, 1}, {8, 5});
  // Another centre with the same view size is answered from the region already built.
  confiner.Confine({2, 1}, {8, 5});
  EXPECT_EQ(confiner.RegionBuilds(), 1u);
  confiner.Confine({2, 1}, {7, 4});  // a zoom changes the view size
  EXPECT_EQ(confiner.RegionBuilds(), 2u);
  confiner.SetPolygon(box);  // the same points: nothing to rebuild
  confiner.Confine({2, 1}, {7, 4});
  EXPECT_EQ(confiner.RegionBuilds(), 2u);
  confiner.Invalidate();
  confiner.Confine({2, 1}, {7, 4});
  EXPECT_EQ(confiner.RegionBuilds(), 3u);
  // The old region ended at x 93 for this view size, so a stale one would pull the centre back
  // from 150.
  confiner.SetPolygon({{0, 0}, {200, 0}, {200, 20}, {0, 20}});  // the level grew
  EXPECT_NEAR(confiner.Confine({150, 10}, {7, 4}).x, 150.0f, 1e-4f);
  EXPECT_EQ(confiner.RegionBuilds(), 4u);
}

TEST(ViewConfiner, WithoutAPolygonNothingIsHeld) {
  ViewConfiner confiner;
  EXPECT_EQ(confiner.Confine({-500, 3}, {8, 5}), (Vec2{-500, 3}));
  confiner.SetPolygon({{0, 0}, {1, 1}});  // not an area
  EXPECT_FALSE(confiner.HasPolygon());
  EXPECT_EQ(confiner.Confine({-500, 3}, {8, 5}), (Vec2{-500, 3}));
}

TEST(PerlinNoise, SmoothBoundedRepeatableAndSeeded) {
  engine::PerlinNoise a(42);
  engine::PerlinNoise b(42);
  engine::PerlinNoise c(43);
  float previous = a.At(0.0f);
  bool differs = false;
  float largest = 0.0f;
  for (int i = 1; i <= 2000; ++i) {
    const float x = static_cast<float>(i) * 0.01f;
    const float v = a.At(x);
    EXPECT_LE(std::fabs(v), 1.0f);
    EXPECT_LT(std::fabs(v - previous), 0.1f) << x;  // no jumps
    EXPECT_EQ(v, b.At(x));
    // Gathered over the whole run because two seeds may well agree at single points.
    differs = differs || v != c.At(x);
    largest = std::fmax(largest, std::fabs(v));
    previous = v;
  }
  EXPECT_TRUE(differs);
  EXPECT_GT(largest, 0.2f);
  // Gradient noise passes through zero at whole numbers, whatever the seed.
  EXPECT_EQ(a.At(5.0f), 0.0f);
}

}  // namespace
