#pragma once
// A measurement file of another program as its reader found it: the
// layout, the series with their rows exactly as written (file order, the
// cells that hold no value left out), what x and y are, and the settings
// the file states. Nothing is converted here: a counter's angle stays 2β,
// counts per gate stay counts, a falling x stays falling; imported_scan.h
// turns a series into a scan.

#include <optional>
#include <string>
#include <vector>

namespace velmora {

enum class ImportLayout {
  XrayProgram,      // the X-ray apparatus program's .xry
  XrayProgramCsv,   // that program's CSV export
  XrayProgramText,  // that program's text export (tabs, decimal commas)
  DataLogger,       // the data logger's text export (MIN=, MAX=, DEF= lines)
  OtherMakerDat,    // the other maker's measuring program's .dat export
  ReportPage,       // a lab's measurement report page (.htm), alone or with its .txt
  PlainTable,       // a table from a spreadsheet or a script
};

// What the x column holds.
enum class ImportedX {
  CrystalAngle,  // the Bragg angle β of the crystal, in degrees
  CounterAngle,  // the counter's angle 2β, in degrees (crystal and counter coupled)
  TubeVoltage,   // the tube voltage in kV, the crystal at a fixed angle
};

// What a y column holds.
enum class ImportedY {
  Rate,           // counts per second
  CountsPerGate,  // counts in each gate time
};

// Settings a file states; none where it does not.
struct StatedSettings {
  std::optional<double> voltageKv;
  std::optional<double> currentMa;
  std::optional<double> gateS;
  std::optional<double> angleDegrees;  // the crystal's fixed angle of a voltage scan

  friend bool operator==(const StatedSettings&, const StatedSettings&) = default;
};

struct ImportedPoint {
  double x = 0;
  double y = 0;
  int line = 0;  // where the row stands in its file, from 1

  friend bool operator==(const ImportedPoint&, const ImportedPoint&) = default;
};

struct ImportedSeries {
  std::string name;  // the column's name as the file writes it; may be empty
  ImportedY y = ImportedY::Rate;
  std::string yUnit;      // as written ("1/s", "Hz", "Z/#/5s"), or the unit assumed
  bool yAssumed = false;  // the file does not say what the column holds
  std::vector<ImportedPoint> points;
  StatedSettings stated;  // the file's settings for this series

  friend bool operator==(const ImportedSeries&, const ImportedSeries&) = default;
};

struct ImportedFile {
  ImportLayout layout = ImportLayout::PlainTable;
  std::string fileName;  // the file the values were read from
  std::string pageFile;  // a report page whose settings came with its .txt's values; else empty
  ImportedX x = ImportedX::CrystalAngle;
  std::string xUnit;      // as written ("°", "kV"), or the unit assumed
  bool xAssumed = false;  // the file does not say what x is
  std::vector<ImportedSeries> series;
  std::string date;  // when the file says it was measured, as "2016-12-20 15:25"; empty if not

  friend bool operator==(const ImportedFile&, const ImportedFile&) = default;
};

}  // namespace velmora
