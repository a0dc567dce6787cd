// The window's layout as it stands after building: every control at its
// place, with its parent, caption, font, tab place and initial visibility;
// panel colours and bevels; stacking; radio groups; ranges and hints.

#include <gtest/gtest.h>

#include <QApplication>
#include <map>
#include <memory>
#include <set>

#include "form/focus_order.h"
#include "ui/controls/colour.h"
#include "ui/controls/font_spec.h"
#include "ui/controls/hint.h"
#include "ui/controls/stacking.h"
#include "ui/controls/tab_order.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using test::StackIndex;

enum class Type { Panel, Label, FitLabel, Shape, Radio, Check, Scroll, Edit, UpDown, Button, Picture, PaintBox };

struct Row {
  const char* name;
  const char* parent;
  Type type;
  QRect bounds;  // for FitLabel only the top-left corner counts
  const char* caption;
  int points;  // 0: no text of its own
  bool bold;
  bool whiteText;
  bool visible;
  int tab;  // -1: no place in the focus order
};

constexpr const char* kSurface = "Form1Surface";

// clang-format off
const Row kRows[] = {
  // Top-level panels.
  {"Panel5",  kSurface, Type::Panel, {744, 6, 257, 307},   "", 0, false, false, true, 1},
  {"Panel1",  kSurface, Type::Panel, {8, 542, 657, 169},   "", 0, false, false, true, 4},
  {"Panel2",  kSurface, Type::Panel, {8, 6, 729, 528},     "", 0, false, false, true, 0},
  {"Panel3",  kSurface, Type::Panel, {744, 318, 257, 115}, "", 0, false, false, true, 2},
  {"Panel4",  kSurface, Type::Panel, {672, 542, 161, 169}, "", 0, false, false, true, 5},
  {"Panel7",  kSurface, Type::Panel, {840, 542, 161, 169}, "", 0, false, false, true, 6},
  {"Panel10", kSurface, Type::Panel, {744, 438, 257, 99},  "", 0, false, false, true, 3},
  {"Panel14", kSurface, Type::Panel, {8, 6, 993, 705},     "", 0, false, false, false, 8},
  {"Panel11", kSurface, Type::Panel, {8, 6, 993, 705},     "", 0, false, false, false, 7},
  {"Label21", kSurface, Type::FitLabel, {870, 691, 0, 0},  "© 2026 Velmora-Projekt", 8, false, true, true, -1},
  // Headings.
  {"Shape1",  "Panel1",  Type::Shape, {0, 0, 105, 20}, "", 0, false, false, true, -1},
  {"Label11", "Panel1",  Type::Label, {1, 1, 103, 18}, " Röntgenröhre ", 10, true, true, true, -1},
  {"Shape2",  "Panel5",  Type::Shape, {0, 0, 120, 20}, "", 0, false, false, true, -1},
  {"Label12", "Panel5",  Type::Label, {1, 1, 118, 18}, " Filter anwenden ", 10, true, true, true, -1},
  {"Shape3",  "Panel3",  Type::Shape, {0, 0, 120, 20}, "", 0, false, false, true, -1},
  {"Label8",  "Panel3",  Type::Label, {1, 1, 118, 18}, " Kurven-Auswahl ", 10, true, true, true, -1},
  {"Shape4",  "Panel10", Type::Shape, {0, 0, 70, 20},  "", 0, false, false, true, -1},
  {"Label10", "Panel10", Type::Label, {1, 1, 68, 18},  " x-Achse: ", 10, true, true, true, -1},
  {"Shape5",  "Panel4",  Type::Shape, {0, 0, 90, 20},  "", 0, false, false, true, -1},
  {"Label2",  "Panel4",  Type::Label, {1, 1, 88, 18},  " Drehkristall ", 10, true, true, true, -1},
  // X-ray tube.
  {"Label6",     "Panel1", Type::FitLabel, {16, 48, 0, 0},   "Anodenspannung (KV)", 10, true, true, true, -1},
  {"Label7",     "Panel1", Type::FitLabel, {16, 104, 0, 0},  "Röhrenstrom", 10, true, true, true, -1},
  {"Label24",    "Panel1", Type::FitLabel, {110, 106, 0, 0}, "(Zoom längs der y-Achse)", 8, false, true, true, -1},
  {"ScrollBar1", "Panel1", Type::Scroll, {16, 72, 241, 12},  "", 0, false, false, true, 0},
  {"ScrollBar2", "Panel1", Type::Scroll, {16, 128, 289, 12}, "", 0, false, false, true, 2},
  {"Edit1",      "Panel1", Type::Edit,   {264, 64, 41, 22},  "", 10, true, false, true, 1},
  {"Panel6",     "Panel1", Type::Panel,  {328, 16, 313, 137}, "", 0, false, false, true, 3},
  {"Shape6",        "Panel6", Type::Shape, {8, 8, 305, 129},     "", 0, false, false, true, -1},
  {"Label1",        "Panel6", Type::FitLabel, {100, 16, 0, 0},   "Anodenmaterial", 10, true, true, true, -1},
  {"RadioButton1",  "Panel6", Type::Radio, {16, 48, 113, 17},    "Eisen (Z=26)", 10, true, true, true, 0},
  {"RadioButton2",  "Panel6", Type::Radio, {16, 80, 113, 17},    "Kupfer (Z=29)", 10, true, true, true, 1},
  {"RadioButton3",  "Panel6", Type::Radio, {16, 112, 145, 17},   "Molybdän (Z=42)", 10, true, true, true, 2},
  {"RadioButton4",  "Panel6", Type::Radio, {176, 48, 129, 17},   "Rhodium (Z=45)", 10, true, true, true, 3},
  {"RadioButton5",  "Panel6", Type::Radio, {176, 80, 129, 17},   "Silber (Z=47)", 10, true, true, true, 4},
  {"RadioButton20", "Panel6", Type::Radio, {176, 112, 129, 17},  "Wolfram (Z=74)", 10, true, true, true, 5},
  // Filter.
  {"CheckBox1",     "Panel5", Type::Check, {128, 2, 17, 19},     "", 10, true, false, true, 0},
  {"RadioButton25", "Panel5", Type::Radio, {24, 32, 89, 17},     "Beryllium", 10, true, true, true, 1},
  {"Label22",       "Panel5", Type::FitLabel, {112, 34, 0, 0},   "(Z = 4)", 8, false, true, true, -1},
  {"RadioButton9",  "Panel5", Type::Radio, {24, 56, 97, 17},     "Aluminium", 10, true, true, true, 2},
  {"Label13",       "Panel5", Type::FitLabel, {120, 58, 0, 0},   "(Z = 13)", 8, false, true, true, -1},
  {"RadioButton11", "Panel5", Type::Radio, {24, 80, 73, 17},     "Nickel ", 10, true, true, true, 3},
  {"Label14",       "Panel5", Type::FitLabel, {96, 82, 0, 0},    "(Z = 28)", 8, false, true, true, -1},
  {"RadioButton22", "Panel5", Type::Radio, {24, 104, 73, 17},    "Kupfer", 10, true, true, true, 4},
  {"Label19",       "Panel5", Type::FitLabel, {96, 106, 0, 0},   "(Z = 29)", 8, false, true, true, -1},
  {"CheckBox2",     "Panel5", Type::Check, {136, 104, 97, 17},   "+ 2mm Alu", 10, true, true, true, 10},
  {"RadioButton10", "Panel5", Type::Radio, {24, 128, 89, 17},    "Zirkonium", 10, true, true, true, 5},
  {"Label15",       "Panel5", Type::FitLabel, {120, 130, 0, 0},  "(Z = 40)", 8, false, true, true, -1},
  {"RadioButton13", "Panel5", Type::Radio, {24, 152, 89, 17},    "Molybdän", 10, true, true, true, 6},
  {"Label16",       "Panel5", Type::FitLabel, {120, 154, 0, 0},  "(Z = 42)", 8, false, true, true, -1},
  {"RadioButton21", "Panel5", Type::Radio, {24, 176, 89, 17},    "Rhodium", 10, true, true, true, 7},
  {"Label17",       "Panel5", Type::FitLabel, {112, 178, 0, 0},  "(Z = 45)", 8, false, true, true, -1},
  {"RadioButton12", "Panel5", Type::Radio, {24, 200, 97, 17},    "Palladium", 10, true, true, true, 8},
  {"Label18",       "Panel5", Type::FitLabel, {120, 202, 0, 0},  "(Z = 46)", 8, false, true, true, -1},
  {"RadioButton26", "Panel5", Type::Radio, {24, 224, 105, 17},   "Gadolinium", 10, true, true, true, 9},
  {"Label23",       "Panel5", Type::FitLabel, {128, 226, 0, 0},  "(Z = 64)", 8, false, true, true, -1},
  {"Label9",        "Panel5", Type::FitLabel, {16, 256, 0, 0},   "Dicke der Folie (mm)", 10, true, true, true, -1},
  {"CheckBox3",     "Panel5", Type::Check, {210, 256, 41, 17},   "X10", 8, false, true, true, 13},
  {"ScrollBar4",    "Panel5", Type::Scroll, {16, 277, 185, 12},  "", 0, false, false, true, 11},
  {"Edit3",         "Panel5", Type::Edit, {208, 274, 41, 22},    "", 10, true, false, true, 12},
  {"Panel8",        "Panel5", Type::Panel, {6, 34, 243, 265},    "", 0, false, false, true, 14},
  // Curve selection.
  {"RadioButton14", "Panel3", Type::Radio, {16, 32, 97, 17},   "Spektrum", 10, true, true, true, 0},
  {"RadioButton15", "Panel3", Type::Radio, {16, 72, 105, 17},  "Filterkurve ", 10, true, true, true, 1},
  {"RadioButton16", "Panel3", Type::Radio, {136, 64, 120, 41}, "Filterkurve und Spektrum", 10, true, true, true, 3},
  {"RadioButton17", "Panel3", Type::Radio, {136, 24, 105, 33}, "Spektren (Vergleich) ", 10, true, true, true, 2},
  {"Panel9",        "Panel3", Type::Panel, {1, 1, 252, 110},   "", 0, false, false, true, 4},
  // Analysing crystal.
  {"RadioButton6", "Panel4", Type::Radio, {24, 36, 57, 17},    "LiF     ", 10, true, true, true, 0},
  {"Label3",       "Panel4", Type::FitLabel, {40, 52, 0, 0},   "(d = 201,4 pm)", 10, false, true, true, -1},
  {"RadioButton7", "Panel4", Type::Radio, {24, 80, 65, 17},    "NaCl  ", 10, true, true, true, 1},
  {"Label4",       "Panel4", Type::FitLabel, {40, 96, 0, 0},   "(d = 282,5 pm)", 10, false, true, true, -1},
  {"RadioButton8", "Panel4", Type::Radio, {24, 124, 65, 17},   "KaBr  ", 10, true, true, true, 2},
  {"Label5",       "Panel4", Type::FitLabel, {40, 140, 0, 0},  "(d = 329 pm)", 10, false, true, true, -1},
  {"Panel13",      "Panel4", Type::Panel, {1, 1, 139, 161},    "", 0, false, false, false, 3},
  // x axis.
  {"RadioButton19", "Panel10", Type::Radio, {32, 26, 169, 17}, "Bragg-Winkel (Grad)", 10, true, true, true, 0},
  {"RadioButton18", "Panel10", Type::Radio, {32, 50, 185, 17}, "Wellenlänge (pm)", 10, true, true, true, 1},
  {"RadioButton24", "Panel10", Type::Radio, {32, 74, 113, 17}, "Energie (keV)", 10, true, true, true, 2},
  // Buttons.
  {"Button1", "Panel7", Type::Button, {24, 16, 113, 25},  "Diagramm Clipboard", 8, false, false, true, 0},
  {"Button3", "Panel7", Type::Button, {24, 53, 113, 25},  "Info", 10, true, false, true, 1},
  {"Button5", "Panel7", Type::Button, {24, 90, 113, 25},  "Daten", 10, true, false, true, 2},
  {"Button2", "Panel7", Type::Button, {24, 127, 113, 25}, "Ende", 10, true, false, true, 3},
  // Diagram.
  {"Image3",    "Panel2", Type::Picture,  {0, 2, 720, 520},    "", 0, false, false, false, -1},
  {"Image1",    "Panel2", Type::Picture,  {0, 2, 720, 520},    "", 0, false, false, true, -1},
  {"Image4",    "Panel2", Type::Picture,  {0, 2, 720, 520},    "", 0, false, false, false, -1},
  {"PaintBox1", "Panel2", Type::PaintBox, {0, 2, 720, 520},    "", 0, false, false, true, 0},
  {"Edit5",     "Panel2", Type::Edit,     {16, 16, 33, 19},    "", 8, false, false, true, 1},
  {"Edit4",     "Panel2", Type::Edit,     {672, 502, 33, 19},  "", 8, false, false, true, 3},
  {"UpDown1",   "Panel2", Type::UpDown,   {656, 464, 57, 17},  "", 0, false, false, false, 2},
  // Overlays.
  {"Image5",  "Panel14", Type::Picture, {8, 8, 661, 687},     "", 0, false, false, true, -1},
  {"Button6", "Panel14", Type::Button,  {736, 288, 185, 41},  "Tabelle schließen", 10, true, false, true, 0},
  {"Image2",  "Panel11", Type::Picture, {14, 3, 965, 700},    "", 0, false, false, true, -1},
  {"Label20", "Panel11", Type::FitLabel, {790, 16, 0, 0},     "© 2026 Velmora-Projekt", 10, false, false, true, -1},
  {"Panel12", "Panel11", Type::Panel,   {952, 0, 41, 41},     "", 0, false, false, true, 0},
  {"Button4", "Panel12", Type::Button,  {5, 5, 33, 33},       "X", 14, true, false, true, 0},
};
// clang-format on

