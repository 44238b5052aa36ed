#include "logger/logged_data_panel.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "forms/frm_main.h"
#include "logger/second_map_scale.h"
#include "model/model.h"
#include "platform/checked.h"
#include "platform/conv.h"
#include "platform/host.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

constexpr double kPi = 3.14159;
constexpr double kNoMaximum = -100000;
constexpr double kNoMinimum = 100000;
constexpr double kShockHalfWidth = 30;  // A: the rear corners of the shock figure
constexpr int kBrightBlue = 9;
constexpr int kBrightRed = 12;
constexpr int kLightGrey = 7;
constexpr const char* kMakeMapError = "Make Map error, ERR = ";
constexpr const char* kWholeNumber = "#####0";

// The channels that the live link streams: engine speed, the four shocks and the steering.
constexpr int kLiveChannels[] = {0, 2, 3, 4, 5, 6};

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// How much of a bar `value` fills on its channel's scale; a scale of no span (a figure of 0 in
// every sample) leaves the bar empty rather than as the frame before drew it.
double BarFraction(double value, double minimum, double range) { return range == 0 ? 0 : Div(value - minimum, range); }

}  // namespace

double RoadSpeedBarMaximum(double largest) { return Int(largest * 0.1 + 1) * 10; }

std::vector<double> SecondMapRings(double z) {
    std::vector<double> radii;
    for (double r = 0.5; CSng(r) <= CSng(z + 0.01); r += 0.5) radii.push_back(r);
    return radii;
}

bool LiveLinkAnimation(const Model& model) {
    const Animation& a = model.animation;
    return a.AnimationSource == kAnimFile15OrLive && a.AnimSampleCount == 1 &&
           model.session.LoggerClient.DDEML_AdvReq_Active != 0;
}

LoggedDataPanel::LoggedDataPanel(Model& model, FrmMain& form, Host& host) : m_(model), f_(form), host_(host) {}

// ---------------------------------------------------------------------------------------------
// Preparation

void LoggedDataPanel::MakeLoggedMap() {
    Animation& a = m_.animation;
    bool shown = false;
    auto step = [&](auto&& statement) {
        SkipOnFault(statement, [&](const RunFault& fault) {
            if (shown) return;
            shown = true;
            host_.MsgBox(kMakeMapError + Str(fault.number()) + "  " + FaultText(fault.code()));
        });
    };
    const std::int16_t part = a.LoggedPanelPart;
    if ((part == 0 && a.MapDone != 0) || (part == 1 && a.Map2Done != 0)) return;
    if (part == -1) {
        for (int c = 0; c <= 8; ++c) {
            a.ChannelMax[c] = kNoMaximum;
            a.ChannelMin[c] = kNoMinimum;
        }
        // A live animation has no samples of its own yet: its gauges widen the ranges per sample.
        if (!LiveLinkAnimation(m_)) {
            step([&] {
                for (long i = 1; i <= a.MapCount; ++i) {
                    for (int c = 0; c <= 8; ++c) {
                        const std::optional<double> v = a.LoggedChannels(i, c);
                        if (!v) continue;
                        if (*v > a.ChannelMax[c]) a.ChannelMax[c] = *v;
                        if (*v < a.ChannelMin[c]) a.ChannelMin[c] = *v;
                    }
                }
            });
        }
        a.ChannelMin[1] = 0;
        a.ChannelMax[1] = RoadSpeedBarMaximum(a.ChannelMax[1]);
        // A brake or throttle that holds one figure in every sample has no span of its own: its bar
        // runs from 0 to that figure, so 0 draws an empty bar and 100 a full one, as in a longer lap.
        for (int c : {7, 8}) {
            if (a.ChannelMax[c] != a.ChannelMin[c]) continue;
            a.ChannelMin[c] = std::min(a.ChannelMin[c], 0.0);
            a.ChannelMax[c] = std::max(a.ChannelMax[c], 0.0);
        }
        ApplyChannelRanges();
        step([&] {
            PictureBox& p = f_.Picture9;
            const double q = Div(p.Width, p.Height);
            p.ScaleWidth = 2 * (kShockHalfWidth + 5);
            p.ScaleLeft = -(kShockHalfWidth + 5);
            p.ScaleHeight = -(p.ScaleWidth * q);
            p.ScaleTop = kShockHalfWidth + 5;
        });
        const double marks[] = {-kShockHalfWidth, -0.7 * kShockHalfWidth, 0.7 * kShockHalfWidth, kShockHalfWidth};
        for (int k = 0; k <= 3; ++k) {
            a.ShockMarkX[k] = marks[k];
            a.ShockMarkY[k] = 0;
        }
    } else if (part == 0) {
        // Each data file gets its own extent (the reader clears MapDone on every load).
        a.MapMaxX = 0;
        a.MapMinX = 0;
        a.MapMaxY = 0;
        a.MapMinY = 0;
        step([&] {
            for (long i = 1; i <= a.MapCount; ++i) {
                const std::optional<MapPoint> point = MapPointOf(a.MapX, a.MapY, i);
                if (!point) continue;
                a.MapMaxX = std::max(a.MapMaxX, point->x);
                a.MapMinX = std::min(a.MapMinX, point->x);
                a.MapMaxY = std::max(a.MapMaxY, point->y);
                a.MapMinY = std::min(a.MapMinY, point->y);
            }
        });
    }
    step([&] { DrawLoggedDataPanel(); });
    if (part == 1) a.Map2Done = 1;
    if (part == 0) a.MapDone = 1;
    host_.SetBusy(false);
}

