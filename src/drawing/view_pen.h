#pragma once
// Drawing helpers shared by the linkage views: a point of a point table placed in the view's two
// columns with a sign on x, and lines and circles between such points in a colour number.
//
// Colour numbers are the side colours, their slots and the fixed colours (0 black, 7 grey, 10 light
// green); a figure is drawn in QBColor of the number converted to the nearest Integer, so a number
// out of the Integer range is an Overflow that ends the call.

#include <cstdint>

#include "kernel/line_2d.h"
#include "model/point_table.h"
#include "model/suspension_type.h"
#include "platform/canvas.h"
#include "platform/conv.h"
#include "platform/picture_box.h"

namespace kv {

// The preference "Draw Front View Extension Lines" (1 = yes), read by the side and top views too.
inline constexpr int kPrefExtensionLines = 7;

// Fixed colour numbers of the linkage drawing.
inline constexpr double kLinkBlack = 0;
inline constexpr double kLinkGrey = 7;
inline constexpr double kRollBarGreen = 10;

// The anti-roll bar's link mount on the arm as entered (point 25 of a side's input table); the
// solve moves it to point 45.
inline constexpr int kEnteredBarMount = 25;

// Circle radii, times LengthFactor: the travel sensor's ends and the ball joints.
inline constexpr double kSensorRadius = 0.2;
inline constexpr double kBallJointRadius = 0.6;

inline Color LinkColor(double colourNumber) { return QBColor(CInt(colourNumber)); }

class ViewPen {
  public:
    // `columnX` is the point column shown across the picture, `columnY` the one shown up it.
    ViewPen(PictureBox& picture, std::int16_t columnX, std::int16_t columnY)
        : pic_(picture), columnX_(columnX), columnY_(columnY) {}

    // Point n of `table`, x times `sign`.
    Point2D Of(const PointTable& table, int n, double sign) const {
        return Point2D{sign * table(n, columnX_), table(n, columnY_)};
    }

    void Line(Point2D from, Point2D to, double colourNumber) const {
        pic_.Line(At{from.x, from.y}, At{to.x, to.y}, LinkColor(colourNumber));
    }
    // Points `from` and `to` of one table, both x times `sign`.
    void Line(const PointTable& table, int from, int to, double sign, double colourNumber) const {
        Line(Of(table, from, sign), Of(table, to, sign), colourNumber);
    }
    // From where the previous figure ended.
    void LineTo(Point2D to, double colourNumber) const { pic_.Line(At{to.x, to.y}, LinkColor(colourNumber)); }
    void Circle(Point2D centre, double radius, double colourNumber) const {
        pic_.Circle(At{centre.x, centre.y}, radius, LinkColor(colourNumber));
    }

    // The travel sensor of a side: a circle at each end (P53 and P55) with the line between them,
    // drawn in that order in the width and style in effect.
    void TravelSensor(const PointTable& p, double sign, double radius, double colourNumber) const {
        Circle(Of(p, 53, sign), radius, colourNumber);
        Line(p, 53, 55, sign, colourNumber);
        Circle(Of(p, 55, sign), radius, colourNumber);
    }

    // The ball joints of both sides, drawn in the right side's call. The left side's joints are
    // where its own call left them: `leftLower` and `leftUpper`, and for the trailing arm its lower
    // joint at `leftTrailing`; the right side's are P41, P43 and the trailing arm's P4 of `p`, x
    // times `sign`. Each type draws the joints it has; a side whose solve bound (not placed) has
    // none drawn.
    void BallJoints(std::int16_t type, Point2D leftLower, Point2D leftUpper, Point2D leftTrailing, const PointTable& p,
                    double sign, double radius, double leftColour, double rightColour, bool leftPlaced,
                    bool rightPlaced) const {
        const bool arms = type == kTypeDoubleArm || type == kTypeStrut;
        const bool upperJoint = type == kTypeDoubleArm || type == kTypeTrailingArm;
        if (leftPlaced) {
            if (type == kTypeTrailingArm) {
                Circle(leftTrailing, radius, leftColour);
            } else if (arms) {
                Circle(leftLower, radius, leftColour);
            }
            if (upperJoint) Circle(leftUpper, radius, leftColour);
        }
        if (!rightPlaced) return;
        if (type == kTypeTrailingArm) Circle(Of(p, 4, sign), radius, rightColour);
        if (arms) Circle(Of(p, 41, sign), radius, rightColour);
        if (upperJoint) Circle(Of(p, 43, sign), radius, rightColour);
    }

    // The anti-roll bar in green: the left drop link from the left link mount to the bar's left
    // end, the bar across to its right end, the right drop link to the right mount. A side whose
    // solve bound (not placed) has no drop link; the bar still crosses the car, its end on that side
    // worked from that side's mount as entered, which the caller passes.
    void RollBar(Point2D leftMount, Point2D leftEnd, Point2D rightEnd, Point2D rightMount, bool leftPlaced,
                 bool rightPlaced) const {
        if (leftPlaced) {
            Line(leftMount, leftEnd, kRollBarGreen);
            LineTo(rightEnd, kRollBarGreen);
        } else {
            Line(leftEnd, rightEnd, kRollBarGreen);
        }
        if (rightPlaced) LineTo(rightMount, kRollBarGreen);
    }

    PictureBox& Picture() const { return pic_; }
    void Width(int pixels) const { pic_.DrawWidth = pixels; }
    void Dotted() const { pic_.DrawStyle = kDrawDot; }
    void Solid() const { pic_.DrawStyle = kDrawSolid; }

  private:
    PictureBox& pic_;
    std::int16_t columnX_;
    std::int16_t columnY_;
};

}  // namespace kv
