#pragma once
// "Messung importieren …" on the desktop: a dialog over the station that
// draws the import dialog's content (form/import_dialog.h) for the files
// chosen, dropped or named on the command line. What was recognised, the
// anode and the crystal, what the x column is taken as, the series (and a
// second half joined to it), an absorber in front of the counter, the
// series' settings as cells the student edits (each showing where its
// value came from), the preview chart drawn by the core's renderer at the
// window's pixel ratio, and "Übernehmen", which adds the scan to the
// station's session or says in the dialog why not, and "Abbrechen".
// Escape is "Abbrechen"; the focus starts at the first choice and goes
// back to the control that opened the dialog.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "form/import_dialog.h"
#include "form/station.h"
#include "render/rgb_image.h"

namespace velmora {

// The preview chart, kChartWidth x kChartHeight layout pixels.
class ImportPreview : public QWidget {
 public:
  explicit ImportPreview(QWidget* parent);
  void Show(ChartModel model);
  const ChartModel& Model() const { return model_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ChartModel model_;
  std::unique_ptr<RgbImage> drawn_;
};

class ImportWindow : public QDialog {
  Q_OBJECT

 public:
  // The dialog over `parent` (the station's window) for the content; the
  // scan taken goes to `station`.
  ImportWindow(QWidget* parent, form::ImportDialog dialog, form::Station& station);

  const form::ImportDialog& Content() const { return dialog_; }

  QLabel* Recognised = nullptr;
  QComboBox* AnodeChoice = nullptr;
  QComboBox* CrystalChoice = nullptr;
  QComboBox* CouplingChoice = nullptr;
  QComboBox* SeriesChoice = nullptr;
  QComboBox* JoinedChoice = nullptr;
  QComboBox* AbsorberChoice = nullptr;
  QComboBox* EdgeChoice = nullptr;
  QTableWidget* SettingsTable = nullptr;
  ImportPreview* Preview = nullptr;
  QLabel* PreviewKey = nullptr;
  QLabel* Message = nullptr;
  QPushButton* TakeButton = nullptr;
  QPushButton* CancelButton = nullptr;

 private:
  void Build();
  void Connect();
  // Everything the content shows, anew (the lines, the cells, the preview).
  void ShowContent();
  void CellEdited(int row, int column);
  void AbsorberChosen();
  void Take();

  form::ImportDialog dialog_;
  form::Station& station_;
  bool showing_ = false;  // while the cells are filled, their changes are none of the user's
};

}  // namespace velmora
