#pragma once
// A paint box: an area with no picture of its own. Whatever it shows is
// painted by its paint handler, each time the window system asks for it;
// pointer moves over it are passed to its mouse-move handler, a press and a
// release of the left button (or of one finger) to its press handler. It takes the
// keyboard focus from the keyboard only (the Tab key), never from a click,
// and asks for its context menu on a right click, on the Menu key or
// Shift+F10 while it has the focus, and on a touch held still for a while.

#include <QElapsedTimer>
#include <QPainter>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "form/key_map.h"

namespace velmora {

class PaintBox : public QWidget {
  Q_OBJECT

 public:
  PaintBox(QWidget* parent, const QString& name, const QRect& bounds);

  using PaintHandler = std::function<void(QPainter&)>;
  // Pointer position in pixels of the box, origin top left; buttons held.
  using MouseMoveHandler = std::function<void(Qt::MouseButtons, int x, int y)>;
  // The left button or a finger pressed (true) or let go (false), where.
  using PressHandler = std::function<void(bool pressed, int x, int y)>;
  // Where the menu is to open, in pixels of the box.
  using ContextMenuHandler = std::function<void(QPoint at)>;

  void SetOnPaint(PaintHandler handler) { onPaint_ = std::move(handler); }
  void SetOnMouseMove(MouseMoveHandler handler) { onMouseMove_ = std::move(handler); }
  void SetOnPress(PressHandler handler) { onPress_ = std::move(handler); }
  void SetOnContextMenu(ContextMenuHandler handler) { onContextMenu_ = std::move(handler); }
  // The key map's other keys of a paint box (the keyboard's cursor along
  // the diagram), while it has the focus.
  void SetOnCursorKey(std::function<void(form::KeyAction)> handler) { onCursorKey_ = std::move(handler); }
  // How long a touch must stay, moving no further than `slopPx`, to ask for
  // the menu.
  void SetLongPress(int milliseconds, int slopPx);
  // Where the menu asked for by a key opens.
  void SetKeyboardMenuAt(QPoint at);
  // Says a text politely to assistive technology, as a page's live region
  // does: it becomes the box's accessible value, announced by a value
  // change event (the readout under the keyboard's cursor).
  void Announce(const QString& text);
  const QString& Announcement() const { return announcement_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AskForMenu(QPoint at);
  void ReportMove(QPointF at, Qt::MouseButtons buttons);
  void ReportPress(QPointF at, bool pressed);

  PaintHandler onPaint_;
  MouseMoveHandler onMouseMove_;
  PressHandler onPress_;
  ContextMenuHandler onContextMenu_;
  std::function<void(form::KeyAction)> onCursorKey_;
  QString announcement_;
  // The touch held down, until it has moved too far or the menu opens.
  QTimer longPress_;
  QPointF pressedAt_;
  int slopPx_ = 8;
  QPoint keyboardMenuAt_;
};

}  // namespace velmora
