// The station's window: its frame, its controls built from the layout
// table, and how it carries out what its behaviour asks of a view.

#include "ui/station_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <cassert>
#include <cmath>
#include <memory>

#include "form/closing.h"
#include "form/evaluation_texts.h"
#include "form/focus_order.h"
#include "form/palette.h"
#include "paper/lab_report.h"
#include "render/output_file.h"
#include "render/png_writer.h"
#include "render/scan_chart.h"
#include "ui/bitmap_image.h"
#include "ui/control_factory.h"
#include "ui/controls/colour.h"
#include "ui/controls/font_spec.h"
#include "ui/controls/hint.h"
#include "ui/controls/reach.h"
#include "ui/controls/tab_order.h"
#include "ui/program_language.h"
#include "ui/report_dialog.h"
#include "ui/station_files.h"

namespace velmora {
namespace {

std::size_t Index(form::Control c) { return form::IndexOf(c) - form::kFirstStationIndex; }

QImage ChartImage(const RgbImage& chart) {
  return QImage(chart.Bytes().data(), chart.Width(), chart.Height(), static_cast<qsizetype>(chart.BytesPerRow()),
                QImage::Format_RGB888);
}

// The folder a file dialog starts in: the user's documents folder where
// there is one, else the home folder.
QString DocumentsFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

}  // namespace

QString TForm2::DefaultStoreFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("Messplatz"));
}

TForm2::TForm2(form::Form& form, const QString& storeFolder)
    : QWidget(nullptr), storeFolder_(storeFolder), station_(*this, form, ProgramLanguage()) {
  clock_.start();
  wake_.setSingleShot(true);
  connect(&wake_, &QTimer::timeout, this, [this] { station_.Tick(); });
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(Caption(form::kStationRow.caption));
  setFont(MakeFont(Black8()));

  surface_ = new Panel(nullptr, QStringLiteral("Form2Surface"), QRect(0, 0, form::kStationWidth, form::kStationHeight),
                       ColourFromBgr(form::kStationRow.colour), Bevel::None);
  surface_->setMinimumSize(form::kStationWidth, form::kStationHeight);
  scroller_ = new QScrollArea(this);
  scroller_->setObjectName(QStringLiteral("Form2Scroller"));
  scroller_->setFrameShape(QFrame::NoFrame);
  // The scrolling takes no stop of the Tab key: the focus goes from control
  // to control, and the area scrolls to show the one that has it.
  scroller_->setFocusPolicy(Qt::NoFocus);
  scroller_->setWidgetResizable(true);
  scroller_->setWidget(surface_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroller_);
  resize(form::kStationWidth, form::kStationHeight);

  BuildControls();
  const std::vector<form::Control> order = form::FocusOrder(form::FormWindow::Station);
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(Widget(order[i - 1]), Widget(order[i]));
  focusMark_ = new FocusMark(this, surface_);
  ShowAll();
  ForwardInput();
  Restore();
  ShowReach();
}

TForm2::~TForm2() {
  onClosed_ = nullptr;  // the main window may be going too
  delete focusMark_;
  wake_.stop();
  // A scan still running ends and is kept.
  station_.Close();
}

QWidget* TForm2::Widget(form::Control control) const {
  if (control == form::Control::Form2) return const_cast<TForm2*>(this);
  return widgets_.empty() ? nullptr : widgets_[Index(control)];
}

void TForm2::SetContrast(Contrast contrast) {
  surface_->SetColours(ColourFromBgr(form::ColourIn(contrast, form::kStationRow.colour)), QColor());
  for (const form::LayoutRow& row : form::RowsOf(form::FormWindow::Station)) {
    if (row.kind != form::Kind::Window) ShowColours(Widget(row.id), row, contrast);
  }
}