void LoggedDataPanel::ApplyChannelRanges() {
    Animation& a = m_.animation;
    // An engine speed that never changes leaves the needle at its minimum instead of dividing by 0.
    const double engineSpan = a.ChannelMax[0] - a.ChannelMin[0];
    a.ChannelRange[0] = engineSpan == 0 ? 0 : kPi / engineSpan;
    for (int c = 1; c <= 8; ++c) a.ChannelRange[c] = a.ChannelMax[c] - a.ChannelMin[c];
    a.ChannelRange[4] = a.ChannelRange[4] * kPi / 2;
    double largest = -1000;
    for (int c : {2, 3, 5, 6}) largest = std::max(largest, a.ChannelRange[c]);
    a.ChannelRange[2] = 4 * largest;
}

void LoggedDataPanel::WidenByLiveSample() {
    Animation& a = m_.animation;
    const bool flipped = a.ChannelRange[4] < 0;
    for (int c : kLiveChannels) {
        const std::optional<double> v = Channel(c);
        if (!v) continue;
        a.ChannelMax[c] = std::max(a.ChannelMax[c], *v);
        a.ChannelMin[c] = std::min(a.ChannelMin[c], *v);
    }
    ApplyChannelRanges();
    if (flipped) a.ChannelRange[4] = -a.ChannelRange[4];
}

std::optional<double> LoggedDataPanel::Channel(int channel) const {
    const Animation& a = m_.animation;
    if (!LiveLinkAnimation(m_)) return a.LoggedChannels(a.PanelSample, channel);
    // The live sample is row 1 of the animation arrays: engine speed beside the distance, the
    // steering and the right and left shocks of each end in the sensor channels.
    switch (channel) {
        case 0: return LoggedFigure(a.AnimTimeData(1, 1));
        case 2: return LoggedFigure(a.AnimChannelData(1, 1, 0));
        case 3: return LoggedFigure(a.AnimChannelData(2, 1, 0));
        case 4: return LoggedFigure(a.AnimChannelData(3, 1, 0));
        case 5: return LoggedFigure(a.AnimChannelData(1, 1, 1));
        case 6: return LoggedFigure(a.AnimChannelData(2, 1, 1));
        // The live link carries no road speed, brake or throttle.
        default: return std::nullopt;
    }
}

// ---------------------------------------------------------------------------------------------
// Drawing

void LoggedDataPanel::DrawLoggedDataPanel() {
    switch (m_.animation.LoggedPanelPart) {
        case 0: DrawTrackMap(); break;
        case 1: DrawSecondMap(); break;
        case -1: DrawGauges(); break;
        default: break;
    }
}

