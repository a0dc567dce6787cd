// The two pictures compiled into the program: size, format and content as
// the overlays expect them.
#include "ui/overlay_picture/overlay_pictures.h"
#include "ui/overlay_picture/jpeg_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <span>
#include <string>

namespace velmora {
namespace {

// The type byte of the first frame marker (SOF0 to SOF15, not the DHT, JPG
// and DAC markers that share the range), or 0 if there is none before the
// image data. SOF0 (0xC0) is baseline: sequential, 8 bits, Huffman-coded.
int FrameMarker(std::span<const unsigned char> jpeg) {
  std::size_t at = 2;
  while (at + 3 < jpeg.size() && jpeg[at] == 0xFF) {
    const unsigned char type = jpeg[at + 1];
    if (type >= 0xC0 && type <= 0xCF && type != 0xC4 && type != 0xC8 && type != 0xCC) return type;
    if (type == 0xDA) break;
    at += 2 + (static_cast<std::size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3]);
  }
  return 0;
}

struct Picture {
  const char* name;
  std::span<const unsigned char> (*bytes)();
  int width;
  int height;
};

const Picture kPictures[] = {
    {"InfoPage", InfoPageJpeg, 965, 700},
    {"DataTable", DataTableJpeg, 661, 687},
    {"EnglishInfoPage", EnglishInfoPageJpeg, 965, 700},
    {"EnglishDataTable", EnglishDataTableJpeg, 661, 687},
};

void PrintTo(const Picture& picture, std::ostream* out) { *out << picture.name; }

class EmbeddedPicture : public testing::TestWithParam<Picture> {};

TEST_P(EmbeddedPicture, HeaderGivesTheOverlaySize) {
  const Result<JpegSize> size = ReadJpegSize(GetParam().bytes());
  ASSERT_TRUE(size.Ok()) << size.Error();
  EXPECT_EQ(size.Value().width, GetParam().width);
  EXPECT_EQ(size.Value().height, GetParam().height);
}

TEST_P(EmbeddedPicture, IsBaseline) {
  const std::span<const unsigned char> jpeg = GetParam().bytes();
  ASSERT_GE(jpeg.size(), 4u);
  EXPECT_EQ(jpeg[0], 0xFF);
  EXPECT_EQ(jpeg[1], 0xD8);
  EXPECT_EQ(FrameMarker(jpeg), 0xC0);
}

TEST_P(EmbeddedPicture, DecodesToBlackTextOnWhitePaper) {
  const Result<RgbPicture> decoded = DecodeJpeg(GetParam().bytes());
  ASSERT_TRUE(decoded.Ok()) << decoded.Error();
  const RgbPicture& picture = decoded.Value();
  ASSERT_EQ(picture.width, GetParam().width);
  ASSERT_EQ(picture.height, GetParam().height);
  ASSERT_EQ(picture.rgb.size(), static_cast<std::size_t>(picture.width) * picture.height * 3);

  std::size_t white = 0, dark = 0, coloured = 0;
  for (std::size_t i = 0; i < picture.rgb.size(); i += 3) {
    const int r = picture.rgb[i], g = picture.rgb[i + 1], b = picture.rgb[i + 2];
    if (r > 235 && g > 235 && b > 235) ++white;
    if (r < 100 && g < 100 && b < 100) ++dark;
    if (std::max({r, g, b}) - std::min({r, g, b}) > 24) ++coloured;
  }
  const double pixels = static_cast<double>(picture.width) * picture.height;
  EXPECT_GT(white / pixels, 0.75);  // mostly paper
  EXPECT_GT(dark / pixels, 0.02);   // and a good deal of text on it
  EXPECT_EQ(coloured, 0u);          // black and white, no colour fringes
}

INSTANTIATE_TEST_SUITE_P(Overlays, EmbeddedPicture, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<Picture>& info) { return std::string(info.param.name); });

// The info overlay lays its credit line (a label at 790..935 x 16..32 of
// the panel) and its close button (952..993 x 0..41) over the page, which
// sits at (14, 3) in the panel. The page must have nothing there.
TEST(InfoPage, LeavesRoomForCreditLineAndCloseButton) {
  const Result<RgbPicture> decoded = DecodeJpeg(InfoPageJpeg());
  ASSERT_TRUE(decoded.Ok()) << decoded.Error();
  const RgbPicture& page = decoded.Value();
  struct Area {
    const char* name;
    int left, top, right, bottom;  // page pixels, right and bottom exclusive
  };
  const Area kCovered[] = {
      {"credit line", 790 - 14, 16 - 3, 935 - 14, 32 - 3},
      {"close button", 952 - 14, 0, page.width, 41 - 3},
  };
  for (const Area& area : kCovered) {
    int darkest = 255;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        for (int c = 0; c < 3; ++c)
          darkest = std::min<int>(darkest, page.rgb[(static_cast<std::size_t>(y) * page.width + x) * 3 + c]);
    EXPECT_GE(darkest, 245) << area.name;
  }
}

}  // namespace
}  // namespace velmora
