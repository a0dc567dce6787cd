#include "render/axis_background.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/background_pictures.h"
#include "render/diagram_bitmap.h"
#include "render/label_glyphs.h"
#include "tests/render/bitmap_printing.h"

namespace velmora {
namespace {

// A solid black mark: columns left..right, rows top..bottom.
struct Rect {
  int left, top, right, bottom;
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// A text's ink extents. The columns are always exact; rows marked exact
// must be reached by the ink, the others only bound it.
struct TextBox {
  const char* text;
  Rect box;
  bool topExact = true;
  bool bottomExact = true;
};

struct PictureLayout {
  const char* name;
  AxisMode axis;
  std::vector<Rect> marks;
  std::vector<TextBox> texts;
};

std::vector<Rect> Frame(int arrowStart) {
  return {
      {9, 8, 10, 506},  // y axis
      {9, 0, 10, 1},
      {8, 2, 11, 3},  // y arrowhead
      {7, 4, 12, 5},
      {6, 6, 13, 7},
      {5, 489, arrowStart - 1, 490},           // x axis
      {arrowStart, 486, arrowStart + 1, 493},  // x arrowhead
      {arrowStart + 2, 487, arrowStart + 3, 492},
      {arrowStart + 4, 488, arrowStart + 5, 491},
      {arrowStart + 6, 489, arrowStart + 7, 490},
  };
}

const TextBox kIntensity{"Intensitaet", {13, 42, 24, 104}};

PictureLayout AngleLayout() {
  PictureLayout layout{"angle", AxisMode::Angle, Frame(712), {kIntensity}};
  for (int theta = 1; theta <= 34; ++theta)
    if (theta % 5 != 0) layout.marks.push_back({20 * theta + 10, 491, 20 * theta + 10, 494});
  for (int x : {110, 210, 310, 410, 510, 610, 710}) layout.marks.push_back({x, 491, x, 499});
  layout.texts.insert(layout.texts.end(), {
                                              {"5", {107, 504, 113, 515}},
                                              {"10", {203, 504, 217, 515}},
                                              {"15", {303, 504, 317, 515}},
                                              {"20", {402, 504, 417, 515}},
                                              {"25", {502, 504, 517, 515}},
                                              {"Winkel", {586, 504, 631, 515}},
                                              {"theta/degree", {637, 502, 660, 517}},
                                          });
  return layout;
}

PictureLayout WavelengthLayout() {
  PictureLayout layout{"wavelength", AxisMode::Wavelength, Frame(709), {kIntensity}};
  for (int x : {40, 70, 100, 130, 190, 220, 250, 280, 340, 370, 400, 430, 490, 520, 550, 580, 640, 670, 700})
    layout.marks.push_back({x, 491, x, 494});
  for (int x : {160, 310, 460}) layout.marks.push_back({x, 491, x, 499});
  layout.marks.push_back({610, 491, 610, 498});  // 200 pm: a row shorter
  layout.texts.insert(layout.texts.end(), {
                                              {"50", {151, 503, 166, 514}},
                                              {"100", {298, 503, 321, 514}},
                                              {"150", {448, 503, 471, 514}},
                                              {"Wellenlaenge", {540, 504, 623, 518}},
                                              {"/", {629, 504, 632, 518}, false, false},
                                              {"pm", {638, 504, 657, 518}, false, true},
                                          });
  return layout;
}

PictureLayout EnergyLayout() {
  PictureLayout layout{"energy", AxisMode::Energy, Frame(709), {kIntensity}};
  for (int k = 0; k <= 10; ++k) layout.marks.push_back({70 + 60 * k, 491, 70 + 60 * k, 495});
  layout.texts.insert(layout.texts.end(), {
                                              {"Energie", {567, 502, 619, 516}},
                                              {"/", {625, 502, 628, 516}, false, false},
                                              {"keV", {634, 502, 659, 513}},
                                          });
  return layout;
}

class BackgroundPictures : public testing::TestWithParam<PictureLayout> {};

TEST_P(BackgroundPictures, HoldExactlyTheLaidOutMarks) {
  const PictureLayout& layout = GetParam();
  const DiagramBitmap& picture = BackgroundPicture(layout.axis);

  for (const Rect& r : layout.marks)
    for (int y = r.top; y <= r.bottom; ++y)
      for (int x = r.left; x <= r.right; ++x)
        ASSERT_EQ(picture.Pixel(x, y), kBlackRgb) << "mark pixel (" << x << ", " << y << ")";

  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb pixel = picture.Pixel(x, y);
      ASSERT_TRUE(pixel == kBlackRgb || pixel == kWhiteRgb) << "(" << x << ", " << y << ") is neither black nor white";
      if (pixel == kWhiteRgb) continue;
      const bool explained =
          std::any_of(layout.marks.begin(), layout.marks.end(), [&](const Rect& r) { return r.Contains(x, y); }) ||
          std::any_of(layout.texts.begin(), layout.texts.end(), [&](const TextBox& t) { return t.box.Contains(x, y); });
      ASSERT_TRUE(explained) << "stray ink at (" << x << ", " << y << ")";
    }
  }

