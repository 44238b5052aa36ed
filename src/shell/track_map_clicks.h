#pragma once
// Clicks on the two maps of the playback panel (Picture6 the track map, Picture7 the second map):
// the animation jumps to the logged sample nearest to the click.

#include <optional>

#include "model/bounded_array.h"

namespace kv {

class FrmMain;
class Host;
struct Model;

class TrackMapClicks {
  public:
    TrackMapClicks(Model& model, FrmMain& form, Host& host);

    // Wires MouseDown and Click of both maps.
    void Bind();

    // Picks the sample of the map (`x`, `y`) nearest to the last mouse-down in city-block distance
    // (the lower index on a tie; none farther than 100000; a sample without a point on the map is
    // not picked), writes it into the step box and sets the animation to that step, waiting in
    // single-step mode.
    void JumpToTrackPoint(const DynamicArray<std::optional<double>, 1>& x,
                          const DynamicArray<std::optional<double>, 1>& y);

    // Where the mouse went down on a map, in the map's scale.
    float TrackClickX = 0;
    float TrackClickY = 0;

  private:
    Model& m_;
    FrmMain& f_;
    Host& host_;
};

}  // namespace kv
