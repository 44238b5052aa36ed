#pragma once
// Replays display lists (a picture box's drawing, a printer's page) with QPainter.
//
// Every operation holds user coordinates and the scale that was in effect; the scale turns them
// into twips from the surface's top-left corner, and the context turns twips into the painter's
// device units. Lines, boxes and points are drawn without antialiasing, as the platform draws
// them, unless the list asks for it (charts); broken line styles come as the display list
// recorded them (only at width 1); a circle's radius is in horizontal units, so circles stay round
// on mirrored and unequal scales; text is drawn upright with its top-left corner at its position.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/display_list.h"

namespace kv::qt {

struct PaintContext {
    // Device units per twip, across and down.
    double unitsPerTwipX = 1.0 / 15;
    double unitsPerTwipY = 1.0 / 15;
    // The device position of the surface's top-left corner.
    double originX = 0;
    double originY = 0;
    // Device units per pixel of the surface (line widths are in the surface's pixels).
    double unitsPerPixel = 1;
    // The device area worth drawing in; figures are clipped to it (with a margin) before they are
    // drawn, so that far-off coordinates cost nothing.
    QRectF bounds;
    // Whether the device takes raster operations (DrawMode other than copy pen): images do,
    // printers do not.
    bool rasterOps = true;
    // Font hinting (off for printers, whose text is placed by unhinted widths).
    bool hinting = true;
    // Captured images by id (a null image when unknown).
    std::function<QImage(const std::string&)> image;
};

// Paints ops[from, to) of a list.
void PaintOps(QPainter& painter, const DisplayList& list, std::size_t from, std::size_t to, const PaintContext& ctx);
void PaintOp(QPainter& painter, const DrawOp& op, const PaintContext& ctx);

// A picture object's size in twips.
double PictureWidthTwips(const PictureObject& picture);
double PictureHeightTwips(const PictureObject& picture);

}  // namespace kv::qt
