// The controls of the main window at their places, with their initial
// states. Nothing here attaches a handler, so building runs none.

#include "engine/control_state.h"
#include "render/axis_background.h"
#include "render/diagram_bitmap.h"
#include "ui/bitmap_image.h"
#include "ui/controls/colour.h"
#include "ui/controls/hint.h"
#include "ui/controls/tab_order.h"
#include "ui/main_window.h"

namespace velmora {
namespace {

// Colours of the layout, stored as 0x00BBGGRR.
const QColor kWindowGrey = ColourFromBgr(4276545);    // RGB(65, 65, 65), the window's own surface
const QColor kPanelGrey = ColourFromBgr(5592405);     // RGB(85, 85, 85)
const QColor kHeadingGrey = ColourFromBgr(7895160);   // RGB(120, 120, 120)
const QColor kFrameGrey = ColourFromBgr(8224125);     // RGB(125, 125, 125)
const QColor kOverlayGrey = ColourFromBgr(9211020);   // RGB(140, 140, 140)
const QColor kReadoutGrey = ColourFromBgr(14803425);  // RGB(225, 225, 225)
const QColor kWhite(255, 255, 255);

// The credit line: year and author.
const QString kCredit = QStringLiteral("© 2026 Velmora-Projekt");

Panel* MakePanel(QWidget* parent, const char* name, QRect bounds, QColor colour, Bevel bevel, int tab,
                 bool visible = true) {
  auto* panel = new Panel(parent, QString::fromLatin1(name), bounds, colour, bevel);
  SetTabIndex(panel, tab);
  panel->setVisible(visible);
  return panel;
}

// A label sized to its text, on an opaque background in its parent's colour.
Label* MakeLabel(QWidget* parent, const char* name, QPoint at, const QString& caption, const FontSpec& font,
                 QColor background) {
  return new Label(parent, QString::fromLatin1(name), QRect(at, QSize()), caption, font, background,
                   LabelSizing::FitText);
}

// The heading box in a panel's top-left corner: a white outline and inside
// it a fixed-size label, grey, white bold text with a blank either side.
void MakeHeading(Panel* panel, Shape*& shape, const char* shapeName, Label*& label, const char* labelName,
                 const QString& caption, QSize outline) {
  shape = new Shape(panel, QString::fromLatin1(shapeName), QRect(QPoint(0, 0), outline), kWhite);
  label = new Label(panel, QString::fromLatin1(labelName), QRect(1, 1, outline.width() - 2, outline.height() - 2),
                    caption, White10Bold(), kHeadingGrey, LabelSizing::Fixed);
}

RadioButton* MakeRadio(QWidget* parent, const char* name, QRect bounds, const QString& caption, int tab,
                       bool checked = false, CaptionWrap wrap = CaptionWrap::SingleLine) {
  auto* button = new RadioButton(parent, QString::fromLatin1(name), bounds, caption, White10Bold(), kPanelGrey, wrap);
  button->setChecked(checked);
  SetTabIndex(button, tab);
  return button;
}

EditBox* MakeEdit(QWidget* parent, const char* name, QRect bounds, const FontSpec& font, QColor background, int tab) {
  auto* edit = new EditBox(parent, QString::fromLatin1(name), bounds, font, background);
  SetTabIndex(edit, tab);
  return edit;
}

PushButton* MakeButton(QWidget* parent, const char* name, QRect bounds, const QString& caption, const FontSpec& font,
                       int tab) {
  auto* button = new PushButton(parent, QString::fromLatin1(name), bounds, caption, font);
  SetTabIndex(button, tab);
  return button;
}

QImage BackgroundImage(AxisMode mode) {
  DiagramBitmap bitmap;
  DrawAxisBackground(bitmap, mode, 1);
  return CopyOf(bitmap);
}

}  // namespace

void TForm1::BuildControls() {
  // Top-level panels in creation order; the last, Panel11, lies above all.
  Panel5 = MakePanel(surface_, "Panel5", QRect(744, 6, 257, 307), kPanelGrey, Bevel::Raised, 4);
  BuildFilterPanel();
  Panel1 = MakePanel(surface_, "Panel1", QRect(8, 542, 657, 169), kPanelGrey, Bevel::Raised, 0);
  BuildTubePanel();
  Panel2 = MakePanel(surface_, "Panel2", QRect(8, 6, 729, 528), kWhite, Bevel::Raised, 1);
  BuildDiagramPanel();
  Panel3 = MakePanel(surface_, "Panel3", QRect(744, 318, 257, 115), kPanelGrey, Bevel::Raised, 2);
  BuildCurvePanel();
  Panel4 = MakePanel(surface_, "Panel4", QRect(672, 542, 161, 169), kPanelGrey, Bevel::Raised, 3);
  BuildCrystalPanel();
  Panel7 = MakePanel(surface_, "Panel7", QRect(840, 542, 161, 169), kPanelGrey, Bevel::Raised, 5);
  BuildButtonPanel();
  Panel10 = MakePanel(surface_, "Panel10", QRect(744, 438, 257, 99), kPanelGrey, Bevel::Raised, 6);
  BuildAxisPanel();
  Panel14 = MakePanel(surface_, "Panel14", QRect(8, 6, 993, 705), kOverlayGrey, Bevel::Raised, 8, false);
  BuildDataOverlay();
  Panel11 = MakePanel(surface_, "Panel11", QRect(8, 6, 993, 705), kPanelGrey, Bevel::Raised, 7, false);
  BuildInfoOverlay();

  // A picture-type control of the window itself: it lies beneath every
  // panel, here beneath Panel7, and so is never seen.
  Label21 = MakeLabel(surface_, "Label21", QPoint(870, 691), kCredit, White8(), kWindowGrey);
}

void TForm1::BuildTubePanel() {
  Label6 = MakeLabel(Panel1, "Label6", QPoint(16, 48), QStringLiteral("Anodenspannung (KV)"), White10Bold(), kPanelGrey);
  Label7 = MakeLabel(Panel1, "Label7", QPoint(16, 104), QStringLiteral("Röhrenstrom"), White10Bold(), kPanelGrey);
  MakeHeading(Panel1, Shape1, "Shape1", Label11, "Label11", QStringLiteral(" Röntgenröhre "), QSize(105, 20));
  Label24 = MakeLabel(Panel1, "Label24", QPoint(110, 106), QStringLiteral("(Zoom längs der y-Achse)"), White8(),
                      kPanelGrey);

  ScrollBar1 = new ScrollBar(Panel1, QStringLiteral("ScrollBar1"), QRect(16, 72, 241, 12), kVoltagePositionMin,
                             kVoltagePositionMax, 350);
  SetTabIndex(ScrollBar1, 0);
  ScrollBar2 = new ScrollBar(Panel1, QStringLiteral("ScrollBar2"), QRect(16, 128, 289, 12), kCurrentPositionMin,
                             kCurrentPositionMax, 31);
  SetHint(ScrollBar2, QStringLiteral("Zoom längs der y-Achse"), false);
  SetTabIndex(ScrollBar2, 1);
  Edit1 = MakeEdit(Panel1, "Edit1", QRect(264, 64, 41, 22), Black10Bold(), WindowBackgroundColour(), 2);

  Panel6 = MakePanel(Panel1, "Panel6", QRect(328, 16, 313, 137), kPanelGrey, Bevel::None, 3);
  Shape6 = new Shape(Panel6, QStringLiteral("Shape6"), QRect(8, 8, 305, 129), kFrameGrey);
  FontSpec underlined = White10Bold();
  underlined.underline = true;
  Label1 = MakeLabel(Panel6, "Label1", QPoint(100, 16), QStringLiteral("Anodenmaterial"), underlined, kPanelGrey);
  RadioButton1 = MakeRadio(Panel6, "RadioButton1", QRect(16, 48, 113, 17), QStringLiteral("Eisen (Z=26)"), 0);
  RadioButton2 = MakeRadio(Panel6, "RadioButton2", QRect(16, 80, 113, 17), QStringLiteral("Kupfer (Z=29)"), 1);
  RadioButton3 = MakeRadio(Panel6, "RadioButton3", QRect(16, 112, 145, 17), QStringLiteral("Molybdän (Z=42)"), 2, true);
  RadioButton4 = MakeRadio(Panel6, "RadioButton4", QRect(176, 48, 129, 17), QStringLiteral("Rhodium (Z=45)"), 3);
  RadioButton5 = MakeRadio(Panel6, "RadioButton5", QRect(176, 80, 129, 17), QStringLiteral("Silber (Z=47)"), 4);
  RadioButton20 = MakeRadio(Panel6, "RadioButton20", QRect(176, 112, 129, 17), QStringLiteral("Wolfram (Z=74)"), 5);
}

void TForm1::BuildFilterPanel() {
  MakeHeading(Panel5, Shape2, "Shape2", Label12, "Label12", QStringLiteral(" Filter anwenden "), QSize(120, 20));
  CheckBox1 = new CheckBox(Panel5, QStringLiteral("CheckBox1"), QRect(128, 2, 17, 19), QString(), Black10Bold(),
                           kPanelGrey);
  SetTabIndex(CheckBox1, 2);

  RadioButton25 = MakeRadio(Panel5, "RadioButton25", QRect(24, 32, 89, 17), QStringLiteral("Beryllium"), 10);
  Label22 = MakeLabel(Panel5, "Label22", QPoint(112, 34), QStringLiteral("(Z = 4)"), White8(), kPanelGrey);
  RadioButton9 = MakeRadio(Panel5, "RadioButton9", QRect(24, 56, 97, 17), QStringLiteral("Aluminium"), 3, true);
  SetHint(RadioButton9, QStringLiteral("Aufhärtung der Strahlung"), true);
  Label13 = MakeLabel(Panel5, "Label13", QPoint(120, 58), QStringLiteral("(Z = 13)"), White8(), kPanelGrey);
  RadioButton11 = MakeRadio(Panel5, "RadioButton11", QRect(24, 80, 73, 17), QStringLiteral("Nickel "), 5);
  SetHint(RadioButton11, QStringLiteral("Filter für Kupferanode"), true);
  Label14 = MakeLabel(Panel5, "Label14", QPoint(96, 82), QStringLiteral("(Z = 28)"), White8(), kPanelGrey);
  RadioButton22 = MakeRadio(Panel5, "RadioButton22", QRect(24, 104, 73, 17), QStringLiteral("Kupfer"), 9);
  Label19 = MakeLabel(Panel5, "Label19", QPoint(96, 106), QStringLiteral("(Z = 29)"), White8(), kPanelGrey);
  CheckBox2 = new CheckBox(Panel5, QStringLiteral("CheckBox2"), QRect(136, 104, 97, 17), QStringLiteral("+ 2mm Alu"),
                           White10Bold(), kPanelGrey, CaptionSide::Left);
  SetTabIndex(CheckBox2, 12);
  RadioButton10 = MakeRadio(Panel5, "RadioButton10", QRect(24, 128, 89, 17), QStringLiteral("Zirkonium"), 4);
  SetHint(RadioButton10, QStringLiteral("Filter für Molybdän-Anode"), true);
  Label15 = MakeLabel(Panel5, "Label15", QPoint(120, 130), QStringLiteral("(Z = 40)"), White8(), kPanelGrey);
  RadioButton13 = MakeRadio(Panel5, "RadioButton13", QRect(24, 152, 89, 17), QStringLiteral("Molybdän"), 7);
  SetHint(RadioButton13, QStringLiteral("Filter für Molybdän-Anode"), true);
  Label16 = MakeLabel(Panel5, "Label16", QPoint(120, 154), QStringLiteral("(Z = 42)"), White8(), kPanelGrey);
  RadioButton21 = MakeRadio(Panel5, "RadioButton21", QRect(24, 176, 89, 17), QStringLiteral("Rhodium"), 8);
  Label17 = MakeLabel(Panel5, "Label17", QPoint(112, 178), QStringLiteral("(Z = 45)"), White8(), kPanelGrey);
  RadioButton12 = MakeRadio(Panel5, "RadioButton12", QRect(24, 200, 97, 17), QStringLiteral("Palladium"), 6);
  SetHint(RadioButton12, QStringLiteral("Filter für Silberanode"), true);
  Label18 = MakeLabel(Panel5, "Label18", QPoint(120, 202), QStringLiteral("(Z = 46)"), White8(), kPanelGrey);
  RadioButton26 = MakeRadio(Panel5, "RadioButton26", QRect(24, 224, 105, 17), QStringLiteral("Gadolinium"), 11);
  Label23 = MakeLabel(Panel5, "Label23", QPoint(128, 226), QStringLiteral("(Z = 64)"), White8(), kPanelGrey);

  Label9 = MakeLabel(Panel5, "Label9", QPoint(16, 256), QStringLiteral("Dicke der Folie (mm)"), White10Bold(), kPanelGrey);
  CheckBox3 = new CheckBox(Panel5, QStringLiteral("CheckBox3"), QRect(210, 256, 41, 17), QStringLiteral("X10"), White8(),
                           kPanelGrey);
  SetTabIndex(CheckBox3, 13);
  ScrollBar4 = new ScrollBar(Panel5, QStringLiteral("ScrollBar4"), QRect(16, 277, 185, 12), kThicknessPositionMin,
                             kThicknessPositionMax, 5);
  SetTabIndex(ScrollBar4, 0);
  Edit3 = MakeEdit(Panel5, "Edit3", QRect(208, 274, 41, 22), Black10Bold(), WindowBackgroundColour(), 1);

  // The cover over everything but the heading row; created last, so on top.
  Panel8 = MakePanel(Panel5, "Panel8", QRect(6, 34, 243, 265), kPanelGrey, Bevel::None, 14);
}

void TForm1::BuildDiagramPanel() {
  // The three backgrounds and the paint box lie exactly on one another.
  Image3 = new Picture(Panel2, QStringLiteral("Image3"), QRect(0, 2, 720, 520));
  Image3->SetImage(BackgroundImage(AxisMode::Wavelength));
  Image3->setVisible(false);
  Image1 = new Picture(Panel2, QStringLiteral("Image1"), QRect(0, 2, 720, 520));
  Image1->SetImage(BackgroundImage(AxisMode::Angle));
  Image4 = new Picture(Panel2, QStringLiteral("Image4"), QRect(0, 2, 720, 520));
  Image4->SetImage(BackgroundImage(AxisMode::Energy));
  Image4->setVisible(false);
  PaintBox1 = new PaintBox(Panel2, QStringLiteral("PaintBox1"), QRect(0, 2, 720, 520));
  // Every pixel of the box comes from the diagram bitmap.
  PaintBox1->setAttribute(Qt::WA_OpaquePaintEvent);

  Edit5 = MakeEdit(Panel2, "Edit5", QRect(16, 16, 33, 19), Black8(), kReadoutGrey, 1);
  Edit4 = MakeEdit(Panel2, "Edit4", QRect(672, 502, 33, 19), Black8(), kReadoutGrey, 0);
  UpDown1 = new UpDown(Panel2, QStringLiteral("UpDown1"), QRect(656, 464, 57, 17), 1, 2, 1);
  SetHint(UpDown1, QStringLiteral("Skalierung verändern (2 Stufen)"), false);
  SetTabIndex(UpDown1, 2);
  UpDown1->setVisible(false);
}

void TForm1::BuildCurvePanel() {
  MakeHeading(Panel3, Shape3, "Shape3", Label8, "Label8", QStringLiteral(" Kurven-Auswahl "), QSize(120, 20));
  RadioButton14 = MakeRadio(Panel3, "RadioButton14", QRect(16, 32, 97, 17), QStringLiteral("Spektrum"), 0, true);
  RadioButton15 = MakeRadio(Panel3, "RadioButton15", QRect(16, 72, 105, 17), QStringLiteral("Filterkurve "), 1);
  RadioButton16 = MakeRadio(Panel3, "RadioButton16", QRect(136, 64, 120, 41), QStringLiteral("Filterkurve und Spektrum"),
                            2, false, CaptionWrap::WordWrap);
  RadioButton17 = MakeRadio(Panel3, "RadioButton17", QRect(136, 24, 105, 33), QStringLiteral("Spektren (Vergleich) "), 3,
                            false, CaptionWrap::WordWrap);
  // The cover over the whole content, heading included.
  Panel9 = MakePanel(Panel3, "Panel9", QRect(1, 1, 252, 110), kPanelGrey, Bevel::None, 4);
}

void TForm1::BuildCrystalPanel() {
  MakeHeading(Panel4, Shape5, "Shape5", Label2, "Label2", QStringLiteral(" Drehkristall "), QSize(90, 20));
  RadioButton6 = MakeRadio(Panel4, "RadioButton6", QRect(24, 36, 57, 17), QStringLiteral("LiF     "), 0, true);
  Label3 = MakeLabel(Panel4, "Label3", QPoint(40, 52), QStringLiteral("(d = 201,4 pm)"), White10(), kPanelGrey);
  RadioButton7 = MakeRadio(Panel4, "RadioButton7", QRect(24, 80, 65, 17), QStringLiteral("NaCl  "), 1);
  Label4 = MakeLabel(Panel4, "Label4", QPoint(40, 96), QStringLiteral("(d = 282,5 pm)"), White10(), kPanelGrey);
  RadioButton8 = MakeRadio(Panel4, "RadioButton8", QRect(24, 124, 65, 17), QStringLiteral("KaBr  "), 2);
  Label5 = MakeLabel(Panel4, "Label5", QPoint(40, 140), QStringLiteral("(d = 329 pm)"), White10(), kPanelGrey);
  // Covers the crystals on the wavelength and energy axes.
  Panel13 = MakePanel(Panel4, "Panel13", QRect(1, 1, 139, 161), kPanelGrey, Bevel::None, 3, false);
}

void TForm1::BuildButtonPanel() {
  Button1 = MakeButton(Panel7, "Button1", QRect(24, 16, 113, 25), QStringLiteral("Diagramm Clipboard"), Black8(), 2);
  Button3 = MakeButton(Panel7, "Button3", QRect(24, 53, 113, 25), QStringLiteral("Info"), Black10Bold(), 1);
  Button5 = MakeButton(Panel7, "Button5", QRect(24, 90, 113, 25), QStringLiteral("Daten"), Black10Bold(), 3);
  Button2 = MakeButton(Panel7, "Button2", QRect(24, 127, 113, 25), QStringLiteral("Ende"), Black10Bold(), 0);
}

void TForm1::BuildAxisPanel() {
  MakeHeading(Panel10, Shape4, "Shape4", Label10, "Label10", QStringLiteral(" x-Achse: "), QSize(70, 20));
  RadioButton19 = MakeRadio(Panel10, "RadioButton19", QRect(32, 26, 169, 17), QStringLiteral("Bragg-Winkel (Grad)"), 1, true);
  RadioButton18 = MakeRadio(Panel10, "RadioButton18", QRect(32, 50, 185, 17), QStringLiteral("Wellenlänge (pm)"), 0);
  RadioButton24 = MakeRadio(Panel10, "RadioButton24", QRect(32, 74, 113, 17), QStringLiteral("Energie (keV)"), 2);
}

void TForm1::BuildDataOverlay() {
  Image5 = new Picture(Panel14, QStringLiteral("Image5"), QRect(8, 8, 661, 687));
  ShowJpegWhenDrawn(*Image5, overlayPictures_.dataTable, "data table");
  Button6 = MakeButton(Panel14, "Button6", QRect(736, 288, 185, 41), QStringLiteral("Tabelle schließen"), Black10Bold(), 0);
}

void TForm1::BuildInfoOverlay() {
  Image2 = new Picture(Panel11, QStringLiteral("Image2"), QRect(14, 3, 965, 700));
  ShowJpegWhenDrawn(*Image2, overlayPictures_.infoPage, "info page");
  // Transparent, created after the page, so drawn over its white top
  // margin right of the title.
  Label20 = new Label(Panel11, QStringLiteral("Label20"), QRect(790, 16, 145, 16), kCredit, Black10(), QColor(),
                      LabelSizing::FitText);
  Panel12 = MakePanel(Panel11, "Panel12", QRect(952, 0, 41, 41), kPanelGrey, Bevel::Raised, 0);
  Button4 = MakeButton(Panel12, "Button4", QRect(5, 5, 33, 33), QStringLiteral("X"), Black14Bold(), 0);
}

}  // namespace velmora
