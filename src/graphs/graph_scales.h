#pragma once
// The Graph Scales dialog's behaviour: it shows the eight remembered scale values with their
// ranges, checks each entry on leaving its box, checks on OK that each maximum lies at least its
// gap above its minimum, makes the typed limits the user axis limits, and remembers every box's
// value when it closes (also when it closes by losing activation, without the gap check).
//
// The gap check allows for binary rounding: a maximum exactly one gap above its minimum (0.2 and
// 0.3) passes.

#include <cstdint>
#include <functional>
#include <string>

#include "forms/frm_grphscal.h"
#include "model/model.h"

namespace kv {

// The number text of the dialog's boxes: up to 15 significant digits, no leading blank, no zero
// before the point (".5", "-5", "0", "1000").
std::string CanonicalNumberText(double v);

class GraphScalesDialog {
  public:
    GraphScalesDialog(Model& model, Host& host, FrmGrphscal& form);

    // After OK has stored the limits: the graph window repaints (its activation rebuilds).
    std::function<void()> RepaintGraph;

    void Form_Activate();
    void Form_Deactivate();
    void Form_Unload(int& cancel);
    void Text1_GotFocus(int i);
    void Text1_LostFocus(int i);
    void Text1_KeyDown(int i, int& keyCode);
    void Text1_KeyPress(int i, int& keyAscii);
    void Command1_Click(int index);

    double Lower(int i) const { return lower_[i]; }
    double Upper(int i) const { return upper_[i]; }

  private:
    double& Remembered(int i);
    void Enable();
    bool CheckGaps();

    Model& m_;
    Host& host_;
    FrmGrphscal& f_;
    double lower_[8] = {};
    double upper_[8] = {};
};

}  // namespace kv
