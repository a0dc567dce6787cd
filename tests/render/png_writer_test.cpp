#include "render/png_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "render/png_reader.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class PngWriterTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("velmora-png-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<fs::path> Entries() const {
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(dir_)) entries.push_back(e.path().filename());
    return entries;
  }

  static std::vector<std::uint8_t> Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
};

DiagramBitmap CoordinateColours() {
  DiagramBitmap bitmap;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      bitmap.SetPixel(
          x, y, Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x ^ y)});
  return bitmap;
}

TEST_F(PngWriterTest, WritesAnImageThatReadsBackUnchanged) {
  const fs::path path = dir_ / "diagram.png";
  const DiagramBitmap bitmap = CoordinateColours();
  const Result<void> result = WritePng(bitmap, path);
  ASSERT_TRUE(result) << result.Error();
  const Result<DiagramBitmap> back = DecodePng(Read(path));
  ASSERT_TRUE(back) << back.Error();
  EXPECT_TRUE(back.Value() == bitmap);
  EXPECT_EQ(Entries(), std::vector<fs::path>{"diagram.png"}) << "no temporary file may remain";

  // Writing again replaces the file completely.
  ASSERT_TRUE(WritePng(DiagramBitmap(), path));
  EXPECT_TRUE(DecodePng(Read(path)).Value() == DiagramBitmap());
}

TEST_F(PngWriterTest, ReportsFailureAndLeavesNothingBehind) {
  struct Case {
    const char* name;
    fs::path path;
  };
  fs::create_directories(dir_ / "occupied");
  const Case cases[] = {
      {"missing folder", dir_ / "missing" / "diagram.png"},
      {"target is a folder", dir_ / "occupied"},
  };
  for (const Case& c : cases) {
    const Result<void> result = WritePng(CoordinateColours(), c.path);
    EXPECT_FALSE(result) << c.name;
    EXPECT_FALSE(result.Error().empty()) << c.name;
  }
  EXPECT_EQ(Entries(), std::vector<fs::path>{"occupied"});
  EXPECT_TRUE(fs::is_directory(dir_ / "occupied"));
}

TEST(DecodePng, RejectsWhatIsNotADiagramSizedPng) {
  const std::vector<std::uint8_t> garbage(100, 0x42);
  EXPECT_FALSE(DecodePng(garbage));
  EXPECT_FALSE(DecodePng({}));
}

}  // namespace
}  // namespace velmora