bool HasType(QWidget* widget, Type type) {
  switch (type) {
    case Type::Panel: return dynamic_cast<Panel*>(widget) != nullptr;
    case Type::Label:
    case Type::FitLabel: return dynamic_cast<Label*>(widget) != nullptr;
    case Type::Shape: return dynamic_cast<Shape*>(widget) != nullptr;
    case Type::Radio: return dynamic_cast<RadioButton*>(widget) != nullptr;
    case Type::Check: return dynamic_cast<CheckBox*>(widget) != nullptr;
    case Type::Scroll: return dynamic_cast<ScrollBar*>(widget) != nullptr;
    case Type::Edit: return dynamic_cast<EditBox*>(widget) != nullptr;
    case Type::UpDown: return dynamic_cast<UpDown*>(widget) != nullptr;
    case Type::Button: return dynamic_cast<PushButton*>(widget) != nullptr;
    case Type::Picture: return dynamic_cast<Picture*>(widget) != nullptr;
    case Type::PaintBox: return dynamic_cast<PaintBox*>(widget) != nullptr;
  }
  return false;
}

QString CaptionOf(QWidget* widget) {
  if (auto* label = dynamic_cast<Label*>(widget)) return label->Caption();
  if (auto* button = dynamic_cast<QAbstractButton*>(widget)) return button->text();
  return {};
}

