// Where English words may be hyphenated: the patterns of Debian's
// hyphen-en-us (hyph_en_US.dic: Liang's patterns of TeX's hyphen.tex with
// Németh's additions, under the GPL, LGPL or MPL), applied by libhyphen, the
// hyphenation library of LibreOffice. Both are read at generation time only;
// the pictures carry the result.
#pragma once

#include <QString>

#include "base/result.h"

namespace velmora::overlay {

// The markup with a soft hyphen mark (|) at every point where the patterns
// allow a break: in each word of five or more Latin letters, at least two
// letters from its start and three from its end. Words in sub- or
// superscripts ({...}) stay whole. Fails when the patterns cannot be read.
Result<QString> HyphenateEnglish(const QString& markup);

}  // namespace velmora::overlay
