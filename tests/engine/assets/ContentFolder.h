/*
 * Gives each asset test a private folder on disk and makes tiny PNG and SVG files to put in it.
 * The content root lies one level below the base folder, so tests can also place files outside the
 * root and still have them removed at the end.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/assets/AssetSystem.h"
#include "harness/EngineFixture.h"

namespace engine::testing {

// A test's own content folder in a fresh temp directory, installed as the asset root.
class ContentFolderTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The engine is set up first, because the last step below hands the new root to its asset
    // system.
    EngineFixture::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    base = std::filesystem::temp_directory_path() / ("marquet-assets-" + std::to_string(::getpid()) + "-" +
                                                     info->test_suite_name() + "-" + info->name());
    // Process ids are reused, so a folder left by a run that broke off could carry the same name.
    std::filesystem::remove_all(base);
    root = base / "content";
    std::filesystem::create_directories(root);
    Assets().SetRoot(root);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    std::error_code ec;
    // With an error code a failed removal is ignored instead of throwing out of the tear-down.
    std::filesystem::remove_all(base, ec);
  }

  // Writes a file under the content folder (or anywhere, given an absolute path).
  std::filesystem::path Write(const std::filesystem::path& relative, std::string_view bytes) {
    const auto path = relative.is_absolute() ? relative : root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // Holds only a signature and a header with a zero checksum, no pixels: enough for reading the
  // size, not for decoding.
  static std::string Png(uint32_t width, uint32_t height) {
    std::string b = "\x89PNG\r\n\x1a\n";
    b += std::string("\0\0\0\x0D", 4) + "IHDR";
    for (const uint32_t v : {width, height}) {
      // Writes the highest byte first: 720 becomes 00 00 02 D0.
      for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xFF);
    }
    b += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');  // depth, colour type, ..., CRC
    return b;
  }

  static std::string Svg(std::string_view attributes) {
    return "<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<svg xmlns=\"http://www.w3.org/2000/svg\" " +
           std::string(attributes) + "><rect width=\"1\" height=\"1\"/></svg>\n";
  }

  std::filesystem::path base;
  std::filesystem::path root;
};

}  // namespace engine::testing