class LayoutTest : public ::testing::Test {
 protected:
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
  QWidget* Find(const char* name) const { return form->findChild<QWidget*>(QString::fromLatin1(name)); }
};

TEST_F(LayoutTest, EveryControlStandsAtItsPlaceWithItsCaptionFontTabAndVisibility) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    QWidget* widget = Find(row.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(HasType(widget, row.type));
    ASSERT_NE(widget->parentWidget(), nullptr);
    EXPECT_EQ(widget->parentWidget()->objectName().toStdString(), row.parent);
    if (row.type == Type::FitLabel) {
      EXPECT_EQ(widget->pos(), row.bounds.topLeft());
      auto* label = dynamic_cast<Label*>(widget);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->Sizing(), LabelSizing::FitText);
      const QFontMetrics metrics(widget->font());
      EXPECT_EQ(widget->size(), QSize(metrics.horizontalAdvance(label->Caption()), metrics.height()));
    } else {
      EXPECT_EQ(widget->geometry(), row.bounds);
    }
    if (row.caption != nullptr) {
      EXPECT_EQ(CaptionOf(widget).toStdString(), row.caption);
    }
    if (row.points != 0) {
      EXPECT_EQ(widget->font().pixelSize(), PixelSizeOfPoints(row.points));
      EXPECT_EQ(widget->font().bold(), row.bold);
      EXPECT_EQ(widget->font().family().toStdString(), kWindowFontFamily);
    }
    if (row.points != 0 && (row.type == Type::Label || row.type == Type::FitLabel)) {
      EXPECT_EQ(dynamic_cast<Label*>(widget)->TextColour(), row.whiteText ? QColor(Qt::white) : QColor(Qt::black));
    }
    EXPECT_EQ(!widget->isHidden(), row.visible);
    EXPECT_EQ(TabIndexOf(widget), row.tab);
  }
}

