/*
 * Tests two ways of cutting drawing to a 100 x 50 box. Polygons are cut along the box's edges,
 * with texture coordinates and colour carried over to the new corners, so they are checked by
 * corner count, area and mapping. Copies of a source rectangle are cut only between whole source
 * pixels, so they are checked by their exact rectangles and may stick out of the box a little.
 */
#include "engine/sdl/SdlClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;
using namespace engine::sdl;

namespace {

const Rect kBox{0, 0, 100, 50};

// Where a screen point of the uncut quad (0,0)-(200,100) maps into the texture: u = x / 200,
// v = y / 100. Every vertex the cut makes must keep that mapping.
ClipVertex At(float x, float y) { return {{x, y}, {x / 200, y / 100}, Color(x / 200, 0, 1 - x / 200, 1)}; }

TEST(SdlClipTest, PolygonsAreCutToTheBoxKeepingTheirMapping) {
  struct Case {
    const char* name;
    std::vector<ClipVertex> polygon;
    int vertices;  // after the cut
    float area;
  };
  // The turned square has an area of 800. The box's lower edge at y 50 halves it to 400, and the
  // right edge at x 100 takes off a corner triangle of 50, which leaves 350 with four corners.
  const Case cases[] = {
      {"inside", {At(10, 10), At(60, 10), At(60, 40), At(10, 40)}, 4, 1500},
      {"past two sides", {At(-50, -20), At(200, -20), At(200, 100), At(-50, 100)}, 4, 5000},
      {"a turned square over a corner", {At(90, 30), At(110, 50), At(90, 70), At(70, 50)}, 4, 350},
      {"a triangle through the box", {At(-10, 25), At(110, 0), At(110, 50)}, 4, 2500},
      {"wholly outside", {At(120, 10), At(150, 10), At(150, 40)}, 0, 0},
      {"a diamond larger than the box", {At(50, -1000), At(1050, 25), At(50, 1050), At(-950, 25)}, 4, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each box side can add a corner to a convex polygon, so the result can be longer than the
    // input.
    ClipVertex out[MaxClippedVertices];
    const int n = ClipPolygon(c.polygon.data(), static_cast<int>(c.polygon.size()), kBox, out);
    EXPECT_EQ(n, c.vertices);
    // Sums the cross products of neighbouring corners, which gives twice the area with a sign that
    // depends on the winding, hence the fabs below. With n at 0 the loop is skipped, so the % n in
    // it does not divide by zero.
    float twice = 0;
    for (int i = 0; i < n; ++i) {
      const ClipVertex& v = out[i];
      EXPECT_GE(v.position.x, -1e-3f);
      EXPECT_LE(v.position.x, 100 + 1e-3f);
      EXPECT_GE(v.position.y, -1e-3f);
      EXPECT_LE(v.position.y, 50 + 1e-3f);
      EXPECT_NEAR(v.uv.x, v.position.x / 200, 1e-4f);
      EXPECT_NEAR(v.uv.y, v.position.y / 100, 1e-4f);
      EXPECT_NEAR(v.color.r, v.position.x / 200, 1e-4f);
      const ClipVertex& w = out[(i + 1) % n];
      twice += v.position.x * w.position.y - w.position.x * v.position.y;
    }
    EXPECT_NEAR(std::fabs(twice) / 2, c.area, 0.5f);
  }
}

TEST(SdlClipTest, CopiesAreCutOnWholeSourcePixels) {
  struct Case {
    const char* name;
    IntRect src;
    Rect dst;
    bool visible;
    IntRect cutSrc;
    Rect cutDst;
  };
  // Ten pixels drawn 40 wide from -6 are 4 wide each. Only the first, ending at -2, lies wholly
  // outside, so the cut starts at -2 and not at 0; cutting at 0 would need half a source pixel. In
  // the huge row each pixel is 10000 wide, and pixel 4, from -5 to 9995, covers the box alone.
  const Case cases[] = {
      {"inside: unchanged", {0, 0, 10, 10}, {5, 5, 10, 10}, true, {0, 0, 10, 10}, {5, 5, 10, 10}},
      {"one to one over the left edge", {0, 0, 10, 10}, {-4, 0, 10, 10}, true, {4, 0, 6, 10}, {0, 0, 6, 10}},
      {"scaled four times over the right edge", {2, 0, 10, 10}, {90, 0, 40, 40}, true, {2, 0, 3, 10}, {90, 0, 12, 40}},
      {"scaled, cut inside a source pixel", {0, 0, 10, 10}, {-6, 0, 40, 40}, true, {1, 0, 9, 10}, {-2, 0, 36, 40}},
      {"far larger than the box", {0, 0, 8, 8}, {-40005, -40005, 80000, 80000}, true, {4, 4, 1, 1}, {-5, -5, 10000, 10000}},
      {"outside", {0, 0, 10, 10}, {200, 0, 10, 10}, false, {}, {}},
      {"empty", {0, 0, 0, 10}, {0, 0, 10, 10}, false, {}, {}},
      {"overflowed", {0, 0, 10, 10}, {-INFINITY, 0, INFINITY, 10}, false, {}, {}},
      {"not a number", {0, 0, 10, 10}, {NAN, 0, 10, 10}, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ClipCopy changes both rectangles in place, so it works on copies of the row.
    IntRect src = c.src;
    Rect dst = c.dst;
    ASSERT_EQ(ClipCopy(src, dst, kBox), c.visible);
    // With nothing visible the rectangles are not looked at, so the table promises nothing about
    // their contents.
    if (!c.visible) continue;
    EXPECT_EQ(src.x, c.cutSrc.x);
    EXPECT_EQ(src.y, c.cutSrc.y);
    EXPECT_EQ(src.w, c.cutSrc.w);
    EXPECT_EQ(src.h, c.cutSrc.h);
    EXPECT_FLOAT_EQ(dst.x, c.cutDst.x);
    EXPECT_FLOAT_EQ(dst.y, c.cutDst.y);
    EXPECT_FLOAT_EQ(dst.width, c.cutDst.width);
    EXPECT_FLOAT_EQ(dst.height, c.cutDst.height);
  }
}

}  // namespace
