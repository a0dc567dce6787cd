#pragma once
// A paper's description (paper/document.h) put on A4 portrait pages with
// one Qt painter, for the desktop's print dialog and for the PDF files of
// the desktop and of the export tool: the same drawing on every device.
//
// 20 mm margins; Liberation Sans; headings kept with what follows them;
// paragraphs wrapped at spaces (a word wider than the line, such as a long
// file name, broken where it must be); tables with their header repeated on
// each page they continue on, columns narrowed to the page with their cells
// wrapped; pictures at their width in millimetres, made smaller only where
// one would not fit on a page; QR codes from libqrencode; ruled answer
// lines; page breaks; and at the foot of each page the paper's title and
// "Seite n von m". Everything is black or dark grey on white, so that it
// reads on a black-and-white printer too.

#include <QString>
#include <filesystem>

#include "base/result.h"
#include "paper/document.h"

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace velmora {

// Writes the paper to a PDF file, A4 portrait; a failure says why.
Result<void> WriteDocumentPdf(const paper::Document& document, const std::filesystem::path& file);

// Draws the paper's pages on a paged device set to A4 portrait (a printer, a
// PDF writer), one page after the other; returns the number of pages.
int PaintDocument(const paper::Document& document, QPagedPaintDevice& device);

// Prints the paper on the printer as it is set up (the print dialog's
// choice, or a PDF file), A4 portrait from the paper's corner.
void PrintDocumentOn(const paper::Document& document, QPrinter& printer);

// Asks for a printer with the system's print dialog and prints the paper on
// it; nothing when the user cancels.
void PrintDocument(const paper::Document& document, QWidget* parent);

}  // namespace velmora
