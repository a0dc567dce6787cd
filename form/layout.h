#pragma once
// The windows' layout as data: for every control its kind, name, parent,
// place and size, caption, font, colours, keyboard order, hint, initial
// state and initial visibility. The desktop windows and the web page all
// build their controls from this one table: first the main window's rows,
// then the measuring station's, whose window (Form2, kind Window) is the
// parent of its panels.
//
// Places and sizes are pixels at 96 pixels per inch, relative to the
// parent's top-left corner (the window's client area for the top-level
// panels). Colours are stored as 24-bit numbers in the order 0x00BBGGRR.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/control_state.h"
#include "form/controls.h"
#include "text/text_catalogue.h"

namespace velmora::form {

using Colour = std::uint32_t;  // 0x00BBGGRR

// The colours of the layout.
inline constexpr Colour kWindowGrey = 4276545;    // RGB(65, 65, 65), the window's own surface
inline constexpr Colour kPanelGrey = 5592405;     // RGB(85, 85, 85)
inline constexpr Colour kHeadingGrey = 7895160;   // RGB(120, 120, 120)
inline constexpr Colour kFrameGrey = 8224125;     // RGB(125, 125, 125)
inline constexpr Colour kOverlayGrey = 9211020;   // RGB(140, 140, 140)
inline constexpr Colour kReadoutGrey = 14803425;  // RGB(225, 225, 225)
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kBlack = 0x000000;
// The desktop colours, fixed to the standard scheme so that the window
// looks the same on every desktop: window text black, window background
// (the voltage and thickness boxes) white, button face light grey.
inline constexpr Colour kWindowText = kBlack;
inline constexpr Colour kWindowBackground = kWhite;
inline constexpr Colour kButtonFace = 0xF0F0F0;
// A label without a background of its own: what lies beneath shows.
inline constexpr Colour kTransparent = 0xFFFFFFFFu;
// The station's selected line of a list and the filled part of a progress
// bar.
inline constexpr Colour kHighlight = 0xD47B3B;  // RGB(59, 123, 212)
// Its frames: a list's and a progress bar's 1-pixel border.
inline constexpr Colour kFrameDarkGrey = 0x808080;

// A list box's lines: each this high, with the check mark at its left, the
// swatch of the line's mark beside it and then its text.
inline constexpr int kListLineHeight = 18;
inline constexpr int kListCheckLeft = 3;
inline constexpr int kListSwatchLeft = 20;
inline constexpr int kListTextLeft = 38;

constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

// The window's client area as the layout needs it: the panels reach from
// (8, 6) to (1001, 711), with the same margins right and below.
inline constexpr int kLayoutWidth = 1009;
inline constexpr int kLayoutHeight = 717;

// Outer bounds of the window when it is not maximised.
inline constexpr int kRestoredLeft = 109;
inline constexpr int kRestoredTop = 307;
inline constexpr int kRestoredWidth = 1220;
inline constexpr int kRestoredHeight = 1205;

inline constexpr std::string_view kWindowCaption = "Velmora";
// The credit line: year and author.
inline constexpr std::string_view kCredit = Msg("© 2026 Velmora-Projekt");

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;   // 0 with LabelSizing::FitText: as wide as the text
  int height = 0;  // 0 with LabelSizing::FitText: as high as the text
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Every text is set in the window's one sans-serif face. Sizes in points at
// 96 pixels per inch: 8 pt (11 px), 10 pt (13 px), 14 pt (19 px).
struct Font {
  int points = 8;
  bool bold = false;
  bool underline = false;
  Colour colour = kWindowText;
};

// Character height in pixels of a point size at 96 pixels per inch.
constexpr int PixelSizeOfPoints(int points) {
  // One point is 1/72 inch, 4/3 pixel; rounded half up, as the layout's
  // character heights are (8 pt = 11 px, 10 pt = 13 px, 14 pt = 19 px).
  return (points * 4 * 2 + 3) / 6;
}

enum class Bevel : std::uint8_t { None, Raised };
enum class CaptionSide : std::uint8_t { Right, Left };  // of the mark
enum class CaptionWrap : std::uint8_t { SingleLine, WordWrap };
enum class LabelSizing : std::uint8_t { Fixed, FitText };

// What a picture control shows.
enum class PictureContent : std::uint8_t {
  None,
  WavelengthBackground,
  AngleBackground,
  EnergyBackground,
  InfoPage,   // the explanatory page, as text (form/overlay_pages.h)
  DataTable,  // the table of line energies and absorption edges, as text
};

// The size of one step of a scroll bar: an arrow moves it by 1, a click in
// the trough beside the thumb by 10.
inline constexpr int kScrollArrowStep = 1;
inline constexpr int kScrollTroughStep = 10;

struct LayoutRow {
  Control id;
  std::string_view name;
  Kind kind;
  Control parent = kWindow;
  Rect bounds{};
  std::string_view caption{};
  Font font{};
  // Panels, edit boxes, labels, radio buttons and check boxes: the fill
  // behind them. Outlines: the pen.
  Colour colour = kPanelGrey;
  Bevel bevel = Bevel::None;
  CaptionSide side = CaptionSide::Right;
  CaptionWrap wrap = CaptionWrap::SingleLine;
  LabelSizing sizing = LabelSizing::FitText;
  PictureContent picture = PictureContent::None;
  // The place in the keyboard order among its siblings, -1 for none: the
  // panels as they stand on screen, read line by line from the top left,
  // and within each panel its controls likewise. A group of radio buttons
  // is one stop (form/focus_order.h), its members in this order.
  int tab = -1;
  // An edit box that only shows a value: it takes the focus and screen
  // readers read it, but it takes no typing.
  bool readOnly = false;
  std::string_view hint{};
  bool hintShown = false;
  bool visible = true;
  bool checked = false;
  // Scroll bars and the up-down control.
  int minimum = 0;
  int maximum = 0;
  int position = 0;
  // The page's compact arrangement for phones and upright tablets
  // (form/arrangement.h) stacks the main window's groups as blocks under
  // each other at the screen's width: a panel with a block number stands
  // there as a block of its own, in the order of the numbers from the top,
  // under its title; every other control goes with the block of its nearest
  // panel that has one. The diagram's panel is block 0, without a title.
  int block = -1;
  std::string_view blockTitle{};
};

// The fonts of the tables.
inline constexpr Font kWhite8{8, false, false, kWhite};
inline constexpr Font kWhite10{10, false, false, kWhite};
inline constexpr Font kWhite10Bold{10, true, false, kWhite};
inline constexpr Font kWhite10BoldUnderlined{10, true, true, kWhite};
inline constexpr Font kBlack8{8, false, false, kWindowText};
inline constexpr Font kBlack10{10, false, false, kBlack};
inline constexpr Font kBlack10Bold{10, true, false, kWindowText};
inline constexpr Font kBlack14Bold{14, true, false, kWindowText};

// clang-format off
inline constexpr std::array<LayoutRow, kControlCount> kLayout = {{
    // --- Filter: the clickable heading and the switch; below them the nine
    // foil materials, each followed by its atomic number, then the
    // thickness row. The cover Panel8, created last, hides all but the
    // heading row while the filter is off.
    {.id = Control::Panel5, .name = "Panel5", .kind = Kind::Panel, .bounds = {744, 6, 257, 307}, .bevel = Bevel::Raised, .tab = 1, .block = 4, .blockTitle = Msg("Filter")},
    {.id = Control::Shape2, .name = "Shape2", .kind = Kind::Shape, .parent = Control::Panel5, .bounds = {0, 0, 120, 20}, .colour = kWhite},
    {.id = Control::Label12, .name = "Label12", .kind = Kind::Label, .parent = Control::Panel5, .bounds = {1, 1, 118, 18}, .caption = Msg(" Filter anwenden "), .font = kWhite10Bold, .colour = kHeadingGrey, .sizing = LabelSizing::Fixed},
    {.id = Control::CheckBox1, .name = "CheckBox1", .kind = Kind::CheckBox, .parent = Control::Panel5, .bounds = {128, 2, 17, 19}, .font = kBlack10Bold, .tab = 0},
    {.id = Control::RadioButton25, .name = "RadioButton25", .kind = Kind::RadioButton, .parent = Control::Panel5, .bounds = {24, 32, 89, 17}, .caption = Msg("Beryllium"), .font = kWhite10Bold, .tab = 1},
    {.id = Control::Label22, .name = "Label22", .kind = Kind::Label, .parent = Control::Panel5, .bounds = {112, 34}, .caption = "(Z = 4)", .font = kWhite8},
    {.id = Control::RadioButton9, .name = "RadioButton9", .kind = Kind::RadioButton, .parent = Control::Panel5, .bounds = {24, 56, 97, 17}, .caption = Msg("Aluminium"), .font = kWhite10Bold, .tab = 2, .hint = Msg("Aufhärtung der Strahlung"), .hintShown = true, .checked = true},
    {.id = Control::Label13, .name = "Label13", .kind = Kind::Label, .parent = Control::Panel5, .bounds = {120, 58}, .caption = "(Z = 13)", .font = kWhite8},
    {.id = Control::RadioButton11, .name = "RadioButton11", .kind = Kind::RadioButton, .parent = Control::Panel5, .bounds = {24, 80, 73, 17}, .caption = Msg("Nickel "), .font = kWhite10Bold, .tab = 3, .hint = Msg("Filter für Kupferanode"), .hintShown = true},
    {.id = Control::Label14, .name = "Label14", .kind = Kind::Label, .parent = Control::Panel5, .bounds = {96, 82}, .caption = "(Z = 28)", .font = kWhite8},
    {.id = Control::RadioButton22, .name = "RadioButton22", .kind = Kind::RadioButton, .parent = Control::Panel5, .bounds = {24, 104, 73, 17}, .caption = Msg("Kupfer"), .font = kWhite10Bold, .tab = 4},
    {.id = Control::Label19, .name = "Label19", .kind = Kind::Label, .parent = Control::Panel5, .bounds = {96, 106}, .caption = "(Z = 29)", .font = kWhite8},
    {.id = Control::CheckBox2, .name = "CheckBox2", .kind = Kind::CheckBox, .parent = Control::Panel5, .bounds = {136, 104, 97, 17}, .caption = Msg("+ 2mm Alu"), .font = kWhite10Bold, .side = CaptionSide::Left, .tab = 10},
    {.id = Control::RadioButton10, .name = "RadioButton10", .kind = Kind::RadioButton, .parent = Control::Panel5, .bounds = {24, 128, 89, 17}, .caption = Msg("Zirkonium"), .font = kWhite10Bold, .tab = 5, .hint = Msg("Filter für Molybdän-Anode"), .hintShown = true},
    {.id = Control::Label15, .name = "Label15", .kind = Kind::Label, .parent = Control::Panel5, .bounds = {120, 130}, .caption = "(Z = 40)", .font = kWhite8},
    {.id = Control::RadioButton13, .name = "RadioButton13", .kind = Kind::RadioButton, .parent = Control::Panel5, .bounds = {24, 152, 89, 17}, .caption = Msg("Molybdän"), .font = kWhite10Bold, .tab = 6, .hint = Msg("Filter für Molybdän-Anode"), .hintShown = true},
    {.id = Control::Label16, .name = "Label16", .kind = Kind::Label, .parent = Control::Panel5, .bounds = {120, 154}, .caption = "(Z = 42)", .font = kWhite8},
    {.id = Control::RadioButton21, .name = "RadioButton21", .kind = Kind::RadioButton, .parent = Control::Panel5, .bounds = {24, 176, 89, 17}, .caption = Msg("Rhodium"), .font = kWhite10Bold, .tab = 7},
    {.id = Control::Label17, .name = "Label17", .kind = Kind::Label, .parent = Control::Panel5, .bounds = {112, 178}, .caption = "(Z = 45)", .font = kWhite8},
    {.id = Control::RadioButton12, .name = "RadioButton12", .kind = Kind::RadioButton, .parent = Control::Panel5, .bounds = {24, 200, 97, 17}, .caption = Msg("Palladium"), .font = kWhite10Bold, .tab = 8, .hint = Msg("Filter für Silberanode"), .hintShown = true},
    {.id = Control::Label18, .name = "Label18", .kind = Kind::Label, .parent = Control::Panel5, .bounds = {120, 202}, .caption = "(Z = 46)", .font = kWhite8},
    {.id = Control::RadioButton26, .name = "RadioButton26", .kind = Kind::RadioButton, .parent = Control::Panel5, .bounds = {24, 224, 105, 17}, .caption = Msg("Gadolinium"), .font = kWhite10Bold, .tab = 9},
    {.id = Control::Label23, .name = "Label23", .kind = Kind::Label, .parent = Control::Panel5, .bounds = {128, 226}, .caption = "(Z = 64)", .font = kWhite8},
    {.id = Control::Label9, .name = "Label9", .kind = Kind::Label, .parent = Control::Panel5, .bounds = {16, 256}, .caption = Msg("Dicke der Folie (mm)"), .font = kWhite10Bold},
    {.id = Control::CheckBox3, .name = "CheckBox3", .kind = Kind::CheckBox, .parent = Control::Panel5, .bounds = {210, 256, 41, 17}, .caption = "X10", .font = kWhite8, .tab = 13},
    {.id = Control::ScrollBar4, .name = "ScrollBar4", .kind = Kind::ScrollBar, .parent = Control::Panel5, .bounds = {16, 277, 185, 12}, .tab = 11, .minimum = kThicknessPositionMin, .maximum = kThicknessPositionMax, .position = StartOf(Setting::Thickness)},
    {.id = Control::Edit3, .name = "Edit3", .kind = Kind::EditBox, .parent = Control::Panel5, .bounds = {208, 274, 41, 22}, .font = kBlack10Bold, .colour = kWindowBackground, .tab = 12},
    {.id = Control::Panel8, .name = "Panel8", .kind = Kind::Panel, .parent = Control::Panel5, .bounds = {6, 34, 243, 265}, .tab = 14},

    // --- X-ray tube: voltage, current and the anode group.
    {.id = Control::Panel1, .name = "Panel1", .kind = Kind::Panel, .bounds = {8, 542, 657, 169}, .bevel = Bevel::Raised, .tab = 4, .block = 1, .blockTitle = Msg("Röntgenröhre")},
    {.id = Control::Label6, .name = "Label6", .kind = Kind::Label, .parent = Control::Panel1, .bounds = {16, 48}, .caption = Msg("Anodenspannung (KV)"), .font = kWhite10Bold},
    {.id = Control::Label7, .name = "Label7", .kind = Kind::Label, .parent = Control::Panel1, .bounds = {16, 104}, .caption = Msg("Röhrenstrom"), .font = kWhite10Bold},
    {.id = Control::Shape1, .name = "Shape1", .kind = Kind::Shape, .parent = Control::Panel1, .bounds = {0, 0, 105, 20}, .colour = kWhite},
    {.id = Control::Label11, .name = "Label11", .kind = Kind::Label, .parent = Control::Panel1, .bounds = {1, 1, 103, 18}, .caption = Msg(" Röntgenröhre "), .font = kWhite10Bold, .colour = kHeadingGrey, .sizing = LabelSizing::Fixed},
    {.id = Control::Label24, .name = "Label24", .kind = Kind::Label, .parent = Control::Panel1, .bounds = {110, 106}, .caption = Msg("(Zoom längs der y-Achse)"), .font = kWhite8},
    {.id = Control::ScrollBar1, .name = "ScrollBar1", .kind = Kind::ScrollBar, .parent = Control::Panel1, .bounds = {16, 72, 241, 12}, .tab = 0, .minimum = kVoltagePositionMin, .maximum = kVoltagePositionMax, .position = StartOf(Setting::Voltage)},
    {.id = Control::ScrollBar2, .name = "ScrollBar2", .kind = Kind::ScrollBar, .parent = Control::Panel1, .bounds = {16, 128, 289, 12}, .tab = 2, .hint = Msg("Zoom längs der y-Achse"), .minimum = kCurrentPositionMin, .maximum = kCurrentPositionMax, .position = StartOf(Setting::Current)},
    {.id = Control::Edit1, .name = "Edit1", .kind = Kind::EditBox, .parent = Control::Panel1, .bounds = {264, 64, 41, 22}, .font = kBlack10Bold, .colour = kWindowBackground, .tab = 1},
    {.id = Control::Panel6, .name = "Panel6", .kind = Kind::Panel, .parent = Control::Panel1, .bounds = {328, 16, 313, 137}, .tab = 3, .block = 2, .blockTitle = Msg("Anodenmaterial")},
    {.id = Control::Shape6, .name = "Shape6", .kind = Kind::Shape, .parent = Control::Panel6, .bounds = {8, 8, 305, 129}, .colour = kFrameGrey},
    {.id = Control::Label1, .name = "Label1", .kind = Kind::Label, .parent = Control::Panel6, .bounds = {100, 16}, .caption = Msg("Anodenmaterial"), .font = kWhite10BoldUnderlined},
    {.id = Control::RadioButton1, .name = "RadioButton1", .kind = Kind::RadioButton, .parent = Control::Panel6, .bounds = {16, 48, 113, 17}, .caption = Msg("Eisen (Z=26)"), .font = kWhite10Bold, .tab = 0},
    {.id = Control::RadioButton2, .name = "RadioButton2", .kind = Kind::RadioButton, .parent = Control::Panel6, .bounds = {16, 80, 113, 17}, .caption = Msg("Kupfer (Z=29)"), .font = kWhite10Bold, .tab = 1},
    {.id = Control::RadioButton3, .name = "RadioButton3", .kind = Kind::RadioButton, .parent = Control::Panel6, .bounds = {16, 112, 145, 17}, .caption = Msg("Molybdän (Z=42)"), .font = kWhite10Bold, .tab = 2, .checked = true},
    {.id = Control::RadioButton4, .name = "RadioButton4", .kind = Kind::RadioButton, .parent = Control::Panel6, .bounds = {176, 48, 129, 17}, .caption = Msg("Rhodium (Z=45)"), .font = kWhite10Bold, .tab = 3},
    {.id = Control::RadioButton5, .name = "RadioButton5", .kind = Kind::RadioButton, .parent = Control::Panel6, .bounds = {176, 80, 129, 17}, .caption = Msg("Silber (Z=47)"), .font = kWhite10Bold, .tab = 4},
    {.id = Control::RadioButton20, .name = "RadioButton20", .kind = Kind::RadioButton, .parent = Control::Panel6, .bounds = {176, 112, 129, 17}, .caption = Msg("Wolfram (Z=74)"), .font = kWhite10Bold, .tab = 5},

    // --- Diagram: three backgrounds and the paint box exactly on top of one
    // another; the readout boxes and the energy scale above them.
    {.id = Control::Panel2, .name = "Panel2", .kind = Kind::Panel, .bounds = {8, 6, 729, 528}, .colour = kWhite, .bevel = Bevel::Raised, .tab = 0, .block = 0},
    {.id = Control::Image3, .name = "Image3", .kind = Kind::Picture, .parent = Control::Panel2, .bounds = {0, 2, 720, 520}, .picture = PictureContent::WavelengthBackground, .visible = false},
    {.id = Control::Image1, .name = "Image1", .kind = Kind::Picture, .parent = Control::Panel2, .bounds = {0, 2, 720, 520}, .picture = PictureContent::AngleBackground},
    {.id = Control::Image4, .name = "Image4", .kind = Kind::Picture, .parent = Control::Panel2, .bounds = {0, 2, 720, 520}, .picture = PictureContent::EnergyBackground, .visible = false},
    {.id = Control::PaintBox1, .name = "PaintBox1", .kind = Kind::PaintBox, .parent = Control::Panel2, .bounds = {0, 2, 720, 520}, .tab = 0},
    {.id = Control::Edit5, .name = "Edit5", .kind = Kind::EditBox, .parent = Control::Panel2, .bounds = {16, 16, 33, 19}, .font = kBlack8, .colour = kReadoutGrey, .tab = 1, .readOnly = true},
    {.id = Control::Edit4, .name = "Edit4", .kind = Kind::EditBox, .parent = Control::Panel2, .bounds = {672, 502, 33, 19}, .font = kBlack8, .colour = kReadoutGrey, .tab = 3, .readOnly = true},
    {.id = Control::UpDown1, .name = "UpDown1", .kind = Kind::UpDown, .parent = Control::Panel2, .bounds = {656, 464, 57, 17}, .tab = 2, .hint = Msg("Skalierung verändern (2 Stufen)"), .visible = false, .minimum = 1, .maximum = 2, .position = StartOf(Setting::Scale)},

    // --- Curve selection, under the cover Panel9 while the filter is off.
    {.id = Control::Panel3, .name = "Panel3", .kind = Kind::Panel, .bounds = {744, 318, 257, 115}, .bevel = Bevel::Raised, .tab = 2, .block = 5, .blockTitle = Msg("Kurven-Auswahl")},
    {.id = Control::Shape3, .name = "Shape3", .kind = Kind::Shape, .parent = Control::Panel3, .bounds = {0, 0, 120, 20}, .colour = kWhite},
    {.id = Control::Label8, .name = "Label8", .kind = Kind::Label, .parent = Control::Panel3, .bounds = {1, 1, 118, 18}, .caption = Msg(" Kurven-Auswahl "), .font = kWhite10Bold, .colour = kHeadingGrey, .sizing = LabelSizing::Fixed},
    {.id = Control::RadioButton14, .name = "RadioButton14", .kind = Kind::RadioButton, .parent = Control::Panel3, .bounds = {16, 32, 97, 17}, .caption = Msg("Spektrum"), .font = kWhite10Bold, .tab = 0, .checked = true},
    {.id = Control::RadioButton15, .name = "RadioButton15", .kind = Kind::RadioButton, .parent = Control::Panel3, .bounds = {16, 72, 105, 17}, .caption = Msg("Filterkurve "), .font = kWhite10Bold, .tab = 1},
    {.id = Control::RadioButton16, .name = "RadioButton16", .kind = Kind::RadioButton, .parent = Control::Panel3, .bounds = {136, 64, 120, 41}, .caption = Msg("Filterkurve und Spektrum"), .font = kWhite10Bold, .wrap = CaptionWrap::WordWrap, .tab = 3},
    {.id = Control::RadioButton17, .name = "RadioButton17", .kind = Kind::RadioButton, .parent = Control::Panel3, .bounds = {136, 24, 105, 33}, .caption = Msg("Spektren (Vergleich) "), .font = kWhite10Bold, .wrap = CaptionWrap::WordWrap, .tab = 2},
    {.id = Control::Panel9, .name = "Panel9", .kind = Kind::Panel, .parent = Control::Panel3, .bounds = {1, 1, 252, 110}, .tab = 4},

    // --- Analysing crystal, under the cover Panel13 off the angle axis.
    {.id = Control::Panel4, .name = "Panel4", .kind = Kind::Panel, .bounds = {672, 542, 161, 169}, .bevel = Bevel::Raised, .tab = 5, .block = 3, .blockTitle = Msg("Drehkristall")},
    {.id = Control::Shape5, .name = "Shape5", .kind = Kind::Shape, .parent = Control::Panel4, .bounds = {0, 0, 90, 20}, .colour = kWhite},
    {.id = Control::Label2, .name = "Label2", .kind = Kind::Label, .parent = Control::Panel4, .bounds = {1, 1, 88, 18}, .caption = Msg(" Drehkristall "), .font = kWhite10Bold, .colour = kHeadingGrey, .sizing = LabelSizing::Fixed},
    {.id = Control::RadioButton6, .name = "RadioButton6", .kind = Kind::RadioButton, .parent = Control::Panel4, .bounds = {24, 36, 57, 17}, .caption = "LiF     ", .font = kWhite10Bold, .tab = 0, .checked = true},
    {.id = Control::Label3, .name = "Label3", .kind = Kind::Label, .parent = Control::Panel4, .bounds = {40, 52}, .caption = Msg("(d = 201,4 pm)"), .font = kWhite10},
    {.id = Control::RadioButton7, .name = "RadioButton7", .kind = Kind::RadioButton, .parent = Control::Panel4, .bounds = {24, 80, 65, 17}, .caption = "NaCl  ", .font = kWhite10Bold, .tab = 1},
    {.id = Control::Label4, .name = "Label4", .kind = Kind::Label, .parent = Control::Panel4, .bounds = {40, 96}, .caption = Msg("(d = 282,5 pm)"), .font = kWhite10},
    {.id = Control::RadioButton8, .name = "RadioButton8", .kind = Kind::RadioButton, .parent = Control::Panel4, .bounds = {24, 124, 65, 17}, .caption = Msg("KaBr  "), .font = kWhite10Bold, .tab = 2},
    {.id = Control::Label5, .name = "Label5", .kind = Kind::Label, .parent = Control::Panel4, .bounds = {40, 140}, .caption = "(d = 329 pm)", .font = kWhite10},
    {.id = Control::Panel13, .name = "Panel13", .kind = Kind::Panel, .parent = Control::Panel4, .bounds = {1, 1, 139, 161}, .tab = 3, .visible = false},

    // --- Buttons, on the desktop's button face colour.
    {.id = Control::Panel7, .name = "Panel7", .kind = Kind::Panel, .bounds = {840, 542, 161, 169}, .bevel = Bevel::Raised, .tab = 6, .block = 7, .blockTitle = Msg("Weiteres")},
    {.id = Control::Button1, .name = "Button1", .kind = Kind::PushButton, .parent = Control::Panel7, .bounds = {24, 16, 113, 25}, .caption = Msg("Diagramm Clipboard"), .font = kBlack8, .colour = kButtonFace, .tab = 0},
    {.id = Control::Button3, .name = "Button3", .kind = Kind::PushButton, .parent = Control::Panel7, .bounds = {24, 53, 113, 25}, .caption = "Info", .font = kBlack10Bold, .colour = kButtonFace, .tab = 1},
    {.id = Control::Button5, .name = "Button5", .kind = Kind::PushButton, .parent = Control::Panel7, .bounds = {24, 90, 113, 25}, .caption = Msg("Daten"), .font = kBlack10Bold, .colour = kButtonFace, .tab = 2},
    {.id = Control::Button2, .name = "Button2", .kind = Kind::PushButton, .parent = Control::Panel7, .bounds = {24, 127, 113, 25}, .caption = Msg("Ende"), .font = kBlack10Bold, .colour = kButtonFace, .tab = 3},

    // --- x axis.
    {.id = Control::Panel10, .name = "Panel10", .kind = Kind::Panel, .bounds = {744, 438, 257, 99}, .bevel = Bevel::Raised, .tab = 3, .block = 6, .blockTitle = Msg("x-Achse")},
    {.id = Control::Shape4, .name = "Shape4", .kind = Kind::Shape, .parent = Control::Panel10, .bounds = {0, 0, 70, 20}, .colour = kWhite},
    {.id = Control::Label10, .name = "Label10", .kind = Kind::Label, .parent = Control::Panel10, .bounds = {1, 1, 68, 18}, .caption = Msg(" x-Achse: "), .font = kWhite10Bold, .colour = kHeadingGrey, .sizing = LabelSizing::Fixed},
    {.id = Control::RadioButton19, .name = "RadioButton19", .kind = Kind::RadioButton, .parent = Control::Panel10, .bounds = {32, 26, 169, 17}, .caption = Msg("Bragg-Winkel (Grad)"), .font = kWhite10Bold, .tab = 0, .checked = true},
    {.id = Control::RadioButton18, .name = "RadioButton18", .kind = Kind::RadioButton, .parent = Control::Panel10, .bounds = {32, 50, 185, 17}, .caption = Msg("Wellenlänge (pm)"), .font = kWhite10Bold, .tab = 1},
    {.id = Control::RadioButton24, .name = "RadioButton24", .kind = Kind::RadioButton, .parent = Control::Panel10, .bounds = {32, 74, 113, 17}, .caption = Msg("Energie (keV)"), .font = kWhite10Bold, .tab = 2},

    // --- Data overlay, hidden at start.
    {.id = Control::Panel14, .name = "Panel14", .kind = Kind::Panel, .bounds = {8, 6, 993, 705}, .colour = kOverlayGrey, .bevel = Bevel::Raised, .tab = 8, .visible = false},
    {.id = Control::Image5, .name = "Image5", .kind = Kind::Picture, .parent = Control::Panel14, .bounds = {8, 8, 661, 687}, .picture = PictureContent::DataTable},
    {.id = Control::Button6, .name = "Button6", .kind = Kind::PushButton, .parent = Control::Panel14, .bounds = {736, 288, 185, 41}, .caption = Msg("Tabelle schließen"), .font = kBlack10Bold, .colour = kButtonFace, .tab = 0},

    // --- Info overlay, hidden at start, above the data overlay. The credit
    // line is transparent and created after the page, so it is drawn over
    // the page's white top margin right of the title.
    {.id = Control::Panel11, .name = "Panel11", .kind = Kind::Panel, .bounds = {8, 6, 993, 705}, .bevel = Bevel::Raised, .tab = 7, .visible = false},
    {.id = Control::Image2, .name = "Image2", .kind = Kind::Picture, .parent = Control::Panel11, .bounds = {14, 3, 965, 700}, .picture = PictureContent::InfoPage},
    {.id = Control::Label20, .name = "Label20", .kind = Kind::Label, .parent = Control::Panel11, .bounds = {790, 16, 145, 16}, .caption = kCredit, .font = kBlack10, .colour = kTransparent},
    {.id = Control::Panel12, .name = "Panel12", .kind = Kind::Panel, .parent = Control::Panel11, .bounds = {952, 0, 41, 41}, .bevel = Bevel::Raised, .tab = 0},
    {.id = Control::Button4, .name = "Button4", .kind = Kind::PushButton, .parent = Control::Panel12, .bounds = {5, 5, 33, 33}, .caption = "X", .font = kBlack14Bold, .colour = kButtonFace, .tab = 0},

    // --- A picture-type control of the window itself: beneath every panel,
    // here beneath Panel7, and so never seen.
    {.id = Control::Label21, .name = "Label21", .kind = Kind::Label, .bounds = {870, 691}, .caption = kCredit, .font = kWhite8, .colour = kWindowGrey},

    // ===== The measuring station (Messplatz), a window of its own. Its
    // panels in the style of the main window: the chart at the top left,
    // the scan's settings below it; down the right the run, the list of
    // scans and the chart's options. =====
    {.id = Control::Form2, .name = "Form2", .kind = Kind::Window, .bounds = {0, 0, 848, 717}, .caption = Msg("Velmora – Messplatz"), .colour = kWindowGrey, .visible = false},

    // --- The chart, drawn by the renderer; its context menu from the keyboard too.
    {.id = Control::ChartPanel, .name = "ChartPanel", .kind = Kind::Panel, .parent = Control::Form2, .bounds = {8, 6, 569, 409}, .colour = kWhite, .bevel = Bevel::Raised, .tab = 5},
    {.id = Control::ChartBox, .name = "ChartBox", .kind = Kind::PaintBox, .parent = Control::ChartPanel, .bounds = {4, 4, 560, 400}, .tab = 0},

    // --- The scan: what is stepped, from where to where, the counter's
    // gate, dead time and seed; a summary and the station's message line.
    {.id = Control::ScanPanel, .name = "ScanPanel", .kind = Kind::Panel, .parent = Control::Form2, .bounds = {8, 421, 569, 254}, .bevel = Bevel::Raised, .tab = 0},
    {.id = Control::ScanShape, .name = "ScanShape", .kind = Kind::Shape, .parent = Control::ScanPanel, .bounds = {0, 0, 150, 20}, .colour = kWhite},
    {.id = Control::ScanHeading, .name = "ScanHeading", .kind = Kind::Label, .parent = Control::ScanPanel, .bounds = {1, 1, 148, 18}, .caption = Msg(" Messung einstellen "), .font = kWhite10Bold, .colour = kHeadingGrey, .sizing = LabelSizing::Fixed},
    {.id = Control::ScanKindTitle, .name = "ScanKindTitle", .kind = Kind::Label, .parent = Control::ScanPanel, .bounds = {16, 28}, .caption = Msg("Messgröße"), .font = kWhite10BoldUnderlined},
    {.id = Control::ScanKindAngle, .name = "ScanKindAngle", .kind = Kind::RadioButton, .parent = Control::ScanPanel, .bounds = {16, 50, 190, 17}, .caption = Msg("Bragg-Winkel β"), .font = kWhite10Bold, .tab = 0, .checked = true},
    {.id = Control::ScanKindVoltage, .name = "ScanKindVoltage", .kind = Kind::RadioButton, .parent = Control::ScanPanel, .bounds = {16, 74, 190, 17}, .caption = Msg("Anodenspannung U"), .font = kWhite10Bold, .tab = 1},
    {.id = Control::ScanKindCurrent, .name = "ScanKindCurrent", .kind = Kind::RadioButton, .parent = Control::ScanPanel, .bounds = {16, 98, 190, 17}, .caption = Msg("Röhrenstrom I"), .font = kWhite10Bold, .tab = 2},
    {.id = Control::ScanKindThickness, .name = "ScanKindThickness", .kind = Kind::RadioButton, .parent = Control::ScanPanel, .bounds = {16, 122, 190, 17}, .caption = Msg("Foliendicke d"), .font = kWhite10Bold, .tab = 3},
    {.id = Control::DeadTimeBox, .name = "DeadTimeBox", .kind = Kind::CheckBox, .parent = Control::ScanPanel, .bounds = {16, 152, 190, 17}, .caption = Msg("Totzeit τ = 100 µs"), .font = kWhite10Bold, .tab = 10, .hint = Msg("Das Zählrohr ist nach jedem Impuls 100 µs lang blind."), .hintShown = true},
    {.id = Control::FromLabel, .name = "FromLabel", .kind = Kind::Label, .parent = Control::ScanPanel, .bounds = {224, 32}, .caption = Msg("von"), .font = kWhite10Bold},
    {.id = Control::FromEdit, .name = "FromEdit", .kind = Kind::EditBox, .parent = Control::ScanPanel, .bounds = {352, 28, 72, 22}, .font = kBlack10Bold, .colour = kWindowBackground, .tab = 4},
    {.id = Control::FromUnit, .name = "FromUnit", .kind = Kind::Label, .parent = Control::ScanPanel, .bounds = {430, 32}, .caption = "°", .font = kWhite10Bold},
    {.id = Control::ToLabel, .name = "ToLabel", .kind = Kind::Label, .parent = Control::ScanPanel, .bounds = {224, 58}, .caption = Msg("bis"), .font = kWhite10Bold},
    {.id = Control::ToEdit, .name = "ToEdit", .kind = Kind::EditBox, .parent = Control::ScanPanel, .bounds = {352, 54, 72, 22}, .font = kBlack10Bold, .colour = kWindowBackground, .tab = 5},
    {.id = Control::ToUnit, .name = "ToUnit", .kind = Kind::Label, .parent = Control::ScanPanel, .bounds = {430, 58}, .caption = "°", .font = kWhite10Bold},
    {.id = Control::StepLabel, .name = "StepLabel", .kind = Kind::Label, .parent = Control::ScanPanel, .bounds = {224, 84}, .caption = Msg("Schrittweite"), .font = kWhite10Bold},
    {.id = Control::StepEdit, .name = "StepEdit", .kind = Kind::EditBox, .parent = Control::ScanPanel, .bounds = {352, 80, 72, 22}, .font = kBlack10Bold, .colour = kWindowBackground, .tab = 6},
    {.id = Control::StepUnit, .name = "StepUnit", .kind = Kind::Label, .parent = Control::ScanPanel, .bounds = {430, 84}, .caption = "°", .font = kWhite10Bold},
    {.id = Control::AngleLabel, .name = "AngleLabel", .kind = Kind::Label, .parent = Control::ScanPanel, .bounds = {224, 110}, .caption = Msg("Kristallwinkel β"), .font = kWhite10Bold, .visible = false},
    {.id = Control::AngleEdit, .name = "AngleEdit", .kind = Kind::EditBox, .parent = Control::ScanPanel, .bounds = {352, 106, 72, 22}, .font = kBlack10Bold, .colour = kWindowBackground, .tab = 7, .visible = false},
    {.id = Control::AngleUnit, .name = "AngleUnit", .kind = Kind::Label, .parent = Control::ScanPanel, .bounds = {430, 110}, .caption = "°", .font = kWhite10Bold, .visible = false},
    {.id = Control::GateLabel, .name = "GateLabel", .kind = Kind::Label, .parent = Control::ScanPanel, .bounds = {224, 136}, .caption = Msg("Torzeit Δt"), .font = kWhite10Bold},
    {.id = Control::GateEdit, .name = "GateEdit", .kind = Kind::EditBox, .parent = Control::ScanPanel, .bounds = {352, 132, 72, 22}, .font = kBlack10Bold, .colour = kWindowBackground, .tab = 8},
    {.id = Control::GateUnit, .name = "GateUnit", .kind = Kind::Label, .parent = Control::ScanPanel, .bounds = {430, 136}, .caption = "s", .font = kWhite10Bold},
    {.id = Control::SeedLabel, .name = "SeedLabel", .kind = Kind::Label, .parent = Control::ScanPanel, .bounds = {224, 162}, .caption = Msg("Startwert"), .font = kWhite10Bold, .hint = Msg("Wählt die Zufallszahlen: derselbe Startwert gibt dieselben Zählraten."), .hintShown = true},
    {.id = Control::SeedEdit, .name = "SeedEdit", .kind = Kind::EditBox, .parent = Control::ScanPanel, .bounds = {352, 158, 100, 22}, .font = kBlack10Bold, .colour = kWindowBackground, .tab = 9},
    {.id = Control::ScanSummary, .name = "ScanSummary", .kind = Kind::Label, .parent = Control::ScanPanel, .bounds = {16, 186, 537, 16}, .font = kWhite10Bold, .sizing = LabelSizing::Fixed},
    {.id = Control::StationMessage, .name = "StationMessage", .kind = Kind::Label, .parent = Control::ScanPanel, .bounds = {16, 206, 537, 46}, .font = kWhite10, .wrap = CaptionWrap::WordWrap, .sizing = LabelSizing::Fixed},

    // --- Running the scan: its speed, start and stop, how far it has come.
    {.id = Control::RunPanel, .name = "RunPanel", .kind = Kind::Panel, .parent = Control::Form2, .bounds = {583, 6, 257, 153}, .bevel = Bevel::Raised, .tab = 1},
    {.id = Control::RunShape, .name = "RunShape", .kind = Kind::Shape, .parent = Control::RunPanel, .bounds = {0, 0, 70, 20}, .colour = kWhite},
    {.id = Control::RunHeading, .name = "RunHeading", .kind = Kind::Label, .parent = Control::RunPanel, .bounds = {1, 1, 68, 18}, .caption = Msg(" Messen "), .font = kWhite10Bold, .colour = kHeadingGrey, .sizing = LabelSizing::Fixed},
    {.id = Control::SpeedTitle, .name = "SpeedTitle", .kind = Kind::Label, .parent = Control::RunPanel, .bounds = {16, 30}, .caption = Msg("Tempo (Torzeit geteilt durch)"), .font = kWhite8},
    {.id = Control::Speed1, .name = "Speed1", .kind = Kind::RadioButton, .parent = Control::RunPanel, .bounds = {16, 50, 44, 17}, .caption = "1×", .font = kWhite10Bold, .tab = 0},
    {.id = Control::Speed10, .name = "Speed10", .kind = Kind::RadioButton, .parent = Control::RunPanel, .bounds = {64, 50, 52, 17}, .caption = "10×", .font = kWhite10Bold, .tab = 1, .checked = true},
    {.id = Control::Speed100, .name = "Speed100", .kind = Kind::RadioButton, .parent = Control::RunPanel, .bounds = {120, 50, 60, 17}, .caption = "100×", .font = kWhite10Bold, .tab = 2},
    {.id = Control::SpeedInstant, .name = "SpeedInstant", .kind = Kind::RadioButton, .parent = Control::RunPanel, .bounds = {184, 50, 68, 17}, .caption = Msg("sofort"), .font = kWhite10Bold, .tab = 3},
    {.id = Control::StartButton, .name = "StartButton", .kind = Kind::PushButton, .parent = Control::RunPanel, .bounds = {16, 78, 109, 25}, .caption = "Start", .font = kBlack10Bold, .colour = kButtonFace, .tab = 4},
    {.id = Control::StopButton, .name = "StopButton", .kind = Kind::PushButton, .parent = Control::RunPanel, .bounds = {132, 78, 109, 25}, .caption = Msg("Stopp"), .font = kBlack10Bold, .colour = kButtonFace, .tab = 5},
    {.id = Control::RunProgress, .name = "RunProgress", .kind = Kind::ProgressBar, .parent = Control::RunPanel, .bounds = {16, 112, 225, 14}, .maximum = 1000},
    {.id = Control::RunStatus, .name = "RunStatus", .kind = Kind::Label, .parent = Control::RunPanel, .bounds = {16, 131, 225, 16}, .font = kWhite8, .sizing = LabelSizing::Fixed},

    // --- The scans of the session, what they are, and the commands on them:
    // records saved and opened, and real measurements imported from other
    // programs' files.
    {.id = Control::ScansPanel, .name = "ScansPanel", .kind = Kind::Panel, .parent = Control::Form2, .bounds = {583, 165, 257, 438}, .bevel = Bevel::Raised, .tab = 2},
    {.id = Control::ScansShape, .name = "ScansShape", .kind = Kind::Shape, .parent = Control::ScansPanel, .bounds = {0, 0, 96, 20}, .colour = kWhite},
    {.id = Control::ScansHeading, .name = "ScansHeading", .kind = Kind::Label, .parent = Control::ScansPanel, .bounds = {1, 1, 94, 18}, .caption = Msg(" Messungen "), .font = kWhite10Bold, .colour = kHeadingGrey, .sizing = LabelSizing::Fixed},
    {.id = Control::ScanList, .name = "ScanList", .kind = Kind::ListBox, .parent = Control::ScansPanel, .bounds = {8, 28, 241, 155}, .font = kBlack8, .colour = kWindowBackground, .tab = 0, .hint = Msg("Häkchen: in der Grafik zeigen (höchstens 6)"), .hintShown = true},
    {.id = Control::ScanDetails, .name = "ScanDetails", .kind = Kind::Label, .parent = Control::ScansPanel, .bounds = {8, 187, 241, 72}, .font = kWhite8, .wrap = CaptionWrap::WordWrap, .sizing = LabelSizing::Fixed},
    {.id = Control::DeleteButton, .name = "DeleteButton", .kind = Kind::PushButton, .parent = Control::ScansPanel, .bounds = {8, 265, 117, 25}, .caption = Msg("Löschen"), .font = kBlack8, .colour = kButtonFace, .tab = 1},
    {.id = Control::DeleteAllButton, .name = "DeleteAllButton", .kind = Kind::PushButton, .parent = Control::ScansPanel, .bounds = {132, 265, 117, 25}, .caption = Msg("Alle löschen"), .font = kBlack8, .colour = kButtonFace, .tab = 2},
    {.id = Control::TransmissionButton, .name = "TransmissionButton", .kind = Kind::PushButton, .parent = Control::ScansPanel, .bounds = {8, 294, 241, 25}, .caption = Msg("Transmission berechnen"), .font = kBlack8, .colour = kButtonFace, .tab = 3, .hint = Msg("T = R mit Filter / R ohne Filter, aus zwei Messungen mit sonst gleichen Einstellungen"), .hintShown = true},
    {.id = Control::SaveRecordButton, .name = "SaveRecordButton", .kind = Kind::PushButton, .parent = Control::ScansPanel, .bounds = {8, 323, 241, 25}, .caption = Msg("Messprotokoll speichern …"), .font = kBlack8, .colour = kButtonFace, .tab = 4},
    {.id = Control::SaveAllButton, .name = "SaveAllButton", .kind = Kind::PushButton, .parent = Control::ScansPanel, .bounds = {8, 352, 241, 25}, .caption = Msg("Alle Messprotokolle speichern …"), .font = kBlack8, .colour = kButtonFace, .tab = 5},
    {.id = Control::OpenRecordButton, .name = "OpenRecordButton", .kind = Kind::PushButton, .parent = Control::ScansPanel, .bounds = {8, 381, 241, 25}, .caption = Msg("Messprotokoll öffnen …"), .font = kBlack8, .colour = kButtonFace, .tab = 6},
    {.id = Control::ImportButton, .name = "ImportButton", .kind = Kind::PushButton, .parent = Control::ScansPanel, .bounds = {8, 410, 241, 25}, .caption = Msg("Messung importieren …"), .font = kBlack8, .colour = kButtonFace, .tab = 7, .hint = Msg("Dateien des Röntgengeräts, des Datenloggers, Messprotokollseiten und Tabellen echter Messungen"), .hintShown = true},

    // --- The chart's y axis and the model's line; closing the station.
    {.id = Control::ViewPanel, .name = "ViewPanel", .kind = Kind::Panel, .parent = Control::Form2, .bounds = {583, 609, 257, 102}, .bevel = Bevel::Raised, .tab = 3},
    {.id = Control::ViewShape, .name = "ViewShape", .kind = Kind::Shape, .parent = Control::ViewPanel, .bounds = {0, 0, 64, 20}, .colour = kWhite},
    {.id = Control::ViewHeading, .name = "ViewHeading", .kind = Kind::Label, .parent = Control::ViewPanel, .bounds = {1, 1, 62, 18}, .caption = Msg(" Grafik "), .font = kWhite10Bold, .colour = kHeadingGrey, .sizing = LabelSizing::Fixed},
    {.id = Control::YAxisTitle, .name = "YAxisTitle", .kind = Kind::Label, .parent = Control::ViewPanel, .bounds = {16, 30}, .caption = Msg("y-Achse"), .font = kWhite10Bold},
    {.id = Control::YLinear, .name = "YLinear", .kind = Kind::RadioButton, .parent = Control::ViewPanel, .bounds = {82, 28, 64, 17}, .caption = Msg("linear"), .font = kWhite10Bold, .tab = 0, .checked = true},
    {.id = Control::YLogarithmic, .name = "YLogarithmic", .kind = Kind::RadioButton, .parent = Control::ViewPanel, .bounds = {148, 28, 104, 17}, .caption = Msg("logarithmisch"), .font = kWhite10Bold, .tab = 1},
    {.id = Control::ExpectationBox, .name = "ExpectationBox", .kind = Kind::CheckBox, .parent = Control::ViewPanel, .bounds = {16, 52, 150, 17}, .caption = Msg("Erwartung zeigen"), .font = kWhite10Bold, .tab = 2, .hint = Msg("Die Zählrate, die das Modell ohne Streuung erwartet, als dünne Linie"), .hintShown = true, .checked = true},
    {.id = Control::EvaluationButton, .name = "EvaluationButton", .kind = Kind::PushButton, .parent = Control::ViewPanel, .bounds = {16, 72, 145, 25}, .caption = Msg("Auswertung …"), .font = kBlack10Bold, .colour = kButtonFace, .tab = 3, .hint = Msg("λmin, Linien, Kanten: Bereiche prüfen, Ergebnis mit Unsicherheit"), .hintShown = true},
    {.id = Control::CloseStationButton, .name = "CloseStationButton", .kind = Kind::PushButton, .parent = Control::ViewPanel, .bounds = {168, 72, 81, 25}, .caption = Msg("Schließen"), .font = kBlack10Bold, .colour = kButtonFace, .tab = 4},

    // --- The model beside a measured angle scan: ticked, the chart draws the
    // model's rates for the scan's settings, fitted over the range (shaded
    // in the chart, its ends dragged there or typed here) by a factor, a
    // background and an angle offset. Only a scan imported from a real
    // apparatus has anything to compare; for any other the note says so.
    {.id = Control::ModelPanel, .name = "ModelPanel", .kind = Kind::Panel, .parent = Control::Form2, .bounds = {8, 681, 569, 30}, .bevel = Bevel::Raised, .tab = 4},
    {.id = Control::ModelShape, .name = "ModelShape", .kind = Kind::Shape, .parent = Control::ModelPanel, .bounds = {0, 0, 70, 20}, .colour = kWhite},
    {.id = Control::ModelHeading, .name = "ModelHeading", .kind = Kind::Label, .parent = Control::ModelPanel, .bounds = {1, 1, 68, 18}, .caption = Msg(" Modell "), .font = kWhite10Bold, .colour = kHeadingGrey, .sizing = LabelSizing::Fixed},
    {.id = Control::CompareBox, .name = "CompareBox", .kind = Kind::CheckBox, .parent = Control::ModelPanel, .bounds = {84, 7, 178, 17}, .caption = Msg("Modell vergleichen"), .font = kWhite10Bold, .tab = 0, .hint = Msg("Das Modell derselben Einstellungen, mit Faktor, Untergrund und Winkelversatz an die Messung im Bereich angepasst"), .hintShown = true, .visible = false},
    {.id = Control::CompareFromLabel, .name = "CompareFromLabel", .kind = Kind::Label, .parent = Control::ModelPanel, .bounds = {266, 8}, .caption = Msg("von"), .font = kWhite10Bold, .visible = false},
    {.id = Control::CompareFromEdit, .name = "CompareFromEdit", .kind = Kind::EditBox, .parent = Control::ModelPanel, .bounds = {300, 4, 64, 22}, .font = kBlack10Bold, .colour = kWindowBackground, .tab = 1, .visible = false},
    {.id = Control::CompareToLabel, .name = "CompareToLabel", .kind = Kind::Label, .parent = Control::ModelPanel, .bounds = {370, 8}, .caption = Msg("bis"), .font = kWhite10Bold, .visible = false},
    {.id = Control::CompareToEdit, .name = "CompareToEdit", .kind = Kind::EditBox, .parent = Control::ModelPanel, .bounds = {398, 4, 64, 22}, .font = kBlack10Bold, .colour = kWindowBackground, .tab = 2, .visible = false},
    {.id = Control::CompareUnit, .name = "CompareUnit", .kind = Kind::Label, .parent = Control::ModelPanel, .bounds = {468, 8}, .caption = "°", .font = kWhite10Bold, .visible = false},
    {.id = Control::CompareNote, .name = "CompareNote", .kind = Kind::Label, .parent = Control::ModelPanel, .bounds = {84, 8, 476, 16}, .caption = Msg("Zum Vergleich mit dem Modell eine importierte Winkelmessung wählen"), .font = kWhite8, .sizing = LabelSizing::Fixed},

    // --- The evaluation, over the station's panels while it is shown: its
    // chart (the result, or the selected row's scan with its range) with
    // the table of points and the result beneath it; down the right the
    // evaluation, its scans, the selected row's range, the chart's choice
    // and the report. The result is a text that scrolls where it is longer
    // than its box, and so takes the focus, after the table.
    {.id = Control::EvaluationPanel, .name = "EvaluationPanel", .kind = Kind::Panel, .parent = Control::Form2, .bounds = {8, 6, 832, 705}, .bevel = Bevel::Raised, .tab = 6, .visible = false},
    {.id = Control::EvaluationChart, .name = "EvaluationChart", .kind = Kind::PaintBox, .parent = Control::EvaluationPanel, .bounds = {4, 4, 560, 400}, .tab = 18},
    {.id = Control::EvaluationTable, .name = "EvaluationTable", .kind = Kind::ListBox, .parent = Control::EvaluationPanel, .bounds = {4, 410, 560, 148}, .font = kBlack8, .colour = kWindowBackground, .tab = 7, .hint = Msg("Häkchen: Wert gefunden. Eine Zeile wählen: ihr Bereich in der Grafik"), .hintShown = true},
    {.id = Control::EvaluationResult, .name = "EvaluationResult", .kind = Kind::Label, .parent = Control::EvaluationPanel, .bounds = {8, 564, 552, 136}, .font = kWhite10, .wrap = CaptionWrap::WordWrap, .sizing = LabelSizing::Fixed, .tab = 8},
    {.id = Control::EvaluationShape, .name = "EvaluationShape", .kind = Kind::Shape, .parent = Control::EvaluationPanel, .bounds = {572, 0, 100, 20}, .colour = kWhite},
    {.id = Control::EvaluationHeading, .name = "EvaluationHeading", .kind = Kind::Label, .parent = Control::EvaluationPanel, .bounds = {573, 1, 98, 18}, .caption = Msg(" Auswertung "), .font = kWhite10Bold, .colour = kHeadingGrey, .sizing = LabelSizing::Fixed},
    {.id = Control::EvaluateDuaneHunt, .name = "EvaluateDuaneHunt", .kind = Kind::RadioButton, .parent = Control::EvaluationPanel, .bounds = {580, 28, 244, 17}, .caption = Msg("Duane–Hunt: h aus λmin"), .font = kWhite10Bold, .tab = 0, .checked = true},
    {.id = Control::EvaluateIsochromat, .name = "EvaluateIsochromat", .kind = Kind::RadioButton, .parent = Control::EvaluationPanel, .bounds = {580, 48, 244, 17}, .caption = Msg("Isochromate: h aus U₀"), .font = kWhite10Bold, .tab = 1},
    {.id = Control::EvaluateMoseleyLines, .name = "EvaluateMoseleyLines", .kind = Kind::RadioButton, .parent = Control::EvaluationPanel, .bounds = {580, 68, 244, 17}, .caption = Msg("Moseley: K-Linien"), .font = kWhite10Bold, .tab = 2},
    {.id = Control::EvaluateMoseleyEdges, .name = "EvaluateMoseleyEdges", .kind = Kind::RadioButton, .parent = Control::EvaluationPanel, .bounds = {580, 88, 244, 17}, .caption = Msg("Moseley: K-Kanten"), .font = kWhite10Bold, .tab = 3},
    {.id = Control::EvaluateLattice, .name = "EvaluateLattice", .kind = Kind::RadioButton, .parent = Control::EvaluationPanel, .bounds = {580, 108, 244, 17}, .caption = Msg("Gitterkonstante d"), .font = kWhite10Bold, .tab = 4},
    {.id = Control::EvaluateAbsorption, .name = "EvaluateAbsorption", .kind = Kind::RadioButton, .parent = Control::EvaluationPanel, .bounds = {580, 128, 244, 17}, .caption = Msg("Schwächungsgesetz μ/ρ"), .font = kWhite10Bold, .tab = 5},
    {.id = Control::EvaluationScansTitle, .name = "EvaluationScansTitle", .kind = Kind::Label, .parent = Control::EvaluationPanel, .bounds = {580, 152}, .caption = Msg("Messungen (Häkchen: verwenden)"), .font = kWhite8},
    {.id = Control::EvaluationScanList, .name = "EvaluationScanList", .kind = Kind::ListBox, .parent = Control::EvaluationPanel, .bounds = {580, 170, 244, 130}, .font = kBlack8, .colour = kWindowBackground, .tab = 6},
    {.id = Control::RangeTitle, .name = "RangeTitle", .kind = Kind::Label, .parent = Control::EvaluationPanel, .bounds = {580, 308}, .caption = Msg("Bereich der gewählten Zeile"), .font = kWhite10Bold},
    {.id = Control::RangeFromEdit, .name = "RangeFromEdit", .kind = Kind::EditBox, .parent = Control::EvaluationPanel, .bounds = {580, 330, 72, 22}, .font = kBlack10Bold, .colour = kWindowBackground, .tab = 9},
    {.id = Control::RangeToLabel, .name = "RangeToLabel", .kind = Kind::Label, .parent = Control::EvaluationPanel, .bounds = {658, 334}, .caption = Msg("bis"), .font = kWhite10Bold},
    {.id = Control::RangeToEdit, .name = "RangeToEdit", .kind = Kind::EditBox, .parent = Control::EvaluationPanel, .bounds = {686, 330, 72, 22}, .font = kBlack10Bold, .colour = kWindowBackground, .tab = 10},
    {.id = Control::RangeUnit, .name = "RangeUnit", .kind = Kind::Label, .parent = Control::EvaluationPanel, .bounds = {764, 334}, .caption = "°", .font = kWhite10Bold},
    {.id = Control::ProposalButton, .name = "ProposalButton", .kind = Kind::PushButton, .parent = Control::EvaluationPanel, .bounds = {580, 360, 117, 25}, .caption = Msg("Vorschlag"), .font = kBlack8, .colour = kButtonFace, .tab = 11, .hint = Msg("Den vorgeschlagenen Bereich der Zeile wiederherstellen"), .hintShown = true},
    {.id = Control::AllProposalsButton, .name = "AllProposalsButton", .kind = Kind::PushButton, .parent = Control::EvaluationPanel, .bounds = {707, 360, 117, 25}, .caption = Msg("Alle Vorschläge"), .font = kBlack8, .colour = kButtonFace, .tab = 12},
    {.id = Control::EvaluationMessage, .name = "EvaluationMessage", .kind = Kind::Label, .parent = Control::EvaluationPanel, .bounds = {580, 392, 244, 64}, .font = kWhite8, .wrap = CaptionWrap::WordWrap, .sizing = LabelSizing::Fixed},
    {.id = Control::EvaluationChartChoice, .name = "EvaluationChartChoice", .kind = Kind::Panel, .parent = Control::EvaluationPanel, .bounds = {572, 464, 252, 76}, .tab = 13},
    {.id = Control::ChartChoiceTitle, .name = "ChartChoiceTitle", .kind = Kind::Label, .parent = Control::EvaluationChartChoice, .bounds = {8, 4}, .caption = Msg("Grafik"), .font = kWhite10BoldUnderlined},
    {.id = Control::ShowResultChart, .name = "ShowResultChart", .kind = Kind::RadioButton, .parent = Control::EvaluationChartChoice, .bounds = {8, 28, 236, 17}, .caption = Msg("Ergebnis mit Ausgleichsgerade"), .font = kWhite10Bold, .tab = 0, .checked = true},
    {.id = Control::ShowRangeChart, .name = "ShowRangeChart", .kind = Kind::RadioButton, .parent = Control::EvaluationChartChoice, .bounds = {8, 50, 236, 17}, .caption = Msg("Messung der Zeile mit Bereich"), .font = kWhite10Bold, .tab = 1},
    {.id = Control::CopyReportButton, .name = "CopyReportButton", .kind = Kind::PushButton, .parent = Control::EvaluationPanel, .bounds = {580, 584, 244, 25}, .caption = Msg("Ergebnis kopieren"), .font = kBlack8, .colour = kButtonFace, .tab = 14, .hint = Msg("Tabelle und Ergebnis als Text für das Protokoll"), .hintShown = true},
    {.id = Control::SaveReportButton, .name = "SaveReportButton", .kind = Kind::PushButton, .parent = Control::EvaluationPanel, .bounds = {580, 613, 244, 25}, .caption = Msg("Auswertung speichern …"), .font = kBlack8, .colour = kButtonFace, .tab = 15},
    {.id = Control::PrintReportButton, .name = "PrintReportButton", .kind = Kind::PushButton, .parent = Control::EvaluationPanel, .bounds = {580, 642, 244, 25}, .caption = Msg("Protokoll drucken …"), .font = kBlack8, .colour = kButtonFace, .tab = 16, .hint = Msg("Das Protokoll mit Grafiken, Tabelle, Ergebnis und Messwerten, als PDF oder auf Papier"), .hintShown = true},
    {.id = Control::CloseEvaluationButton, .name = "CloseEvaluationButton", .kind = Kind::PushButton, .parent = Control::EvaluationPanel, .bounds = {580, 672, 244, 25}, .caption = Msg("Zurück zum Messplatz"), .font = kBlack10Bold, .colour = kButtonFace, .tab = 17},
}};
// clang-format on

// The table lists every control once, in creation order.
constexpr bool TableFollowsControlList() {
  for (std::size_t i = 0; i < kControlCount; ++i) {
    if (IndexOf(kLayout[i].id) != i) return false;
  }
  return true;
}
static_assert(TableFollowsControlList(), "the layout table must follow the order of VELMORA_FORM_CONTROLS");

// Each row has the kind that the control list gives it.
constexpr bool TableKindsFollowControlList() {
  constexpr Kind kinds[] = {
#define VELMORA_CONTROL_KIND(name, kind) Kind::kind,
      VELMORA_FORM_CONTROLS(VELMORA_CONTROL_KIND)
#undef VELMORA_CONTROL_KIND
  };
  for (std::size_t i = 0; i < kControlCount; ++i) {
    if (kLayout[i].kind != kinds[i]) return false;
  }
  return true;
}
static_assert(TableKindsFollowControlList(), "the layout table must give each control the kind of its list entry");

constexpr const LayoutRow& RowOf(Control c) { return kLayout[IndexOf(c)]; }

// The windows of the program: the main window and the measuring station.
enum class FormWindow : std::uint8_t { Main, Station };

// The window a control belongs to: the station's controls descend from
// Form2, all others lie in the main window.
constexpr FormWindow WindowOf(Control c) {
  for (Control at = c; at != kWindow; at = RowOf(at).parent) {
    if (RowOf(at).kind == Kind::Window) return FormWindow::Station;
  }
  return FormWindow::Main;
}

// The station's rows come after every row of the main window, so that the
// main window's controls keep their numbers (the page's element numbers)
// and its own table is the table's first part.
inline constexpr std::size_t kFirstStationIndex = static_cast<std::size_t>(Control::Form2);
constexpr bool StationRowsFollowTheMainWindow() {
  for (std::size_t i = 0; i < kControlCount; ++i) {
    if ((WindowOf(kLayout[i].id) == FormWindow::Station) != (i >= kFirstStationIndex)) return false;
  }
  return true;
}
static_assert(StationRowsFollowTheMainWindow(), "the station's rows follow all of the main window's");

// The rows of one window, in creation order.
constexpr std::span<const LayoutRow> RowsOf(FormWindow window) {
  const std::span<const LayoutRow> all(kLayout);
  return window == FormWindow::Main ? all.first(kFirstStationIndex) : all.subspan(kFirstStationIndex);
}

// The window's own row (Form2) gives its caption, size and colour; the main
// window's are kWindowCaption, kLayoutWidth x kLayoutHeight and kWindowGrey.
inline constexpr const LayoutRow& kStationRow = kLayout[kFirstStationIndex];
inline constexpr int kStationWidth = kStationRow.bounds.width;
inline constexpr int kStationHeight = kStationRow.bounds.height;
// Between the main window and the station where it stands beside it (or,
// on the page, below it).
inline constexpr int kStationGap = 8;

// The control called `name`; false if there is none.
constexpr bool FindControl(std::string_view name, Control& found) {
  for (const LayoutRow& row : kLayout) {
    if (row.name == name) {
      found = row.id;
      return true;
    }
  }
  return false;
}

}  // namespace velmora::form
