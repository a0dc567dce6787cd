// Prints what assistive technology is to read of the main window at start,
// from the core (form/accessible_texts.h), for the test that reads the
// running program through the accessibility bus (atspi_tree_test.py):
//   name <TAB> <control> <TAB> <accessible name>
// for every control of the keyboard order that shows at start and lies under
// no cover (the filter's controls do, while the filter is off), and
//   value <TAB> <control> <TAB> <value with unit>
// for the sliders.

#include <cstdio>
#include <string>

#include "form/accessible_texts.h"
#include "form/focus_order.h"
#include "form/form.h"
#include "form/layout.h"
#include "tests/form/recording_view.h"

namespace {

// The test starts the program under the C locale, which is German.
constexpr velmora::Language kLanguage = velmora::Language::German;

bool ShownAtStart(const velmora::form::Form& form, velmora::form::Control c) {
  for (; c != velmora::form::kWindow; c = velmora::form::RowOf(c).parent) {
    if (!form.Visible(c)) return false;
  }
  return true;
}

}  // namespace

int main() {
  using namespace velmora::form;
  velmora::test::RecordingView view;
  Form form(view);
  form.FormCreate();
  form.WindowActivated();  // the first diagram, and the boxes filled
  for (const Control c : FocusOrder(FormWindow::Main)) {
    if (!ShownAtStart(form, c) || form.Covered(c)) continue;
    std::printf("name\t%s\t%s\n", std::string(RowOf(c).name).c_str(), AccessibleName(c, kLanguage).c_str());
    if (RowOf(c).kind == Kind::ScrollBar) {
      std::printf("value\t%s\t%s\n", std::string(RowOf(c).name).c_str(), AccessibleValue(form, c, kLanguage).c_str());
    }
  }
  return 0;
}
