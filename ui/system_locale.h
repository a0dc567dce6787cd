#pragma once
// The desktop's decimal separator, for the number boxes: a comma on German
// systems, a point where the locale is English or unset.

namespace velmora {

char SystemDecimalSeparator();

}  // namespace velmora
