// The window's high-contrast look: what the screen shows of it (a heading
// box, a panel, a readout box, a button face), every text of the main
// window against its ground by WCAG 2's contrast ratio, the diagram drawn
// alike in both looks, and the way back to the normal look, pixel for pixel.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <memory>

#include "form/layout.h"
#include "form/palette.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using test::DifferingPixels;

// WCAG 2's relative luminance of an sRGB colour: each channel linearised
// (c/12.92 up to 0.03928, else ((c + 0.055)/1.055)^2.4), weighted 0.2126,
// 0.7152, 0.0722.
double Luminance(int red, int green, int blue) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

// (L1 + 0.05) / (L2 + 0.05), the lighter colour's over the darker's.
double ContrastRatio(form::Colour a, form::Colour b) {
  const double la = Luminance(form::RedOf(a), form::GreenOf(a), form::BlueOf(a));
  const double lb = Luminance(form::RedOf(b), form::GreenOf(b), form::BlueOf(b));
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastRatio, AgreesWithFiguresWorkedOutByHand) {
  EXPECT_NEAR(ContrastRatio(form::kWhite, form::kBlack), 21.0, 1e-9);
  // The heading boxes' white on RGB(120, 120, 120): 1.05 / (0.1878 + 0.05).
  EXPECT_NEAR(ContrastRatio(form::kWhite, form::kHeadingGrey), 4.41, 0.01);
  // White on RGB(0, 0, 128): 1.05 / (0.0722 · 0.2159 + 0.05).
  EXPECT_NEAR(ContrastRatio(form::kWhite, form::kHeadingBlue), 16.0, 0.05);
}

// The focus mark's two tones: against every ground of either window, in
// either look, one of them stands out at least 3:1.
TEST(HighContrastPalette, TheFocusMarkStandsOutOnEveryGroundIn3To1) {
  for (const Contrast contrast : {Contrast::Normal, Contrast::High}) {
    for (const form::LayoutRow& row : form::kLayout) {
      if (row.kind != form::Kind::Panel && row.kind != form::Kind::Window) continue;
      const form::Colour ground = form::ColourIn(contrast, row.colour);
      EXPECT_GE(std::max(ContrastRatio(form::kFocusDark, ground), ContrastRatio(form::kFocusLight, ground)), 3.0)
          << row.name;
    }
    const form::Colour window = form::ColourIn(contrast, form::kWindowGrey);
    EXPECT_GE(ContrastRatio(form::kFocusLight, window), 3.0) << "the light tone outermost on the window's grey";
  }
  EXPECT_GE(ContrastRatio(form::kFocusDark, form::kWhite), 3.0) << "the dark tone on the white diagram panel";
}

// The ground a control's text stands on: its own fill, or, for the marks'
// captions, its parent's.
form::Colour GroundOf(const form::LayoutRow& row, Contrast contrast) {
  const bool ownFill =
      row.kind == form::Kind::Label || row.kind == form::Kind::EditBox || row.kind == form::Kind::PushButton;
  const form::Colour fill = ownFill                       ? row.colour
                            : row.parent == form::kWindow ? form::kWindowGrey
                                                          : form::RowOf(row.parent).colour;
  return form::ColourIn(contrast, fill);
}

bool HasText(const form::LayoutRow& row) {
  switch (row.kind) {
    case form::Kind::Label:
    case form::Kind::RadioButton:
    case form::Kind::CheckBox:
    case form::Kind::PushButton: return !row.caption.empty();
    case form::Kind::EditBox: return true;
    default: return false;
  }
}

TEST(HighContrastPalette, EveryTextOfTheWindowStandsAtLeast4Point5To1) {
  int texts = 0;
  for (const form::LayoutRow& row : form::RowsOf(form::FormWindow::Main)) {
    // A transparent label lies on a picture (the info page's credit line):
    // its ground is the picture's.
    if (!HasText(row) || row.colour == form::kTransparent) continue;
    EXPECT_GE(ContrastRatio(form::ColourIn(Contrast::High, row.font.colour), GroundOf(row, Contrast::High)), 4.5)
        << row.name;
    ++texts;
  }
  EXPECT_GT(texts, 50);
}

class ContrastWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    form->show();
    form->Behaviour().WindowActivated();
  }

  QRgb PixelOf(QWidget* widget, QPoint at) const { return widget->grab().toImage().pixel(at); }

  std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
};

TEST_F(ContrastWindowTest, TheHeadingBoxesPanelsReadoutsAndButtonsChangeTheDiagramStays) {
  const QImage normalWindow = form->ClientSurface()->grab().toImage();
  const QImage normalDiagram = form->PaintBox1->grab().toImage();
  // Inside the heading box "Röntgenröhre", left of its text; on Panel1
  // below its heading; inside the readout box and a button, off their text.
  const QPoint heading(2, 9), panel(4, 30), readout(2, 2), button(4, 4);
  EXPECT_EQ(PixelOf(form->Label11, heading), qRgb(120, 120, 120));
  EXPECT_EQ(PixelOf(form->Panel1, panel), qRgb(85, 85, 85));
  EXPECT_EQ(PixelOf(form->Edit4, readout), qRgb(225, 225, 225));

  form->SetContrast(Contrast::High);
  EXPECT_EQ(form->ShownContrast(), Contrast::High);
  EXPECT_EQ(PixelOf(form->Label11, heading), qRgb(0, 0, 128));
  EXPECT_EQ(PixelOf(form->Label8, heading), qRgb(0, 0, 128));
  EXPECT_EQ(PixelOf(form->Panel1, panel), qRgb(0, 0, 0));
  EXPECT_EQ(PixelOf(form->Edit4, readout), qRgb(255, 255, 255));
  EXPECT_GE(qGray(PixelOf(form->Button3, button)), 250) << "white, shaded a little by the style";
  EXPECT_EQ(DifferingPixels(form->PaintBox1->grab().toImage(), normalDiagram), 0) << "the diagram is the same";
  EXPECT_EQ(form->StateShown().contrast, Contrast::High) << "the copied settings carry it";

  form->SetContrast(Contrast::Normal);
  EXPECT_EQ(DifferingPixels(form->ClientSurface()->grab().toImage(), normalWindow), 0) << "back to the normal look";
}

TEST_F(ContrastWindowTest, TheDiagramMenusEntrySwitchesTheLookAndShowsItsCheckMark) {
  const auto entry = [&] {
    form->OpenDiagramMenu(QPoint(100, 100));
    for (QAction* action : form->DiagramMenu()->actions()) {
      if (action->objectName() == QStringLiteral("highContrast")) return action;
    }
    ADD_FAILURE() << "no entry";
    return static_cast<QAction*>(nullptr);
  };
  QAction* action = entry();
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->isCheckable());
  EXPECT_FALSE(action->isChecked());
  action->trigger();
  EXPECT_EQ(form->ShownContrast(), Contrast::High);
  form->DiagramMenu()->close();
  ASSERT_TRUE(test::WaitUntil([&] { return form->DiagramMenu() == nullptr; }));
  action = entry();
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->isChecked());
  action->trigger();
  EXPECT_EQ(form->ShownContrast(), Contrast::Normal);
  form->DiagramMenu()->close();
}

}  // namespace
}  // namespace velmora
