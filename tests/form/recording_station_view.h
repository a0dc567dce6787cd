#pragma once
// A view of the measuring station that shows nothing, keeps a clock the
// test sets, and records what it is asked: controls changed, the chart
// presented, when to wake, the session to keep, the records to save.

#include <optional>
#include <string>
#include <vector>

#include "form/station.h"

namespace velmora::test {

class RecordingStationView : public form::StationView {
 public:
  void StationControlChanged(form::Control control) override { changed.push_back(control); }
  void PresentChart() override { ++chartPresentations; }
  void PresentEvaluationChart() override { ++evaluationChartPresentations; }
  void CopyText(const std::string& text) override { copied = text; }
  void ShowStation(bool shown) override { this->shown = shown; }
  void WakeAt(std::optional<double> ms) override { wake = ms; }
  void StoreSession(const std::vector<form::StoredFile>& files) override {
    stored = files;
    ++stores;
  }
  void SaveRecord(const form::RecordFile& file) override { saved.push_back(file); }
  void AskForRecords() override { ++asked; }
  void AskForMeasurementFiles() override { ++askedForMeasurements; }
  double NowMs() const override { return now; }
  std::string Today() const override { return "2025-03-14"; }
  std::uint32_t FreshSeed() override { return freshSeed++; }

  double now = 1000;
  std::uint32_t freshSeed = 1;
  std::vector<form::Control> changed;
  int chartPresentations = 0;
  int evaluationChartPresentations = 0;
  std::string copied;
  bool shown = false;
  std::optional<double> wake;
  std::vector<form::StoredFile> stored;
  int stores = 0;
  std::vector<form::RecordFile> saved;
  int asked = 0;
  int askedForMeasurements = 0;
};

}  // namespace velmora::test
