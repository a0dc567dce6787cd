// The diagram's context menu on the desktop: the entries of the table in
// form/context_menu.h, and how the window carries out each command. The
// file names and the bytes saved come from the core, as the page's and the
// export tool's do.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <cassert>
#include <memory>
#include <utility>

#include "engine/spectrum.h"
#include "form/command_line.h"
#include "form/numbers_csv.h"
#include "render/output_file.h"
#include "render/png_writer.h"
#include "render/scaled_diagram.h"
#include "ui/control_factory.h"
#include "ui/controls/reach.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "ui/worksheet_dialogs.h"
#include "ui/zoom.h"

namespace velmora {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

const form::MenuEntry& EntryOf(form::MenuCommand command) {
  for (const form::MenuEntry& entry : form::kContextMenu) {
    if (entry.command == command) return entry;
  }
  assert(false && "every command has its entry");
  return form::kContextMenu.front();
}

// The folder a file dialog starts in: the user's pictures or documents
// folder where there is one, else the home folder.
QString StartFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

}  // namespace

void TForm1::OpenDiagramMenu(QPoint at) {
  if (menu_ != nullptr) return;  // one menu at a time
  // A dialog that one of its commands opens gives the focus back here.
  menuOpener_ = focusWidget() != nullptr ? focusWidget() : PaintBox1;
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("DiagramMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const form::MenuEntry& entry : form::OfferedEntries(form::MenuPlace{})) {
    if (entry.command == form::MenuCommand::Zoom) {
      AddZoomMenu(*menu, entry);
      continue;
    }
    QAction* action = menu->addAction(Caption(entry.caption));
    action->setObjectName(Text(entry.id));
    if (form::IsCheckable(entry)) {
      action->setCheckable(true);
      action->setChecked(form::IsChecked(entry, form::MenuView{.contrast = contrast_}));
    }
    const form::MenuCommand command = entry.command;
    connect(action, &QAction::triggered, this, [this, command] { RunMenuCommand(command); });
  }
  menu_ = menu;
  menu->popup(PaintBox1->mapToGlobal(at));
}

void TForm1::AddZoomMenu(QMenu& menu, const form::MenuEntry& entry) {
  QMenu* zooms = menu.addMenu(Caption(entry.caption));
  zooms->setObjectName(Text(entry.id));
  for (const int zoom : form::kDesktopZooms) {
    QAction* action = zooms->addAction(QStringLiteral("%1 %").arg(zoom));
    action->setObjectName(QStringLiteral("zoom%1").arg(zoom));
    action->setCheckable(true);
    action->setChecked(zoom == StartedZoom());
    connect(action, &QAction::triggered, this, [this, zoom] { ChangeZoom(zoom); });
  }
}

void TForm1::ChangeZoom(int zoom) {
  if (zoom == StartedZoom()) return;
  RememberZoom(zoom);
  // Qt takes its scale factor at the start: the program starts again with
  // the zoom, its windows in the state they show (the station's scan
  // included), and this one ends, the station keeping what it measured.
  const QStringList arguments{QStringLiteral("--state"), Text(PrintStateText(StateShown())), QStringLiteral("--zoom"),
                              QString::number(zoom)};
  if (QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments)) close();
}

void TForm1::RunMenuCommand(form::MenuCommand command) {
  switch (command) {
    case form::MenuCommand::CopyDiagram: CopyDiagramToClipboard(); break;
    case form::MenuCommand::SaveDiagram:
    case form::MenuCommand::SaveLargeDiagram:
    case form::MenuCommand::SaveNumbers: SaveFile(command); break;
    case form::MenuCommand::CopySetting:
      QApplication::clipboard()->setText(Text(form::StateCommandLine(StateShown())), QClipboard::Clipboard);
      break;
    case form::MenuCommand::ShowQrCode: break;  // offered on the page only
    case form::MenuCommand::Zoom: break;        // a submenu of its own
    case form::MenuCommand::FitToWindow:
    case form::MenuCommand::CompactLayout: break;  // offered on the page only
    case form::MenuCommand::OpenStation: OpenStation(); break;
    case form::MenuCommand::AddToWorksheet: AddToWorksheet(); break;
    case form::MenuCommand::Worksheet: OpenWorksheet(); break;
    case form::MenuCommand::HighContrast:
      SetContrast(contrast_ == Contrast::High ? Contrast::Normal : Contrast::High);
      break;
  }
}

