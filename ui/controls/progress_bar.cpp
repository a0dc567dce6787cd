#include "ui/controls/progress_bar.h"

#include <QPainter>
#include <algorithm>

#include "ui/controls/colour.h"
#include "ui/controls/stacking.h"

namespace velmora {

ProgressBar::ProgressBar(QWidget* parent, const QString& name, const QRect& bounds, int maximum)
    : QWidget(parent), maximum_(std::max(1, maximum)) {
  PlaceControl(this, name, bounds, ControlKind::Window);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressBar::ShowPosition(int position) {
  position_ = std::clamp(position, 0, maximum_);
  update();
}

int ProgressBar::FilledWidth() const {
  return static_cast<int>(static_cast<long long>(width() - 2) * position_ / maximum_);
}

void ProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), WindowBackgroundColour());
  painter.fillRect(QRect(1, 1, FilledWidth(), height() - 2), ColourFromBgr(form::kHighlight));
  painter.setPen(ColourFromBgr(form::kFrameDarkGrey));
  painter.drawRect(0, 0, width() - 1, height() - 1);
}

}  // namespace velmora
