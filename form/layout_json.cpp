/*
 * Writes the layout table of one window as a single JSON object. LayoutJson drives the work: it
 * puts the window's measures and colours first, then one object per layout row through
 * ControlObject, then the focus order, the closing panels and the key map. All output passes
 * through one Json writer, whose text and comma state are shared by reference, so the order of the
 * calls is the order of the members. The writer checks no nesting: each Open needs its matching
 * Close, and each Key exactly one value after it.
 */
#include "form/layout_json.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "form/accessible_texts.h"
#include "form/arrangement.h"
#include "form/bindings.h"
#include "form/closing.h"
#include "form/focus_order.h"
#include "form/form.h"
#include "form/key_map.h"
#include "form/layout.h"
#include "form/palette.h"
#include "render/scan_marks.h"
#include "text/text_catalogue.h"

namespace velmora::form {
namespace {

std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::Panel: return "Panel";
    case Kind::Label: return "Label";
    case Kind::Shape: return "Shape";
    case Kind::RadioButton: return "RadioButton";
    case Kind::CheckBox: return "CheckBox";
    case Kind::ScrollBar: return "ScrollBar";
    case Kind::EditBox: return "EditBox";
    case Kind::UpDown: return "UpDown";
    case Kind::PushButton: return "PushButton";
    case Kind::Picture: return "Picture";
    case Kind::PaintBox: return "PaintBox";
    case Kind::Window: return "Window";
    case Kind::ProgressBar: return "ProgressBar";
    case Kind::ListBox: return "ListBox";
  }
  // Reached only by a value outside the cases above. The same names serve as a control's "kind"
  // and as the members of "keyMap", so a reader can look up a control's keys by its kind.
  return "";
}

std::string_view PictureName(PictureContent picture) {
  switch (picture) {
    case PictureContent::None: return "";
    case PictureContent::WavelengthBackground: return "wavelengthBackground";
    case PictureContent::AngleBackground: return "angleBackground";
    case PictureContent::EnergyBackground: return "energyBackground";
    case PictureContent::InfoPage: return "infoPage";
    case PictureContent::DataTable: return "dataTable";
  }
  // The empty name means no picture, the same answer as for None.
  return "";
}

// Builds JSON text by appending. The one piece of state besides the text is fresh_, true where no
// comma may come next: at the start, after an opening bracket and after a key's colon. Thus
// Open('['), Number(1), Number(2), Close(']') gives [1,2], and an empty list gives [].
class Json {
 public:
  void Key(std::string_view key) {
    String(key);  // separated from the member before by String
    out_ += ':';
    // The value that follows belongs to this key, so it must not be preceded by a comma.
    fresh_ = true;
  }
  void String(std::string_view text) {
    Separate();
    out_ += '"';
    for (char c : text) {
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += c;
      } else if (static_cast<unsigned char>(c) < 0x20) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
        out_ += escaped;
      } else {
        out_ += c;  // UTF-8 passes through
      }
    }
    out_ += '"';
  }
  void Number(long value) {
    Separate();
    out_ += std::to_string(value);
  }
  void Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
  }
  void Colour(form::Colour colour) {
    if (colour == kTransparent) return String("transparent");
    // Exactly enough for "#", six hex digits and the terminator, as long as each component stays
    // within 0 to 255.
    char css[8];
    std::snprintf(css, sizeof css, "#%02x%02x%02x", RedOf(colour), GreenOf(colour), BlueOf(colour));
    String(css);
  }
  void Open(char bracket) {
    Separate();
    out_ += bracket;
    fresh_ = true;
  }
  void Close(char bracket) {
    out_ += bracket;
    // The closed object or array is itself a finished value, so a sibling after it needs a comma,
    // even if it was empty.
    fresh_ = false;
  }
  // Moves the text out, so it is the last call on a writer.
  std::string Take() { return std::move(out_); }

 private:
  void Separate() {
    if (!fresh_) out_ += ',';
    fresh_ = false;
  }
  std::string out_;
  bool fresh_ = true;
};

void Field(Json& j, std::string_view key, long value) {
  j.Key(key);
  j.Number(value);
}

void Field(Json& j, std::string_view key, std::string_view value) {
  j.Key(key);
  j.String(value);
}

// Has its own name instead of being a third Field: a string literal converts to bool more readily
// than to string_view, so a bool overload of Field would capture calls such as the one for
// "captionSide".
void Flag(Json& j, std::string_view key, bool value) {
  j.Key(key);
  j.Bool(value);
}