void LoggedDataPanel::DrawTrackMap() {
    Animation& a = m_.animation;
    PictureBox& p = f_.Picture6;
    SkipOnFault([&] { p.Cls(); });
    const double dx = a.MapMaxX - a.MapMinX;
    const double dy = a.MapMaxY - a.MapMinY;
    SkipOnFault([&] {
        const double f = Div(p.Width, p.Height);
        // dx / dy > f, asked without the division: a path with no height (a straight along x)
        // fits the width rather than leaving the picture in the scale of the map before.
        if (dx > dy * f) {
            p.ScaleWidth = dx + 100;
            p.ScaleLeft = a.MapMinX - 50;
            // The height follows the picture's aspect, so that a circle stays round.
            p.ScaleHeight = -Div(p.ScaleWidth, f);
            p.ScaleTop = a.MapMaxY + 50;
        } else {
            p.ScaleHeight = -(dy + 100);
            p.ScaleTop = a.MapMaxY + 50;
            p.ScaleWidth = -(p.ScaleHeight * f + 100);
            p.ScaleLeft = a.MapMinX - (p.ScaleWidth - dx) / 2;
        }
    });
    // The start line across the first point.
    SkipOnFault([&] {
        if (const std::optional<MapPoint> first = FirstMapPoint(a.MapX, a.MapY))
            p.Line(At{first->x - 0.03 * dx, first->y}, At{first->x + 0.03 * dx, first->y});
    });
    DrawMapTrace(p, a.MapX, a.MapY);
    if (a.PanelSample >= 1 && !LiveLinkAnimation(m_)) {
        SkipOnFault([&] {
            if (const std::optional<MapPoint> shown = MapPointOf(a.MapX, a.MapY, a.PanelSample))
                p.Circle(At{shown->x, shown->y}, std::max(0.02 * dx, 20.0), QBColor(kBrightBlue));
        });
    }
}

std::optional<MapPoint> LoggedDataPanel::FirstMapPoint(const MapArray& x, const MapArray& y) const {
    for (long i = 1; i <= m_.animation.MapCount; ++i) {
        if (const std::optional<MapPoint> point = MapPointOf(x, y, i)) return point;
    }
    return std::nullopt;
}

void LoggedDataPanel::DrawMapTrace(PictureBox& p, const MapArray& x, const MapArray& y) {
    // The trace joins the samples that have a point, from the first of them.
    SkipOnFault([&] {
        const std::optional<MapPoint> first = FirstMapPoint(x, y);
        if (!first) return;
        p.CurrentX = first->x;
        p.CurrentY = first->y;
        for (long i = 1; i <= m_.animation.MapCount; ++i) {
            if (const std::optional<MapPoint> point = MapPointOf(x, y, i)) p.Line(At{point->x, point->y});
        }
    });
}

void LoggedDataPanel::DrawSecondMap() {
    Animation& a = m_.animation;
    PictureBox& p = f_.Picture7;
    SkipOnFault([&] { p.Cls(); });
    const double z = SecondMapScale(a.TrackMapSettings[2]);
    SkipOnFault([&] {
        const double f = Div(p.Width, p.Height);
        if (f < 1) {
            p.ScaleWidth = 2 * z + 0.3;
            p.ScaleLeft = -z - 0.15;
            // The height follows the picture's aspect, so that the rings stay round.
            p.ScaleHeight = -Div(p.ScaleWidth, f);
            p.ScaleTop = z + 0.15;
        } else {
            p.ScaleHeight = -(2 * z + 0.3);
            p.ScaleTop = z + 0.15;
            p.ScaleWidth = -(p.ScaleHeight * f + 0.3);
            p.ScaleLeft = -z - (p.ScaleWidth - 2 * z) / 2;
        }
    });
    for (double r : SecondMapRings(z)) SkipOnFault([&] { p.Circle(At{0, 0}, r); });
    SkipOnFault([&] { p.Line(At{0, -5}, At{0, 5}); });
    SkipOnFault([&] { p.Line(At{-5, 0}, At{5, 0}); });
    DrawMapTrace(p, a.Map2X, a.Map2Y);
    if (a.PanelSample >= 1 && !LiveLinkAnimation(m_)) {
        SkipOnFault([&] {
            if (const std::optional<MapPoint> shown = MapPointOf(a.Map2X, a.Map2Y, a.PanelSample))
                p.Circle(At{shown->x, shown->y}, 0.04 * z, QBColor(kBrightBlue));
        });
    }
}

