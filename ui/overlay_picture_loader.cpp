#include "ui/overlay_picture_loader.h"

#include <iostream>

#include "ui/overlay_picture/jpeg_picture.h"
#include "ui/overlay_picture/overlay_pictures.h"

namespace velmora {
namespace {

// The program has no other error reporting: a picture that will not show is
// a fault of the build, and one line is enough to find it.
void ReportUnreadable(const std::string& what, const std::string& error) {
  std::cerr << "velmora: the " << what << " picture cannot be shown: " << error << std::endl;
}

QImage ToImage(const RgbPicture& picture) {
  // RGB888 rows without padding, as the decoder delivers them; the copy
  // owns its pixels, the decoder's buffer goes.
  return QImage(picture.rgb.data(), picture.width, picture.height, static_cast<qsizetype>(picture.width) * 3,
                QImage::Format_RGB888)
      .copy();
}

}  // namespace

OverlayJpegs BuiltInOverlayJpegs(Language language) {
  if (language == Language::English) return {EnglishInfoPageJpeg(), EnglishDataTableJpeg()};
  return {InfoPageJpeg(), DataTableJpeg()};
}

void ShowJpegWhenDrawn(Picture& picture, std::span<const unsigned char> jpeg, const std::string& what) {
  const Result<JpegSize> size = ReadJpegSize(jpeg);
  if (!size) {
    ReportUnreadable(what, size.Error());
    picture.SetImage(QImage());
    return;
  }
  picture.resize(size.Value().width, size.Value().height);
  picture.SetImageLoader([jpeg, what] {
    const Result<RgbPicture> decoded = DecodeJpeg(jpeg);
    if (!decoded) {
      ReportUnreadable(what, decoded.Error());
      return QImage();
    }
    return ToImage(decoded.Value());
  });
}

}  // namespace velmora
