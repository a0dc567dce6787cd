/*
 * Builds the two lab reports as block lists: one for an evaluation, one for a session's
 * measurements alone. Both run through the same helpers in the same order: head, apparatus, chart
 * and, at the end, the appendix; the evaluation's report puts its method, table and result in
 * between. The helpers append to the document they are given and read its language, so the
 * language has to be set before the first of them runs. Scans are passed around as pointers into
 * the session, which must stay unchanged while a report is built. German texts serve as the
 * catalogue's keys and are translated where they are put in.
 */
#include "paper/lab_report.h"

#include <cmath>
#include <utility>

#include "engine/material_data.h"
#include "form/evaluation_chart.h"
#include "form/evaluation_texts.h"
#include "form/station_chart.h"
#include "form/station_texts.h"
#include "lab/element_data.h"
#include "lab/measurement_text.h"
#include "render/scan_chart.h"
#include "text/csv_dialect.h"
#include "text/text_catalogue.h"
#include "text/text_pattern.h"

#ifndef VELMORA_VERSION
// Must be a quoted string when the build sets it, since ProgramNameAndVersion appends it to a
// std::string.
#define VELMORA_VERSION "0"
#endif

namespace velmora::paper {

namespace {

using form::SessionScan;

// The charts at ratio 3: each layout pixel of 1/96 inch becomes three
// device pixels, 288 dpi, at the chart's layout width of 148 mm.
constexpr double kChartRatio = 3.0;
// An inch is 25.4 mm and 96 layout pixels. The chart ratio does not enter here: it adds device
// pixels, not size on the paper.
constexpr double kChartWidthMm = kChartWidth * 25.4 / 96.0;

std::string Tr(Language language, std::string_view german) { return std::string(Text(language, german)); }
// The pattern is looked up first and the values are put in afterwards, so the catalogue is asked
// for the text with its {0} and {1} still in place. Values that need translating must arrive
// translated.
std::string Fill(Language language, std::string_view pattern, std::initializer_list<std::string_view> values) {
  return FillPattern(Text(language, pattern), values);
}

// A text with subscripts and superscripts marked as the catalogue marks
// them, λ_{min} and 10^{-34}, as runs.
std::vector<Run> FormulaRuns(std::string_view text) {
  // For example, "λ_{min} = a" gives three runs: "λ" plain, "min" as a subscript and " = a" plain.
  // The marks are ASCII bytes, which do not occur inside a multi-byte UTF-8 letter, so going byte
  // by byte cannot split the λ.
  std::vector<Run> runs;
  // Drops empty pieces, so a mark at the very start leaves no empty run before it, and joins a
  // piece to the last run when both have the same style.
  auto add = [&runs](std::string piece, RunStyle style) {
    if (piece.empty()) return;
    if (!runs.empty() && runs.back().style == style) {
      runs.back().text += piece;
    } else {
      runs.push_back(Run{std::move(piece), style});
    }
  };
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An underscore or caret counts as a mark only with a brace right after it; otherwise it stays
    // an ordinary character of the text.
    if ((text[i] == '_' || text[i] == '^') && i + 1 < text.size() && text[i + 1] == '{') {
      // The first closing brace ends the mark, so marks cannot be nested. Without a closing brace
      // the characters are kept as they are.
      const std::size_t end = text.find('}', i + 2);
      if (end != std::string_view::npos) {
        add(std::move(plain), RunStyle::Plain);
        // A moved-from string has no defined content, so it is emptied before more plain text is
        // collected in it.
        plain.clear();
        add(std::string(text.substr(i + 2, end - i - 2)), text[i] == '_' ? RunStyle::Subscript : RunStyle::Superscript);
        // Set after the style has been read from text[i]. The loop's own increment then steps past
        // the closing brace.
        i = end;
        continue;
      }
    }
    plain += text[i];
  }
  add(std::move(plain), RunStyle::Plain);
  return runs;
}

// How each evaluation's result follows from its measurement: two or three
// sentences, then the formula.
struct Method {
  // Both fields hold the German catalogue keys. The caller translates each as a whole and splits
  // it with FormulaRuns afterwards, so a translation has to carry its own _{…} and ^{…} marks.
  std::string_view sentences;
  std::string_view formula;
};

Method MethodOf(EvaluationKind kind) {
  switch (kind) {
    case EvaluationKind::DuaneHunt:
      return {Msg("Das Bremsspektrum endet bei der kürzesten Wellenlänge λ_{min}: Ein Elektron, das die "
                  "Anodenspannung U durchlaufen hat, gibt höchstens seine ganze Energie e·U an ein einziges "
                  "Photon ab. Aus e·U = h·c/λ_{min} folgt, dass λ_{min} über 1/U auf einer Geraden durch den "
                  "Ursprung liegt; ihre Steigung a ergibt das Plancksche Wirkungsquantum."),
              Msg("λ_{min} = a·1/U + b,   h = e·a/c")};
    case EvaluationKind::Isochromat:
      return {Msg("Bei festem Kristallwinkel ϑ gelangt nach der Bragg-Bedingung nur die Wellenlänge λ = 2d·sin ϑ "
                  "in den Zähler. Die Zählrate setzt ein, sobald die Energie e·U der Elektronen die Energie h·c/λ "
                  "dieser Photonen erreicht: Aus der Einsatzspannung U_{0} folgt h."),
              Msg("e·U_{0} = h·c/λ,   h = e·U_{0}·λ/c")};
    case EvaluationKind::MoseleyLines:
      return {Msg("Aus dem Glanzwinkel ϑ einer K-Linie in der Ordnung n folgen nach Bragg ihre Wellenlänge und "
                  "ihre Energie E. Nach Moseley wächst √E linear mit der Ordnungszahl Z der Anode: Die Steigung "
                  "der Geraden von √E über Z ergibt die Rydberg-Energie R, ihr Schnitt mit der Z-Achse die "
                  "Abschirmkonstante σ."),
              Msg("n·λ = 2d·sin ϑ,   E = h·c/λ,   E = R·(Z − σ)^{2}·(1 − 1/m^{2})  (Kα: m = 2, Kβ: m = 3)")};
    case EvaluationKind::MoseleyEdges:
      return {Msg("Hinter einer Folie fällt die Zählrate an der K-Kante des Folienelements ab: Von dieser "
                  "Photonenenergie an kann ein Photon ein Elektron aus der K-Schale lösen. Aus dem Winkel ϑ der "
                  "Kante folgt nach Bragg ihre Energie E; √E wächst linear mit der Ordnungszahl Z, die Steigung "
                  "ergibt die Rydberg-Energie R und der Schnitt mit der Z-Achse die Abschirmkonstante σ."),
              Msg("λ = 2d·sin ϑ,   E = h·c/λ,   E = R·(Z − σ)^{2}")};
    case EvaluationKind::LatticeSpacing:
      return {Msg("Die K-Linien der Anode haben bekannte Wellenlängen λ. Nach Bragg reflektiert der Kristall die "
                  "Wellenlänge λ in der Ordnung n unter dem Glanzwinkel ϑ: sin ϑ über n·λ liegt auf einer "
                  "Geraden durch den Ursprung, deren Steigung den Netzebenenabstand d ergibt."),
              Msg("n·λ = 2d·sin ϑ,   sin ϑ = n·λ/(2d)")};
    case EvaluationKind::AbsorptionLaw:
      return {Msg("Eine Folie der Dicke d schwächt die Strahlung einer Wellenlänge exponentiell: Die Zählrate fällt "
                  "mit d auf R_{0}·e^{−μ·d}, dazu kommt der Untergrund B. Die Anpassung an die Zählraten der "
                  "Dicken ergibt den Schwächungskoeffizienten μ und mit der Dichte ρ der Folie μ/ρ."),
              Msg("R = R_{0}·e^{−μ·d} + B")};
  }
  // Reached only for a value outside the enum; both texts are then empty.
  return {};
}

std::string ScanName(Language language, int number) { return form::texts::EvaluatedScanName(language, number); }

std::string Unknown(Language language) { return Tr(language, Msg("unbekannt")); }

// A value with `decimals` after the separator, or "unbekannt".
template <typename T>
std::string SettingText(const ImportedSetting<T>& setting, int decimals, Language language) {
  if (!setting.value) return Unknown(language);
  return FormatDecimals(static_cast<double>(*setting.value), decimals, language);
}

// A gate time: with the grid's one decimal where it lies on it (5,0), else
// as short as it reads back (0,25).
std::string GateText(double gateS, Language language) {
  // The gate is tested in tenths of a second: 5 gives 50, a whole number, and is written "5,0",
  // while 0.25 gives 2.5 and is written "0,25". The small tolerance absorbs the rounding error of
  // the multiplication.
  const double tenths = gateS * 10;
  if (std::abs(tenths - std::round(tenths)) < 1e-9) return FormatDecimals(gateS, 1, language);
  return FormatShortest(gateS, DecimalSeparator(language));
}

// The row of a scan in the apparatus' table.
std::vector<std::string> ApparatusRow(const SessionScan& s, Language language) {
  const Scan& scan = s.record.scan;
  const ControlState& state = scan.state;
  const char dec = DecimalSeparator(language);
  const ScanQuantityGrid grid = GridOf(scan.settings.kind, state.material);
  const std::string unit(form::texts::UnitOf(scan.settings.kind));
  // The range runs from the first row's position to the last row's, both written by the grid of
  // the scanned quantity.
  std::string range =
      form::texts::RangeText(grid.Text(scan.RowUnits(0), dec), grid.Text(scan.RowUnits(scan.rows - 1), dec), unit);
  // A scan of another quantity stands at one fixed angle, which is added to the range. In an angle
  // scan the range already gives the angles.
  if (scan.settings.kind != ScanKind::Angle) {
    range = Fill(language, Msg("{0} bei β = {1}°"),
                 {range, GridOf(ScanKind::Angle, state.material).Text(scan.angleHundredths, dec)});
  }
  // The degree sign follows the number directly; other units are set off by a space.
  const std::string step = grid.Text(scan.stepUnits, dec) + (unit == "°" ? "" : " ") + unit;
  std::string anode, crystal, voltage, current, filter, gate, deadTime;
  if (s.Imported()) {
    // An imported scan may lack settings, and each of those reads "unbekannt" here. The other
    // branch takes its values from the control state, where they are always present.
    const ImportedScan& m = *s.imported;
    anode = m.anode.value ? std::string(AnodeDataOf(*m.anode.value).symbol) : Unknown(language);
    crystal = m.crystal.value ? std::string(CrystalDataOf(*m.crystal.value).name) : Unknown(language);
    // A dash stands for the quantity that was scanned, as its values are in the range column.
    voltage = m.kind == ScanKind::Voltage ? "–" : SettingText(m.voltageKv, 1, language);
    current = SettingText(m.currentMa, 2, language);
    // No absorber gives "ohne". The edge is named only for L3, so a symbol alone means an absorber
    // used at another edge.
    filter = m.absorber ? std::string(ElementOf(m.absorber->atomicNumber).symbol) +
                              (m.absorber->edge == AbsorberEdge::L3 ? " (L3)" : "")
                        : Tr(language, Msg("ohne"));
    gate = m.gateS.value ? GateText(*m.gateS.value, language) : Unknown(language);
    deadTime = Tr(language, Msg("wie gezählt"));
  } else {
    anode = std::string(AnodeDataOf(state.anode).symbol);
    crystal = std::string(CrystalDataOf(state.crystal).name);
    voltage = scan.settings.kind == ScanKind::Voltage
                  ? "–"
                  : GridOf(ScanKind::Voltage, state.material).Text(state.voltagePosition, dec);
    current = scan.settings.kind == ScanKind::Current
                  ? "–"
                  : GridOf(ScanKind::Current, state.material).Text(state.currentPosition, dec);
    // A thickness scan names its foil even with the filter switched off, because the foil is what
    // is being scanned. Its thickness is left out there, as the range column has it.
    if (state.filterOn || scan.settings.kind == ScanKind::Thickness) {
      filter = std::string(FoilDataOf(state.material).symbol);
      if (scan.settings.kind != ScanKind::Thickness) {
        filter += " " + GridOf(ScanKind::Thickness, state.material).Text(FoilStepsOf(state), dec) + " mm";
      }
    }
    // The extra aluminium follows the foil after a space, or stands alone without one. "ohne" is
    // therefore decided last, when neither has been written.
    if (state.plusTwoMmAluminium) filter += std::string(filter.empty() ? "" : " ") + Tr(language, Msg("+ 2 mm Al"));
    if (filter.empty()) filter = Tr(language, Msg("ohne"));
    gate = kGateTimeGrid.Text(scan.gateTenths, dec);
    deadTime = scan.settings.deadTime ? "100 µs" : Tr(language, Msg("keine"));
  }
  // The ten cells must keep the order of the headings and alignments in AddApparatus; nothing
  // checks that they match.
  return {ScanName(language, s.number), anode, crystal, voltage, current, filter, range, step, gate, deadTime};
}

// Where a scan came from: simulated with its seed (and the record it was
// opened from), or measured with its source file.
std::string OriginLine(const SessionScan& s, Language language) {
  const std::string name = ScanName(language, s.number);
  if (s.Imported()) {
    // The source named in the import comes first; the session's file name stands in when that is
    // empty.
    const std::string& source = s.imported->sourceFile.empty() ? s.fileName : s.imported->sourceFile;
    return Fill(language, Msg("{0}: gemessen, aus {1}"), {name, source});
  }
  const std::string seed = std::to_string(s.record.scan.settings.seed);
  if (!s.fileName.empty()) {
    return Fill(language, Msg("{0}: simuliert mit dem Startwert {1}, aus dem Messprotokoll {2}"),
                {name, seed, s.fileName});
  }
  return Fill(language, Msg("{0}: simuliert mit dem Startwert {1}"), {name, seed});
}

// The title goes both into the document's own title and into the first heading. Empty names, group
// or date still get their row, but an empty evaluation leaves its row out.
void AddHead(Document& document, const std::string& title, const ReportHead& head, std::string_view evaluation) {
  const Language language = document.language;
  document.title = title;
  document.blocks.push_back(Heading{1, title});
  Table table;
  // The table has two columns, label and value, and its header stays empty.
  table.align = {Align::Left, Align::Left};
  auto row = [&](std::string_view label, const std::string& value) {
    table.rows.push_back({Tr(language, label), value});
  };
  row(Msg("Namen"), head.names);
  row(Msg("Klasse/Gruppe"), head.group);
  row(Msg("Datum"), head.date);
  if (!evaluation.empty()) row(Msg("Auswertung"), std::string(evaluation));
  row(Msg("Programm"), ProgramNameAndVersion());
  document.blocks.push_back(std::move(table));
}

void AddApparatus(Document& document, const std::vector<const SessionScan*>& scans) {
  const Language language = document.language;
  document.blocks.push_back(Heading{2, Tr(language, Msg("Versuchsaufbau"))});
  std::vector<std::string> header;
  // Ten headings in the order of ApparatusRow's cells. A new column has to be added here, in that
  // row and in the alignments below.
  for (std::string_view name : {Msg("Messung"), Msg("Anode"), Msg("Kristall"), Msg("U (kV)"), Msg("I (mA)"),
                                Msg("Filter"), Msg("Bereich"), Msg("Schritt"), Msg("Δt (s)"), Msg("Totzeit")}) {
    header.push_back(Tr(language, name));
  }
  std::vector<std::vector<std::string>> rows;
  for (const SessionScan* s : scans) rows.push_back(ApparatusRow(*s, language));
  Table table;
  table.header.push_back(std::move(header));
  table.rows = std::move(rows);
  table.align = {Align::Left, Align::Left, Align::Left,  Align::Right, Align::Right,
                 Align::Left, Align::Left, Align::Right, Align::Right, Align::Left};
  document.blocks.push_back(std::move(table));
  // The origin lines follow the table as small paragraphs, in the order of its rows.
  for (const SessionScan* s : scans) document.blocks.push_back(PlainParagraph(OriginLine(*s, language), true));
}

void AddChart(Document& document, const ChartModel& model, std::string caption) {
  // The bitmap is stored in the document first, because the picture block refers to it by the key
  // that this returns.
  const int key = AddPicture(document, BitmapFromRgb(DrawScanChart(model, kChartRatio)));
  // The caption serves twice, as the picture's alternative text and as the small line below it. It
  // is copied here and moved in the next line, so the two must not change places.
  document.blocks.push_back(Picture{key, kChartWidthMm, caption});
  document.blocks.push_back(PlainParagraph(std::move(caption), true));
}

// The appendix: every row of each scan.
void AddAppendix(Document& document, const std::vector<const SessionScan*>& scans) {
  // One page break sets the whole appendix apart; the scans then follow one another with a heading
  // and a table each.
  const Language language = document.language;
  document.blocks.push_back(PageBreak{});
  document.blocks.push_back(Heading{2, Tr(language, Msg("Anhang: Messwerte"))});
  document.blocks.push_back(PlainParagraph(
      Tr(language, Msg("R = N/Δt ist die Zählrate, σ = √N/Δt ihre Unsicherheit, auf zwei geltende Ziffern von σ "
                       "gerundet.")),
      true));
  for (const SessionScan* s : scans) {
    const ScanRows rows = s->Rows();
    const Scan& scan = s->record.scan;
    // The grid supplies the decimals of the x column, so x is printed as finely as the scanned
    // quantity's steps.
    const ScanQuantityGrid grid = GridOf(scan.settings.kind, scan.state.material);
    document.blocks.push_back(Heading{3, Fill(language, Msg("{0}: {1} Messpunkte"),
                                              {ScanName(language, s->number), std::to_string(rows.rows.size())})});
    Table table;
    table.header = {{std::string(form::texts::XTitleOf(language, scan.settings.kind)), "N", Tr(language, Msg("Δt (s)")),
                     "R (1/s)", "σ (1/s)"}};
    table.align = {Align::Right, Align::Right, Align::Right, Align::Right, Align::Right};
    for (const CountRow& row : rows.rows) {
      // An imported scan's N is its rate times the gate, whole where the
      // counter's count can be told; otherwise the product's last digits
      // are the double's noise (4.56 x 10 = 45.599999999999994), so it is
      // written to 12 significant digits, more than any file gives.
      const double whole = std::round(row.counts);
      // With 4.56 x 10 the nearest whole number is 46, too far off, so the product is written as
      // "45,6". A count within 1e-9 of a whole number is written without decimals.
      const std::string counts = std::abs(row.counts - whole) < 1e-9
                                     ? FormatDecimals(whole, 0, language)
                                     : FormatSignificant(row.counts, 12, DecimalSeparator(language));
      // A gate of zero gives rate and sigma 0, printed as "0" and "0", instead of a division by
      // zero.
      const double rate = row.gateS > 0 ? row.counts / row.gateS : 0;
      // The uncertainty of a count N is √N, and both are divided by the gate: 8804 counts in 5 s
      // give R = 1760.8 and σ = 93.83/5 = 18.77. A negative count is raised to 0, as its root
      // would not be a number.
      const double sigma = row.gateS > 0 ? std::sqrt(std::max(0.0, row.counts)) / row.gateS : 0;
      const RateTexts texts = RoundedRate(rate, sigma, language);
      table.rows.push_back({FormatDecimals(row.x, grid.decimals, language), counts, GateText(row.gateS, language),
                            texts.rate, texts.sigma});
    }
    document.blocks.push_back(std::move(table));
  }
}

// The scans that have ended, counted or imported, in the session's order.
std::vector<const SessionScan*> EndedScans(const form::ScanSession& session) {
  std::vector<const SessionScan*> scans;
  for (const SessionScan& s : session.Scans()) {
    // Derived scans are left out because they were not measured themselves, and running ones
    // because their rows are not complete.
    if (!s.derived && !s.running) scans.push_back(&s);
  }
  return scans;
}

}  // namespace