void TForm2::BuildControls() {
  widgets_.assign(form::RowsOf(form::FormWindow::Station).size(), nullptr);
  for (const form::LayoutRow& row : form::RowsOf(form::FormWindow::Station)) {
    if (row.kind == form::Kind::Window) continue;
    QWidget* parent = row.parent == form::Control::Form2 ? surface_ : Widget(row.parent);
    QWidget* control = BuildControl(row, parent);
    widgets_[Index(row.id)] = control;
    if (row.tab >= 0) SetTabIndex(control, row.tab);
    if (!row.hint.empty()) SetHint(control, Caption(row.hint), row.hintShown);
    control->setVisible(row.visible);
  }
#define VELMORA_STATION_ASSIGN(name, kind) name = static_cast<kind*>(Widget(form::Control::name));
  VELMORA_STATION_CONTROLS(VELMORA_STATION_ASSIGN)
#undef VELMORA_STATION_ASSIGN
}

bool TForm2::IsStop(form::Control c) const {
  return form::IsTabStop(c, [this](form::Control r) { return station_.Checked(r); }) &&
         Widget(c)->isVisibleTo(surface_) && !station_.Covered(c);
}

void TForm2::ShowReach() {
  for (const form::LayoutRow& row : form::RowsOf(form::FormWindow::Station)) {
    if (row.kind == form::Kind::Window) continue;
    Reach reach = Reach::TabStop;
    if (station_.Covered(row.id)) {
      reach = Reach::None;
    } else if (row.kind == form::Kind::RadioButton && !station_.Checked(row.id)) {
      reach = Reach::ClickOnly;
    }
    SetReach(Widget(row.id), reach);
  }
}

