// The window itself: its frame, its scrolling client area, and start-up.

#include "ui/main_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>

#include "form/closing.h"
#include "form/focus_order.h"
#include "ui/controls/colour.h"
#include "ui/controls/font_spec.h"
#include "ui/program_language.h"
#include "ui/station_window.h"

namespace velmora {
namespace {

QKeySequence StationKey() {
  return QKeySequence(
      QString::fromLatin1(form::kStationShortcut.data(), static_cast<qsizetype>(form::kStationShortcut.size())));
}

}  // namespace

TForm1::TForm1(FormObserver* observer) : QWidget(nullptr), form_(*this, observer) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(form::kWindowCaption.data(), static_cast<qsizetype>(form::kWindowCaption.size())));
  setFont(MakeFont(Black8()));

  // The client area holds the layout at its fixed pixel places. Where the
  // screen is large enough the surface simply fills the window; on a smaller
  // screen it keeps the layout's size and scrolls, so nothing is cut off.
  surface_ = new Panel(nullptr, QStringLiteral("Form1Surface"), QRect(0, 0, kLayoutWidth, kLayoutHeight),
                       ColourFromBgr(form::kWindowGrey), Bevel::None);
  surface_->setMinimumSize(kLayoutWidth, kLayoutHeight);
  scroller_ = new QScrollArea(this);
  scroller_->setObjectName(QStringLiteral("Form1Scroller"));
  scroller_->setFrameShape(QFrame::NoFrame);
  // The scrolling takes no stop of the Tab key: the focus goes from control
  // to control, and the area scrolls to show the one that has it.
  scroller_->setFocusPolicy(Qt::NoFocus);
  scroller_->setWidgetResizable(true);
  scroller_->setWidget(surface_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(scroller_);

  BuildControls();
  const std::vector<form::Control> focusOrder = form::FocusOrder();
  for (std::size_t i = 1; i < focusOrder.size(); ++i)
    QWidget::setTabOrder(Widget(focusOrder[i - 1]), Widget(focusOrder[i]));
  focusMark_ = new FocusMark(this, surface_);
  focusMark_->SetProtected(PaintBox1);

  // Restored bounds, until the window frame is known: the frame's top-left
  // corner at the restored place, the client area at the restored outer size.
  move(kRestoredLeft, kRestoredTop);
  resize(kRestoredWidth, kRestoredHeight);

  // Input only now, after every initial state is set.
  ForwardInput();
  // Flicker-free painting: Qt composes every paint in an off-screen backing
  // store and puts it on the screen in one piece, as long as no widget
  // paints directly on screen.
  setAttribute(Qt::WA_PaintOnScreen, false);
  auto* stationKey = new QShortcut(StationKey(), this);
  connect(stationKey, &QShortcut::activated, this, [this] { OpenStation(); });
  form_.FormCreate();
  ShowBarValues();
  ShowReach();
}

TForm1::~TForm1() {
  // Nothing typed is taken while the controls go (the box losing the focus).
  Edit1->SetOnCommit(nullptr);
  Edit3->SetOnCommit(nullptr);
  // The station goes first: it takes its marks off this window's diagram.
  station_.reset();
  // The mark follows the focus no more while the controls go.
  delete focusMark_;
}

void TForm1::OpenStation() {
  if (station_ == nullptr || !station_->Behaviour().IsOpen()) {
    // The control to come back to, where the focus was in this window.
    QWidget* focus = focusWidget();
    stationOpener_ = focus != nullptr && focus != this ? focus : nullptr;
  }
  if (station_ == nullptr) {
    station_ =
        std::make_unique<TForm2>(form_, stationFolder_.isEmpty() ? TForm2::DefaultStoreFolder() : stationFolder_);
    station_->SetContrast(contrast_);
    station_->SetOnClosed([this] {
      // Back to this window, at the control that opened the station.
      activateWindow();
      if (stationOpener_ != nullptr && stationOpener_->isVisible() && stationOpener_->focusPolicy() != Qt::NoFocus) {
        stationOpener_->setFocus(Qt::OtherFocusReason);
      }
    });
    // Ctrl+M in the station's window too: it comes to the front.
    auto* key = new QShortcut(StationKey(), station_.get());
    connect(key, &QShortcut::activated, this, [this] { OpenStation(); });
    // Beside this window where the screen has room; else where the window
    // manager puts it.
    const QRect frame = frameGeometry();
    const QScreen* screen = this->screen();
    if (screen != nullptr &&
        frame.right() + form::kStationGap + station_->width() <= screen->availableGeometry().right()) {
      station_->move(frame.right() + form::kStationGap, frame.top());
    }
  }
  if (station_->Behaviour().IsOpen()) {
    station_->raise();
    station_->activateWindow();
    station_->TakeFocus();
  } else {
    station_->Behaviour().Open();
  }
}

StateSettings TForm1::StateShown() const {
  StateSettings settings{.controls = ReadControlState()};
  if (station_ != nullptr) settings.scan = station_->Behaviour().StateScanShown();
  // The language, where it is not the one the system gives.
  if (ProgramLanguage() != EnvironmentLanguage()) settings.language = ProgramLanguage();
  settings.contrast = contrast_;
  return settings;
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Ending the program ends the station too, keeping what it measured.
  if (station_ != nullptr) {
    station_->SetOnClosed(nullptr);
    station_->close();
  }
  QWidget::closeEvent(event);
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    const bool handled = QWidget::event(event);
    // The behaviour counts only the first activation.
    form_.WindowActivated();
    ShowPendingMessage();
    return handled;
  }
  return QWidget::event(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Escape closes the innermost overlay, as its close button does; the
  // window itself stays.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    const std::optional<form::Control> close =
        form::EscapeCloser(form::FormWindow::Main, [this](form::Control c) { return form_.Visible(c); });
    if (close) {
      event->accept();
      static_cast<PushButton*>(Widget(*close))->click();
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || restoredBoundsApplied_) return;
  if ((windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) != 0) return;
  // Leaving the maximised state for the first time: the window manager is
  // about to frame the window anew; the restored bounds are set once it has.
  restorePending_ = true;
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!restorePending_ || isMaximized() || windowHandle() == nullptr) return;
  // The restored bounds are outer bounds: the frame's, not the client
  // area's, and the window manager's frame is known only now.
  restorePending_ = false;
  restoredBoundsApplied_ = true;
  const QMargins frame = windowHandle()->frameMargins();
  resize(kRestoredWidth - frame.left() - frame.right(), kRestoredHeight - frame.top() - frame.bottom());
  move(kRestoredLeft, kRestoredTop);
}

}  // namespace velmora