TEST_F(LayoutTest, OnlyTheAnodeTitleIsUnderlined) {
  for (Label* label : form->findChildren<Label*>()) {
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_EQ(label->font().underline(), label == form->Label1);
  }
}

TEST_F(LayoutTest, WindowCaptionFontAndSurface) {
  EXPECT_EQ(form->objectName(), "Form1");
  EXPECT_EQ(form->windowTitle(), "Velmora");
  EXPECT_EQ(form->font().pixelSize(), 11);
  EXPECT_EQ(form->ClientSurface()->Colour(), QColor(65, 65, 65));
  EXPECT_EQ(form->Scroller()->frameShape(), QFrame::NoFrame);
}

TEST_F(LayoutTest, PanelColoursAndBevels) {
  struct PanelRow {
    const char* name;
    QColor colour;
    Bevel bevel;
  };
  const QColor grey(85, 85, 85);
  const PanelRow rows[] = {
      {"Panel5", grey, Bevel::Raised},      {"Panel1", grey, Bevel::Raised},
      {"Panel2", Qt::white, Bevel::Raised}, {"Panel3", grey, Bevel::Raised},
      {"Panel4", grey, Bevel::Raised},      {"Panel7", grey, Bevel::Raised},
      {"Panel10", grey, Bevel::Raised},     {"Panel14", QColor(140, 140, 140), Bevel::Raised},
      {"Panel11", grey, Bevel::Raised},     {"Panel6", grey, Bevel::None},
      {"Panel8", grey, Bevel::None},        {"Panel9", grey, Bevel::None},
      {"Panel13", grey, Bevel::None},       {"Panel12", grey, Bevel::Raised},
  };
  for (const PanelRow& row : rows) {
    SCOPED_TRACE(row.name);
    auto* panel = dynamic_cast<Panel*>(Find(row.name));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Colour(), row.colour);
    EXPECT_EQ(panel->BevelStyle(), row.bevel);
  }
}

