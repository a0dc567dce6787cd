#pragma once
// What the module's files share (page_module.cpp holds it): the page's
// language and pixel ratio, the window's behaviour and its station, the
// buffers the page writes a text or a file's bytes into, and a picture as
// the RGBA bytes a canvas takes. page_import.cpp and page_papers.cpp each
// export one job's calls to the page on top of it.

#include <cstdint>
#include <memory>
#include <string>

#include "form/form.h"
#include "form/station.h"
#include "render/rgb_image.h"
#include "text/language.h"

namespace velmora_page {

// The language of the page's texts and numbers.
extern velmora::Language pageLanguage;
// The device pixel ratio the page draws its diagram and charts for.
extern double pagePixelRatio;
// The main window's behaviour, and the station's once it is made.
extern std::unique_ptr<velmora::form::Form> form;
extern std::unique_ptr<velmora::form::Station> station;
// A text from the page (velmora_text_buffer), and the bytes of a file from
// its file picker (velmora_record_buffer).
extern std::string textFromPage;
extern std::string recordFromPage;

// A chart or picture as opaque RGBA bytes, in a buffer kept for the
// module's life; valid until the next call.
const std::uint8_t* RgbaOf(const velmora::RgbImage& chart);

}  // namespace velmora_page
