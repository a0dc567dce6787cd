// The diagram's context menu as both views build it, the names files are
// saved under, and the numbers as a spreadsheet in German or English reads
// them.

#include "form/context_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/csv_table.h"
#include "engine/spectrum.h"
#include "form/numbers_csv.h"
#include "settings/state_text.h"
#include "text/csv_dialect.h"

namespace velmora::form {
namespace {

std::vector<std::string_view> Captions(MenuPlace place) {
  std::vector<std::string_view> captions;
  for (const MenuEntry& e : OfferedEntries(place)) captions.push_back(e.caption);
  return captions;
}

TEST(ContextMenu, TheQrCodeOnlyOnAPageFromAWebServer) {
  const std::vector<std::string_view> always = {
      "Diagramm kopieren",    "Diagramm speichern …", "Diagramm doppelt groß speichern …", "Messwerte speichern …",
      "Einstellung kopieren", "Hoher Kontrast",       "Zum Arbeitsblatt hinzufügen …",     "Arbeitsblatt …",
      "Messplatz …"};
  // The view's own entries come after the contrast's.
  constexpr std::ptrdiff_t kViewsOwn = 6;
  std::vector<std::string_view> desktop = always;
  desktop.insert(desktop.begin() + kViewsOwn, "Vergrößerung");
  EXPECT_EQ(Captions({}), desktop) << "the desktop, with its zoom";
  std::vector<std::string_view> page = always;
  page.insert(page.begin() + kViewsOwn, {"An Fenster anpassen", "Kompakte Anordnung"});
  EXPECT_EQ(Captions({.page = true}), page) << "a page opened from a file, with its fit and its arrangements";
  std::vector<std::string_view> served = page;
  served.insert(served.begin() + kViewsOwn + 2, "QR-Code zeigen");
  EXPECT_EQ(Captions({.page = true, .servedOverHttp = true}), served);
}

TEST(ContextMenu, TheDiagramAtDoubleSizeIsSavedBesideTheOtherFiles) {
  ControlState state;
  state.anode = Anode::Tungsten;
  EXPECT_EQ(SavedFileName(state, "png"), "velmora-W-35kV.png");
  EXPECT_EQ(LargeDiagramFileName(state), "velmora-W-35kV-2x.png");
  EXPECT_EQ(kLargeDiagramRatio, 2.0);
}

TEST(ContextMenu, ALinkOpensElsewhereOnlyFromAWebServerOtherThanThisComputer) {
  struct Case {
    const char* address;
    AddressReach reach;
  };
  for (const Case& c : {
           Case{"https://schule.example/physik/velmora.html#anode=Cu", AddressReach::Network},
           Case{"http://192.168.1.20:8000/velmora.html", AddressReach::Network},
           Case{"http://127.example.org/velmora.html", AddressReach::Network},
           Case{"http://localhost.example:8000/velmora.html", AddressReach::Network},
           Case{"file:///media/stick/velmora.html#voltage=30", AddressReach::File},
           Case{"FILE:///C:/Velmora/velmora.html", AddressReach::File},
           Case{"blob:null/1c2d", AddressReach::File},
           Case{"http://localhost:8000/velmora.html", AddressReach::ThisComputer},
           Case{"HTTP://LocalHost/velmora.html", AddressReach::ThisComputer},
           Case{"http://127.0.0.1:8000/velmora.html#voltage=30", AddressReach::ThisComputer},
           Case{"http://127.1.2.3/velmora.html", AddressReach::ThisComputer},
           Case{"https://lehrer@127.0.0.1/velmora.html", AddressReach::ThisComputer},
           Case{"http://[::1]:8000/velmora.html", AddressReach::ThisComputer},
           Case{"http://velmora.localhost/velmora.html", AddressReach::ThisComputer},
       }) {
    EXPECT_EQ(ReachOfAddress(c.address), c.reach) << c.address;
  }
}

TEST(ContextMenu, FilesAreNamedAfterAnodeAndVoltage) {
  ControlState state;
  EXPECT_EQ(SavedFileName(state, "png"), "velmora-Mo-35kV.png");
  state.anode = Anode::Tungsten;
  state.voltagePosition = 875;
  EXPECT_EQ(SavedFileName(state, "csv"), "velmora-W-87.5kV.csv");
}

TEST(ContextMenu, TheDesktopCopiesTheCommandLineOfTheState) {
  ControlState state;
  EXPECT_EQ(StateCommandLine(state), "velmora --state ''");
  state.anode = Anode::Copper;
  state.voltagePosition = 300;
  EXPECT_EQ(StateCommandLine(state), "velmora --state 'anode=Cu&voltage=30'");
  EXPECT_EQ(StateCommandLine(StateSettings{.controls = state, .contrast = Contrast::High}),
            "velmora --state 'anode=Cu&voltage=30&contrast=high'");
}

TEST(ContextMenu, ThePageGetsTheTableAndTheGesturesAsJson) {
  const std::string json = ContextMenuJson(Language::German, {});
  EXPECT_NE(json.find(R"({"id":"showQrCode","caption":"QR-Code zeigen","offer":"pageOverHttp","checkable":false})"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find(R"("longPressMs":500,"longPressSlopPx":8,"addressSettleMs":300,"keyboardMenuOffsetPx":24)"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find(R"("chartEntries":[{"id":"copyChart","caption":"Grafik kopieren"},)"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("stationKey":"m")"), std::string::npos) << json;
}

TEST(ContextMenu, ThePageGetsItsEntriesAndLinesInEnglish) {
  const std::string json = ContextMenuJson(Language::English, {});
  for (const char* part :
       {R"({"id":"copyDiagram","caption":"Copy diagram","offer":"always","checkable":false})",
        R"({"id":"highContrast","caption":"High contrast","offer":"always","checkable":true,"checked":false})",
        R"({"id":"openStation","caption":"Measuring station …","offer":"always","checkable":false})",
        R"("diagramCopied":"Diagram copied to the clipboard.")", R"("restart":"Start again")"}) {
    EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
  }
}

// The check marks of the menu say which of the view's switches are on:
// high contrast in both views, the page's fit to its window; both views
// show them as the core gives them, the page from the JSON.
TEST(ContextMenu, EachSwitchIsCheckedWhereItsViewSettingIsOn) {
  struct Case {
    MenuView view;
    std::vector<std::string_view> checked;
  };
  for (const Case& c : {Case{{}, {}}, Case{{.contrast = Contrast::High}, {"highContrast"}},
                        Case{{.fitToWindow = true}, {"fitToWindow"}},
                        Case{{.contrast = Contrast::High, .fitToWindow = true}, {"highContrast", "fitToWindow"}},
                        Case{{.compact = true}, {"compactLayout"}}}) {
    std::vector<std::string_view> checkable, checked;
    for (const MenuEntry& e : kContextMenu) {
      if (IsCheckable(e)) checkable.push_back(e.id);
      if (IsChecked(e, c.view)) checked.push_back(e.id);
    }
    EXPECT_EQ(checkable, (std::vector<std::string_view>{"highContrast", "fitToWindow", "compactLayout"}));
    EXPECT_EQ(checked, c.checked);
    const std::string json = ContextMenuJson(Language::German, c.view);
    const auto on = [&c](std::string_view id) { return std::ranges::find(c.checked, id) != c.checked.end(); };
    EXPECT_NE(json.find(std::string(R"({"id":"highContrast","caption":"Hoher Kontrast","offer":"always",)") +
                        R"("checkable":true,"checked":)" + (on("highContrast") ? "true}" : "false}")),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(std::string(R"({"id":"fitToWindow","caption":"An Fenster anpassen","offer":"page",)") +
                        R"("checkable":true,"checked":)" + (on("fitToWindow") ? "true}" : "false}")),
              std::string::npos)
        << json;
    // Only the checkable entries say whether they are on.
    std::size_t marks = 0;
    for (std::size_t at = json.find(R"("checked")"); at != std::string::npos; at = json.find(R"("checked")", at + 1))
      ++marks;
    EXPECT_EQ(marks, checkable.size()) << json;
  }
  EXPECT_NE(
      ContextMenuJson(Language::English, {.fitToWindow = true})
          .find(R"({"id":"fitToWindow","caption":"Fit to window","offer":"page","checkable":true,"checked":true})"),
      std::string::npos);
}

// --- The numbers for a spreadsheet ---

std::vector<std::vector<std::string>> Cells(const std::string& text, char separator) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(separator, start)) != std::string::npos; start = end + 1) {
      cells.push_back(line.substr(start, end - start));
    }
    cells.push_back(line.substr(start));
    rows.push_back(cells);
  }
  return rows;
}

ControlState CopperLesson() {
  const Result<StateSettings> s =
      ParseStateText("anode=Cu&voltage=30&filter=on&material=Ni&thickness=0.02&curves=both", Language::English);
  EXPECT_TRUE(s);
  return s.Value().controls;
}

TEST(NumbersCsv, GermanHasTheSettingsAboveTheTableWithSemicolonsAndDecimalCommas) {
  const ControlState state = CopperLesson();
  const SweepResult result = ComputeSpectrum(state);
  const std::string csv = NumbersCsv(state, result, Language::German);
  ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u) << "UTF-8 with a byte-order mark";
  const auto rows = Cells(csv.substr(3), ';');
  ASSERT_GT(rows.size(), 16u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Velmora-Messwerte", "Version 2"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"Anode", "Kupfer (Z=29)"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"Drehkristall", "LiF"}));
  EXPECT_EQ(rows[4], (std::vector<std::string>{"Anodenspannung (kV)", "30"}));
  EXPECT_EQ(rows[5], (std::vector<std::string>{"Röhrenstrom (mA)", "0,62"})) << "the current, not the slider";
  EXPECT_EQ(rows[7], (std::vector<std::string>{"Folie", "Nickel"}));
  EXPECT_EQ(rows[8], (std::vector<std::string>{"Dicke der Folie (mm)", "0,02"}));
  EXPECT_EQ(rows[11], (std::vector<std::string>{"Kurven-Auswahl", "Filterkurve und Spektrum"}));
  EXPECT_EQ(rows[13], (std::vector<std::string>{"Einstellung", PrintStateText(state)}));
  EXPECT_EQ(rows[14], std::vector<std::string>{""});
  EXPECT_EQ(rows[15].size(), 10u);
  EXPECT_EQ(rows[15][1], "Bragg-Winkel (Grad)");
  ASSERT_EQ(rows.size() - 16, static_cast<std::size_t>(result.StepCount()));
  // The first step, worked out from the sweep's doubles by hand: 36.95
  // degrees and its wavelength to hundredths.
  EXPECT_EQ(rows[16][0], "1");
  EXPECT_EQ(rows[16][1], "36,95");
  EXPECT_EQ(rows[16][2], "242,13") << "2 d sin 36.95 degrees with LiF's d of 201.4 pm";
  EXPECT_EQ(rows[17][1], "36,90") << "not 36,900000000000006";
}

// Every number of the rows reads back to the sweep's value within what its
// digits say: the axis and the wavelength to half their last decimal, the
// intensities to half a unit of their sixth significant digit; the pixels
// exactly. In English and German alike.
TEST(NumbersCsv, EveryNumberIsTheSweepsToTheDigitsItShows) {
  for (const char* text :
       {"anode=Cu&voltage=30&filter=on&material=Ni&thickness=0.02&curves=both",
        "anode=W&voltage=80&axis=energy&filter=on&material=Cu&thickness=0.1", "axis=wavelength&voltage=20"}) {
    const Result<StateSettings> settings = ParseStateText(text, Language::English);
    ASSERT_TRUE(settings) << text;
    const ControlState state = settings.Value().controls;
    const SweepResult result = ComputeSpectrum(state);
    for (const Language language : {Language::German, Language::English}) {
      const CsvDialect dialect = DialectOf(language);
      const auto rows = Cells(NumbersCsv(state, result, language).substr(3), dialect.fieldSeparator);
      const double axisStep = state.axis == AxisMode::Energy ? 0.05 : 0.005;
      for (int k = 1; k < result.pointCount; ++k) {
        const std::vector<std::string>& row = rows[15 + static_cast<std::size_t>(k)];
        ASSERT_EQ(row.size(), 10u);
        const StepValues& s = result.steps[k];
        const auto read = [&](std::size_t c) {
          const std::optional<double> v = ParseDecimal(row[c], dialect.decimalSeparator);
          EXPECT_TRUE(v) << row[c];
          return v.value_or(-1);
        };
        EXPECT_NEAR(read(1), s.axisValue, axisStep + 1e-9) << text << " step " << k;
        EXPECT_NEAR(read(2), s.wavelengthPm, 0.005 + 1e-9) << text << " step " << k;
        const double values[] = {s.spectrum, s.transmission, s.filtered};
        for (std::size_t c = 3; c < 6; ++c) {
          EXPECT_NEAR(read(c), values[c - 3], std::fabs(values[c - 3]) * 5e-6) << text << " step " << k;
        }
        EXPECT_EQ(row[6], std::to_string(result.spectrumCurve[k].x));
        EXPECT_EQ(row[9], std::to_string(result.filteredCurve[k].y));
      }
    }
  }
}

TEST(NumbersCsv, EnglishHasTheStateTextsWordsAndTheCurrentInMilliamperes) {
  const ControlState state = CopperLesson();
  const SweepResult result = ComputeSpectrum(state);
  const std::string csv = NumbersCsv(state, result, Language::English);
  const std::string head =
      "\xEF\xBB\xBFVelmora numbers,version 2\nanode,Cu\ncrystal,LiF\naxis,angle\nvoltage,30\ncurrent (mA),0.62\n"
      "filter,on\nmaterial,Ni\nthickness,0.02\nx10,off\nalu2,off\ncurves,both\nscale,1\n"
      "state,anode=Cu&voltage=30&filter=on&material=Ni&thickness=0.02&curves=both\n\n";
  ASSERT_EQ(csv.substr(0, head.size()), head);
  const std::string table = csv.substr(head.size());
  EXPECT_EQ(table.substr(0, table.find('\n')), kCsvHeader) << "the plain table's header";
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), result.StepCount() + 1);
}

}  // namespace
}  // namespace velmora::form