TEST_F(LayoutTest, HeadingsAreGreyBoxesInWhiteOutlines) {
  for (const char* name : {"Label11", "Label12", "Label8", "Label10", "Label2"}) {
    SCOPED_TRACE(name);
    auto* label = dynamic_cast<Label*>(Find(name));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Sizing(), LabelSizing::Fixed);
    const QImage picture = label->grab().toImage();
    EXPECT_EQ(picture.pixelColor(label->width() - 1, label->height() - 1), QColor(120, 120, 120));
  }
  for (const char* name : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5"}) {
    SCOPED_TRACE(name);
    auto* shape = dynamic_cast<Shape*>(Find(name));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Pen(), QColor(Qt::white));
  }
  EXPECT_EQ(form->Shape6->Pen(), QColor(125, 125, 125));
}

TEST_F(LayoutTest, PictureTypeControlsLieBeneathWindowTypeControlsInEveryParent) {
  std::vector<QWidget*> parents = {form->ClientSurface()};
  for (Panel* panel : form->findChildren<Panel*>()) parents.push_back(panel);
  for (QWidget* parent : parents) {
    SCOPED_TRACE(parent->objectName().toStdString());
    int highestPicture = -1;
    int lowestWindow = 1 << 30;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const int index = StackIndex(child);
      if (KindOf(child) == ControlKind::Picture)
        highestPicture = std::max(highestPicture, index);
      else
        lowestWindow = std::min(lowestWindow, index);
    }
    EXPECT_LT(highestPicture, lowestWindow);
  }
}