void ControlObject(Json& j, const LayoutRow& s, Language language, Contrast contrast) {
  j.Open('{');
  Field(j, "name", s.name);
  Field(j, "kind", KindName(s.kind));
  // Drawn on the parent's surface, beneath every window-type sibling.
  Flag(j, "pictureType", IsPictureType(s.kind));
  // A control standing directly on the window has the empty text as its parent; the others name
  // their parent's row.
  Field(j, "parent", s.parent == kWindow ? std::string_view() : RowOf(s.parent).name);
  Field(j, "left", s.bounds.left);
  Field(j, "top", s.bounds.top);
  Field(j, "width", s.bounds.width);
  Field(j, "height", s.bounds.height);
  Field(j, "caption", Text(language, s.caption));
  j.Key("font");
  j.Open('{');
  Field(j, "px", PixelSizeOfPoints(s.font.points));
  Flag(j, "bold", s.font.bold);
  Flag(j, "underline", s.font.underline);
  j.Key("colour");
  j.Colour(ColourIn(contrast, s.font.colour));
  j.Close('}');
  j.Key("colour");
  j.Colour(ColourIn(contrast, s.colour));
  Flag(j, "bevel", s.bevel == Bevel::Raised);
  Field(j, "captionSide", s.side == CaptionSide::Left ? "left" : "right");
  Flag(j, "wrap", s.wrap == CaptionWrap::WordWrap);
  Flag(j, "fitText", s.sizing == LabelSizing::FitText);
  Field(j, "picture", PictureName(s.picture));
  Field(j, "tab", s.tab);
  Flag(j, "readOnly", s.readOnly);
  Flag(j, "typedValue", TakesTypedValue(s.id));
  Field(j, "hint", Text(language, s.hint));
  Flag(j, "hintShown", s.hintShown);
  Flag(j, "valueHint", HintShowsValue(s.id));
  Flag(j, "visible", s.visible);
  Flag(j, "checked", s.checked);
  Field(j, "minimum", s.minimum);
  Field(j, "maximum", s.maximum);
  Field(j, "position", s.position);
  // The compact arrangement's block it stands in, whether it heads that
  // block, and the block's title (form/arrangement.h).
  Field(j, "compactBlock", CompactBlockOf(s.id));
  Field(j, "headsBlock", s.block >= 0);
  Field(j, "blockTitle", Text(language, s.blockTitle));
  const Binding* binding = BindingOf(s.id);
  // A control without a binding still gets the member, with an empty text, so the objects keep the
  // same set of members.
  Field(j, "standsFor", binding != nullptr ? binding->says : std::string_view());
  // What assistive technology reads of it.
  Field(j, "role", AriaRole(s.id));
  Field(j, "accessibleName", AccessibleName(s.id, language));
  Field(j, "accessibleDescription", AccessibleDescription(s.id, language));
  j.Close('}');
}

}  // namespace

std::string LayoutJson(FormWindow window, Language language, Contrast contrast) {
  const bool main = window == FormWindow::Main;
  Json j;
  j.Open('{');
  Field(j, "caption", Text(language, main ? kWindowCaption : kStationRow.caption));
  Field(j, "width", main ? kLayoutWidth : kStationWidth);
  Field(j, "height", main ? kLayoutHeight : kStationHeight);
  j.Key("colour");
  j.Colour(ColourIn(contrast, main ? kWindowGrey : kStationRow.colour));
  Field(j, "scrollArrowStep", kScrollArrowStep);
  Field(j, "scrollTroughStep", kScrollTroughStep);
  // These members exist only in the station's table; a reader of the main window's must not expect
  // them.
  if (!main) {
    Field(j, "firstId", static_cast<long>(kFirstStationIndex));
    j.Key("highlight");
    j.Colour(ColourIn(contrast, kHighlight));
    j.Key("frameColour");
    j.Colour(ColourIn(contrast, kFrameDarkGrey));
    Field(j, "listLineHeight", kListLineHeight);
    Field(j, "listCheckLeft", kListCheckLeft);
    Field(j, "listSwatchLeft", kListSwatchLeft);
    Field(j, "listTextLeft", kListTextLeft);
    Field(j, "gap", kStationGap);
    Field(j, "markSlots", kMarkSlots);
    Field(j, "markSwatches", kMarkSwatches);
  }
  j.Key("controls");
  j.Open('[');
  for (const LayoutRow& row : RowsOf(window)) ControlObject(j, row, language, contrast);
  j.Close(']');
  j.Key("focusOrder");
  j.Open('[');
  // Names rather than numbers, matching the "name" member of the control objects above.
  for (form::Control c : FocusOrder(window)) j.String(RowOf(c).name);
  j.Close(']');
  // The panels laid over the window that close again, innermost first,
  // each with its button that closes it: [{"panel": "Panel11", "closer":
  // "Button4"}, …].
  j.Key("closingPanels");
  j.Open('[');
  for (const ClosingPanel& closing : kClosingPanels) {
    // The list holds panels of more than one window, so each is matched to the window being
    // written; a window with none gets an empty array.
    if (WindowOf(closing.panel) != window) continue;
    j.Open('{');
    Field(j, "panel", RowOf(closing.panel).name);
    Field(j, "closer", RowOf(closing.closer).name);
    j.Close('}');
  }
  j.Close(']');
  // The keys by kind of control: {"ScrollBar": {"ArrowLeft": "scrollArrowLeft",
  // "Shift+F10": …}, …}.
  j.Key("keyMap");
  j.Open('{');
  for (Kind kind :
       {Kind::ScrollBar, Kind::UpDown, Kind::PushButton, Kind::RadioButton, Kind::CheckBox, Kind::PaintBox}) {
    j.Key(KindName(kind));
    j.Open('{');
    // The whole map is scanned once for each kind, which groups its entries whatever their order
    // in the map. A kind without entries gets an empty object, and a kind left out of the list
    // above gets no member at all.
    for (const KeyBinding& binding : kKeyMap) {
      if (binding.kind != kind) continue;
      Field(j, std::string(binding.shift ? "Shift+" : "") + std::string(binding.key), binding.id);
    }
    j.Close('}');
  }
  j.Close('}');
  j.Close('}');
  return j.Take();
}

}  // namespace velmora::form