std::string ProgramNameAndVersion() { return std::string("Velmora ") + VELMORA_VERSION; }

RateTexts RoundedRate(double rate, double sigma, Language language) {
  // Written as a negation so that a sigma that is not a number ends here too. Zero has to be
  // caught before the logarithm, which would be minus infinity.
  if (!(sigma > 0)) return {FormatDecimals(rate, 0, language), FormatDecimals(sigma, 0, language)};
  // The place of sigma's second significant digit: 10^-decimals.
  const int decimals = 1 - static_cast<int>(std::floor(std::log10(sigma)));
  // A sigma of 0.0234 has the logarithm -1.63, rounded down to -2, which gives 3 decimals and
  // "0,023". A sigma of 18.77 gives 0 decimals and "19".
  if (decimals >= 0) return {FormatDecimals(rate, decimals, language), FormatDecimals(sigma, decimals, language)};
  // From 100 upwards the second digit lies left of the decimal point, so both numbers are rounded
  // to a multiple of the unit. Sigma 234 gives decimals -1 and unit 10: it becomes 230, and a rate
  // of 5678 becomes 5680.
  const double unit = std::pow(10.0, -decimals);
  return {FormatDecimals(std::round(rate / unit) * unit, 0, language),
          FormatDecimals(std::round(sigma / unit) * unit, 0, language)};
}

