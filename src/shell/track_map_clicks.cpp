/*
 * Lets a click on either playback map jump the animation to the nearest logged sample. Bind stores
 * each mouse-down position in TrackClickX/Y, and the following Click passes that map's point
 * arrays to JumpToTrackPoint. So the stored position must come from the mouse-down that started
 * the same click.
 */
#include "shell/track_map_clicks.h"

#include <cmath>

#include "forms/frm_main.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/host.h"

namespace kv {

namespace {

// This is the starting best distance, so a sample at 100000 or farther is never picked and
// PanelSample keeps its old value.
constexpr float kFarthest = 100000;

}  // namespace

TrackMapClicks::TrackMapClicks(Model& model, FrmMain& form, Host& host) : m_(model), f_(form), host_(host) {}

void TrackMapClicks::Bind() {
    for (PictureBox* map : {&f_.Picture6, &f_.Picture7}) {
        map->OnMouseDown = [this](int, int, double x, double y) {
            TrackClickX = static_cast<float>(x);
            TrackClickY = static_cast<float>(y);
        };
    }
    Animation& a = m_.animation;
    f_.Picture6.OnClick = [this, &a] { JumpToTrackPoint(a.MapX, a.MapY); };
    f_.Picture7.OnClick = [this, &a] { JumpToTrackPoint(a.Map2X, a.Map2Y); };
}

void TrackMapClicks::JumpToTrackPoint(const DynamicArray<std::optional<double>, 1>& x,
                                      const DynamicArray<std::optional<double>, 1>& y) {
    Animation& a = m_.animation;
    a.StepByStep = 1;
    a.StepGo = 1;
    a.StepOnce = 1;
    float best = kFarthest;
    // Samples run from 1 to MapCount. The strict comparison keeps the earlier sample on a tie: for
    // distances 5, 3, 3 the pick is sample 2.
    for (long i = 1; i <= a.MapCount; ++i) {
        const std::optional<MapPoint> point = MapPointOf(x, y, i);
        if (!point) continue;
        const float d = std::fabs(static_cast<float>(point->x) - TrackClickX) +
                        std::fabs(static_cast<float>(point->y) - TrackClickY);
        if (d < best) {
            best = d;
            a.PanelSample = static_cast<std::int16_t>(i);
        }
    }
    // The step travels through the step box; AnimationStep is read back from its text below.
    f_.SpecData[4].Text = Trim(Str(a.PanelSample));
    host_.DoEvents();
    a.StepByStep = 1;
    a.StepGo = 1;
    a.AnimationStep = CInt(Val(f_.SpecData[4].Text()));
    const std::int16_t n = a.AnimSampleCount > 0 ? a.AnimSampleCount : a.MotionStepCounts[a.MotionScriptSpeed()];
    // n is AnimSampleCount when positive, else the step count for the current motion speed. A
    // negative step wraps to n - 1 and a step of 0 becomes n.
    if (a.AnimationStep < 0) a.AnimationStep = static_cast<std::int16_t>(n - 1);
    if (a.AnimationStep == 0) a.AnimationStep = n;
}

}  // namespace kv
