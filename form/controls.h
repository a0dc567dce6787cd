#pragma once
// Every control of the program's windows, in the order in which they are
// created: the main window's (Form1), then the measuring station's (Form2,
// a window of its own). Within one parent, the one created later lies above
// the others of its kind, so this order is also the stacking order.
//
// The list names each control together with its kind; the views declare
// their widgets from it (the desktop windows keep a member per control,
// named as here), and the layout table gives each entry its place, caption
// and initial state.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

// X(name, Kind): the kind is also the name of the desktop's widget class.
#define VELMORA_FORM_CONTROLS(X) \
  VELMORA_MAIN_CONTROLS(X)       \
  VELMORA_STATION_CONTROLS(X)

// The main window (Form1).
#define VELMORA_MAIN_CONTROLS(X) \
  X(Panel5, Panel)               \
  X(Shape2, Shape)               \
  X(Label12, Label)              \
  X(CheckBox1, CheckBox)         \
  X(RadioButton25, RadioButton)  \
  X(Label22, Label)              \
  X(RadioButton9, RadioButton)   \
  X(Label13, Label)              \
  X(RadioButton11, RadioButton)  \
  X(Label14, Label)              \
  X(RadioButton22, RadioButton)  \
  X(Label19, Label)              \
  X(CheckBox2, CheckBox)         \
  X(RadioButton10, RadioButton)  \
  X(Label15, Label)              \
  X(RadioButton13, RadioButton)  \
  X(Label16, Label)              \
  X(RadioButton21, RadioButton)  \
  X(Label17, Label)              \
  X(RadioButton12, RadioButton)  \
  X(Label18, Label)              \
  X(RadioButton26, RadioButton)  \
  X(Label23, Label)              \
  X(Label9, Label)               \
  X(CheckBox3, CheckBox)         \
  X(ScrollBar4, ScrollBar)       \
  X(Edit3, EditBox)              \
  X(Panel8, Panel)               \
  X(Panel1, Panel)               \
  X(Label6, Label)               \
  X(Label7, Label)               \
  X(Shape1, Shape)               \
  X(Label11, Label)              \
  X(Label24, Label)              \
  X(ScrollBar1, ScrollBar)       \
  X(ScrollBar2, ScrollBar)       \
  X(Edit1, EditBox)              \
  X(Panel6, Panel)               \
  X(Shape6, Shape)               \
  X(Label1, Label)               \
  X(RadioButton1, RadioButton)   \
  X(RadioButton2, RadioButton)   \
  X(RadioButton3, RadioButton)   \
  X(RadioButton4, RadioButton)   \
  X(RadioButton5, RadioButton)   \
  X(RadioButton20, RadioButton)  \
  X(Panel2, Panel)               \
  X(Image3, Picture)             \
  X(Image1, Picture)             \
  X(Image4, Picture)             \
  X(PaintBox1, PaintBox)         \
  X(Edit5, EditBox)              \
  X(Edit4, EditBox)              \
  X(UpDown1, UpDown)             \
  X(Panel3, Panel)               \
  X(Shape3, Shape)               \
  X(Label8, Label)               \
  X(RadioButton14, RadioButton)  \
  X(RadioButton15, RadioButton)  \
  X(RadioButton16, RadioButton)  \
  X(RadioButton17, RadioButton)  \
  X(Panel9, Panel)               \
  X(Panel4, Panel)               \
  X(Shape5, Shape)               \
  X(Label2, Label)               \
  X(RadioButton6, RadioButton)   \
  X(Label3, Label)               \
  X(RadioButton7, RadioButton)   \
  X(Label4, Label)               \
  X(RadioButton8, RadioButton)   \
  X(Label5, Label)               \
  X(Panel13, Panel)              \
  X(Panel7, Panel)               \
  X(Button1, PushButton)         \
  X(Button3, PushButton)         \
  X(Button5, PushButton)         \
  X(Button2, PushButton)         \
  X(Panel10, Panel)              \
  X(Shape4, Shape)               \
  X(Label10, Label)              \
  X(RadioButton19, RadioButton)  \
  X(RadioButton18, RadioButton)  \
  X(RadioButton24, RadioButton)  \
  X(Panel14, Panel)              \
  X(Image5, Picture)             \
  X(Button6, PushButton)         \
  X(Panel11, Panel)              \
  X(Image2, Picture)             \
  X(Label20, Label)              \
  X(Panel12, Panel)              \
  X(Button4, PushButton)         \
  X(Label21, Label)

