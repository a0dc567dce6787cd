// The page's numbers as the module takes them (web/page_input.h): what names
// no control, action, arrow or axis is refused, pointer positions are kept
// within reach. Plain C++, so it runs natively beside the form's tests.
#include "web/page_input.h"

#include <gtest/gtest.h>

#include <climits>

namespace velmora::web {
namespace {

TEST(PageInput, ControlNumbersNameControlsOrNothing) {
  const int last = static_cast<int>(form::kControlCount) - 1;
  EXPECT_EQ(ControlFromPage(0), form::Control{});
  EXPECT_EQ(ControlFromPage(last), static_cast<form::Control>(last));
  for (const int refused : {-1, last + 1, static_cast<int>(form::kWindow), INT_MIN, INT_MAX}) {
    EXPECT_FALSE(ControlFromPage(refused)) << refused;
  }
}

TEST(PageInput, ActionsArrowsAndAxesOutsideTheirListsAreRefused) {
  struct Case {
    int number;
    std::optional<form::ScrollAction> action;
    std::optional<form::Arrow> arrow;
    std::optional<AxisMode> axis;
  };
  const Case cases[] = {
      {-1, {}, {}, {}},
      {0, form::ScrollAction::ArrowLeft, form::Arrow::Left, AxisMode::Angle},
      {1, form::ScrollAction::ArrowRight, form::Arrow::Right, AxisMode::Wavelength},
      {2, form::ScrollAction::TroughLeft, {}, AxisMode::Energy},
      {3, form::ScrollAction::TroughRight, {}, {}},
      {5, form::ScrollAction::End, {}, {}},
      {6, {}, {}, {}},
      {INT_MIN, {}, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScrollActionFromPage(c.number), c.action) << c.number;
    EXPECT_EQ(ArrowFromPage(c.number), c.arrow) << c.number;
    EXPECT_EQ(AxisFromPage(c.number), c.axis) << c.number;
  }
}

TEST(PageInput, PointerPositionsAreKeptWithinReach) {
  EXPECT_EQ(PointerFromPage(-5), -5);
  EXPECT_EQ(PointerFromPage(100000), 100000);
  EXPECT_EQ(PointerFromPage(INT_MAX), kPointerReach);
  EXPECT_EQ(PointerFromPage(INT_MIN), -kPointerReach);
}

}  // namespace
}  // namespace velmora::web
