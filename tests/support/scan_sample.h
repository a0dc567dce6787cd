#pragma once
// A sample of counting scans for the checks that two builds (hardware and
// software extended format, native and WebAssembly) measure the same
// counts and write the same records: every kind of scan, the grids' ends,
// small and huge means, with and without the dead time, several seeds and
// both languages.

#include <vector>

#include "engine/control_state.h"
#include "lab/scan_settings.h"
#include "text/csv_dialect.h"

namespace velmora::test {

struct SampleScan {
  const char* name;
  ControlState state;
  ScanSettings settings;
  Language language;
};

inline std::vector<SampleScan> SampleScans() {
  ControlState start;
  ControlState tenMilliamperes;
  tenMilliamperes.currentPosition = 500;
  ControlState tungsten;
  tungsten.anode = Anode::Tungsten;
  tungsten.crystal = Crystal::KBr;
  tungsten.voltagePosition = 1200;
  tungsten.filterOn = true;
  tungsten.material = FilterMaterial::Copper;
  tungsten.plusTwoMmAluminium = true;
  ControlState silver;
  silver.anode = Anode::Silver;
  silver.crystal = Crystal::NaCl;
  silver.voltagePosition = 600;
  ControlState zirconium;
  zirconium.filterOn = true;
  zirconium.material = FilterMaterial::Zirconium;
  ControlState copper;
  copper.anode = Anode::Copper;
  copper.voltagePosition = 250;
  copper.filterOn = true;
  ControlState iron;
  iron.anode = Anode::Iron;
  iron.voltagePosition = 100;
  iron.currentPosition = 1;
  iron.filterOn = true;
  iron.material = FilterMaterial::Gadolinium;
  iron.thicknessPosition = 7;
  return {
      {"classic-de", start, {.from = 3, .to = 22, .step = 0.2, .gateTimeS = 5, .seed = 1}, Language::German},
      {"classic-en", start, {.from = 3, .to = 22, .step = 0.2, .gateTimeS = 5, .seed = 2}, Language::English},
      {"fine-dead-time",
       tenMilliamperes,
       {.from = 3, .to = 22, .step = 0.01, .gateTimeS = 10, .deadTime = true, .seed = 4294967295u},
       Language::German},
      {"tungsten-whole-goniometer",
       tungsten,
       {.from = 0.85, .to = 36.95, .step = 0.05, .gateTimeS = 0.1, .seed = 77},
       Language::English},
      {"isochromat",
       start,
       {.kind = ScanKind::Voltage, .from = 10, .to = 50, .step = 0.5, .angleDegrees = 7, .gateTimeS = 10, .seed = 3},
       Language::German},
      {"current-huge-means",
       silver,
       {.kind = ScanKind::Current,
        .from = 0.02,
        .to = 10,
        .step = 0.02,
        .angleDegrees = 9.5,
        .gateTimeS = 1000,
        .deadTime = true,
        .seed = 12345},
       Language::German},
      {"absorption-zirconium",
       zirconium,
       {.kind = ScanKind::Thickness,
        .from = 0,
        .to = 0.5,
        .step = 0.005,
        .angleDegrees = 10.15,
        .gateTimeS = 20,
        .seed = 99},
       Language::English},
      {"absorption-aluminium-x10",
       copper,
       {.kind = ScanKind::Thickness, .from = 0, .to = 50, .step = 0.1, .angleDegrees = 22.6, .gateTimeS = 2, .seed = 5},
       Language::German},
      {"iron-gadolinium-small-means",
       iron,
       {.from = 20, .to = 36.95, .step = 0.05, .gateTimeS = 0.1, .deadTime = true, .seed = 0},
       Language::English},
  };
}

}  // namespace velmora::test
