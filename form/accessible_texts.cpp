#include "form/accessible_texts.h"

#include <cstdio>
#include <string>

#include "engine/anode_table.h"
#include "engine/bragg_relation.h"
#include "engine/diagram_geometry.h"
#include "engine/material_data.h"
#include "engine/number_text.h"
#include "form/bindings.h"
#include "form/form.h"
#include "form/layout.h"
#include "render/diagram_bitmap.h"

namespace velmora::form {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The label whose caption says what a box or bar sets.
Control NamedBy(Control c) {
  switch (c) {
    case Control::CheckBox1: return Control::Label12;
    case Control::ScrollBar1:
    case Control::Edit1: return Control::Label6;
    case Control::ScrollBar2: return Control::Label7;
    case Control::ScrollBar4:
    case Control::Edit3: return Control::Label9;
    case Control::FromEdit: return Control::FromLabel;
    case Control::ToEdit: return Control::ToLabel;
    case Control::StepEdit: return Control::StepLabel;
    case Control::AngleEdit: return Control::AngleLabel;
    case Control::GateEdit: return Control::GateLabel;
    case Control::SeedEdit: return Control::SeedLabel;
    case Control::RangeFromEdit: return Control::RangeTitle;
    case Control::RangeToEdit: return Control::RangeToLabel;
    case Control::EvaluationScanList: return Control::EvaluationScansTitle;
    default: return kWindow;
  }
}

std::string_view AxisUnit(AxisMode axis) {
  switch (axis) {
    case AxisMode::Angle: return kAccessibleTexts.angleUnit;
    case AxisMode::Wavelength: return kAccessibleTexts.wavelengthUnit;
    case AxisMode::Energy: return kAccessibleTexts.energyUnit;
  }
  return {};
}

// A number and its unit; nothing for a box that shows nothing.
std::string WithUnit(std::string_view number, std::string_view unit) {
  number = Trimmed(number);
  if (number.empty()) return {};
  std::string text(number);
  if (!unit.empty()) {
    text += ' ';
    text += unit;
  }
  return text;
}

std::string CaptionOf(Meaning meaning, int value) {
  return std::string(Trimmed(RowOf(RadioFor(meaning, value)).caption));
}

// The tube current of a slider position: 0.02 mA a step.
std::string CurrentText(int position, char separator) {
  return FormatGeneral(static_cast<Extended>(position) * 2 / 100, separator);
}

// Where the x axis of the diagram ends, in the axis' unit.
Extended AxisEnd(AxisMode axis, int energyScale) {
  const Extended columns = static_cast<Extended>(DiagramBitmap::kWidth - 1 - kOriginColumn);
  switch (axis) {
    case AxisMode::Angle: return columns / kPixelsPerDegree;
    case AxisMode::Wavelength: return columns / kPixelsPerPicometre;
    case AxisMode::Energy: return columns / PixelsPerKeV(energyScale);
  }
  return 0;
}

// The first-order K lines and tungsten's L lines that the voltage excites,
// in the axis' unit, where the diagram's sweeps place them.
std::string LinesText(const ControlState& state, char separator) {
  const AnodeData& data = AnodeDataOf(state.anode);
  const AnodeRecord energies = RecordOf(LoadEnergyLineTable(), state.anode);
  const AnodeRecord angles = RecordOf(LoadAngleLineTable(LatticeSpacingMetres(state.crystal, state.axis)), state.anode);
  const double voltageVolts = state.voltagePosition * 100.0;
  const bool kExcited = voltageVolts >= data.kExcitationV;
  const bool lExcited = data.HasLLines() && voltageVolts >= data.lExcitationV;
  struct Line {
    std::string_view name;
    bool excited;
    double energyKeV;
    double angleDegrees;
  };
  const Line lines[] = {
      {"Kα", kExcited, energies.kAlphaFirst, angles.kAlphaFirst},
      {"Kβ", kExcited, energies.kBetaFirst, angles.kBetaFirst},
      {"Lα", lExcited, energies.lAlpha, angles.lAlpha},
      {"Lβ₁", lExcited, energies.lBeta1, angles.lBeta1},
      {"Lβ₂", lExcited, energies.lBeta2, angles.lBeta2},
  };
  std::string text;
  for (const Line& line : lines) {
    if (!line.excited) continue;
    double at = line.energyKeV;
    if (state.axis == AxisMode::Wavelength) at = WavelengthOfEnergyPm(line.energyKeV * 1000);
    if (state.axis == AxisMode::Angle) at = line.angleDegrees;
    if (at > static_cast<double>(AxisEnd(state.axis, state.energyScale))) continue;
    text += text.empty() ? " " : ", ";
    text += line.name;
    text += ' ';
    text += FormatFixed1(at, separator);
  }
  if (text.empty()) return std::string(kAccessibleTexts.noLines);
  return std::string(kAccessibleTexts.linesAt) + text + ' ' + std::string(AxisUnit(state.axis)) + '.';
}

}  // namespace