Document EvaluationReportDocument(const form::EvaluationPage& page, const ReportHead& head) {
  const Language language = page.TextLanguage();
  const form::ScanSession& session = page.Session();
  Document document;
  // Set before AddHead, since that and the later helpers take their language from the document.
  document.language = language;
  const std::string evaluation(form::texts::EvaluationName(language, page.Kind()));
  AddHead(document, Fill(language, Msg("Protokoll: {0}"), {evaluation}), head, evaluation);

  std::vector<const SessionScan*> scans;
  for (int number : page.Used()) {
    // A number the session does not find is skipped, so the list holds no null pointers and the
    // helpers can dereference freely.
    if (const SessionScan* s = session.Find(number)) scans.push_back(s);
  }
  AddApparatus(document, scans);

  // The measured scans' chart: the station's, of exactly the scans used.
  form::ScanSession charted = session;
  // The showing and hiding is done on a copy, so the session on the page keeps its own view. The
  // loop goes through the original, whose list does not change meanwhile. Scans that are shown but
  // not used in the evaluation are hidden first, then the used ones are switched on.
  for (const SessionScan& s : session.Scans()) {
    if (s.shown) (void)charted.SetShown(s.number, false);
  }
  for (const SessionScan* s : scans) (void)charted.SetShown(s->number, true);
  // The guard is needed because front() on an empty list is undefined.
  if (!scans.empty()) charted.Select(scans.front()->number);
  document.blocks.push_back(Heading{2, Tr(language, Msg("Messungen"))});
  AddChart(document, form::StationChart(charted, false, false),
           Tr(language, Msg("Abbildung 1: Die Zählraten der Messungen mit ihren Fehlerbalken (±σ); jede Messung hat "
                            "ihr eigenes Zeichen.")));

  document.blocks.push_back(Heading{2, Tr(language, Msg("Auswertung"))});
  // The method is printed even when the evaluation has no result, as it depends only on the kind
  // of evaluation.
  const Method method = MethodOf(page.Kind());
  document.blocks.push_back(Paragraph{FormulaRuns(Text(language, method.sentences)), false});
  document.blocks.push_back(Paragraph{FormulaRuns(Text(language, method.formula)), false});
  // On failure the reason takes the place of the table, the second chart and the result, and the
  // appendix still follows. The report's value may be read only in the other branch.
  if (!page.Report()) {
    document.blocks.push_back(BoldParagraph(page.Report().Error()));
  } else {
    Table table;
    table.header = {
        {std::string(form::texts::TableHeadScan(language)), std::string(form::texts::TableHeadPoint(language)),
         std::string(form::texts::TableHeadRange(language)), std::string(form::texts::TableHeadValue(language))}};
    table.align = {Align::Left, Align::Left, Align::Left, Align::Left};
    for (const form::EvaluationTableRow& row : page.Table())
      table.rows.push_back({row.scan, row.point, row.range, row.value});
    document.blocks.push_back(std::move(table));
    AddChart(
        document, form::ResultChartModel(page),
        Fill(language, Msg("Abbildung 2: {0} über {1}, mit Fehlerbalken und der Ausgleichsgeraden."),
             {form::texts::ResultYTitle(language, page.Kind()), form::texts::ResultXTitle(language, page.Kind())}));
    document.blocks.push_back(Heading{2, Tr(language, Msg("Ergebnis"))});
    const auto& lines = page.Report().Value().resultLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // The first line is set in bold as the main result; those after it are plain.
      document.blocks.push_back(i == 0 ? BoldParagraph(lines[i]) : PlainParagraph(lines[i]));
    }
  }
  // The appendix gets the same list as the apparatus table, so both show the same scans in the
  // same order.
  AddAppendix(document, scans);
  return document;
}

