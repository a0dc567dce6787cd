#pragma once
// What assistive technology reads of the windows' controls: each control's
// accessible name, description and role, the value of a slider or box with
// its unit ("Anodenspannung (KV), 35 kV"), the diagram's text alternative
// and the line a screen reader announces when the readout changes under the
// keyboard cursor. The desktop window gives them to Qt's accessibility, the
// page to ARIA (through the layout JSON and the module); the texts stand
// here once, German as the catalogue's msgids (text/text_catalogue.h),
// and come in the language asked for.

#include <string>
#include <string_view>

#include "form/controls.h"
#include "text/language.h"
#include "text/text_catalogue.h"

namespace velmora::form {

class Form;

// The texts that no caption of the layout holds (msgids; the units and
// symbols are alike in every language).
struct AccessibleTexts {
  std::string_view horizontalReadout;  // Edit4, beside the end of the x axis
  std::string_view heightReadout;      // Edit5, beside the intensity axis
  std::string_view diagram;            // PaintBox1
  std::string_view energyScale;        // UpDown1
  std::string_view chart;              // the station's ChartBox
  std::string_view evaluationChart;    // the evaluation's chart
  std::string_view progress;           // the station's RunProgress
  std::string_view diagramKeys;        // how the keyboard moves the cursor along the diagram
  std::string_view heightWord;         // the readout's announcement: "x …, Höhe …"
  // The units of the values, by axis where they follow it.
  std::string_view voltageUnit;
  std::string_view currentUnit;
  std::string_view thicknessUnit;
  std::string_view angleUnit;
  std::string_view wavelengthUnit;
  std::string_view energyUnit;
  std::string_view energyScaleValue;  // followed by the scale, 1 or 2
  // The diagram's text alternative, in the order it is said.
  std::string_view spectrumOf;  // followed by the anode
  std::string_view current;
  std::string_view crystal;
  std::string_view axisFrom;  // "x-Achse" and its caption, from … to …
  std::string_view to;
  std::string_view filterOff;
  std::string_view filterOn;  // followed by the foil and its thickness
  std::string_view curves;
  std::string_view noLines;  // below the excitation voltage of the K lines
  std::string_view linesAt;  // followed by the lines
};

inline constexpr AccessibleTexts kAccessibleTexts = {
    .horizontalReadout = Msg("Ablesung auf der x-Achse"),
    .heightReadout = Msg("Ablesung der Höhe über der x-Achse"),
    .diagram = Msg("Diagramm"),
    .energyScale = Msg("Skalierung der Energieachse"),
    .chart = Msg("Grafik der Messungen"),
    .evaluationChart = Msg("Grafik der Auswertung"),
    .progress = Msg("Fortschritt der Messung"),
    .diagramKeys = Msg("Pfeiltasten bewegen den Ablesepunkt über das Diagramm, mit Umschalt in Zehnerschritten; "
                       "Pos1 und Ende springen an die Enden der x-Achse; die Menütaste öffnet das Menü."),
    .heightWord = Msg("Höhe"),
    .voltageUnit = "kV",
    .currentUnit = "mA",
    .thicknessUnit = "mm",
    .angleUnit = Msg("Grad"),
    .wavelengthUnit = "pm",
    .energyUnit = "keV",
    .energyScaleValue = Msg("Stufe"),
    .spectrumOf = Msg("Spektrum der Röntgenröhre, Anode"),
    .current = Msg("Röhrenstrom"),
    .crystal = Msg("Drehkristall"),
    .axisFrom = Msg("x-Achse"),
    .to = Msg("bis"),
    .filterOff = Msg("ohne Filter"),
    .filterOn = Msg("Filter"),
    .curves = Msg("Kurven"),
    .noLines = Msg("Die Spannung regt keine charakteristischen Linien an."),
    .linesAt = Msg("Charakteristische Linien bei"),
};

// The name a screen reader gives the control: its caption without the
// padding spaces, for a box or a bar the caption of the label that says
// what it sets, for the rest a text of kAccessibleTexts. Empty for controls
// that only decorate (outlines, panels, the overlay pictures' frames).
std::string AccessibleName(Control c, Language language);

// A longer help where the control has one: its hint, the diagram's keys.
std::string_view AccessibleDescription(Control c, Language language);

// The control's ARIA role for the page; the desktop's widgets have theirs
// from Qt. Empty for controls that are no more than what they show.
std::string_view AriaRole(Control c);

// The value as a screen reader reads it, with its unit (numbers with the
// form's decimal separator, which follows the same language): "35 kV" for the
// voltage bar and box, "0,62 mA" for the tube current, "0,05 mm" for the
// foil, the readout boxes' numbers with the axis' unit; empty where the
// control has none (buttons, and boxes showing nothing).
std::string AccessibleValue(const Form& form, Control c, Language language);

// Whether the control's hint (its tooltip) is its value as a screen reader
// reads it (AccessibleValue): the tube current's slider, whose current in
// mA no box of the window shows, in place of its hint of the layout, which
// is never shown.
constexpr bool HintShowsValue(Control c) { return c == Control::ScrollBar2; }

// The diagram's text alternative: anode, voltage, current, crystal, axis
// and its range, the filter and the curves shown, and where the anode's
// characteristic lines stand on the axis (those the voltage excites).
std::string DiagramDescription(const Form& form, Language language);

// What is announced politely when the readout changes under the keyboard
// cursor: "x 7,05 Grad, Höhe 102,3".
std::string ReadoutAnnouncement(const Form& form, Language language);

}  // namespace velmora::form
