#pragma once
// The Graph Scales dialog's behaviour: it shows the eight remembered scale values with their
// ranges, checks each entry on leaving its box (a refusal beside the box; Return and OK say it in a
// message box, and a refused entry is not remembered), checks on OK that each maximum lies at least its
// gap above its minimum, makes the typed limits the user axis limits, and remembers every box's
// value when it closes (also when it closes by losing activation, without the gap check). Left
// for another window while an entry stands refused, it says so and stays, as OK does.
//
// The gap check allows for binary rounding: a maximum exactly one gap above its minimum (0.2 and
// 0.3) passes.
//
// While the graph shows a plot, the boxes of the axes in use open with the scales it shows (not the
// values remembered from an earlier opening), so that turning autoscaling off and pressing OK keeps
// the graph as it is: for data narrower than a gap, the gap is the narrowest scale the graph takes
// (4.5 % of the data's span on that axis). OK refuses, with a message, a scale the graph would not
// take instead of leaving that axis as it was unsaid.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "forms/frm_grphscal.h"
#include "forms/how_left.h"
#include "forms/refused_entry.h"
#include "graphs/graph_drawing.h"
#include "model/model.h"

namespace kv {

// The number text of the dialog's boxes: up to 15 significant digits, no leading blank, no zero
// before the point (".5", "-5", "0", "1000").
std::string CanonicalNumberText(double v);

// What the graph shows: the limits of its axes, and the spans of its data (the largest value less
// the smallest) on each.
struct GraphScalesOnScreen {
    double xMax = 0;
    double xMin = 0;
    double yMax = 0;
    double yMin = 0;
    double dataXSpan = 0;
    double dataYSpan = 0;
};

class GraphScalesDialog {
  public:
    GraphScalesDialog(Model& model, Host& host, FrmGrphscal& form);

    // The graph's scales, or nothing while it shows no plot (then the boxes open with the
    // remembered values).
    std::function<std::optional<GraphScalesOnScreen>()> ScalesOnScreen;

    // After OK has stored the limits: the graph window repaints (its activation rebuilds).
    std::function<void()> RepaintGraph;

    void Form_Activate();
    void Form_Deactivate();
    void Form_Unload(int& cancel);
    void Text1_GotFocus(int i);
    // A refusal is said beside the box, and asked for (Return) in a message box as well, the box
    // then given back the focus; the entry stays as typed.
    void Text1_LostFocus(int i, EntryCheck how = EntryCheck::Left);
    void Text1_KeyDown(int i, int& keyCode);
    void Text1_KeyPress(int i, int& keyAscii);
    void Command1_Click(int index);

    double Lower(int i) const { return lower_[i]; }
    double Upper(int i) const { return upper_[i]; }

  private:
    double& Remembered(int i);
    // The check of box i's entry: a refusal is said as `how` says (see SayRefusal); false then. Said
    // in a message box, the box gets the focus back.
    bool CheckEntry(int i, EntryCheck how);
    void Enable();
    bool CheckGaps();
    bool CheckShownSpans();
    std::optional<GraphScalesOnScreen> Shown() const;

    Model& m_;
    Host& host_;
    FrmGrphscal& f_;
    double lower_[8] = {};
    double upper_[8] = {};
    // Return moves on from a box and asks for its entry.
    EntryAsking asking_;
    // Loaded and not yet activated: the activation fills the boxes.
    bool opening_ = false;
};

}  // namespace kv
