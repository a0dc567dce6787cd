// Prints what assistive technology is to read of the main window, from the
// core (form/accessible_texts.h), for the test that reads the running
// program through the accessibility bus (atspi_tree_test.py). At start:
//   name <TAB> <control> <TAB> <accessible name>
// for every control of the keyboard order that shows at start and lies under
// no cover (the filter's controls do, while the filter is off), and
//   value <TAB> <control> <TAB> <value with unit>
// for the sliders. Then, for the window at start ("start") and with the data
// table open ("data"), every named control that shows, and every one that
// a cover hides:
//   shown <TAB> <state> <TAB> <control> <TAB> <accessible name>
//   covered <TAB> <state> <TAB> <control> <TAB> <accessible name>
// And the info page's and the data table's text as the core describes it,
// one line a piece a screen reader reads apart (a table's cell, a
// formula's part):
//   page <TAB> <info|data> <TAB> <kind> <TAB> <text>
// with kind one of title, heading, paragraph, formula, header, cell.

#include <cstdio>
#include <string>

#include "form/accessible_texts.h"
#include "form/focus_order.h"
#include "form/form.h"
#include "form/layout.h"
#include "form/overlay_pages.h"
#include "tests/form/recording_view.h"

namespace {

// The test starts the program under the C locale, which is German.
constexpr velmora::Language kLanguage = velmora::Language::German;

bool Shown(const velmora::form::Form& form, velmora::form::Control c) {
  for (; c != velmora::form::kWindow; c = velmora::form::RowOf(c).parent) {
    if (!form.Visible(c)) return false;
  }
  return true;
}

void PrintReach(const velmora::form::Form& form, const char* state) {
  using namespace velmora::form;
  for (const LayoutRow& row : RowsOf(FormWindow::Main)) {
    const std::string name = AccessibleName(row.id, kLanguage);
    if (name.empty() || !Shown(form, row.id)) continue;
    std::printf("%s\t%s\t%s\t%s\n", form.Covered(row.id) ? "covered" : "shown", state, std::string(row.name).c_str(),
                name.c_str());
  }
}

void PrintPage(const velmora::form::OverlayPage& page, const char* which) {
  using namespace velmora::form;
  auto print = [which](const char* kind, const Runs& runs) {
    std::printf("page\t%s\t%s\t%s\n", which, kind, PlainText(runs).c_str());
  };
  for (const PageBlock& block : page.blocks) {
    switch (block.kind) {
      case BlockKind::Title: print("title", block.runs); break;
      case BlockKind::Heading: print("heading", block.runs); break;
      case BlockKind::Formula:
        for (const FormulaPart& part : block.formula) {
          for (const Runs* runs : {&part.text, &part.over, &part.under})
            if (!runs->empty()) print("formula", *runs);
        }
        break;
      case BlockKind::Table:
        for (std::size_t r = 0; r < block.rows.size(); ++r) {
          for (std::size_t c = 0; c < block.rows[r].size(); ++c) {
            const bool header = static_cast<int>(r) < block.headerRows || (c == 0 && block.rowHeaders);
            print(header ? "header" : "cell", block.rows[r][c]);
          }
        }
        break;
      default: print("paragraph", block.runs); break;
    }
  }
}

}  // namespace

int main() {
  using namespace velmora::form;
  velmora::test::RecordingView view;
  Form form(view);
  form.FormCreate();
  form.WindowActivated();  // the first diagram, and the boxes filled
  for (const Control c : FocusOrder(FormWindow::Main)) {
    if (!Shown(form, c) || form.Covered(c)) continue;
    std::printf("name\t%s\t%s\n", std::string(RowOf(c).name).c_str(), AccessibleName(c, kLanguage).c_str());
    if (RowOf(c).kind == Kind::ScrollBar) {
      std::printf("value\t%s\t%s\n", std::string(RowOf(c).name).c_str(), AccessibleValue(form, c, kLanguage).c_str());
    }
  }
  PrintReach(form, "start");
  form.Click(Control::Button5);  // "Daten"
  PrintReach(form, "data");
  PrintPage(InfoPage(kLanguage), "info");
  PrintPage(DataTablePage(kLanguage), "data");
  return 0;
}
