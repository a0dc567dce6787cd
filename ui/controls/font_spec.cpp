#include "ui/controls/font_spec.h"

#include "ui/controls/colour.h"

namespace velmora {

QFont MakeFont(const FontSpec& wanted) {
  QFont font(QString::fromLatin1(kWindowFontFamily));
  font.setPixelSize(PixelSizeOfPoints(wanted.points));
  font.setBold(wanted.bold);
  font.setUnderline(wanted.underline);
  // Keep the family even if a desktop setting prefers another sans-serif.
  font.setStyleHint(QFont::SansSerif, QFont::PreferMatch);
  return font;
}

FontSpec White8() { return {8, false, false, QColor(255, 255, 255)}; }
FontSpec White10() { return {10, false, false, QColor(255, 255, 255)}; }
FontSpec White10Bold() { return {10, true, false, QColor(255, 255, 255)}; }
FontSpec Black8() { return {8, false, false, WindowTextColour()}; }
FontSpec Black10() { return {10, false, false, QColor(0, 0, 0)}; }
FontSpec Black10Bold() { return {10, true, false, WindowTextColour()}; }
FontSpec Black14Bold() { return {14, true, false, WindowTextColour()}; }

}  // namespace velmora