TEST_F(LayoutTest, OverlapsStackAsCreated) {
  struct Pair {
    const char* lower;
    const char* upper;
  };
  const Pair pairs[] = {
      {"Image3", "Image1"},  {"Image1", "Image4"},   {"Image4", "PaintBox1"}, {"PaintBox1", "Edit5"},
      {"Shape1", "Label11"}, {"Shape2", "Label12"},  {"Shape3", "Label8"},    {"Shape4", "Label10"},
      {"Shape5", "Label2"},  {"Label21", "Panel7"},  {"Panel14", "Panel11"},  {"Panel10", "Panel14"},
      {"Image2", "Label20"}, {"Label20", "Panel12"}, {"Image5", "Button6"},   {"Shape6", "Label1"},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(std::string(pair.lower) + " under " + pair.upper);
    QWidget* lower = Find(pair.lower);
    QWidget* upper = Find(pair.upper);
    ASSERT_EQ(lower->parentWidget(), upper->parentWidget());
    EXPECT_LT(StackIndex(lower), StackIndex(upper));
  }
  // Each cover lies above every other control of its panel.
  for (const char* name : {"Panel8", "Panel9", "Panel13"}) {
    SCOPED_TRACE(name);
    QWidget* cover = Find(name);
    EXPECT_EQ(StackIndex(cover), cover->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() - 1);
  }
  // Both overlays above all working panels, the info overlay on top.
  EXPECT_EQ(StackIndex(form->Panel11),
            form->ClientSurface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() - 1);
}

TEST_F(LayoutTest, CoversHideTheirControlsAtTheirPlaces) {
  // What each cover lies over, in its parent's coordinates.
  EXPECT_TRUE(form->Panel8->geometry().contains(form->RadioButton25->geometry().center()));
  EXPECT_TRUE(form->Panel8->geometry().contains(form->Edit3->geometry().center()));
  EXPECT_TRUE(form->Panel8->geometry().contains(form->CheckBox3->geometry().center()));
  EXPECT_FALSE(form->Panel8->geometry().intersects(form->CheckBox1->geometry()));
  EXPECT_FALSE(form->Panel8->geometry().intersects(form->Label12->geometry()));
  for (QWidget* covered : std::initializer_list<QWidget*>{form->Label8, form->RadioButton14, form->RadioButton15,
                                                          form->RadioButton16, form->RadioButton17}) {
    EXPECT_TRUE(form->Panel9->geometry().contains(covered->geometry().center())) << covered->objectName().toStdString();
  }
  for (QWidget* covered :
       std::initializer_list<QWidget*>{form->Label2, form->RadioButton6, form->RadioButton7, form->RadioButton8,
                                       form->Label3, form->Label4, form->Label5}) {
    EXPECT_TRUE(form->Panel13->geometry().contains(covered->geometry().center()))
        << covered->objectName().toStdString();
  }
}

