// velmora-make-overlays: draws the two overlay pages (the explanatory info
// page and the table of line energies and absorption edges) in German and in
// English and writes them as baseline JPEG files, info_page.jpg and
// data_table.jpg, info_page_en.jpg and data_table_en.jpg.
//
//   velmora-make-overlays [--preview] [output-directory]
//
// --preview also writes each page as lossless PNG (info_page.png,
// data_table.png), even when its text does not fit, for proofreading.
//
// Without an argument the files go to assets/overlays/ of the source tree,
// where the build embeds them into the program. The output depends only on
// this code and on the Liberation Sans font files: the fonts are read from
// their files, sizes are in pixels, and Qt runs on its offscreen platform.
#include "base/result.h"
#include "data_table.h"
#include "info_page.h"
#include "jpeg_writer.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

// High enough that the ringing around glyph edges stays invisible at 1:1.
constexpr int kJpegQuality = 92;

velmora::Result<void> WritePage(const QString& path, const velmora::overlay::PageResult& page, bool preview) {
  for (const QString& note : page.report) std::printf("  %s\n", qPrintable(note));
  if (preview) {
    QString png = path;
    png.replace(QStringLiteral(".jpg"), QStringLiteral(".png"));
    page.image.save(png, "PNG");
  }
  if (!page.ok) return velmora::Result<void>::Failure("the content does not fit the page, see the notes above");
  QSaveFile file(path);
  const auto cannotWrite = [&] {
    return velmora::Result<void>::Failure("cannot write " + path.toStdString() + ": " +
                                          file.errorString().toStdString());
  };
  if (!file.open(QIODevice::WriteOnly)) return cannotWrite();
  const QByteArray jpeg = velmora::overlay::EncodeBaselineJpeg(page.image, kJpegQuality);
  file.write(jpeg);
  if (!file.commit()) return cannotWrite();
  std::printf("  wrote %s (%lld bytes)\n", qPrintable(path), static_cast<long long>(jpeg.size()));
  return velmora::Result<void>::Success();
}

// Writes a page; false after telling why it was not written.
bool Written(const QString& path, const velmora::overlay::PageResult& page, bool preview) {
  const velmora::Result<void> written = WritePage(path, page, preview);
  if (!written) std::fprintf(stderr, "velmora-make-overlays: %s\n", written.Error().c_str());
  return written.Ok();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QStringList arguments = QCoreApplication::arguments();
  arguments.removeFirst();
  const bool preview = arguments.removeAll(QStringLiteral("--preview")) > 0;
  const QDir out(arguments.isEmpty() ? QStringLiteral(VELMORA_OVERLAY_DIR) : arguments.first());
  if (!out.exists() && !QDir().mkpath(out.path())) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
    return 1;
  }

  struct Language {
    velmora::Language language;
    const char* suffix;  // of the file names
  };
  for (const auto& [language, suffix] :
       {Language{velmora::Language::German, ""}, Language{velmora::Language::English, "_en"}}) {
    std::printf("info page%s:\n", suffix);
    if (!Written(out.filePath(QStringLiteral("info_page%1.jpg").arg(suffix)), velmora::overlay::MakeInfoPage(language),
                 preview))
      return 1;
    std::printf("data table%s:\n", suffix);
    if (!Written(out.filePath(QStringLiteral("data_table%1.jpg").arg(suffix)),
                 velmora::overlay::MakeDataTable(language), preview))
      return 1;
  }
  return 0;
}
