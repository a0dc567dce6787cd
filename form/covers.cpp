#include "form/covers.h"

#include <array>
#include <vector>

#include "form/layout.h"

namespace velmora::form {
namespace {

// A control's rectangle in its window's client area. A label sized to its
// text has no size in the table: its top-left point stands for it.
Rect OnWindow(Control c) {
  Rect r = RowOf(c).bounds;
  r.width = std::max(r.width, 1);
  r.height = std::max(r.height, 1);
  for (Control at = RowOf(c).parent; at != kWindow && RowOf(at).kind != Kind::Window; at = RowOf(at).parent) {
    r.left += RowOf(at).bounds.left;
    r.top += RowOf(at).bounds.top;
  }
  return r;
}

bool Meet(const Rect& a, const Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

// Whether `cover`, a panel, lies above its sibling `beneath`: above every
// picture-type control of their parent, and above the window-type ones
// created before it.
bool LiesAbove(Control cover, Control beneath) {
  return IsPictureType(RowOf(beneath).kind) || IndexOf(beneath) < IndexOf(cover);
}

bool Contains(const Rect& outer, const Rect& inner) {
  return outer.left <= inner.left && inner.left + inner.width <= outer.left + outer.width && outer.top <= inner.top &&
         inner.top + inner.height <= outer.top + outer.height;
}

// The info page's and the data table's text is read, selected and searched
// as a whole page: a panel over a corner of it (the info page's close
// button) leaves the rest to read, so only a panel over all of it covers
// it.
bool Hides(const Rect& panel, const LayoutRow& row, const Rect& rect) {
  const bool pageText = row.picture == PictureContent::InfoPage || row.picture == PictureContent::DataTable;
  return pageText ? Contains(panel, rect) : Meet(panel, rect);
}

struct CoverTable {
  std::array<std::vector<Control>, kControlCount> over;
};

CoverTable MakeCoverTable() {
  CoverTable table;
  for (const LayoutRow& row : kLayout) {
    const Rect rect = OnWindow(row.id);
    std::vector<Control>& covers = table.over[IndexOf(row.id)];
    for (Control at = row.id; at != kWindow && RowOf(at).kind != Kind::Window; at = RowOf(at).parent) {
      for (const LayoutRow& panel : kLayout) {
        if (panel.kind != Kind::Panel || panel.id == at || panel.parent != RowOf(at).parent) continue;
        if (LiesAbove(panel.id, at) && Hides(OnWindow(panel.id), row, rect)) covers.push_back(panel.id);
      }
    }
  }
  return table;
}

}  // namespace

std::span<const Control> CoversOver(Control c) {
  static const CoverTable table = MakeCoverTable();
  return table.over[IndexOf(c)];
}

}  // namespace velmora::form
