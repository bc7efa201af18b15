/*
 * Checks that image sizes are read from the leading bytes of SVG and PNG data, and that input
 * without a usable size gives an empty result instead of a guess.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ImageInfo.h"

namespace engine {
namespace {

std::string SvgWith(const std::string& attributes) {
  return "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes + "><g/></svg>";
}

TEST(ImageInfo, SvgSizeFromWidthHeightOrViewBox) {
  struct Case {
    std::string attributes;
    std::optional<std::pair<int, int>> size;
  };
  // Sizes are rounded: 63.6 by 31.4 gives 64 by 31. With only a width, the height follows the
  // viewBox: 200 * 50 / 100 = 100. Percentages fall back to the viewBox, millimetres and zero give
  // no size, and stroke-width must not be taken for width.
  const std::vector<Case> cases = {
      {"width=\"64\" height=\"32\"", {{64, 32}}},
      {"width='64px' height = '32px'", {{64, 32}}},
      {"width=\"63.6\" height=\"31.4\"", {{64, 31}}},
      {"viewBox=\"0 0 100 50\"", {{100, 50}}},
      {"viewBox=\"-10,-10,120,60\"", {{120, 60}}},
      {"width=\"200\" viewBox=\"0 0 100 50\"", {{200, 100}}},
      {"width=\"100%\" height=\"100%\" viewBox=\"0 0 30 40\"", {{30, 40}}},
      {"stroke-width=\"3\" viewBox=\"0 0 30 40\"", {{30, 40}}},
      {"width=\"10mm\" height=\"10mm\"", std::nullopt},
      {"width=\"0\" height=\"5\"", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto info = ImageInfo::FromBytes(SvgWith(c.attributes));
    // A case without a size expects an empty result, so there is nothing further to compare.
    if (!c.size) {
      EXPECT_FALSE(info.has_value()) << c.attributes;
      continue;
    }
    ASSERT_TRUE(info.has_value()) << c.attributes;
    EXPECT_EQ(info->width, c.size->first) << c.attributes;
    EXPECT_EQ(info->height, c.size->second) << c.attributes;
  }
  // An <svgfoo> element is not the root.
  EXPECT_FALSE(ImageInfo::FromBytes("<svgfoo width=\"1\" height=\"1\"/>").has_value());
  EXPECT_FALSE(ImageInfo::FromBytes("plain text").has_value());
}

TEST(ImageInfo, PngSizeFromHeader) {
  std::string png = "\x89PNG\r\n\x1a\n";
  png +=
      std::string("\0\0\0\x0D", 4) + "IHDR" + std::string("\0\0\x02\xD0\0\0\x05\0", 8) + std::string(9, '\0');
  const auto info = ImageInfo::FromBytes(png);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->width, 720);
  EXPECT_EQ(info->height, 1280);
  // Twenty bytes end right after the width, so the height is missing and no size may be reported.
  EXPECT_FALSE(ImageInfo::FromBytes(png.substr(0, 20)).has_value());  // cut short
}

}  // namespace
}  // namespace engine
