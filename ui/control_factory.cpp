#include "ui/control_factory.h"

#include "text/text_catalogue.h"
#include "ui/program_language.h"

#include <cassert>

#include "form/accessible_texts.h"
#include "form/focus_order.h"
#include "form/palette.h"

#include "ui/controls/check_box.h"
#include "ui/controls/colour.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/key_name.h"
#include "ui/controls/label.h"
#include "ui/controls/list_box.h"
#include "ui/controls/paint_box.h"
#include "ui/controls/panel.h"
#include "ui/controls/picture.h"
#include "ui/controls/progress_bar.h"
#include "ui/controls/push_button.h"
#include "ui/controls/radio_button.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/shape.h"
#include "ui/controls/up_down.h"

namespace velmora {
namespace {

Bevel BevelOf(form::Bevel bevel) { return bevel == form::Bevel::Raised ? Bevel::Raised : Bevel::None; }

}  // namespace

QString TextOf(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Caption(std::string_view msgid) { return TextOf(Text(ProgramLanguage(), msgid)); }

QRect BoundsOf(const form::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

FontSpec FontOf(const form::Font& font) { return {font.points, font.bold, font.underline, ColourFromBgr(font.colour)}; }

QColor ColourOf(form::Colour colour) { return colour == form::kTransparent ? QColor() : ColourFromBgr(colour); }

namespace {

QWidget* MakeControl(const form::LayoutRow& row, QWidget* parent) {
  const QString name = TextOf(row.name);
  const QRect bounds = BoundsOf(row.bounds);
  const QString caption = Caption(row.caption);
  const FontSpec font = FontOf(row.font);
  switch (row.kind) {
    case form::Kind::Panel: return new Panel(parent, name, bounds, ColourOf(row.colour), BevelOf(row.bevel));
    case form::Kind::Label: {
      auto* label = new Label(parent, name, bounds, caption, font, ColourOf(row.colour),
                              row.sizing == form::LabelSizing::Fixed ? LabelSizing::Fixed : LabelSizing::FitText,
                              row.wrap == form::CaptionWrap::WordWrap);
      // A text in the keyboard order scrolls (form/focus_order.h); a
      // station's wrapped text without a place there scrolls too, and takes
      // the focus while it is longer than its box, as on the page.
      if (form::TakesFocus(row.id)) {
        label->SetScrolls();
      } else if (row.wrap == form::CaptionWrap::WordWrap && row.sizing == form::LabelSizing::Fixed &&
                 form::WindowOf(row.id) == form::FormWindow::Station) {
        label->SetScrolls(true);
      }
      return label;
    }
    case form::Kind::Shape: return new Shape(parent, name, bounds, ColourOf(row.colour));
    case form::Kind::RadioButton: {
      auto* button =
          new RadioButton(parent, name, bounds, caption, font, ColourOf(row.colour),
                          row.wrap == form::CaptionWrap::WordWrap ? CaptionWrap::WordWrap : CaptionWrap::SingleLine);
      button->ShowChecked(row.checked);
      return button;
    }
    case form::Kind::CheckBox: {
      auto* box = new CheckBox(parent, name, bounds, caption, font, ColourOf(row.colour),
                               row.side == form::CaptionSide::Left ? CaptionSide::Left : CaptionSide::Right);
      box->ShowChecked(row.checked);
      return box;
    }
    case form::Kind::ScrollBar: return new ScrollBar(parent, name, bounds, row.minimum, row.maximum, row.position);
    case form::Kind::EditBox: {
      auto* edit = new EditBox(parent, name, bounds, font, ColourOf(row.colour));
      edit->setReadOnly(row.readOnly);
      return edit;
    }
    case form::Kind::UpDown: return new UpDown(parent, name, bounds, row.minimum, row.maximum, row.position);
    case form::Kind::PushButton: return new PushButton(parent, name, bounds, caption, font);
    case form::Kind::Picture: return new Picture(parent, name, bounds);
    case form::Kind::PaintBox: {
      auto* box = new PaintBox(parent, name, bounds);
      // Every pixel of the box comes from its bitmap.
      box->setAttribute(Qt::WA_OpaquePaintEvent);
      return box;
    }
    case form::Kind::ProgressBar: return new ProgressBar(parent, name, bounds, row.maximum);
    case form::Kind::ListBox: return new ListBox(parent, name, bounds, font);
    case form::Kind::Window: break;
  }
  assert(false && "a window's own row has no widget");
  return nullptr;
}

}  // namespace

QWidget* BuildControl(const form::LayoutRow& row, QWidget* parent) {
  QWidget* control = MakeControl(row, parent);
  const std::string name = form::AccessibleName(row.id, ProgramLanguage());
  if (!name.empty()) control->setAccessibleName(TextOf(name));
  const std::string_view description = form::AccessibleDescription(row.id, ProgramLanguage());
  if (!description.empty()) control->setAccessibleDescription(TextOf(description));
  if (row.kind == form::Kind::PushButton || row.kind == form::Kind::RadioButton || row.kind == form::Kind::CheckBox) {
    control->installEventFilter(new PressOnEnter(control, row.kind));
  }
  return control;
}

void ShowColours(QWidget* control, const form::LayoutRow& row, Contrast contrast) {
  const QColor fill = ColourOf(form::ColourIn(contrast, row.colour));
  const QColor text = ColourOf(form::ColourIn(contrast, row.font.colour));
  if (auto* panel = qobject_cast<Panel*>(control)) panel->SetColours(fill, text);
  if (auto* label = qobject_cast<Label*>(control)) label->SetColours(fill, text);
  if (auto* shape = qobject_cast<Shape*>(control)) shape->SetPen(fill);
  if (auto* radio = qobject_cast<RadioButton*>(control)) radio->SetColours(fill, text);
  if (auto* box = qobject_cast<CheckBox*>(control)) box->SetColours(fill, text);
  if (auto* edit = qobject_cast<EditBox*>(control)) edit->SetColours(fill, text);
  // A push button's row holds the face the desktop's scheme gives it.
  if (auto* button = qobject_cast<PushButton*>(control)) button->SetColours(fill, text);
}

}  // namespace velmora