void LoggedDataPanel::DrawGauges() {
    Animation& a = m_.animation;
    FrmMain& f = f_;
    PictureBox& p8 = f.Picture8;
    PictureBox& p9 = f.Picture9;
    PictureBox& p10 = f.Picture10;
    // 1.
    for (PictureBox* p : {&p8, &p9, &p10}) SkipOnFault([&] { p->Cls(); });
    const bool live = LiveLinkAnimation(m_);
    if (live && a.PanelSample >= 1) SkipOnFault([&] { WidenByLiveSample(); });
    // 2. Brake and throttle bars.
    SkipOnFault([&] {
        const double w = p8.Width;
        const double h = p8.Height;
        f.Shape2[0].Left = 0.05 * w;
        f.Shape2[0].Top = 0.05 * h;
        f.Shape2[0].Height = 0.8 * h;
        f.Label5[13].Top = 0.86 * h;
        f.Label5[13].Left = f.Shape2[0].Left;
        f.Shape2[2].Left = 0.87 * w;
        f.Shape2[1].Left = f.Shape2[0].Left;
        f.Shape2[3].Left = f.Shape2[2].Left;
        f.Label5[12].Left = f.Shape2[2].Left + f.Shape2[2].Width - f.Label5[12].Width;
        f.Label5[12].Top = f.Label5[13].Top;
        for (int i = 1; i <= 3; ++i) {
            f.Shape2[i].Top = f.Shape2[0].Top;
            f.Shape2[i].Height = f.Shape2[0].Height;
        }
    });
    // 3. Road-speed bar and the speed captions.
    SkipOnFault([&] {
        const double w = p10.Width;
        const double h = p10.Height;
        f.Shape2[4].Move(0.1 * w, 0.8 * h, 0.8 * w, 0.08 * h);
        f.Label5[8].Top = 0.89 * h;
        f.Label5[8].Left = (w - f.Label5[8].Width) * 0.5;
        f.Label5[5].Left = f.Shape2[4].Left;
        f.Label5[6].Left = f.Shape2[4].Left + f.Shape2[4].Width - f.Label5[6].Width;
        f.Label5[5].Top = f.Label5[8].Top;
        f.Label5[6].Top = f.Label5[8].Top;
        f.Label5[7].Top = 0.5 * h;
        f.Label5[7].Left = (w - f.Label5[7].Width) * 0.5;
        f.Shape2[5].Move(f.Shape2[4].Left, f.Shape2[4].Top, f.Shape2[4].Width, f.Shape2[4].Height);
    });
    // 4. The legend of the shock figure, placed in the figure's own units.
    SkipOnFault([&] {
        const ScaleMapping s = p9.Mapping();
        f.Label5[10].Move(s.XToTwips(-34), s.YToTwips(-30));
        f.Label5[9].Move(s.XToTwips(13), s.YToTwips(-30));
        f.Label5[11].Width = 68 * std::fabs(s.TwipsPerUnitX());
    });
    // 5. The dial.
    const double dialX = 0.5 * p10.Width;
    const double dialY = 0.4 * p10.Height;
    const double needle = 0.8 * 0.4 * p10.Height;
    SkipOnFault([&] { p10.Circle(At{dialX, dialY}, 1.05 * needle); });
    // 6. The steering wheel.
    const double wheelX = 0.49 * p8.Width;
    const double wheelY = 0.4 * p8.Height;
    const double spoke = 0.7 * 0.4 * p8.Height;
    SkipOnFault([&] {
        p8.DrawStyle = kDrawDash;
        p8.DrawWidth = std::max<int>(1, CInt(0.003 * p8.Height));
    });
    // The wheel stands straight before the first sample; a sample with no steering figure shows it
    // without its spokes.
    double angle = 0;
    bool spokes = true;
    if (a.PanelSample >= 1) {
        SkipOnFault([&] {
            const std::optional<double> steering = Channel(4);
            spokes = steering.has_value();
            if (steering) angle = *steering * a.ChannelRange[4];
        });
    }
    // 7, 8.
    if (a.LoggerPanelReady == 0) SkipOnFault([&] { CheckSteeringDirection(); });
    SkipOnFault([&] { PrevTurnRadiusText = f.Label10[8].Caption; });
    // 9.
    SkipOnFault([&] {
        for (double t : {angle - 0.07 * kPi, angle - 0.93 * kPi, angle + 0.5 * kPi}) {
            if (spokes)
                p8.Line(At{wheelX, wheelY}, At{wheelX + spoke * Cos(t), wheelY + spoke * Sin(t)}, QBColor(kLightGrey));
        }
        p8.Circle(At{wheelX, wheelY}, 1.05 * spoke, kBlack);
    });
    SkipOnFault([&] {
        p8.DrawStyle = kDrawSolid;
        p8.DrawWidth = 1;
    });
    // 10. The shock figure's base line.
    SkipOnFault([&] { p9.Line(At{a.ShockMarkX[0] - 5, 0}, At{a.ShockMarkX[3] + 5, 0}, QBColor(kLightGrey)); });
    // 11.
    if (a.PanelSample < 1) return;
    // 12. Engine speed; no figure, no needle.
    f.Label5[7].Caption = "";
    SkipOnFault([&] {
        const std::optional<double> engine = Channel(0);
        if (!engine) return;
        const double v = *engine;
        f.Label5[7].Caption = Format(v, kWholeNumber);
        const double t = a.ChannelRange[0] * (v - a.ChannelMin[0]) - kPi;
        p10.Line(At{dialX, dialY}, At{dialX + needle * Cos(t), dialY + needle * Sin(t)});
    });
    // 13. Road speed. A channel with no figure at the sample (the live link carries no road speed,
    // brake or throttle; a logger leaves the field of a gauge that is not fitted empty) leaves its bar
    // empty and the speed scale unlabelled rather than showing what no sample said.
    // A sample outside the rows is skipped as a failed step: the bar is drawn empty.
    std::optional<double> speed;
    SkipOnFault([&] { speed = Channel(1); });
    if (speed) {
        SkipOnFault([&] {
            const double fraction = BarFraction(*speed, a.ChannelMin[1], a.ChannelRange[1]);
            f.Label5[5].Caption = Format(a.ChannelMin[1], kWholeNumber);
            f.Label5[6].Caption = Format(a.ChannelMax[1], kWholeNumber);
            f.Shape2[5].Width = fraction * f.Shape2[4].Width;
        });
    } else {
        f.Label5[5].Caption = "";
        f.Label5[6].Caption = "";
        f.Shape2[5].Width = 0;
    }
    // 14. Brake and throttle.
    for (int k : {0, 1}) {
        const int channel = 7 + k;
        std::optional<double> v;
        SkipOnFault([&] { v = Channel(channel); });
        if (!v) {
            Shape& outline = f.Shape2[2 * k];
            f.Shape2[2 * k + 1].Height = 0;
            f.Shape2[2 * k + 1].Top = outline.Top + outline.Height;
            continue;
        }
        SkipOnFault([&] {
            Shape& outline = f.Shape2[2 * k];
            Shape& fill = f.Shape2[2 * k + 1];
            const double fraction = BarFraction(*v, a.ChannelMin[channel], a.ChannelRange[channel]);
            fill.Height = fraction * outline.Height;
            fill.Top = outline.Top + outline.Height - fill.Height;
        });
    }
    // 15. Shock movement seen from the rear: the rear axle in red, the front axle in blue; drawn only
    // when the sample has a figure for each of the four shocks.
    SkipOnFault([&] {
        const double s = a.ChannelRange[2];
        for (int channel : {2, 3, 5, 6}) {
            if (!Channel(channel)) return;
        }
        auto corner = [&](int k, int channel) { return At{a.ShockMarkX[k], *Channel(channel) * s + a.ShockMarkY[k]}; };
        const At rearRight = corner(3, 5);
        const At rearLeft = corner(0, 6);
        const At frontLeft = corner(1, 3);
        const At frontRight = corner(2, 2);
        p9.Line(rearRight, rearLeft, QBColor(kBrightRed));
        p9.Line(frontLeft, kBlack);
        p9.Line(frontRight, QBColor(kBrightBlue));
        p9.Line(rearRight, kBlack);
    });
}

void LoggedDataPanel::CheckSteeringDirection() {
    Animation& a = m_.animation;
    const std::string now = f_.Label10[8].Caption;
    const std::string& before = PrevTurnRadiusText;
    const bool right = Contains(now, "Rt") && Contains(before, "Rt");
    const bool left = Contains(now, "Lt") && Contains(before, "Lt");
    if (!right && !left) return;
    const std::size_t atNow = now.find(": ");
    const std::size_t atBefore = before.find(": ");
    if (atNow == std::string::npos || atBefore == std::string::npos) return;
    const double r = Val(std::string_view(now).substr(atNow + 2));
    const double p = Val(std::string_view(before).substr(atBefore + 2));
    if (!(p < 2000 && r < 2000 && std::fabs(1 - CSng(Div(p, r))) > 0.01f)) return;
    const bool rightTurn = Contains(before, "Rt");
    if ((rightTurn && p > r) || (!rightTurn && p < r)) a.ChannelRange[4] = -a.ChannelRange[4];
    a.LoggerPanelReady = 1;
}

}  // namespace kv
