#pragma once
// The settings of a counting scan as a state text names them, described
// once beside the controls' (control_settings.h): a link on a worksheet can
// open the measuring station ready to measure,
//   anode=Cu&voltage=30&scan=angle&from=3&to=22&step=0.2&gate=5&seed=1
// and velmora-export's --state takes the same pairs as its scan options
// (scan_options.h).
//
//   scan      what the scan steps: angle (the Bragg angle, crystal and
//             counter coupled), or at a fixed angle voltage, current or
//             thickness; without it the state holds no scan and takes none
//             of the names below
//   from, to  the first and the last value of the scanned quantity, in
//             degrees, kV, mA or mm (ScanSettings)
//   step      the step between them, in the same unit
//   angle     the crystal's Bragg angle in degrees: for voltage, current and
//             thickness scans, and only for them
//   gate      the gate time in seconds
//   deadtime  on: the counter loses counts after each one (dead time)
//   seed      the seed of the counts' draws, 0 to 4294967295; without it
//             every measurement draws its own, so each student gets his own
//             counts
//
// The start values are ScanSettings'; a state text leaves them out, as it
// leaves out the controls' start values.

#include <array>
#include <cstdint>

#include "engine/control_settings.h"
#include "lab/scan_settings.h"

namespace velmora {

// The settings of the scan group, in the order in which a state text lists
// them.
enum class ScanSetting : std::uint8_t { Kind, From, To, Step, Angle, Gate, DeadTime, Seed };

using ScanSettingDescription = SettingDescriptionOf<ScanSetting>;

// The scan of a state: its settings, within the ranges and on the grids
// CheckScan accepts with the state's controls. `settings.seed` is the seed
// where one is given and 0 otherwise.
struct StateScan {
  ScanSettings settings;
  bool seedGiven = false;

  friend bool operator==(const StateScan&, const StateScan&) = default;
};

// clang-format off
inline constexpr SettingWord kScanKindWords[] = {
    {"angle", static_cast<int>(ScanKind::Angle)}, {"voltage", static_cast<int>(ScanKind::Voltage)},
    {"current", static_cast<int>(ScanKind::Current)}, {"thickness", static_cast<int>(ScanKind::Thickness)}};

// from, to and step: `start` in units of `decimals` (3 is 300 hundredths).
inline constexpr std::array kScanStateSettings = {
    ScanSettingDescription{.setting = ScanSetting::Kind, .name = "scan", .form = ValueForm::Word,
        .words = kScanKindWords, .start = kNoStart, .help = "the scanned quantity", .germanLabel = "Messung",
        .option = "--scan"},
    ScanSettingDescription{.setting = ScanSetting::From, .name = "from", .form = ValueForm::ScanValue,
        .decimals = 2, .start = 300, .help = "first value of the scanned quantity",
        .germanLabel = "Anfang der Messung", .option = "--scan"},
    ScanSettingDescription{.setting = ScanSetting::To, .name = "to", .form = ValueForm::ScanValue,
        .decimals = 2, .start = 2200, .help = "last value of the scanned quantity",
        .germanLabel = "Ende der Messung", .option = "--scan"},
    ScanSettingDescription{.setting = ScanSetting::Step, .name = "step", .form = ValueForm::ScanValue,
        .decimals = 2, .start = 20, .help = "step of the scanned quantity", .germanLabel = "Schrittweite",
        .option = "--scan"},
    ScanSettingDescription{.setting = ScanSetting::Angle, .name = "angle", .form = ValueForm::Decimal,
        .minimum = kScanAngleMinHundredths, .maximum = kScanAngleMaxHundredths, .decimals = 2, .unit = "degrees",
        .start = kNoStart, .metavar = "DEGREES",
        .help = "the crystal's Bragg angle in voltage, current and thickness scans",
        .germanLabel = "Kristallwinkel (°)"},
    ScanSettingDescription{.setting = ScanSetting::Gate, .name = "gate", .form = ValueForm::Decimal,
        .minimum = kGateTimeMinTenths, .maximum = kGateTimeMaxTenths, .decimals = 1, .unit = "seconds",
        .start = 50, .metavar = "SECONDS", .help = "gate time: how long the counter counts at each step",
        .germanLabel = "Torzeit Δt (s)"},
    ScanSettingDescription{.setting = ScanSetting::DeadTime, .name = "deadtime", .form = ValueForm::Switch,
        .words = kSwitchWords, .start = 0, .help = "the counter's dead time of 100 microseconds after each count",
        .germanLabel = "Totzeit", .option = "--dead-time"},
    ScanSettingDescription{.setting = ScanSetting::Seed, .name = "seed", .form = ValueForm::Seed,
        .start = kNoStart, .metavar = "N", .help = "seed of the counts' random draws, 0 to 4294967295",
        .germanLabel = "Startwert"},
};
// clang-format on

constexpr const ScanSettingDescription& DescriptionOf(ScanSetting setting) {
  return kScanStateSettings[static_cast<std::size_t>(setting)];
}

// Each setting stands at the place of its enumerator, and the start values
// are ScanSettings'.
constexpr bool ScanSettingsFollowTheirOrder() {
  for (std::size_t i = 0; i < kScanStateSettings.size(); ++i) {
    if (static_cast<std::size_t>(kScanStateSettings[i].setting) != i) return false;
  }
  return true;
}
static_assert(ScanSettingsFollowTheirOrder(), "kScanStateSettings must list the settings in the order of ScanSetting");
static_assert(ScanSettings{}.kind == ScanKind::Angle &&
                  ScanSettings{}.from * 100 == DescriptionOf(ScanSetting::From).start &&
                  ScanSettings{}.to * 100 == DescriptionOf(ScanSetting::To).start &&
                  ScanSettings{}.step * 100 == DescriptionOf(ScanSetting::Step).start &&
                  ScanSettings{}.gateTimeS * 10 == DescriptionOf(ScanSetting::Gate).start &&
                  ScanSettings{}.deadTime == (DescriptionOf(ScanSetting::DeadTime).start != 0),
              "the scan group's start values are ScanSettings'");

}  // namespace velmora