void TForm1::SaveFile(form::MenuCommand command) {
  const bool large = command == form::MenuCommand::SaveLargeDiagram;
  const bool picture = command == form::MenuCommand::SaveDiagram || large;
  const ControlState state = ReadControlState();
  // What is saved is what shows when the command is chosen: the diagram,
  // or the same drawn for the ratio of double size.
  std::shared_ptr<DiagramBitmap> diagram;
  if (command == form::MenuCommand::SaveDiagram) diagram = std::make_shared<DiagramBitmap>(form_.Diagram());
  std::shared_ptr<RgbImage> largeDiagram;
  if (large) {
    const PixelGrid grid = DiagramGrid(form::kLargeDiagramRatio);
    largeDiagram = std::make_shared<RgbImage>(grid.Width(), grid.Height());
    form_.DrawDiagramFor(grid, *largeDiagram);
  }
  auto csv = std::make_shared<std::string>(picture ? std::string()
                                                   : NumbersCsv(state, ComputeSpectrum(state), ProgramLanguage()));

  QString caption = Caption(EntryOf(command).caption);
  caption.remove(QStringLiteral(" …"));
  const QString folder = StartFolder(picture ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation);
  auto* dialog =
      new QFileDialog(this, caption,
                      QDir(folder).filePath(Text(large ? form::LargeDiagramFileName(state)
                                                       : form::SavedFileName(state, picture ? "png" : "csv"))),
                      Caption(picture ? form::kMenuTexts.pngFiles : form::kMenuTexts.csvFiles));
  dialog->setObjectName(QStringLiteral("SaveDialog"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(picture ? QStringLiteral("png") : QStringLiteral("csv"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  ReturnFocusAfter(dialog, menuOpener_ != nullptr ? menuOpener_.data() : focusWidget());
  connect(dialog, &QFileDialog::fileSelected, this, [this, picture, diagram, largeDiagram, csv](const QString& path) {
    const std::string file = QFile::encodeName(path).toStdString();
    const Result<void> written = largeDiagram != nullptr ? WritePng(*largeDiagram, file)
                                 : picture               ? WritePng(*diagram, file)
                                                         : WriteFileAtomically(file, [&](std::FILE* f) {
                                               return std::fwrite(csv->data(), 1, csv->size(), f) == csv->size();
                                             });
    if (!written) {
      QMessageBox::warning(this, windowTitle(), Caption(form::kMenuTexts.notSaved) + QStringLiteral(" ") + path);
    }
  });
  dialog->open();
}

void TForm1::AddToWorksheet() {
  // What a student's tablet opens: the controls and the station's scan, in
  // the tablet's own language, contrast and size.
  StateSettings state = StateShown();
  state.language = std::nullopt;
  state.contrast = Contrast::Normal;
  state.fitToWindow = false;
  auto* dialog = new AddToWorksheetDialog(worksheetFile_.isEmpty() ? DefaultWorksheetFile() : worksheetFile_,
                                          PrintStateText(state), ProgramLanguage(), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  ReturnFocusAfter(dialog, menuOpener_ != nullptr ? menuOpener_.data() : focusWidget());
  dialog->open();
}

void TForm1::OpenWorksheet() {
  auto* dialog =
      new WorksheetDialog(worksheetFile_.isEmpty() ? DefaultWorksheetFile() : worksheetFile_, ProgramLanguage(), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  ReturnFocusAfter(dialog, menuOpener_ != nullptr ? menuOpener_.data() : focusWidget());
  dialog->open();
}

void TForm1::ShowMessageOnceActive(const QString& text) { pendingMessage_ = text; }

void TForm1::ShowPendingMessage() {
  if (pendingMessage_.isEmpty()) return;
  const QString text = std::exchange(pendingMessage_, QString());
  // Once the activation's sweep has shown the first diagram.
  QTimer::singleShot(0, this, [this, text] {
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("StartMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  });
}

}  // namespace velmora
