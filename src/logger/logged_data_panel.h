#pragma once
// The main window's playback panel of logged data (the five pictures inside Picture11): the track
// map, the second map with its rings, and the gauges (brake and throttle bars with the steering
// wheel, the shock movement seen from the rear, the engine-speed dial with the road-speed bar).
//
// `MakeLoggedMap` prepares one part after the samples are loaded (the track map's extent, the
// channel ranges and the shock picture's scale) and draws it; `DrawLoggedDataPanel` draws one part
// for `PanelSample` after every frame. Both work on the shared panel data of `Animation`.

#include <optional>
#include <string>
#include <vector>

#include "model/animation.h"

namespace kv {

class FrmMain;
class Host;
class PictureBox;
struct Model;

// The road-speed bar's full scale for the largest logged road speed: the next multiple of 10
// above it (0 gives 10, 95 gives 100, 100 gives 110).
double RoadSpeedBarMaximum(double largest);

// The radii of the second map's rings for the full scale `z`: 0.5, 1.0, ... up to z + 0.01.
std::vector<double> SecondMapRings(double z);

// Whether the animation under way takes its samples from the live link (one sample row, refreshed
// per sample) rather than from a data file.
bool LiveLinkAnimation(const Model& model);

class LoggedDataPanel {
  public:
    LoggedDataPanel(Model& model, FrmMain& form, Host& host);

    // Prepares and draws the part in `LoggedPanelPart`. A failing step shows "Make Map error, ERR = "
    // once per call and the next step runs.
    void MakeLoggedMap();
    // Clears and draws the part in `LoggedPanelPart` for `PanelSample`; a failing step is skipped.
    void DrawLoggedDataPanel();

    // The turn-radius caption at the previous drawing of the gauges.
    std::string PrevTurnRadiusText;

  private:
    using MapArray = DynamicArray<std::optional<double>, 1>;
    void DrawTrackMap();
    void DrawSecondMap();
    // The first sample's point of a map, of those that have one.
    std::optional<MapPoint> FirstMapPoint(const MapArray& x, const MapArray& y) const;
    // A map's trace: a line through the point of every sample that has one, in their order.
    void DrawMapTrace(PictureBox& p, const MapArray& x, const MapArray& y);
    void DrawGauges();
    void CheckSteeringDirection();
    // The display factors from the channels' maximum and minimum (the road speed's full scale too).
    void ApplyChannelRanges();
    // Widens the channel ranges by the live sample and works the factors out again.
    void WidenByLiveSample();
    // The value of `channel` at the sample shown (the live sample during a live animation); empty
    // where the sample has no figure for it.
    std::optional<double> Channel(int channel) const;

    Model& m_;
    FrmMain& f_;
    Host& host_;
};

}  // namespace kv
