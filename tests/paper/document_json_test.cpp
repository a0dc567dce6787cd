// The paper's JSON that the page's print view is built from: every kind of
// block with the members the page reads, texts with JSON's escapes, and a
// picture's pixel size from its bitmap (the page asks the module for the
// pixels by key).

#include <gtest/gtest.h>

#include <string>

#include "paper/document.h"
#include "paper/document_json.h"

namespace velmora::paper {
namespace {

// (paper::Run: inside a test, plain Run is GoogleTest's Test::Run.)
TEST(DocumentJsonTest, WritesEveryBlockWithTheMembersThePageReads) {
  Document document{Language::English, "Lab report", {}, {}};
  RgbImage chart(6, 4);
  chart.SetPixel(1, 2, Rgb{10, 20, 30});
  const int key = AddPicture(document, BitmapFromRgb(chart));
  document.blocks = {
      Heading{1, "Planck's constant"},
      Paragraph{{paper::Run{"h = e·U·λ", RunStyle::Plain}, paper::Run{"min", RunStyle::Subscript},
                 paper::Run{"/c", RunStyle::Plain}, paper::Run{"-34", RunStyle::Superscript},
                 paper::Run{"Result", RunStyle::Bold}},
                false},
      PlainParagraph("A \"quoted\" note\nover two lines", true),
      Table{{{"Scan", "U / kV"}}, {{"1", "25,0"}, {"2", "30,0"}}, {Align::Left, Align::Right}},
      Picture{key, 42.5, "The measured scans"},
      QrCode{"https://school.example/velmora.html#U=25", 40},
      AnswerSpace{4},
      PageBreak{},
  };
  EXPECT_EQ(DocumentJson(document),
            "{\"title\":\"Lab report\",\"lang\":\"en\",\"blocks\":["
            "{\"type\":\"heading\",\"level\":1,\"text\":\"Planck's constant\"},"
            "{\"type\":\"paragraph\",\"runs\":[{\"text\":\"h = e·U·λ\",\"style\":\"plain\"},"
            "{\"text\":\"min\",\"style\":\"sub\"},{\"text\":\"/c\",\"style\":\"plain\"},"
            "{\"text\":\"-34\",\"style\":\"sup\"},{\"text\":\"Result\",\"style\":\"bold\"}],\"small\":false},"
            "{\"type\":\"paragraph\",\"runs\":[{\"text\":\"A \\\"quoted\\\" note\\nover two lines\","
            "\"style\":\"plain\"}],\"small\":true},"
            "{\"type\":\"table\",\"header\":[[\"Scan\",\"U / kV\"]],\"rows\":[[\"1\",\"25,0\"],[\"2\",\"30,0\"]],"
            "\"align\":[\"left\",\"right\"]},"
            "{\"type\":\"picture\",\"key\":0,\"widthMm\":42.5,\"alt\":\"The measured scans\",\"width\":6,\"height\":4},"
            "{\"type\":\"qr\",\"text\":\"https://school.example/velmora.html#U=25\",\"sizeMm\":40},"
            "{\"type\":\"answer\",\"lines\":4},"
            "{\"type\":\"pagebreak\"}]}");
}

TEST(DocumentJsonTest, TheGermanPaperSaysDeAndABitmapIsOpaqueRgba) {
  Document document{Language::German, "Protokoll", {}, {}};
  RgbImage chart(3, 2);
  chart.SetPixel(2, 1, Rgb{10, 20, 30});
  AddPicture(document, BitmapFromRgb(chart));
  EXPECT_EQ(DocumentJson(document), "{\"title\":\"Protokoll\",\"lang\":\"de\",\"blocks\":[]}");
  const Bitmap& bitmap = document.pictures.at(0);
  ASSERT_EQ(bitmap.rgba.size(), 3u * 2u * 4u);
  const std::size_t last = (1 * 3 + 2) * 4;
  EXPECT_EQ(bitmap.rgba[last], 10);
  EXPECT_EQ(bitmap.rgba[last + 1], 20);
  EXPECT_EQ(bitmap.rgba[last + 2], 30);
  EXPECT_EQ(bitmap.rgba[last + 3], 255);
  EXPECT_EQ(bitmap.rgba[0], 255);  // white where nothing was drawn
  EXPECT_EQ(bitmap.rgba[3], 255);
}

}  // namespace
}  // namespace velmora::paper
