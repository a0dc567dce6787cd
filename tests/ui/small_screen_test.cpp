// The window on screens of different sizes: on a large one the layout
// stands at its pixel places from the client area's corner with no scroll
// bar or frame; on a small one the content scrolls so every control can be
// reached.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <memory>

#include "ui/main_window.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

struct ScreenCase {
  const char* name;
  QSize client;
  bool scrolls;
};

const ScreenCase kScreens[] = {
    {"full HD", {1920, 1150}, false},
    {"exactly the layout", {kLayoutWidth, kLayoutHeight}, false},
    {"school laptop 1366 x 768", {1366, 705}, true},
    {"narrow and short", {800, 500}, true},
};

TEST(SmallScreenTest, LayoutStandsAtItsPlacesOrScrolls) {
  for (const ScreenCase& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    TForm1 form;
    form.resize(screen.client);
    form.show();
    QApplication::processEvents();
    ASSERT_EQ(form.size(), screen.client);
    const bool scrolls =
        form.Scroller()->horizontalScrollBar()->isVisible() || form.Scroller()->verticalScrollBar()->isVisible();
    EXPECT_EQ(scrolls, screen.scrolls);
    if (!screen.scrolls) {
      // Every panel at its pixel place relative to the window's client area.
      for (Panel* panel : {form.Panel1, form.Panel2, form.Panel3, form.Panel4, form.Panel5, form.Panel7, form.Panel10,
                           form.Panel11, form.Panel14}) {
        EXPECT_EQ(panel->mapTo(&form, QPoint(0, 0)), panel->pos()) << panel->objectName().toStdString();
      }
      EXPECT_EQ(form.ClientSurface()->size(), screen.client) << "the window's grey fills the client area";
      continue;
    }
    // Every control can be scrolled into view.
    for (QWidget* control : {static_cast<QWidget*>(form.Button2), static_cast<QWidget*>(form.ScrollBar2),
                             static_cast<QWidget*>(form.RadioButton24), static_cast<QWidget*>(form.Edit3),
                             static_cast<QWidget*>(form.Edit5), static_cast<QWidget*>(form.RadioButton20)}) {
      SCOPED_TRACE(control->objectName().toStdString());
      // Scroll so that the control's corner comes to the viewport's corner,
      // as far as the scroll bars go.
      const QPoint onSurface = control->mapTo(form.ClientSurface(), QPoint(0, 0));
      form.Scroller()->horizontalScrollBar()->setValue(onSurface.x());
      form.Scroller()->verticalScrollBar()->setValue(onSurface.y());
      QApplication::processEvents();
      const QRect onViewport(control->mapTo(form.Scroller()->viewport(), QPoint(0, 0)), control->size());
      EXPECT_TRUE(form.Scroller()->viewport()->rect().contains(onViewport));
    }
  }
}

}  // namespace
}  // namespace velmora
