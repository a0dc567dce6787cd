// The teacher's worksheet on the desktop, without a display: three states
// added from the diagram's menu with their titles and tasks, the school
// address asked once, kept in the worksheet's file; the worksheet's PDF in
// both languages read back as a reader gets it (pdftotext) and its pages
// drawn at 150 dpi with their QR codes decoded (zbarimg) to the states'
// links; and the dialogs' focus, names, removing and clearing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "settings/state_text.h"
#include "tests/ui/paper_pages.h"
#include "ui/main_window.h"
#include "ui/worksheet_dialogs.h"
#include "ui_test_support.h"

namespace velmora::worksheet_window_test {
namespace {

// The first Add types this address with spaces around it, while the tests expect it back without
// them.
const QString kAddress = QStringLiteral("https://schule.example/physik/velmora.html");

// One worksheet entry as a teacher would make it. The state must be spelled exactly as the program
// writes it back, because the tests compare it with the file and with the printed links character
// by character.
struct Prepared {
  const char* state;
  QString title;
  QString task;
};
const Prepared kPrepared[] = {
    {"anode=Cu&voltage=30", QStringLiteral("Kupfer bei 30 kV"),
     QStringLiteral("Lies die Wellenlängen der K-Linien ab.")},
    {"anode=W&voltage=50&filter=on&material=Zr", QStringLiteral("Wolfram mit Filter"),
     QStringLiteral("Welche Energie hat die Kante des Filters?")},
    {"anode=Fe&voltage=20&curves=both", QStringLiteral("Eisen bei 20 kV"),
     QStringLiteral("Wo liegt die kurzwellige Grenze?")},
};

// The links of the QR codes on the PDF's pages drawn at `dpi`, page after
// page.
QStringList QrLinks(const QString& pdf, int dpi) {
  // Holds the drawn pages only while they are read; the folder and its pictures go when the
  // function returns.
  QTemporaryDir folder;
  int exitCode = 0;
  test::RunProgram(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf,
                    folder.filePath(QStringLiteral("page"))},
                   exitCode, 60000);
  EXPECT_EQ(exitCode, 0) << "pdftoppm";
  QStringList links;
  // Sorting by name gives page order, since pdftoppm pads page numbers with zeros to equal width.
  // The caller compares the links as an ordered list.
  const QStringList pages = QDir(folder.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
  for (const QString& page : pages) {
    const QByteArray found =
        test::RunProgram(QStringLiteral("zbarimg"),
                         {QStringLiteral("--quiet"), QStringLiteral("--raw"), folder.filePath(page)}, exitCode, 60000);
    // With --raw each code stands on a line of its own without a type prefix. The newline at the
    // end leaves an empty last piece, which is skipped.
    for (const QByteArray& line : found.split('\n')) {
      if (!line.isEmpty()) links << QString::fromUtf8(line);
    }
  }
  return links;
}

// Gives each test its own window and its own worksheet file in a temporary folder. The members'
// order matters: the file's path needs the folder, and on destruction the window goes before the
// folder is removed.
class WorksheetWindowTest : public ::testing::Test {
 protected:
  // Runs before any menu command, so that what the tests add goes into the temporary file.
  void SetUp() override { form->SetWorksheetFile(file); }

  // Adds the state through the diagram's menu and the add dialog.
  void Add(const Prepared& prepared, bool asksAddress) {
    // The state text is parsed and applied to the window's controls first, because the menu
    // command takes the state from the window and not from this text.
    const Result<StateSettings> state = ParseStateText(prepared.state, Language::German);
    ASSERT_TRUE(state) << state.Error();
    form->Behaviour().ApplyControlState(state.Value().controls);
    form->RunMenuCommand(form::MenuCommand::AddToWorksheet);
    auto* dialog = form->findChild<AddToWorksheetDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->focusWidget(), dialog->TitleBox()) << "the focus starts in the title";
    // Checks both that the address field is there when expected and that it is absent otherwise;
    // it also guards the use of AddressBox() below.
    ASSERT_EQ(dialog->AddressBox() != nullptr, asksAddress);
    dialog->TitleBox()->setText(prepared.title);
    dialog->TaskBox()->setPlainText(prepared.task);
    if (asksAddress) dialog->AddressBox()->setText(QStringLiteral("  ") + kAddress + QStringLiteral(" "));
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Deleted at once, so that findChild in the next call finds the new dialog and not this one.
    delete dialog;
  }