  for (const TextBox& t : layout.texts) {
    Rect ink{9999, 9999, -1, -1};
    for (int y = t.box.top; y <= t.box.bottom; ++y)
      for (int x = t.box.left; x <= t.box.right; ++x)
        if (picture.Pixel(x, y) == kBlackRgb)
          ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
    SCOPED_TRACE(t.text);
    EXPECT_EQ(ink.left, t.box.left);
    EXPECT_EQ(ink.right, t.box.right);
    if (t.topExact) {
      EXPECT_EQ(ink.top, t.box.top);
    }
    if (t.bottomExact) {
      EXPECT_EQ(ink.bottom, t.box.bottom);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Axes, BackgroundPictures, testing::Values(AngleLayout(), WavelengthLayout(), EnergyLayout()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BackgroundPictures, CapitalsSitOnTheBaselineAboveTheDescenders) {
  // "Wellenlänge" and "Energie": the W and E end on the baseline, the g
  // reaches three rows below it.
  struct Case {
    AxisMode axis;
    Rect capital;  // columns of the first capital, rows down to the lowest descender
    int baselineRow;
  };
  for (const Case& c :
       {Case{AxisMode::Wavelength, {540, 500, 545, 518}, 515}, Case{AxisMode::Energy, {567, 498, 570, 516}, 513}}) {
    const DiagramBitmap& picture = BackgroundPicture(c.axis);
    int bottom = -1;
    for (int y = c.capital.top; y <= c.capital.bottom; ++y)
      for (int x = c.capital.left; x <= c.capital.right; ++x)
        if (picture.Pixel(x, y) == kBlackRgb) bottom = std::max(bottom, y);
    EXPECT_EQ(bottom, c.baselineRow);
  }
}

// The English pictures are the German ones with other words in the title
// areas: the turned title beside the y axis, read upwards from row 104, and
// the word before the unit of the x axis, ending on the German word's last
// column and clear of the tick labels.
TEST(BackgroundPictures, EnglishTitlesReplaceOnlyTheGermanWords) {
  struct Case {
    AxisMode axis;
    Rect word;      // where the English or the German word may lie
    int wordRight;  // the last column of both words' ink
  };
  const Rect yTitle{13, 20, 30, 104};
  for (const Case& c :
       {Case{AxisMode::Angle, {526, 500, 631, 519}, 631}, Case{AxisMode::Wavelength, {480, 500, 623, 519}, 623},
        Case{AxisMode::Energy, {565, 498, 619, 519}, 619}}) {
    SCOPED_TRACE(static_cast<int>(c.axis));
    const DiagramBitmap& german = BackgroundPicture(c.axis, Language::German);
    const DiagramBitmap& english = BackgroundPicture(c.axis, Language::English);
    int differing = 0;
    Rect englishWord{9999, 9999, -1, -1}, englishTitle = englishWord;
    for (int y = 0; y < german.Height(); ++y) {
      for (int x = 0; x < german.Width(); ++x) {
        const bool inTitle = c.word.Contains(x, y) || yTitle.Contains(x, y);
        if (!inTitle) {
          ASSERT_EQ(english.Pixel(x, y), german.Pixel(x, y)) << "(" << x << ", " << y << ") outside the titles";
          continue;
        }
        differing += english.Pixel(x, y) != german.Pixel(x, y);
        if (english.Pixel(x, y) != kBlackRgb) continue;
        Rect& ink = c.word.Contains(x, y) ? englishWord : englishTitle;
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
      }
    }
    EXPECT_GT(differing, 100);
    EXPECT_EQ(englishWord.right, c.wordRight);
    EXPECT_GT(englishWord.left, c.word.left);
    // The turned title starts on row 104 with its capital I, whose top
    // lies on column 13 as the German one's.
    EXPECT_EQ(englishTitle.bottom, 104);
    EXPECT_EQ(englishTitle.left, 13);
    EXPECT_GT(englishTitle.top, yTitle.top);
  }
}

// --- Laying a background into the diagram --------------------------------

// The bounding box of the ink inside label k's area on the energy axis (two
// digits at most; the axis title begins 25 columns right of the last cell).
Rect LabelInk(const DiagramBitmap& bitmap, int k) {
  const Rect area{EnergyLabelCellLeft(k), kEnergyLabelCellTop, EnergyLabelCellLeft(k) + 19,
                  kEnergyLabelCellTop + kLabelFont.cellHeight - 1};
  Rect ink{9999, 9999, -1, -1};
  for (int y = area.top; y <= area.bottom; ++y)
    for (int x = area.left; x <= area.right; ++x)
      if (bitmap.Pixel(x, y) == kBlackRgb)
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
  return ink;
}

TEST(DrawAxisBackground, ReplacesEveryPixelOfThePreviousDiagram) {
  DiagramBitmap bitmap;
  bitmap.Fill(Rgb{1, 2, 3});
  for (AxisMode axis : {AxisMode::Energy, AxisMode::Angle, AxisMode::Wavelength, AxisMode::Angle}) {
    DrawAxisBackground(bitmap, axis, 2);
    DiagramBitmap fresh;
    DrawAxisBackground(fresh, axis, 2);
    EXPECT_TRUE(bitmap == fresh) << "a mark of the previous diagram remains";
  }
}

TEST(DrawAxisBackground, EnergyLabelsChangeOnlyTheirCells) {
  for (int scale : {1, 2}) {
    DiagramBitmap bitmap;
    DrawAxisBackground(bitmap, AxisMode::Energy, scale);
    const DiagramBitmap& picture = BackgroundPicture(AxisMode::Energy);
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) {
        const bool inCells = y >= kEnergyLabelCellTop && y < kEnergyLabelCellTop + kLabelFont.cellHeight &&
                             x >= EnergyLabelCellLeft(0) && x <= EnergyLabelCellLeft(8) + 2 * 9;
        // Outside the nine cells (so also under the ticks at 610 and 670,
        // which stay unlabelled) the picture is untouched.
        if (!inCells) {
          ASSERT_EQ(bitmap.Pixel(x, y), picture.Pixel(x, y)) << "(" << x << ", " << y << ")";
        }
      }
    }
  }
}

TEST(DrawAxisBackground, EnergyLabelsFollowTheScale) {
  DiagramBitmap one;
  DiagramBitmap two;
  DrawAxisBackground(one, AxisMode::Energy, 1);
  DrawAxisBackground(two, AxisMode::Energy, 2);

  for (int k = 0; k <= 8; ++k) {
    const Rect inkOne = LabelInk(one, k);
    const Rect inkTwo = LabelInk(two, k);
    const int tick = 70 + 60 * k;
    SCOPED_TRACE("label " + std::to_string(k));
    // Digits 12 rows high below the tick; the label starts left of the tick
    // and ends right of it, as a text written from a cell 8 columns left of
    // the tick does.
    for (const Rect& ink : {inkOne, inkTwo}) {
      EXPECT_EQ(ink.bottom - ink.top + 1, 12);
      EXPECT_GT(ink.top, 495);
      EXPECT_LT(ink.left, tick);
      EXPECT_GT(ink.left, EnergyLabelCellLeft(k) - 1);
    }
    // Scale 1: two digits 10..90. Scale 2: 5 (one digit), then 10..45.
    EXPECT_GT(inkOne.right, tick);
    if (k == 0) {
      EXPECT_LT(inkTwo.right, tick);
    } else {
      EXPECT_GT(inkTwo.right, tick);
    }
  }

  // The same numbers look the same on both scales: 10, 20, 30 and 40 are
  // labels 0..3 on scale 1 and labels 1, 3, 5, 7 on scale 2.
  for (int n = 1; n <= 4; ++n) {
    const int kOne = n - 1;
    const int kTwo = 2 * n - 1;
    for (int dy = 0; dy < kLabelFont.cellHeight; ++dy) {
      for (int dx = 0; dx < 18; ++dx) {
        ASSERT_EQ(one.Pixel(EnergyLabelCellLeft(kOne) + dx, kEnergyLabelCellTop + dy),
                  two.Pixel(EnergyLabelCellLeft(kTwo) + dx, kEnergyLabelCellTop + dy))
            << 10 * n << " keV";
      }
    }
  }
  // ... while the first labels differ: "10" against "5".
  EXPECT_FALSE(one == two);
  EXPECT_NE(LabelInk(one, 0).right, LabelInk(two, 0).right);
}

TEST(DrawAxisBackground, TakesThePictureOfTheLanguage) {
  for (Language language : {Language::German, Language::English}) {
    DiagramBitmap bitmap;
    DrawAxisBackground(bitmap, AxisMode::Wavelength, 1, language);
    EXPECT_TRUE(bitmap == BackgroundPicture(AxisMode::Wavelength, language));
  }
}

TEST(DrawAxisBackground, OtherAxesIgnoreTheEnergyScale) {
  for (AxisMode axis : {AxisMode::Angle, AxisMode::Wavelength}) {
    DiagramBitmap bitmap;
    DrawAxisBackground(bitmap, axis, 2);
    EXPECT_TRUE(bitmap == BackgroundPicture(axis));
  }
}

}  // namespace
}  // namespace velmora