// The measuring station, a window of its own (Form2), after every control of
// the main window.
#define VELMORA_STATION_CONTROLS(X)    \
  X(Form2, Window)                     \
  X(ChartPanel, Panel)                 \
  X(ChartBox, PaintBox)                \
  X(ScanPanel, Panel)                  \
  X(ScanShape, Shape)                  \
  X(ScanHeading, Label)                \
  X(ScanKindTitle, Label)              \
  X(ScanKindAngle, RadioButton)        \
  X(ScanKindVoltage, RadioButton)      \
  X(ScanKindCurrent, RadioButton)      \
  X(ScanKindThickness, RadioButton)    \
  X(DeadTimeBox, CheckBox)             \
  X(FromLabel, Label)                  \
  X(FromEdit, EditBox)                 \
  X(FromUnit, Label)                   \
  X(ToLabel, Label)                    \
  X(ToEdit, EditBox)                   \
  X(ToUnit, Label)                     \
  X(StepLabel, Label)                  \
  X(StepEdit, EditBox)                 \
  X(StepUnit, Label)                   \
  X(AngleLabel, Label)                 \
  X(AngleEdit, EditBox)                \
  X(AngleUnit, Label)                  \
  X(GateLabel, Label)                  \
  X(GateEdit, EditBox)                 \
  X(GateUnit, Label)                   \
  X(SeedLabel, Label)                  \
  X(SeedEdit, EditBox)                 \
  X(ScanSummary, Label)                \
  X(StationMessage, Label)             \
  X(RunPanel, Panel)                   \
  X(RunShape, Shape)                   \
  X(RunHeading, Label)                 \
  X(SpeedTitle, Label)                 \
  X(Speed1, RadioButton)               \
  X(Speed10, RadioButton)              \
  X(Speed100, RadioButton)             \
  X(SpeedInstant, RadioButton)         \
  X(StartButton, PushButton)           \
  X(StopButton, PushButton)            \
  X(RunProgress, ProgressBar)          \
  X(RunStatus, Label)                  \
  X(ScansPanel, Panel)                 \
  X(ScansShape, Shape)                 \
  X(ScansHeading, Label)               \
  X(ScanList, ListBox)                 \
  X(ScanDetails, Label)                \
  X(DeleteButton, PushButton)          \
  X(DeleteAllButton, PushButton)       \
  X(TransmissionButton, PushButton)    \
  X(SaveRecordButton, PushButton)      \
  X(SaveAllButton, PushButton)         \
  X(OpenRecordButton, PushButton)      \
  X(ViewPanel, Panel)                  \
  X(ViewShape, Shape)                  \
  X(ViewHeading, Label)                \
  X(YAxisTitle, Label)                 \
  X(YLinear, RadioButton)              \
  X(YLogarithmic, RadioButton)         \
  X(ExpectationBox, CheckBox)          \
  X(EvaluationButton, PushButton)      \
  X(CloseStationButton, PushButton)    \
  X(EvaluationPanel, Panel)            \
  X(EvaluationChart, PaintBox)         \
  X(EvaluationTable, ListBox)          \
  X(EvaluationResult, Label)           \
  X(EvaluationShape, Shape)            \
  X(EvaluationHeading, Label)          \
  X(EvaluateDuaneHunt, RadioButton)    \
  X(EvaluateIsochromat, RadioButton)   \
  X(EvaluateMoseleyLines, RadioButton) \
  X(EvaluateMoseleyEdges, RadioButton) \
  X(EvaluateLattice, RadioButton)      \
  X(EvaluateAbsorption, RadioButton)   \
  X(EvaluationScansTitle, Label)       \
  X(EvaluationScanList, ListBox)       \
  X(RangeTitle, Label)                 \
  X(RangeFromEdit, EditBox)            \
  X(RangeToLabel, Label)               \
  X(RangeToEdit, EditBox)              \
  X(RangeUnit, Label)                  \
  X(ProposalButton, PushButton)        \
  X(AllProposalsButton, PushButton)    \
  X(EvaluationMessage, Label)          \
  X(EvaluationChartChoice, Panel)      \
  X(ChartChoiceTitle, Label)           \
  X(ShowResultChart, RadioButton)      \
  X(ShowRangeChart, RadioButton)       \
  X(CopyReportButton, PushButton)      \
  X(SaveReportButton, PushButton)      \
  X(PrintReportButton, PushButton)     \
  X(CloseEvaluationButton, PushButton)

namespace velmora::form {

// The kinds of control. Picture-type controls (labels, outlines, pictures,
// the paint box) are drawn onto their parent's surface; all other kinds are
// windows of their own and lie above every picture-type sibling.
enum class Kind : std::uint8_t {
  Panel,
  Label,
  Shape,
  RadioButton,
  CheckBox,
  ScrollBar,
  EditBox,
  UpDown,
  PushButton,
  Picture,
  PaintBox,
  // A top-level window of its own; its panels are its children, as the
  // main window's are the window's (kWindow).
  Window,
  // How far a task has come: a bar filled from the left, position 0 to its
  // maximum.
  ProgressBar,
  // Lines of text, one of them selected, each with a check mark and a
  // swatch (the station's scans).
  ListBox,
};

constexpr bool IsPictureType(Kind kind) {
  return kind == Kind::Label || kind == Kind::Shape || kind == Kind::Picture || kind == Kind::PaintBox;
}

enum class Control : std::uint8_t {
#define VELMORA_CONTROL_ENUM(name, kind) name,
  VELMORA_FORM_CONTROLS(VELMORA_CONTROL_ENUM)
#undef VELMORA_CONTROL_ENUM
};

inline constexpr std::size_t kControlCount = 0
#define VELMORA_CONTROL_COUNT(name, kind) +1
    VELMORA_FORM_CONTROLS(VELMORA_CONTROL_COUNT)
#undef VELMORA_CONTROL_COUNT
    ;

// The parent of the main window's top-level panels and of Label21: the
// main window's own client area (and the parent of the other windows'
// rows, Form2).
inline constexpr Control kWindow = static_cast<Control>(255);
static_assert(kControlCount < 255);

// The index of a control into tables of all controls; the window (kWindow)
// has none.
constexpr std::size_t IndexOf(Control c) {
  assert(static_cast<std::size_t>(c) < kControlCount && "a control of the form, not the window");
  return static_cast<std::size_t>(c);
}

}  // namespace velmora::form