void TForm2::TakeFocus() {
  QWidget* focus = focusWidget();
  if (focus != nullptr && focus->isVisibleTo(surface_) && ReachOf(focus) != Reach::None) {
    focus->setFocus(Qt::OtherFocusReason);
    return;
  }
  const form::Control open =
      station_.Visible(form::Control::EvaluationPanel) ? form::Control::EvaluationPanel : form::Control::Form2;
  const std::optional<form::Control> first = form::FirstStopIn(open, [this](form::Control c) { return IsStop(c); });
  if (first) Widget(*first)->setFocus(Qt::OtherFocusReason);
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  // Escape closes the innermost: the evaluation back to the station, else
  // the station, as their buttons do.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    const std::optional<form::Control> close =
        form::EscapeCloser(form::FormWindow::Station, [this](form::Control c) { return station_.Visible(c); });
    if (close) {
      event->accept();
      static_cast<PushButton*>(Widget(*close))->click();
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

void TForm2::ShowAll() {
  for (const form::LayoutRow& row : form::RowsOf(form::FormWindow::Station)) {
    if (row.kind != form::Kind::Window) StationControlChanged(row.id);
  }
}

void TForm2::ForwardInput() {
  for (const form::LayoutRow& row : form::RowsOf(form::FormWindow::Station)) {
    const form::Control id = row.id;
    QWidget* widget = Widget(id);
    switch (row.kind) {
      case form::Kind::RadioButton:
        static_cast<RadioButton*>(widget)->SetOnCheckRequest([this, id](bool checked) {
          station_.SetChecked(id, checked);
          StationControlChanged(id);
        });
        static_cast<RadioButton*>(widget)->SetOnArrow([this, id](int step) {
          auto* next = static_cast<RadioButton*>(Widget(form::RadioNeighbour(id, step)));
          next->setFocus(Qt::TabFocusReason);
          next->click();
        });
        break;
      case form::Kind::CheckBox:
        static_cast<CheckBox*>(widget)->SetOnCheckRequest([this, id](bool checked) {
          station_.SetChecked(id, checked);
          StationControlChanged(id);
        });
        break;
      case form::Kind::PushButton:
        static_cast<PushButton*>(widget)->SetOnClick([this, id] { station_.Click(id); });
        break;
      case form::Kind::EditBox:
        QObject::connect(static_cast<EditBox*>(widget), &QLineEdit::textEdited, widget,
                         [this, id](const QString& text) { station_.SetText(id, text.toStdString()); });
        break;
      case form::Kind::ListBox: {
        auto* list = static_cast<ListBox*>(widget);
        list->SetOnSelect([this, id](int line) { station_.SelectLine(id, line); });
        list->SetOnToggle([this, id](int line) { station_.ToggleLine(id, line); });
        break;
      }
      default: break;
    }
  }
  // Above ratio 1 (the screen's times the zoom) each chart is drawn for the
  // ratio, once per presentation.
  ChartBox->SetOnPaint([this](QPainter& painter) {
    const PixelGrid grid = ChartGrid(ChartBox->devicePixelRatioF());
    if (grid.IsLayoutSize()) {
      painter.drawImage(0, 0, ChartImage(station_.Chart()));
      return;
    }
    const double ratio = ChartBox->devicePixelRatioF();
    PaintSharp(painter, grid, sharpChart_, [this, ratio](const PixelGrid&) { return station_.ChartAt(ratio); });
  });
  ChartBox->SetOnContextMenu([this](QPoint at) { OpenChartMenu(at); });
  ChartBox->SetLongPress(form::kLongPressMs, form::kLongPressSlopPx);
  ChartBox->SetKeyboardMenuAt(QPoint(form::kKeyboardMenuOffsetPx, form::kKeyboardMenuOffsetPx));

  // The evaluation's chart: the same menu; a range's end dragged by the
  // mouse's left button or a finger.
  const form::Control evaluation = form::Control::EvaluationChart;
  EvaluationChart->SetOnPaint([this](QPainter& painter) {
    const double ratio = EvaluationChart->devicePixelRatioF();
    const PixelGrid grid = ChartGrid(ratio);
    if (grid.IsLayoutSize()) {
      painter.drawImage(0, 0, ChartImage(station_.EvaluationChart()));
      return;
    }
    PaintSharp(painter, grid, sharpEvaluationChart_,
               [this, ratio](const PixelGrid&) { return station_.EvaluationChartAt(ratio); });
  });
  EvaluationChart->SetOnContextMenu([this, evaluation](QPoint at) { OpenChartMenu(at, evaluation); });
  EvaluationChart->SetLongPress(form::kLongPressMs, form::kLongPressSlopPx);
  EvaluationChart->SetKeyboardMenuAt(QPoint(form::kKeyboardMenuOffsetPx, form::kKeyboardMenuOffsetPx));
  EvaluationChart->SetOnPress([this, evaluation](bool pressed, int x, int y) {
    if (pressed) {
      station_.PressChart(evaluation, x, y);
    } else {
      station_.ReleaseChart(evaluation);
    }
  });
  EvaluationChart->SetOnMouseMove([this, evaluation](Qt::MouseButtons buttons, int x, int y) {
    if (buttons & Qt::LeftButton) station_.DragChart(evaluation, x, y);
  });
}

void TForm2::StationControlChanged(form::Control id) {
  QWidget* widget = Widget(id);
  if (widget == nullptr) return;           // while the behaviour is made
  if (id == form::Control::Form2) return;  // ShowStation shows the window
  const form::ControlValue& value = station_.ValueOf(id);
  if (widget->isHidden() == value.visible) {
    if (id == form::Control::EvaluationPanel && value.visible) {
      // The control that opened the evaluation, to come back to.
      evaluationOpener_ = focusWidget();
    }
    widget->setVisible(value.visible);
    if (form::RowOf(id).kind == form::Kind::Panel) ShowReach();
    if (id == form::Control::EvaluationPanel) {
      if (value.visible) {
        const std::optional<form::Control> first = form::FirstStopIn(id, [this](form::Control c) { return IsStop(c); });
        if (first) Widget(*first)->setFocus(Qt::OtherFocusReason);
      } else if (evaluationOpener_ != nullptr && ReachOf(evaluationOpener_) != Reach::None) {
        evaluationOpener_->setFocus(Qt::OtherFocusReason);
      }
    }
  }
  switch (form::RowOf(id).kind) {
    case form::Kind::RadioButton:
      static_cast<RadioButton*>(widget)->ShowChecked(value.checked);
      if (!station_.Covered(id)) SetReach(widget, value.checked ? Reach::TabStop : Reach::ClickOnly);
      break;
    case form::Kind::CheckBox: static_cast<CheckBox*>(widget)->ShowChecked(value.checked); break;
    case form::Kind::EditBox: {
      auto* edit = static_cast<EditBox*>(widget);
      const QString text = QString::fromStdString(value.text);
      if (edit->text() != text) edit->setText(text);
      break;
    }
    case form::Kind::Label: static_cast<Label*>(widget)->SetCaption(QString::fromStdString(value.text)); break;
    case form::Kind::ProgressBar: static_cast<ProgressBar*>(widget)->ShowPosition(value.position); break;
    case form::Kind::ListBox: static_cast<ListBox*>(widget)->ShowItems(value.items, value.position); break;
    default: break;
  }
}

void TForm2::PresentChart() {
  sharpChart_.reset();
  if (ChartBox != nullptr) ChartBox->update();
}

void TForm2::PresentEvaluationChart() {
  sharpEvaluationChart_.reset();
  if (EvaluationChart != nullptr) EvaluationChart->update();
}

void TForm2::CopyText(const std::string& text) {
  QApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
}

void TForm2::ShowStation(bool shown) {
  if (!shown) {
    if (isVisible()) hide();
    if (onClosed_) onClosed_();
    return;
  }
  show();
  raise();
  activateWindow();
  // Opened, the station has the focus at its first control.
  const std::optional<form::Control> first =
      form::FirstStopIn(form::Control::Form2, [this](form::Control c) { return IsStop(c); });
  if (first) Widget(*first)->setFocus(Qt::OtherFocusReason);
}

void TForm2::closeEvent(QCloseEvent* event) {
  // The window's own close command: as "Schließen".
  if (station_.IsOpen()) station_.Close();
  event->accept();
}

void TForm2::WakeAt(std::optional<double> ms) {
  if (!ms) {
    wake_.stop();
    return;
  }
  wake_.start(static_cast<int>(std::max(0.0, std::ceil(*ms - NowMs()))));
}

double TForm2::NowMs() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }

std::string TForm2::Today() const { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }

std::uint32_t TForm2::FreshSeed() { return QRandomGenerator::global()->generate(); }

void TForm2::StoreSession(const std::vector<form::StoredFile>& files) { WriteStationFiles(storeFolder_, files); }

void TForm2::PrintReport(form::ReportPaper paper) {
  const Language language = station_.Session().TextLanguage();
  QString name;
  std::function<paper::Document(const paper::ReportHead&)> make;
  if (paper == form::ReportPaper::Evaluation) {
    // The evaluation's file name, as a PDF: velmora-auswertung-duane-hunt.pdf.
    name = TextOf(form::texts::ReportFileName(language, station_.Evaluation().Kind()));
    name.replace(QRegularExpression(QStringLiteral("\\.csv$")), QStringLiteral(".pdf"));
    make = [this](const paper::ReportHead& head) {
      return paper::EvaluationReportDocument(station_.Evaluation(), head);
    };
  } else {
    name = Caption(Msg("velmora-messungen.pdf"));
    make = [this](const paper::ReportHead& head) {
      return paper::MeasurementsReportDocument(station_.Session(), head);
    };
  }
  OpenReportDialog(this, storeFolder_, name, std::move(make), [this](const QString& path, bool written) {
    station_.RecordSaved(QDir::toNativeSeparators(path).toStdString(), written);
  });
}

void TForm2::ForgetReportHead() { RemoveReportHead(storeFolder_); }

void TForm2::Restore() {
  const std::vector<form::StoredFile> files = ReadStationFiles(storeFolder_);
  if (!files.empty()) station_.RestoreSession(files);
}

QFileDialog* TForm2::FileDialog(const QString& name, form::Control button, const QString& path,
                                std::string_view filter) {
  auto* dialog =
      new QFileDialog(this, Caption(form::RowOf(button).caption).remove(QStringLiteral(" …")), path, Caption(filter));
  dialog->setObjectName(name);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QWidget* opener = focusWidget();
  ReturnFocusAfter(dialog, opener != nullptr ? opener : Widget(button));
  return dialog;
}

void TForm2::SaveRecord(const form::RecordFile& file) {
  auto text = std::make_shared<std::string>(file.text);
  // Titled as the button that asked ("Auswertung speichern"), with the
  // file type of what it saves.
  const bool report = file.savedBy == form::Control::SaveReportButton;
  auto* dialog =
      FileDialog(report ? QStringLiteral("ReportSaveDialog") : QStringLiteral("RecordSaveDialog"), file.savedBy,
                 QDir(DocumentsFolder(QStandardPaths::DocumentsLocation)).filePath(TextOf(file.name)),
                 report ? form::kMenuTexts.reportFiles : form::kMenuTexts.recordFiles);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(QStringLiteral("csv"));
  connect(dialog, &QFileDialog::fileSelected, this, [this, text](const QString& path) {
    const Result<void> written = WriteFileAtomically(QFile::encodeName(path).toStdString(), [&](std::FILE* f) {
      return std::fwrite(text->data(), 1, text->size(), f) == text->size();
    });
    station_.RecordSaved(QDir::toNativeSeparators(path).toStdString(), written.Ok());
  });
  dialog->open();
}

void TForm2::AskForRecords() {
  auto* dialog = FileDialog(QStringLiteral("RecordOpenDialog"), form::Control::OpenRecordButton,
                            DocumentsFolder(QStandardPaths::DocumentsLocation), form::kMenuTexts.recordFiles);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFiles);
  connect(dialog, &QFileDialog::filesSelected, this, [this](const QStringList& paths) {
    for (const QString& path : paths) {
      QFile file(path);
      // More than any record holds is refused by the reader as too large.
      if (!file.open(QIODevice::ReadOnly)) {
        station_.OpenRecordText("", QFileInfo(path).fileName().toStdString());
        continue;
      }
      const QByteArray bytes = file.read(kMostRecordFileBytes);
      station_.OpenRecordText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                              QFileInfo(path).fileName().toStdString());
    }
  });
  dialog->open();
}

