// What the window's widgets hand to the behaviour, and how they show what
// it answers. No rule lives here: which event a change raises, and what its
// handler does, is the behaviour's.

#include <QApplication>
#include <QClipboard>
#include <QPainter>

#include "form/accessible_texts.h"
#include "ui/bitmap_image.h"
#include "ui/control_factory.h"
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
        break;
      default: break;
    }
  }
  PaintBox1->SetOnPaint([this](QPainter& painter) {
    // Shows the diagram as it stands; nothing is recomputed.
    painter.drawImage(0, 0, ViewOf(form_.Diagram()));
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
}

void TForm1::ControlChanged(form::Control id) {
  QWidget* widget = Widget(id);
  const form::LayoutRow& row = form::RowOf(id);
  if (widget->isHidden() == form_.Visible(id)) widget->setVisible(form_.Visible(id));
  switch (row.kind) {
    case form::Kind::RadioButton: static_cast<RadioButton*>(widget)->ShowChecked(form_.Checked(id)); break;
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
