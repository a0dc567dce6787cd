#include "ui/overlay_picture/jpeg_picture.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <new>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace velmora {

namespace {

// Working memory libjpeg may claim for one picture. A damaged header can
// announce a picture of 65500 x 65500 pixels; for a progressive picture
// libjpeg would then ask for gigabytes of coefficient buffers at once. Above
// this limit it stops with an error instead (it has no disk backing store).
// 256 MiB still covers progressive photographs of some 40 megapixels.
constexpr long kMaxWorkingMemoryBytes = 256L * 1024 * 1024;

// libjpeg reports errors through the callbacks of its error manager, and
// its error_exit must not return. Ours jumps back to the guarded call with
// the message, so the caller gets an error value instead of an exit().
struct ErrorTrap {
  jpeg_error_mgr manager;  // first: libjpeg hands back a pointer to it
  std::jmp_buf escape;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void EscapeWithMessage(j_common_ptr cinfo) {
  auto* trap = reinterpret_cast<ErrorTrap*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, trap->message);
  std::longjmp(trap->escape, 1);
}

// Level -1 is a warning: corrupt or missing data, which libjpeg would fill
// with grey and go on. For our purposes the picture is then damaged.
// Levels 0 and above are trace messages and are dropped.
void OnMessage(j_common_ptr cinfo, int level) {
  if (level < 0) EscapeWithMessage(cinfo);
}

// Nothing goes to stderr.
void DropMessage(j_common_ptr) {}

// One decompression, from creation to destruction. It lives in the frame
// of the public function, outside the guarded call, so a jump back from
// libjpeg leaves it intact and its destructor still runs.
struct Decompression {
  jpeg_decompress_struct cinfo{};  // zeroed: destroying it is safe even if creation failed
  ErrorTrap trap{};

  Decompression() {
    cinfo.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = EscapeWithMessage;
    trap.manager.emit_message = OnMessage;
    trap.manager.output_message = DropMessage;
  }
  ~Decompression() { jpeg_destroy_decompress(&cinfo); }
  Decompression(const Decompression&) = delete;
  Decompression& operator=(const Decompression&) = delete;

  // Runs `step` (calls into libjpeg) and reports whether it got through.
  // Whatever `step` changes must live outside its own frame: the jump skips
  // that frame without unwinding it. So `step` keeps no objects with
  // destructors alive across a libjpeg call.
  template <typename Step>
  bool Guarded(Step&& step) {
    if (setjmp(trap.escape) != 0) return false;
    step();
    return true;
  }

  std::string Error() const { return std::string("JPEG: ") + trap.message; }
};

// Creates the decompressor and reads the markers up to the image data.
void OpenAndReadHeader(jpeg_decompress_struct& cinfo, std::span<const unsigned char> jpeg) {
  jpeg_create_decompress(&cinfo);
  cinfo.mem->max_memory_to_use = kMaxWorkingMemoryBytes;
  jpeg_mem_src(&cinfo, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&cinfo, TRUE);
}

}  // namespace

Result<JpegSize> ReadJpegSize(std::span<const unsigned char> jpeg) {
  Decompression decompression;
  JpegSize size;
  jpeg_decompress_struct& cinfo = decompression.cinfo;
  const bool ok = decompression.Guarded([&] {
    OpenAndReadHeader(cinfo, jpeg);
    size.width = static_cast<int>(cinfo.image_width);
    size.height = static_cast<int>(cinfo.image_height);
  });
  if (!ok) return Result<JpegSize>::Failure(decompression.Error());
  return Result<JpegSize>::Success(size);
}

Result<RgbPicture> DecodeJpeg(std::span<const unsigned char> jpeg) {
  Decompression decompression;
  RgbPicture picture;
  jpeg_decompress_struct& cinfo = decompression.cinfo;
  try {
    const bool ok = decompression.Guarded([&] {
      OpenAndReadHeader(cinfo, jpeg);
      cinfo.out_color_space = JCS_RGB;
      jpeg_start_decompress(&cinfo);
      picture.width = static_cast<int>(cinfo.output_width);
      picture.height = static_cast<int>(cinfo.output_height);
      const std::size_t rowBytes = static_cast<std::size_t>(cinfo.output_width) * 3;
      // The buffer grows row by row rather than being sized from the header
      // up front: a damaged header may claim billions of pixels, while the
      // data behind it runs out (and fails) after a few rows.
      while (cinfo.output_scanline < cinfo.output_height) {
        const std::size_t done = picture.rgb.size();
        picture.rgb.resize(done + rowBytes);
        JSAMPROW row = picture.rgb.data() + done;
        // The memory source never suspends: each call delivers its row or
        // ends in the error trap.
        jpeg_read_scanlines(&cinfo, &row, 1);
      }
      jpeg_finish_decompress(&cinfo);
    });
    if (!ok) return Result<RgbPicture>::Failure(decompression.Error());
  } catch (const std::bad_alloc&) {
    return Result<RgbPicture>::Failure("JPEG: picture too large for the available memory");
  }
  return Result<RgbPicture>::Success(std::move(picture));
}

}  // namespace velmora
