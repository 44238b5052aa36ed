#pragma once
// The suspension animation: its sample arrays (from an animation data file or the live link), the
// motion script, the step flags that the main window's buttons set, and the logged-data panel.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/bounded_array.h"

namespace kv {

// `AnimationSource` values.
inline constexpr std::int16_t kAnimScript = 0;
inline constexpr std::int16_t kAnimFile4 = 1;
inline constexpr std::int16_t kAnimFile9 = 2;
inline constexpr std::int16_t kAnimFile15OrLive = 3;

// An `AnimPointData` channel-0 value at or below this marks a sample and end not solved yet (the
// file reader writes -1001, a new live sample -1001).
inline constexpr double kAnimUnsolvedLimit = -100.0;
inline constexpr double kAnimUnsolved = -1001.0;

// A logged figure field's figure, the one rule every route reads such a field by: its text, blanks
// and tabs around it aside, is a number (a sign, digits with an optional point, an optional exponent
// with digits), or a number followed by a unit, blanks and text holding no digit ("12.5 ft",
// "14.0m", "45%", "96 km/h", "12.5°"), and is that number. Any other text ("", "x", "N/A", "-",
// "1,5", "1.2.3", "NaN", a number beyond the largest Double) holds no figure: never 0.
std::optional<double> LoggedFigure(std::string_view text);

// The sensor channels of `AnimChannelData` that move an end: 1 right shock, 2 left shock, 3 steering.
inline constexpr int kFirstSensorChannel = 1;
inline constexpr int kSteeringChannel = 3;
// Whether `channel` is an input of end `end` (0 front, 1 rear): both travel sensors are; the
// steering is the front's alone (the rear has no Steer box and is worked at steer 0).
constexpr bool ChannelMovesEnd(int channel, int end) { return channel != kSteeringChannel || end == 0; }

// A sample's point on a track map.
struct MapPoint {
    double x = 0;
    double y = 0;
};
// Sample `i`'s point on the map of `x` and `y`: none unless it has both figures. A row outside the
// arrays is a Subscript out of range.
std::optional<MapPoint> MapPointOf(const DynamicArray<std::optional<double>, 1>& x,
                                   const DynamicArray<std::optional<double>, 1>& y, long i);

struct Animation {
    // Current frame or sample number from 1; 0 = animation off.
    std::int16_t AnimationStep = 0;
    // Step flags: `StepByStep` 1 waits for a go after each shown frame; `StepGo` 1 lets the
    // waiting loop go on; `StepOnce` 1 takes exactly one frame (cleared with `StepGo` after it).
    std::int16_t StepByStep = 0;
    std::int16_t StepGo = 0;
    std::int16_t StepOnce = 0;
    // Pause of continuous mode, in event-queue yields (never below 100 when used).
    double AnimationDelay = 0.0;

    // Number of samples N in the arrays below: 0 for the motion script, 1 for the live link.
    std::int16_t AnimSampleCount = 0;
    // kAnimScript, kAnimFile4, kAnimFile9 or kAnimFile15OrLive (the logged-data panel is shown).
    std::int16_t AnimationSource = kAnimScript;
    // 1: the analysis run and the animation work on front and rear in one run.
    std::int16_t BothEndsFlag = 0;

    // Sample texts by (channel 0 to 4, sample 1 to N, end 0 front / 1 rear / 2): channel 0 time,
    // 1 right shock sensor, 2 left shock sensor, 3 steering sensor. An empty text: the sample has
    // no figure for the channel.
    DynamicArray<std::string, 3> AnimChannelData;
    // Per-sample texts by (quantity 0 to 4, sample 1 to N): quantities 0 and 1 hold the distance
    // and the engine speed shown during the animation; 2 to 4 are not written.
    DynamicArray<std::string, 2> AnimTimeData;
    // The analysis run's solved frame by (value 0 dive / 1 roll / 2 steer / 3, sample 1 to N, end
    // 0 to 2); see kAnimUnsolved.
    DynamicArray<double, 3> AnimPointData;

    // Sizes the three sample arrays for samples 1 to `samples` (at least 1): texts empty, numbers 0.
    void SizeSamples(long long samples) {
        settledSamples_ = -1;
        AnimChannelData.ReDim(DimBounds{0, 4}, DimBounds{1, samples}, DimBounds{0, 2});
        AnimTimeData.ReDim(DimBounds{0, 4}, DimBounds{1, samples});
        AnimPointData.ReDim(DimBounds{0, 3}, DimBounds{1, samples}, DimBounds{0, 2});
    }

    // The logged frames of the samples, worked out once from `AnimChannelData` whenever its sensor
    // cells were filled (SettleLoggedFrames), and read at every step. A channel is fitted to an end
    // when it moves that end and some sample has a figure for it; one that is not plays at the
    // set-up's rest (0: a travel sensor at its static length, the steering straight ahead). A sample
    // is whole for an end when every fitted channel of the end has a figure in it. An end plays the
    // sample's own figures where the sample is whole, and is held where it is not: it plays the
    // figures of the last whole sample before it, at rest before the first.
    void SettleLoggedFrames();
    // Whether the frames are settled for the samples held now (SettleLoggedFrames was run since the
    // arrays were last sized).
    bool LoggedFramesSettled() const { return settledSamples_ == AnimSampleCount && AnimSampleCount > 0; }
    // Whether sample `sample` is whole for `end`.
    bool SampleWhole(long sample, int end) const;
    // Whether sample `sample` has a figure of its own for channel `channel` (1 to 3) of `end`.
    bool HasChannelFigure(int channel, long sample, int end) const;
    // The figure end `end` plays for channel `channel` (1 to 3) at sample `sample`, as above. A cell
    // outside the arrays is a Subscript out of range.
    double PlayedChannelFigure(int channel, long sample, int end) const;

