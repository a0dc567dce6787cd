#include "form/accessible_texts.h"

#include <cstdio>
#include <string>

#include "base/diagram_geometry.h"
#include "engine/anode_table.h"
#include "engine/material_data.h"
#include "engine/tube_current.h"
#include "form/bindings.h"
#include "form/form.h"
#include "form/layout.h"
#include "lab/bragg_relation.h"
#include "render/diagram_bitmap.h"
#include "text/number_text.h"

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
    case Control::CompareFromEdit: return Control::CompareFromLabel;
    case Control::CompareToEdit: return Control::CompareToLabel;
    case Control::EvaluationScanList: return Control::EvaluationScansTitle;
    default: return kWindow;
  }
}

std::string_view AxisUnit(AxisMode axis, Language language) {
  switch (axis) {
    case AxisMode::Angle: return Text(language, kAccessibleTexts.angleUnit);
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

std::string CaptionOf(Meaning meaning, int value, Language language) {
  return std::string(Trimmed(Text(language, RowOf(RadioFor(meaning, value)).caption)));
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
std::string LinesText(const ControlState& state, char separator, Language language) {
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
  if (text.empty()) return std::string(Text(language, kAccessibleTexts.noLines));
  return std::string(Text(language, kAccessibleTexts.linesAt)) + text + ' ' +
         std::string(AxisUnit(state.axis, language)) + '.';
}

}  // namespace

std::string AccessibleName(Control c, Language language) {
  const auto text = [language](std::string_view msgid) { return std::string(Trimmed(Text(language, msgid))); };
  const Control label = NamedBy(c);
  if (label != kWindow) return text(RowOf(label).caption);
  switch (c) {
    case Control::Edit4: return text(kAccessibleTexts.horizontalReadout);
    case Control::Edit5: return text(kAccessibleTexts.heightReadout);
    case Control::PaintBox1: return text(kAccessibleTexts.diagram);
    case Control::UpDown1: return text(kAccessibleTexts.energyScale);
    case Control::ChartBox: return text(kAccessibleTexts.chart);
    case Control::EvaluationChart: return text(kAccessibleTexts.evaluationChart);
    case Control::EvaluationResult: return text(kAccessibleTexts.evaluationResult);
    case Control::EvaluationTable: return text(RowOf(Control::EvaluationHeading).caption);
    case Control::RunProgress: return text(kAccessibleTexts.progress);
    case Control::ScanList: return text(RowOf(Control::ScansHeading).caption);
    default: break;
  }
  const LayoutRow& row = RowOf(c);
  if (row.kind == Kind::Panel || row.kind == Kind::Shape || row.kind == Kind::Picture) return {};
  return text(row.caption);
}

std::string_view AccessibleDescription(Control c, Language language) {
  if (c == Control::PaintBox1) return Text(language, kAccessibleTexts.diagramKeys);
  return Text(language, RowOf(c).hint);
}

std::string ShownHint(const Form& form, Control c, Language language) {
  // The current slider's own hint, the zoom along the y axis, is not shown;
  // its place takes the current in mA, which the slider's position alone
  // does not tell.
  if (HintShowsValue(c)) return AccessibleValue(form, c, language);
  const LayoutRow& row = RowOf(c);
  return row.hintShown ? std::string(Text(language, row.hint)) : std::string();
}

std::string_view AriaRole(Control c) {
  // A text in the keyboard order scrolls: a region of the page, named.
  if (RowOf(c).kind == Kind::Label && RowOf(c).tab >= 0) return "region";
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

std::string AccessibleValue(const Form& form, Control c, Language language) {
  const ControlState state = form.ReadControlState();
  switch (c) {
    case Control::ScrollBar1:
    case Control::Edit1: return WithUnit(form.Text(Control::Edit1), kAccessibleTexts.voltageUnit);
    case Control::ScrollBar2:
      return WithUnit(TubeCurrentText(form.Position(Control::ScrollBar2), form.DecimalSeparator()),
                      kAccessibleTexts.currentUnit);
    case Control::ScrollBar4:
    case Control::Edit3: return WithUnit(form.Text(Control::Edit3), kAccessibleTexts.thicknessUnit);
    case Control::Edit4: return WithUnit(form.Text(Control::Edit4), AxisUnit(state.axis, language));
    case Control::Edit5: return WithUnit(form.Text(Control::Edit5), {});
    case Control::UpDown1:
      return std::string(Text(language, kAccessibleTexts.energyScaleValue)) + ' ' +
             std::to_string(form.Position(Control::UpDown1));
    default: return {};
  }
}

std::string DiagramDescription(const Form& form, Language language) {
  const ControlState state = form.ReadControlState();
  const char separator = form.DecimalSeparator();
  const auto t = [language](std::string_view msgid) { return std::string(Text(language, msgid)); };
  const AccessibleTexts& k = kAccessibleTexts;
  std::string text = t(k.spectrumOf);
  text += ' ' + CaptionOf(Meaning::Anode, static_cast<int>(state.anode), language);
  text += ", " + AccessibleValue(form, Control::ScrollBar1, language);
  text += ", " + t(k.current) + ' ' + AccessibleValue(form, Control::ScrollBar2, language);
  if (state.axis == AxisMode::Angle) {
    text += ", " + t(k.crystal) + ' ' + CaptionOf(Meaning::Crystal, static_cast<int>(state.crystal), language);
  }
  text += ". " + t(k.axisFrom) + ' ' + CaptionOf(Meaning::Axis, static_cast<int>(state.axis), language);
  text += ", 0 " + t(k.to) + ' ' + FormatFixed1(AxisEnd(state.axis, state.energyScale), separator) + ' ' +
          std::string(AxisUnit(state.axis, language));
  if (state.filterOn) {
    text += ", " + t(k.filterOn) + ' ' +
            CaptionOf(Meaning::FilterMaterial, static_cast<int>(state.material), language) + ' ' +
            AccessibleValue(form, Control::ScrollBar4, language);
    text += ", " + t(k.curves) + ' ' + CaptionOf(Meaning::Curves, static_cast<int>(state.curves), language);
  } else {
    text += ", " + t(k.filterOff);
  }
  text += ". " + LinesText(state, separator, language);
  return text;
}

std::string ReadoutAnnouncement(const Form& form, Language language) {
  const std::string x = AccessibleValue(form, Control::Edit4, language);
  const std::string height = AccessibleValue(form, Control::Edit5, language);
  if (x.empty() && height.empty()) return {};
  return "x " + x + ", " + std::string(Text(language, kAccessibleTexts.heightWord)) + ' ' + height;
}

}  // namespace velmora::form
