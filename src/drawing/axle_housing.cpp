// The solid axle's housing outline: read from the installation data and drawn at the middle of the
// axle's wheel centres, turned to the axle's angle.
#include <cmath>
#include <string>
#include <vector>

#include "drawing/suspension_drawing.h"
#include "forms/frm_main.h"
#include "kernel/kernel.h"
#include "model/conventions.h"
#include "model/model.h"
#include "platform/checked.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {
namespace {

constexpr const char* kOutlineFile = "\\text\\axlehous.txt";
constexpr int kOutlinePoints = 60;
// Below this angle (radians) the outline is drawn untilted.
constexpr double kLeastTurn = 0.001;

struct Run {
    int first;
    int last;
};

}  // namespace

void SuspensionDrawing::LoadAxleHousingOutline() {
    const ResolvedPath resolved = ResolveRelative(installFolder_, kOutlineFile);
    if (!resolved) throw RunFault(FaultCode::BadFileNameOrNumber);
    TextFileReader file = TextFileReader::OpenInstallationText(resolved.path);

    // Each line is "x<TAB>y"; past the end of the file the last line read stands for the rest.
    const double lengthFactor = LengthFactor();
    std::string line;
    for (int k = 0; k < kOutlinePoints; ++k) {
        if (!file.AtEnd()) line = file.LineInput();
        const std::size_t tab = line.find('\t');
        double x = 0;
        double y = 0;
        if (tab == std::string::npos) {
            y = Val(line);
        } else {
            x = Val(std::string_view(line).substr(0, tab));
            y = Val(std::string_view(line).substr(tab + 1));
        }
        outline_.HousingOutlineX[k] = lengthFactor * x;
        outline_.HousingOutlineY[k] = lengthFactor * y;
    }
}

void SuspensionDrawing::DrawAxleHousing(Color colour, FrmMain& window, std::int16_t view) {
    const std::int16_t metric = model_.prefs.Preferences[kPrefMetric];
    if (outline_.HousingOutlineX[0] == 0 || outline_.HousingOutlineMetric != metric) {
        LoadAxleHousingOutline();
        outline_.HousingOutlineMetric = metric;
    }

    // The centre and the angle follow the linkage drawing's projection: side view x = -X; front
    // and top views x = -Z on the right and +Z on the left, the wheel centres' Z measured outward.
    const auto& wheel = model_.points.WheelCentres;
    const double xr = wheel(1, kX), yr = wheel(1, kY), zr = wheel(1, kZ);
    const double xl = wheel(2, kX), yl = wheel(2, kY), zl = wheel(2, kZ);
    auto& outlineX = outline_.HousingOutlineX;
    const auto& outlineY = outline_.HousingOutlineY;

    double x0 = 0;
    double y0 = 0;
    double angle = 0;
    std::vector<Run> runs;
    switch (view) {
        case kViewSide:
            x0 = -(xr + xl) / 2;
            y0 = (yr + yl) / 2;
            angle = model_.points.SolverValueE / kRoundDegreesPerRadian;
            runs = {{0, 9}, {10, 17}, {20, 23}};
            break;
        case kViewFront:
            // The angle of the line from the right wheel centre to the left one; a track of 0
            // cannot be placed and nothing is drawn.
            x0 = (zl - zr) / 2;
            y0 = (yr + yl) / 2;
            angle = -Atn(Div(yr - yl, zl + zr));
            // The tube ends reach the wheel centres whatever width the outline gives them.
            outlineX[26] = outlineX[27] = -zr - x0;
            outlineX[32] = outlineX[33] = zl - x0;
            runs = {{25, 40}};
            break;
        case kViewTop:
            x0 = (zl - zr) / 2;
            y0 = (xr + xl) / 2;
            angle = -Atn(Div(xr - xl, zl + zr));
            outlineX[43] = outlineX[44] = -zr - x0;
            outlineX[49] = outlineX[50] = zl - x0;
            runs = {{42, 57}};
            break;
        default: return;
    }

    const bool turned = std::fabs(angle) >= kLeastTurn;
    if (turned) kernel_.LineA = Point2D{x0, y0};
    PictureBox& pic = window.Picture1;
    for (const Run& run : runs) {
        for (int k = run.first; k <= run.last; ++k) {
            Point2D at{outlineX[k] + x0, outlineY[k] + y0};
            if (turned) {
                kernel_.LineB = at;
                RotatePoint2D(kernel_.LineB, kernel_.LineA, angle, 0);
                at = kernel_.LineB;
            }
            // A zero-length line plots the run's first point and starts the polyline there.
            if (k == run.first) {
                pic.Line(At{at.x, at.y}, At{at.x, at.y}, colour);
            } else {
                pic.Line(At{at.x, at.y}, colour);
            }
        }
    }

    if (view == kViewSide) {
        // A white disc at the housing centre, and the drive line from point 57 to point 58.
        pic.FillStyle = kFillSolid;
        pic.FillColor = QBColor(15);
        pic.Circle(At{x0, y0}, 1.5 * LengthFactor(), colour);
        if (model_.points.SideInputC > 0) {
            const PointTable& p = model_.points.PointXYZ;
            pic.Line(At{-p(57, kX), p(57, kY)}, At{-p(58, kX), p(58, kY)}, colour);
        }
        pic.FillStyle = kFillTransparent;
    }
}

}  // namespace kv