TEST_F(LayoutTest, RadioGroupsHaveOneCheckedMemberEach) {
  struct Group {
    const char* parent;
    std::vector<const char*> members;
    const char* checked;
  };
  const Group groups[] = {
      {"Panel6",
       {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton20"},
       "RadioButton3"},
      {"Panel5",
       {"RadioButton25", "RadioButton9", "RadioButton11", "RadioButton22", "RadioButton10", "RadioButton13",
        "RadioButton21", "RadioButton12", "RadioButton26"},
       "RadioButton9"},
      {"Panel3", {"RadioButton14", "RadioButton15", "RadioButton17", "RadioButton16"}, "RadioButton14"},
      {"Panel4", {"RadioButton6", "RadioButton7", "RadioButton8"}, "RadioButton6"},
      {"Panel10", {"RadioButton19", "RadioButton18", "RadioButton24"}, "RadioButton19"},
  };
  for (const Group& group : groups) {
    SCOPED_TRACE(group.parent);
    const auto radios = Find(group.parent)->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(static_cast<std::size_t>(radios.size()), group.members.size());
    for (const char* member : group.members) {
      auto* radio = dynamic_cast<RadioButton*>(Find(member));
      ASSERT_NE(radio, nullptr);
      EXPECT_EQ(radio->isChecked(), std::string(member) == group.checked) << member;
    }
  }
  for (CheckBox* box : form->findChildren<CheckBox*>()) EXPECT_FALSE(box->isChecked());
}

TEST_F(LayoutTest, RangesPositionsAndSteps) {
  struct ScrollRow {
    ScrollBar* bar;
    int minimum, maximum, position;
  };
  for (const ScrollRow& row : {ScrollRow{form->ScrollBar1, 100, 1200, 350}, ScrollRow{form->ScrollBar2, 1, 500, 31},
                               ScrollRow{form->ScrollBar4, 0, 500, 5}}) {
    SCOPED_TRACE(row.bar->objectName().toStdString());
    EXPECT_EQ(row.bar->minimum(), row.minimum);
    EXPECT_EQ(row.bar->maximum(), row.maximum);
    EXPECT_EQ(row.bar->value(), row.position);
    EXPECT_EQ(row.bar->singleStep(), 1);
    EXPECT_EQ(row.bar->pageStep(), 10);
    EXPECT_EQ(row.bar->orientation(), Qt::Horizontal);
  }
  EXPECT_EQ(form->UpDown1->Minimum(), 1);
  EXPECT_EQ(form->UpDown1->Maximum(), 2);
  EXPECT_EQ(form->UpDown1->Position(), 1);
  for (EditBox* box : form->findChildren<EditBox*>()) EXPECT_TRUE(box->text().isEmpty());
}

TEST_F(LayoutTest, HintsShownOrNot) {
  struct HintRow {
    const char* name;
    const char* text;
    bool shown;
  };
  const HintRow rows[] = {
      {"ScrollBar2", "Zoom längs der y-Achse", false},       {"RadioButton9", "Aufhärtung der Strahlung", true},
      {"RadioButton11", "Filter für Kupferanode", true},     {"RadioButton10", "Filter für Molybdän-Anode", true},
      {"RadioButton13", "Filter für Molybdän-Anode", true},  {"RadioButton12", "Filter für Silberanode", true},
      {"UpDown1", "Skalierung verändern (2 Stufen)", false},
  };
  for (const HintRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(HintOf(Find(row.name)).toStdString(), row.text);
    EXPECT_EQ(HintShown(Find(row.name)), row.shown);
  }
  int shown = 0;
  for (QWidget* widget : form->findChildren<QWidget*>()) shown += widget->toolTip().isEmpty() ? 0 : 1;
  EXPECT_EQ(shown, 5);
}

TEST_F(LayoutTest, KeyboardFocusVisitsPanelsAndControlsInTabOrder) {
  // The panels as they stand on screen, line by line from the top left, and
  // within each its controls likewise; every member of a radio group, which
  // the Tab key visits as one stop at its checked member.
  const std::vector<std::string> expected = {
      // Panel2 (0): the diagram first, its context menu from the keyboard
      "PaintBox1", "Edit5", "UpDown1", "Edit4",
      // Panel5 (1)
      "CheckBox1", "RadioButton25", "RadioButton9", "RadioButton11", "RadioButton22", "RadioButton10", "RadioButton13",
      "RadioButton21", "RadioButton12", "RadioButton26", "CheckBox2", "ScrollBar4", "Edit3", "CheckBox3",
      // Panel3 (2)
      "RadioButton14", "RadioButton15", "RadioButton17", "RadioButton16",
      // Panel10 (3)
      "RadioButton19", "RadioButton18", "RadioButton24",
      // Panel1 (4), with Panel6 at its place 3
      "ScrollBar1", "Edit1", "ScrollBar2", "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4",
      "RadioButton5", "RadioButton20",
      // Panel4 (5)
      "RadioButton6", "RadioButton7", "RadioButton8",
      // Panel7 (6)
      "Button1", "Button3", "Button5", "Button2",
      // Panel11 (7), Panel14 (8)
      "Button4", "Button6"};
  const std::vector<form::Control> order = form::FocusOrder();
  std::vector<std::string> actual;
  for (form::Control c : order) actual.push_back(std::string(form::RowOf(c).name));
  EXPECT_EQ(actual, expected);
  // The window chains its widgets in that order; panels and labels between
  // them take no focus.
  std::set<QWidget*> focusable;
  for (form::Control c : order) focusable.insert(form->Widget(c));
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget* next = form->Widget(order[i - 1])->nextInFocusChain();
    while (focusable.count(next) == 0) next = next->nextInFocusChain();
    EXPECT_EQ(next, form->Widget(order[i])) << "after " << actual[i - 1];
  }
}

TEST_F(LayoutTest, TheWorkingPanelsTileTheAreaThatTheOverlaysCover) {
  QRect tiled;
  for (const char* name : {"Panel5", "Panel1", "Panel2", "Panel3", "Panel4", "Panel7", "Panel10"}) {
    tiled |= Find(name)->geometry();
  }
  EXPECT_EQ(tiled, QRect(QPoint(8, 6), QPoint(1000, 710)));
  EXPECT_EQ(form->Panel11->geometry(), tiled);
  EXPECT_EQ(form->Panel14->geometry(), tiled);
}

}  // namespace
}  // namespace velmora