Document MeasurementsReportDocument(const form::ScanSession& session, const ReportHead& head) {
  const Language language = session.TextLanguage();
  Document document;
  document.language = language;
  // The empty evaluation name makes AddHead leave out that row.
  AddHead(document, Tr(language, Msg("Protokoll: Messungen")), head, {});
  const std::vector<const SessionScan*> scans = EndedScans(session);
  AddApparatus(document, scans);
  document.blocks.push_back(Heading{2, Tr(language, Msg("Messungen"))});
  // The session goes in as it stands, with its own choice of shown scans. The apparatus table and
  // the appendix take all the ended ones, so a hidden scan is still listed there.
  AddChart(document, form::StationChart(session, false, false),
           Tr(language, Msg("Abbildung 1: Die Zählraten der gezeigten Messungen mit ihren Fehlerbalken (±σ); jede "
                            "Messung hat ihr eigenes Zeichen.")));
  AddAppendix(document, scans);
  return document;
}

// Each field must fill exactly one line, because ReportHeadOfText tells the fields apart by their
// position. A line break inside a field becomes a space; otherwise it would push the later fields
// down a line.
std::string ReportHeadText(const ReportHead& head) {
  auto line = [](std::string text) {
    for (char& c : text) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    return text + "\n";
  };
  return line(head.names) + line(head.group) + line(head.date);
}

// Reads what is there and refuses nothing: missing lines leave their fields empty and anything
// after the third line is ignored. "A\n10b" gives the names "A", the group "10b" and an empty
// date.
ReportHead ReportHeadOfText(std::string_view text) {
  std::string lines[3];
  for (std::string& line : lines) {
    const std::size_t end = text.find('\n');
    line = std::string(text.substr(0, end));
    // Drops the carriage return that an editor with Windows line ends leaves before the line feed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // After the last line the rest becomes an empty view, since adding 1 to npos would wrap to 0
    // and read the same line again.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return {lines[0], lines[1], lines[2]};
}

}  // namespace velmora::paper