  QTemporaryDir folder;
  // Nothing here creates the subfolder "daten", so the first entry can only be kept if saving
  // creates it.
  QString file = folder.filePath(QStringLiteral("daten/Arbeitsblatt.txt"));
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
};

// Follows three entries from the dialog to the file, then to the PDF's text and to its QR codes. A
// failed ASSERT inside Add leaves only Add, so the count of entries read back is what stops the
// test if one is missing.
TEST_F(WorksheetWindowTest, ThreeStatesPrintWithTheirTasksAndTheirLinksAsQrCodes) {
  // Only the first entry is asked for the address; the later ones must find it already kept.
  for (std::size_t i = 0; i < std::size(kPrepared); ++i) Add(kPrepared[i], i == 0);
  const Result<paper::Worksheet> kept = ReadWorksheetFile(file, Language::German);
  ASSERT_TRUE(kept) << kept.Error();
  EXPECT_EQ(kept.Value().address, kAddress.toStdString());
  ASSERT_EQ(kept.Value().entries.size(), 3u);
  // The state shown when it was added.
  EXPECT_EQ(kept.Value().entries[1].state, "anode=W&voltage=50&filter=on&material=Zr");

  // Both languages read the same file and write to the same PDF path. Only the worksheet's own
  // words change with the language: the titles and tasks stay as they were typed.
  for (const Language language : {Language::German, Language::English}) {
    SCOPED_TRACE(language == Language::German ? "de" : "en");
    WorksheetDialog dialog(file, language, nullptr);
    ASSERT_EQ(dialog.Entries()->count(), 3);
    EXPECT_EQ(dialog.AddressBox()->text(), kAddress);
    const QString pdf = folder.filePath(QStringLiteral("arbeitsblatt.pdf"));
    const Result<void> saved = dialog.SavePdfTo(pdf);
    ASSERT_TRUE(saved) << saved.Error();

    const QString text = test::Flattened(test::PdfText(pdf));
    EXPECT_TRUE(text.contains(language == Language::German ? QStringLiteral("Arbeitsblatt: Röntgenspektren")
                                                           : QStringLiteral("Worksheet: X-ray spectra")))
        << text.toStdString();
    for (std::size_t i = 0; i < std::size(kPrepared); ++i) {
      // The number and title must stand together, such as "1. Kupfer bei 30 kV" for i = 0.
      EXPECT_TRUE(text.contains(QStringLiteral("%1. %2").arg(i + 1).arg(kPrepared[i].title))) << i;
      EXPECT_TRUE(text.contains(kPrepared[i].task)) << i;
    }
    // Each link is the address, "#" and the state, so the first ends in
    // "velmora.html#anode=Cu&voltage=30". Comparing whole lists also catches a missing, additional
    // or misplaced code.
    QStringList expected;
    for (const Prepared& prepared : kPrepared) expected << kAddress + QStringLiteral("#") + prepared.state;
    EXPECT_EQ(QrLinks(pdf, 150), expected);
  }
}

// Works through one open dialog, checking the list on screen and the file after each change, then
// opens the add dialog to see that the address outlived the clearing.
TEST_F(WorksheetWindowTest, TheDialogsNameTheirFieldsRemoveAndClearKeepingTheAddress) {
  Add(kPrepared[0], true);
  Add(kPrepared[1], false);
  form->RunMenuCommand(form::MenuCommand::Worksheet);
  auto* dialog = form->findChild<WorksheetDialog*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->focusWidget(), dialog->Entries());
  EXPECT_EQ(dialog->Entries()->accessibleName(), QStringLiteral("Einstellungen auf dem Arbeitsblatt"));
  EXPECT_EQ(dialog->AddressBox()->accessibleName(), QStringLiteral("Adresse der Schulseite"));
  EXPECT_EQ(dialog->Entries()->item(1)->text(), QStringLiteral("2. Wolfram mit Filter"));

  dialog->Entries()->setCurrentRow(0);
  dialog->findChild<QPushButton*>(QStringLiteral("WorksheetRemove"))->click();
  ASSERT_EQ(dialog->Entries()->count(), 1);
  // The remaining entry moves up and is renumbered from 2 to 1.
  EXPECT_EQ(dialog->Entries()->item(0)->text(), QStringLiteral("1. Wolfram mit Filter"));
  // The file is read while the dialog is still open, so removing has to save at once and not on
  // closing.
  EXPECT_EQ(ReadWorksheetFile(file, Language::German).Value().entries.size(), 1u);

  // "Alle löschen" asks first.
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr) box->button(QMessageBox::Yes)->click();
  });
  dialog->findChild<QPushButton*>(QStringLiteral("WorksheetClear"))->click();
  EXPECT_TRUE(dialog->Shown().entries.empty());
  // With no entries left there is nothing to print, so saving a PDF is disabled.
  EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("WorksheetSavePdf"))->isEnabled());
  const Result<paper::Worksheet> kept = ReadWorksheetFile(file, Language::German);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept.Value().entries.empty());
  // Clearing empties the entries but leaves the address, which the add dialog below relies on.
  EXPECT_EQ(kept.Value().address, kAddress.toStdString());
  delete dialog;

  // The address is asked once: the next add dialog has no field for it.
  form->RunMenuCommand(form::MenuCommand::AddToWorksheet);
  auto* add = form->findChild<AddToWorksheetDialog*>();
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->AddressBox(), nullptr);
  EXPECT_EQ(add->TitleBox()->accessibleName(), QStringLiteral("Überschrift"));
  EXPECT_EQ(add->TaskBox()->accessibleName(), QStringLiteral("Aufgabe"));
  // A plain text box takes Tab as a character by default; with this set, Tab moves on to the next
  // field, so the dialog can be used by keyboard.
  EXPECT_TRUE(add->TaskBox()->tabChangesFocus());
  delete add;
}

}  // namespace
}  // namespace velmora::worksheet_window_test