std::string AccessibleName(Control c) {
  const Control label = NamedBy(c);
  if (label != kWindow) return std::string(Trimmed(RowOf(label).caption));
  switch (c) {
    case Control::Edit4: return std::string(kAccessibleTexts.horizontalReadout);
    case Control::Edit5: return std::string(kAccessibleTexts.heightReadout);
    case Control::PaintBox1: return std::string(kAccessibleTexts.diagram);
    case Control::UpDown1: return std::string(kAccessibleTexts.energyScale);
    case Control::ChartBox: return std::string(kAccessibleTexts.chart);
    case Control::EvaluationChart: return std::string(kAccessibleTexts.evaluationChart);
    case Control::EvaluationTable: return std::string(Trimmed(RowOf(Control::EvaluationHeading).caption));
    case Control::RunProgress: return std::string(kAccessibleTexts.progress);
    case Control::ScanList: return std::string(Trimmed(RowOf(Control::ScansHeading).caption));
    default: break;
  }
  const LayoutRow& row = RowOf(c);
  if (row.kind == Kind::Panel || row.kind == Kind::Shape || row.kind == Kind::Picture) return {};
  return std::string(Trimmed(row.caption));
}

std::string_view AccessibleDescription(Control c) {
  if (c == Control::PaintBox1) return kAccessibleTexts.diagramKeys;
  return RowOf(c).hint;
}

std::string_view AriaRole(Control c) {
  switch (RowOf(c).kind) {
    case Kind::RadioButton: return "radio";
    case Kind::CheckBox: return "checkbox";
    case Kind::ScrollBar: return "slider";
    case Kind::UpDown: return "spinbutton";
    case Kind::PushButton: return "button";
    case Kind::PaintBox: return "img";
    case Kind::ProgressBar: return "progressbar";
    case Kind::ListBox: return "listbox";
    case Kind::EditBox: return "textbox";
    default: return {};
  }
}

std::string AccessibleValue(const Form& form, Control c) {
  const ControlState state = form.ReadControlState();
  switch (c) {
    case Control::ScrollBar1:
    case Control::Edit1: return WithUnit(form.Text(Control::Edit1), kAccessibleTexts.voltageUnit);
    case Control::ScrollBar2:
      return WithUnit(CurrentText(form.Position(Control::ScrollBar2), form.DecimalSeparator()),
                      kAccessibleTexts.currentUnit);
    case Control::ScrollBar4:
    case Control::Edit3: return WithUnit(form.Text(Control::Edit3), kAccessibleTexts.thicknessUnit);
    case Control::Edit4: return WithUnit(form.Text(Control::Edit4), AxisUnit(state.axis));
    case Control::Edit5: return WithUnit(form.Text(Control::Edit5), {});
    case Control::UpDown1:
      return std::string(kAccessibleTexts.energyScaleValue) + ' ' + std::to_string(form.Position(Control::UpDown1));
    default: return {};
  }
}

std::string DiagramDescription(const Form& form) {
  const ControlState state = form.ReadControlState();
  const char separator = form.DecimalSeparator();
  const AccessibleTexts& t = kAccessibleTexts;
  std::string text(t.spectrumOf);
  text += ' ' + CaptionOf(Meaning::Anode, static_cast<int>(state.anode));
  text += ", " + AccessibleValue(form, Control::ScrollBar1);
  text += ", " + std::string(t.current) + ' ' + AccessibleValue(form, Control::ScrollBar2);
  if (state.axis == AxisMode::Angle) {
    text += ", " + std::string(t.crystal) + ' ' + CaptionOf(Meaning::Crystal, static_cast<int>(state.crystal));
  }
  text += ". " + std::string(t.axisFrom) + ' ' + CaptionOf(Meaning::Axis, static_cast<int>(state.axis));
  text += ", 0 " + std::string(t.to) + ' ' + FormatFixed1(AxisEnd(state.axis, state.energyScale), separator) + ' ' +
          std::string(AxisUnit(state.axis));
  if (state.filterOn) {
    text += ", " + std::string(t.filterOn) + ' ' +
            CaptionOf(Meaning::FilterMaterial, static_cast<int>(state.material)) + ' ' +
            AccessibleValue(form, Control::ScrollBar4);
    text += ", " + std::string(t.curves) + ' ' + CaptionOf(Meaning::Curves, static_cast<int>(state.curves));
  } else {
    text += ", " + std::string(t.filterOff);
  }
  text += ". " + LinesText(state, separator);
  return text;
}

std::string ReadoutAnnouncement(const Form& form) {
  const std::string x = AccessibleValue(form, Control::Edit4);
  const std::string height = AccessibleValue(form, Control::Edit5);
  if (x.empty() && height.empty()) return {};
  return "x " + x + ", " + std::string(kAccessibleTexts.heightWord) + ' ' + height;
}

}  // namespace velmora::form