void TForm2::OpenChartMenu(QPoint at, form::Control chart) {
  if (menu_ != nullptr) return;
  menuChart_ = chart;
  menuOpener_ = focusWidget();
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("ChartMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const form::ChartMenuEntry& entry : form::kChartMenu) {
    QAction* action = menu->addAction(Caption(entry.caption));
    action->setObjectName(TextOf(entry.id));
    const form::ChartCommand command = entry.command;
    connect(action, &QAction::triggered, this, [this, command] { RunChartCommand(command); });
  }
  menu_ = menu;
  menu->popup(Widget(chart)->mapToGlobal(at));
}

void TForm2::RunChartCommand(form::ChartCommand command) {
  const bool evaluation = menuChart_ == form::Control::EvaluationChart;
  if (command == form::ChartCommand::PrintReport) {
    station_.AskForReport(evaluation ? form::ReportPaper::Evaluation : form::ReportPaper::Measurements);
    return;
  }
  const RgbImage& image = evaluation ? station_.EvaluationChart() : station_.Chart();
  if (command == form::ChartCommand::CopyChart) {
    QApplication::clipboard()->setImage(ChartImage(image).copy(), QClipboard::Clipboard);
    return;
  }
  auto chart = std::make_shared<RgbImage>(image);
  const std::string name = evaluation ? station_.EvaluationChartFileName() : station_.ChartFileName();
  QString caption = Caption(form::kChartMenu[1].caption);
  caption.remove(QStringLiteral(" …"));
  auto* dialog =
      new QFileDialog(this, caption, QDir(DocumentsFolder(QStandardPaths::PicturesLocation)).filePath(TextOf(name)),
                      Caption(form::kMenuTexts.pngFiles));
  dialog->setObjectName(QStringLiteral("ChartSaveDialog"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(QStringLiteral("png"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  ReturnFocusAfter(dialog, menuOpener_ != nullptr ? menuOpener_.data() : Widget(menuChart_));
  connect(dialog, &QFileDialog::fileSelected, this, [this, chart](const QString& path) {
    const Result<void> written = WritePng(*chart, QFile::encodeName(path).toStdString());
    station_.RecordSaved(QDir::toNativeSeparators(path).toStdString(), written.Ok());
  });
  dialog->open();
}

}  // namespace velmora
