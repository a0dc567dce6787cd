// What the window's widgets hand to the behaviour, and how they show what
// it answers. No rule lives here: which event a change raises, and what its
// handler does, is the behaviour's.

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <iterator>

#include "form/accessible_texts.h"
#include "form/closing.h"
#include "form/focus_order.h"
#include "render/scaled_diagram.h"
#include "ui/bitmap_image.h"
#include "ui/control_factory.h"
#include "ui/controls/hint.h"
#include "ui/controls/reach.h"
#include "ui/main_window.h"
#include "ui/program_language.h"

namespace velmora {
namespace {

form::Arrow ArrowOf(UpDownArrow arrow) { return arrow == UpDownArrow::Left ? form::Arrow::Left : form::Arrow::Right; }

}  // namespace

void TForm1::ForwardInput() {
  for (const form::LayoutRow& row : form::RowsOf(form::FormWindow::Main)) {
    const form::Control id = row.id;
    QWidget* widget = Widget(id);
    switch (row.kind) {
      case form::Kind::RadioButton:
        static_cast<RadioButton*>(widget)->SetOnCheckRequest([this, id](bool checked) {
          form_.SetChecked(id, checked);
          ControlChanged(id);  // the behaviour may have refused
        });
        // An arrow key: the focus to the group's next member, and a click
        // on it, which raises its event as a click does.
        static_cast<RadioButton*>(widget)->SetOnArrow([this, id](int step) {
          auto* next = static_cast<RadioButton*>(Widget(form::RadioNeighbour(id, step)));
          next->setFocus(Qt::TabFocusReason);
          next->click();
        });
        break;
      case form::Kind::CheckBox:
        static_cast<CheckBox*>(widget)->SetOnCheckRequest([this, id](bool checked) {
          form_.SetChecked(id, checked);
          ControlChanged(id);
        });
        break;
      case form::Kind::ScrollBar: {
        auto* bar = static_cast<ScrollBar*>(widget);
        bar->SetOnChange([this, id, bar] {
          form_.SetPosition(id, bar->value());
          ControlChanged(id);
        });
        break;
      }
      case form::Kind::UpDown:
        static_cast<UpDown*>(widget)->SetOnPress([this, id](UpDownArrow arrow) {
          form_.PressArrow(id, ArrowOf(arrow));
          ControlChanged(id);
        });
        break;
      case form::Kind::Label: static_cast<Label*>(widget)->SetOnClick([this, id] { form_.Click(id); }); break;
      case form::Kind::PushButton: static_cast<PushButton*>(widget)->SetOnClick([this, id] { form_.Click(id); }); break;
      case form::Kind::EditBox:
        QObject::connect(static_cast<EditBox*>(widget), &QLineEdit::textEdited, widget,
                         [this, id](const QString& text) { form_.SetText(id, text.toStdString()); });
        if (id == form::Control::Edit1 || id == form::Control::Edit3) {
          static_cast<EditBox*>(widget)->SetOnCommit([this, id](const QString& text) { TakeTyped(id, text); });
        }
        break;
      default: break;
    }
  }
  PaintBox1->SetOnPaint([this](QPainter& painter) {
    // Shows the diagram as it stands; nothing is recomputed. Where a layout
    // pixel covers more than one device pixel (the screen's ratio times the
    // zoom), the diagram is drawn for that ratio once per presentation.
    const PixelGrid grid = DiagramGrid(PaintBox1->devicePixelRatioF());
    if (grid.IsLayoutSize()) {
      painter.drawImage(0, 0, ViewOf(form_.Diagram()));
      return;
    }
    PaintSharp(painter, grid, sharpDiagram_, [this](const PixelGrid& g) {
      RgbImage picture(g.Width(), g.Height());
      form_.DrawDiagramFor(g, picture);
      return picture;
    });
  });
  PaintBox1->SetOnMouseMove([this](Qt::MouseButtons, int x, int y) { form_.PaintBox1MouseMove(x, y); });
  PaintBox1->SetOnContextMenu([this](QPoint at) { OpenDiagramMenu(at); });
  PaintBox1->SetOnCursorKey([this](form::KeyAction action) {
    form_.MoveDiagramCursor(action);
    // The readout boxes changed under the keyboard's cursor: said politely.
    PaintBox1->Announce(QString::fromStdString(form::ReadoutAnnouncement(form_, ProgramLanguage())));
  });
  PaintBox1->SetLongPress(form::kLongPressMs, form::kLongPressSlopPx);
  PaintBox1->SetKeyboardMenuAt(QPoint(form::kKeyboardMenuOffsetPx, form::kKeyboardMenuOffsetPx));
  // The bare surface hears only moves over itself: every panel keeps the
  // moves that reach it (see Panel), and controls without mouse tracking
  // drop those made without a button held.
  surface_->SetOnMouseMove([this](Qt::MouseButtons, int, int) { form_.FormMouseMove(); });
}

void TForm1::ShowBarValues() {
  for (form::Control bar : {form::Control::ScrollBar1, form::Control::ScrollBar2, form::Control::ScrollBar4}) {
    static_cast<ScrollBar*>(Widget(bar))
        ->SetValueText(QString::fromStdString(form::AccessibleValue(form_, bar, ProgramLanguage())));
  }
  SetHint(ScrollBar2, QString::fromStdString(form::ShownHint(form_, form::Control::ScrollBar2, ProgramLanguage())),
          true);
}

bool TForm1::IsStop(form::Control c) const {
  return form::IsTabStop(c, [this](form::Control r) { return form_.Checked(r); }) && Widget(c)->isVisibleTo(surface_) &&
         !form_.Covered(c);
}

void TForm1::ShowReach() {
  for (const form::LayoutRow& row : form::RowsOf(form::FormWindow::Main)) {
    Reach reach = Reach::TabStop;
    if (form_.Covered(row.id)) {
      reach = Reach::None;
    } else if (row.kind == form::Kind::RadioButton && !form_.Checked(row.id)) {
      reach = Reach::ClickOnly;
    }
    SetReach(Widget(row.id), reach);
  }
  // A control that the cover took the focus from gives it to the next
  // control it can go to.
  QWidget* focus = focusWidget();
  if (focus != nullptr && surface_->isAncestorOf(focus) && ReachOf(focus) == Reach::None) {
    for (form::Control c : form::FocusOrder()) {
      if (IsStop(c)) {
        Widget(c)->setFocus(Qt::OtherFocusReason);
        break;
      }
    }
  }
}

void TForm1::FollowOverlay(form::Control panel) {
  if (form_.Visible(panel)) {
    const std::optional<form::Control> first = form::FirstStopIn(panel, [this](form::Control c) { return IsStop(c); });
    if (first) Widget(*first)->setFocus(Qt::OtherFocusReason);
    return;
  }
  const QPointer<QWidget> opener = overlayOpeners_[panel];
  overlayOpeners_.erase(panel);
  if (opener != nullptr && opener->isVisibleTo(surface_) && ReachOf(opener) != Reach::None) {
    opener->setFocus(Qt::OtherFocusReason);
  }
}

void TForm1::TakeTyped(form::Control box, const QString& text) {
  const Result<void> taken = form_.TypeValue(box, text.toStdString());
  ControlChanged(box);  // the box shows the slider's value, taken or not
  if (!taken) ShowRefusal(QString::fromStdString(taken.Error()));
}

void TForm1::ShowRefusal(const QString& text) {
  // Once the input that was refused is over (the box may be losing the
  // focus this very moment); the box keeps the focus it has then.
  QTimer::singleShot(0, this, [this, text] {
    if (!isVisible()) return;  // left by "Ende": nothing to say any more
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("TypedValueRefusal"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  });
}

void TForm1::ControlChanged(form::Control id) {
  QWidget* widget = Widget(id);
  const form::LayoutRow& row = form::RowOf(id);
  if (widget->isHidden() == form_.Visible(id)) {
    const bool overlay = std::any_of(form::kClosingPanels.begin(), form::kClosingPanels.end(),
                                     [id](const form::ClosingPanel& c) { return c.panel == id; });
    // The control that opens an overlay, to come back to.
    QWidget* focus = focusWidget();
    if (overlay && form_.Visible(id) && focus != nullptr && !widget->isAncestorOf(focus)) overlayOpeners_[id] = focus;
    widget->setVisible(form_.Visible(id));
    if (row.kind == form::Kind::Panel) ShowReach();  // a cover or an overlay came or went
    if (overlay) FollowOverlay(id);
  }
  switch (row.kind) {
    case form::Kind::RadioButton:
      static_cast<RadioButton*>(widget)->ShowChecked(form_.Checked(id));
      // The group's Tab stop moves with its check.
      if (!form_.Covered(id)) SetReach(widget, form_.Checked(id) ? Reach::TabStop : Reach::ClickOnly);
      break;
    case form::Kind::CheckBox: static_cast<CheckBox*>(widget)->ShowChecked(form_.Checked(id)); break;
    case form::Kind::ScrollBar: {
      auto* bar = static_cast<ScrollBar*>(widget);
      bar->ShowPosition(form_.Position(id));
      ShowBarValues();
      break;
    }
    case form::Kind::UpDown: static_cast<UpDown*>(widget)->ShowPosition(form_.Position(id)); break;
    case form::Kind::EditBox: {
      auto* edit = static_cast<EditBox*>(widget);
      const QString text = QString::fromStdString(form_.Text(id));
      if (edit->text() != text) edit->setText(text);
      // The boxes' texts are the values of the bars beside them.
      ShowBarValues();
      break;
    }
    default: break;
  }
}

void TForm1::ProcessPendingEvents() { QApplication::processEvents(); }

void TForm1::PresentDiagram() {
  // The text alternative follows what the diagram shows.
  PaintBox1->setAccessibleDescription(QString::fromStdString(form::DiagramDescription(form_, ProgramLanguage()) + ' ') +
                                      TextOf(form::AccessibleDescription(form::Control::PaintBox1, ProgramLanguage())));
  // Draw the diagram now rather than at the next turn of the event loop.
  sharpDiagram_.reset();
  PaintBox1->repaint();
}

void TForm1::CopyDiagramToClipboard() {
  // A copy of its own, so that later sweeps leave the clipboard as it is.
  QApplication::clipboard()->setImage(CopyOf(form_.Diagram()), QClipboard::Clipboard);
}

void TForm1::CloseWindow() { close(); }

char TForm1::DecimalSeparator() const { return velmora::DecimalSeparator(ProgramLanguage()); }

Language TForm1::ViewLanguage() const { return ProgramLanguage(); }

}  // namespace velmora
