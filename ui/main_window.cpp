// The window itself: its frame, its scrolling client area, and start-up.

#include "ui/main_window.h"

#include <QEvent>
#include <QVBoxLayout>
#include <QWindow>

#include "render/axis_background.h"
#include "ui/controls/colour.h"
#include "ui/controls/font_spec.h"
#include "ui/controls/tab_order.h"

namespace velmora {

TForm1::TForm1(FormObserver* observer) : TForm1(observer, BuiltInOverlayJpegs()) {}

TForm1::TForm1(FormObserver* observer, OverlayJpegs overlayPictures)
    : QWidget(nullptr), observer_(observer), overlayPictures_(overlayPictures) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Velmora"));
  setFont(MakeFont(Black8()));

  // The client area holds the layout at its fixed pixel places. Where the
  // screen is large enough the surface simply fills the window; on a smaller
  // screen it keeps the layout's size and scrolls, so nothing is cut off.
  surface_ = new Panel(nullptr, QStringLiteral("Form1Surface"), QRect(0, 0, kLayoutWidth, kLayoutHeight),
                       ColourFromBgr(4276545), Bevel::None);
  surface_->setMinimumSize(kLayoutWidth, kLayoutHeight);
  scroller_ = new QScrollArea(this);
  scroller_->setObjectName(QStringLiteral("Form1Scroller"));
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setWidgetResizable(true);
  scroller_->setWidget(surface_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(scroller_);

  BuildControls();
  ApplyTabOrder(surface_);

  // Restored bounds, until the window frame is known: the frame's top-left
  // corner at the restored place, the client area at the restored outer size.
  move(kRestoredLeft, kRestoredTop);
  resize(kRestoredWidth, kRestoredHeight);

  // Handlers only now, after every initial state is set.
  ConnectHandlers();
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::Notify(std::string_view handler) const {
  if (observer_ != nullptr) observer_->HandlerStarted(handler);
}

void TForm1::FormCreate() {
  Notify("FormCreate");
  // Flicker-free painting: Qt composes every paint in an off-screen backing
  // store and puts it on the screen in one piece, as long as no widget
  // paints directly on screen.
  setAttribute(Qt::WA_PaintOnScreen, false);
  diagram_ = std::make_unique<DiagramBitmap>();
  // Until the first sweep the diagram shows the angle-axis background,
  // Image1's picture.
  DrawAxisBackground(*diagram_, AxisMode::Angle, 1);
}

void TForm1::FormActivate() {
  Notify("FormActivate");
  Recompute();
}

bool TForm1::event(QEvent* event) {
  // The program has one window, so it becomes the program's active window
  // once: on its first activation. Returning from another program does not
  // count.
  if (event->type() == QEvent::WindowActivate && !activatedBefore_) {
    activatedBefore_ = true;
    const bool handled = QWidget::event(event);
    FormActivate();
    return handled;
  }
  return QWidget::event(event);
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
