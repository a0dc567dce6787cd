#pragma once
// The teacher's worksheet on the desktop (paper/worksheet.h): the dialog
// that adds the state shown with a title and a task, and the worksheet's
// dialog with its entries, the school page's address and printing or
// saving it as a PDF (ui/paper_printer.h). The worksheet is kept in a file
// in the user's data folder beside the station's folder, written whole
// after every change, and read afresh whenever a dialog opens.
//
// Both dialogs are modal to the main window; each starts with the focus in
// its first field, Esc closes it, and the caller gives the focus back to
// where it was (ReturnFocusAfter). Every field has the accessible name of
// its label.

#include <QDialog>
#include <QString>
#include <string>

#include "base/result.h"
#include "paper/worksheet.h"
#include "text/language.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

// AppDataLocation/Arbeitsblatt.txt, beside the station's folder.
QString DefaultWorksheetFile();

// The worksheet kept in the file; an empty one where there is no file.
// One that does not read is refused with its line (the caller starts
// afresh and says so).
Result<paper::Worksheet> ReadWorksheetFile(const QString& file, Language language);
Result<void> WriteWorksheetFile(const QString& file, const paper::Worksheet& worksheet);

// "Zum Arbeitsblatt hinzufügen": the state's title and task, and where the
// worksheet has no school address yet, that address too.
class AddToWorksheetDialog : public QDialog {
  Q_OBJECT

 public:
  // `state`: the state text of what the window shows.
  AddToWorksheetDialog(const QString& file, std::string state, Language language, QWidget* parent);

  QLineEdit* TitleBox() const { return title_; }
  QPlainTextEdit* TaskBox() const { return task_; }
  QLineEdit* AddressBox() const { return address_; }  // nullptr where the address is kept already

  void accept() override;

 private:
  QString file_;
  std::string state_;
  Language language_;
  paper::Worksheet worksheet_;
  QLineEdit* title_ = nullptr;
  QPlainTextEdit* task_ = nullptr;
  QLineEdit* address_ = nullptr;
};

// "Arbeitsblatt …": the entries in order (remove one, delete all), the
// school page's address, "Drucken …" and "Als PDF speichern …".
class WorksheetDialog : public QDialog {
  Q_OBJECT

 public:
  WorksheetDialog(const QString& file, Language language, QWidget* parent);

  const paper::Worksheet& Shown() const { return worksheet_; }
  QListWidget* Entries() const { return entries_; }
  QLineEdit* AddressBox() const { return address_; }

  // The paper in the dialog's language, every link to the school address;
  // refused (the focus in the address box) while there is none that reads.
  Result<paper::Document> Paper();
  // Writes the paper's PDF to `path`.
  Result<void> SavePdfTo(const QString& path);

 private:
  void ShowEntries();
  bool TakeAddress();
  void Store();
  void RemoveChosen();
  void ClearAll();
  void Print();
  void SavePdf();
  void Warn(const QString& text);

  QString file_;
  Language language_;
  paper::Worksheet worksheet_;
  QListWidget* entries_ = nullptr;
  QLabel* empty_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* clear_ = nullptr;
  QLineEdit* address_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* savePdf_ = nullptr;
};

}  // namespace velmora
