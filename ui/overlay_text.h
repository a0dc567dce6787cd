#pragma once
// The info page and the data table set as text in their picture controls
// (Image2, Image5): the blocks of the core (form/overlay_pages.h) as Qt
// rich-text labels, in the rectangles the pictures had, on white. The text
// can be selected and copied with mouse and keyboard, and assistive
// technology reads it by its parts: the page's title and the notes'
// heading as headings, every paragraph as a paragraph, the data as tables
// with column and row headers.

#include "form/overlay_pages.h"
#include "ui/controls/picture.h"

namespace velmora {

// Fills the picture control with the page's text, laid out in its
// rectangle.
void ShowPageText(Picture& picture, const form::OverlayPage& page);

// The runs as Qt rich text (HTML), soft hyphens kept for the line breaker.
QString RichText(const form::Runs& runs);

}  // namespace velmora
