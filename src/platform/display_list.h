#pragma once
// What a picture box or a printer page shows: the drawing operations in the order they were made,
// each in the user coordinates of its surface together with the state it was drawn with and the
// scale in effect, so that a renderer can place it (ScaleMapping) and a test can check it exactly.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/text_metrics.h"

namespace kv {

// A user scale on a surface of a given size: user coordinates to twips from the surface's top-left
// corner and back. Either extent may be negative, which mirrors that axis.
struct ScaleMapping {
    double left = 0;
    double top = 0;
    double width = 1;
    double height = 1;
    double deviceWidth = 0;   // twips
    double deviceHeight = 0;  // twips

    // Twips per user unit, with the sign of the extent (0 on an empty scale).
    double TwipsPerUnitX() const { return width == 0 ? 0 : deviceWidth / width; }
    double TwipsPerUnitY() const { return height == 0 ? 0 : deviceHeight / height; }
    double XToTwips(double x) const { return (x - left) * TwipsPerUnitX(); }
    double YToTwips(double y) const { return (y - top) * TwipsPerUnitY(); }
    double XFromTwips(double t) const { return deviceWidth == 0 ? left : left + t * width / deviceWidth; }
    double YFromTwips(double t) const { return deviceHeight == 0 ? top : top + t * height / deviceHeight; }
    bool operator==(const ScaleMapping&) const = default;
};

class DisplayList;

// A picture to draw with PaintPicture or to hold in a picture box: an image the GUI keeps (a
// screen capture, named by its id) or a drawing; its size in hundredths of a millimetre.
struct PictureObject {
    std::string imageId;
    std::shared_ptr<const DisplayList> drawing;
    double widthHiMetric = 0;
    double heightHiMetric = 0;
};

enum class DrawOpKind { Line, Box, Circle, Point, Text, Picture };

struct DrawOp {
    DrawOpKind kind = DrawOpKind::Line;
    // Line: from (x1, y1) to (x2, y2). Box: corners (x1, y1) and (x2, y2). Circle: centre (x1, y1).
    // Point: (x1, y1). Text: top-left corner (x1, y1). Picture: top-left (x1, y1), size (x2, y2).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double radius = 0;     // Circle: in horizontal user units (the circle is round on the surface)
    Color color = kBlack;  // line, outline, point and text colour
    int width = 1;         // pixels
    int style = 0;         // DrawStyle as drawn: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot,
                           // 5 transparent, 6 inside solid; the broken styles only at width 1
    int drawMode = 13;     // 13 copy pen, 7 xor pen, ...
    int fillStyle = 1;     // Box and Circle: 0 solid, 1 transparent, 2 to 7 hatches
    Color fillColor = kBlack;
    std::string text;
    FontSpec font;
    std::shared_ptr<const PictureObject> picture;
    ScaleMapping mapping;  // the scale in effect when it was drawn
};

class DisplayList {
  public:
    // Empties the list and sets the background it is drawn on.
    void Clear(Color background);
    void Add(DrawOp op);

    const std::vector<DrawOp>& Ops() const { return ops_; }
    Color Background() const { return background_; }
    bool Empty() const { return ops_.empty(); }
    // Counts the clears, so that a renderer drawing incrementally knows when to start afresh.
    std::uint64_t Generation() const { return generation_; }
    // Whether the list is painted with antialiasing (charts are; the platform's own drawing is not).
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool smooth) { smooth_ = smooth; }

    // One line per operation in user coordinates, with a "scale" line wherever the scale differs
    // from the previous operation's; numbers in their shortest exact form.
    std::string Dump() const;

  private:
    std::vector<DrawOp> ops_;
    Color background_ = kWhite;
    std::uint64_t generation_ = 0;
    bool smooth_ = false;
};

// "#RRGGBB".
std::string ColorText(Color c);
// A circle's radius in twips on its surface (the same across and down: circles stay round).
double CircleRadiusTwips(const DrawOp& circle);

}  // namespace kv