    // The motion script. Segments are numbered from 1; the segment numbered `MotionClosingSegment`
    // (1 to 5) brings the motion back, every segment before it moves one motion.
    // Kind of segment k: 1 dive, 2 roll, otherwise steer.
    BoundedArray<std::int16_t, 1, 6> MotionScriptKinds;
    // Increment per animation step of segment k.
    BoundedArray<double, 1, 6> MotionScriptSteps;
    // The value segment k's motion ends on: its last step is cut short to land on it.
    BoundedArray<double, 1, 6> MotionScriptTargets;
    // Element 0 is 0; element k is the first step after segment k; the closing segment's element
    // is the script's last step.
    BoundedArray<std::int16_t, 0, 6> MotionStepCounts;
    std::int16_t MotionClosingSegment = 0;
    // The same number under the names the analysis run and the main window use for it: the
    // script's last segment, whose step count is the script's frame count.
    std::int16_t& MotionScriptLastSegment() { return MotionClosingSegment; }
    std::int16_t& MotionScriptSpeed() { return MotionClosingSegment; }
    std::int16_t MotionScriptLastSegment() const { return MotionClosingSegment; }
    std::int16_t MotionScriptSpeed() const { return MotionClosingSegment; }
    // Increments per step of dive, roll and steer during the closing segment.
    double AnimationValueA = 0.0;
    double AnimationValueB = 0.0;
    double AnimationValueC = 0.0;

    // Running estimate per side (1 right, 2 left) of travel-sensor movement per unit of wheel
    // travel; taken as 0.5 while not known (0 or below).
    BoundedArray<double, 1, 2> SensorTravelRatio;
    // The other end's moved roll centre and frame motion, for the flex display of a both-ends
    // animation.
    std::optional<float> OtherEndRollCenterLateral = 0.0f;  // empty: that end has no roll centre
    std::optional<float> OtherEndRollCenterHeight = 0.0f;
    float OtherEndRoll = 0.0f;
    float OtherEndDive = 0.0f;

    // The logged-data panel. Samples are rows 1 to `MapCount` of arrays sized 0 to `MapCount` + 1.
    // A sample has a point on a map only where it has both of the map's figures (empty: the logger
    // left the field empty).
    std::int16_t MapCount = 0;
    DynamicArray<std::optional<double>, 1> MapX;  // track map position
    DynamicArray<std::optional<double>, 1> MapY;
    DynamicArray<std::optional<double>, 1> Map2X;  // second map position
    DynamicArray<std::optional<double>, 1> Map2Y;
    // (row, channel 0 to 8): 0 engine speed, 1 road speed, 2 front right shock, 3 front left shock,
    // 4 steering, 5 rear right shock, 6 rear left shock, 7 brake, 8 throttle. Empty: the sample has
    // no figure for the channel (the logger left its field empty: a gauge that is not fitted).
    DynamicArray<std::optional<double>, 2> LoggedChannels;

    // Sizes the panel arrays for `count` samples (rows 0 to count + 1), the maps and the channels
    // without figures, and sets `MapCount`.
    void SizeMaps(std::int16_t count) {
        const DimBounds rows{0, static_cast<long long>(count) + 1};
        MapX.ReDim(rows);
        MapY.ReDim(rows);
        Map2X.ReDim(rows);
        Map2Y.ReDim(rows);
        LoggedChannels.ReDim(rows, DimBounds{0, 8});
        MapCount = count;
    }
    // The panel as an animation start leaves it before its samples are read: no sample, no sample
    // shown, both maps to be prepared again. Nothing of an earlier file stays on the panel.
    void ClearLoggedPanel() {
        SizeMaps(0);
        PanelSample = 0;
        MapDone = 0;
        Map2Done = 0;
    }

    std::int16_t PanelSample = 0;       // the sample the panel shows; below 1 none
    std::int16_t LoggedPanelPart = 0;   // 0 track map, 1 second map, -1 the gauges
    std::int16_t LoggerPanelReady = 0;  // 0: the panel sets its labels up at its next drawing
    std::int16_t MapDone = 0;
    std::int16_t Map2Done = 0;
    // Extent of the track map over all samples; it always contains (0, 0).
    double MapMaxX = 0.0;
    double MapMinX = 0.0;
    double MapMaxY = 0.0;
    double MapMinY = 0.0;
    // Per channel (0 to 8 used): the largest and smallest logged value and the display factor.
    BoundedArray<double, 0, 9> ChannelMax;
    BoundedArray<double, 0, 9> ChannelMin;
    BoundedArray<double, 0, 9> ChannelRange;
    // Corner points of the shock-movement figure: x -30, -21, 21, 30 at base height 0.
    BoundedArray<double, 0, 3> ShockMarkX = MakeShockMarkX();
    BoundedArray<double, 0, 3> ShockMarkY;

    // Texts of the track-map settings tool (0 to 10); elements 0 to 9 are the last ten lines of the
    // settings file, the tool keeps its rows in 1 to 3, element 2 is the second map's full scale.
    BoundedArray<std::string, 0, 10> TrackMapSettings;

  private:
    // The logged frames (SettleLoggedFrames): for each (sample, end) the sample whose figures the
    // end plays (0: at rest), and for each (channel 1 to 3, sample, end) the sample's own figure
    // (empty: none).
    long settledSamples_ = -1;
    DynamicArray<long, 2> playedSample_;
    DynamicArray<std::optional<double>, 3> figures_;

    static BoundedArray<double, 0, 3> MakeShockMarkX() {
        BoundedArray<double, 0, 3> x;
        x[0] = -30;
        x[1] = -21;
        x[2] = 21;
        x[3] = 30;
        return x;
    }
};

}  // namespace kv
