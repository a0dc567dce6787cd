#pragma once
// The changeable state of one control, as a window's behaviour holds it and
// its views show it.

#include <string>
#include <vector>

namespace velmora::form {

// One line of a list box: its text, its check mark, and the place of the
// swatch drawn beside it (render/scan_marks.h), -1 for none.
struct ListItem {
  std::string text;
  bool checked = false;
  int swatch = -1;
  friend bool operator==(const ListItem&, const ListItem&) = default;
};

struct ControlValue {
  bool visible = true;
  bool checked = false;
  // Scroll bars, the up-down control and progress bars: the position; list
  // boxes: the selected line, -1 for none.
  int position = 0;
  // Edit boxes and labels: the text shown, and of an edit box the text
  // the program last wrote into it, which typed text stands beside until
  // it is taken or refused.
  std::string text;
  std::string written;
  // List boxes.
  std::vector<ListItem> items;
};

}  // namespace velmora::form
