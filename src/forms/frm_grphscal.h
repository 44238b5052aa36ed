#pragma once
// The Graph Scales dialog, `grphscal`: the four axis limits of calculated results (and four of
// engine data, placed beyond the dialog's right edge), with the autoscaling buttons. Geometry in
// twips as designed; the behaviour is in graphs/graph_scales.h.

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/host.h"

namespace kv {

class FrmGrphscal : public Form {
  public:
    explicit FrmGrphscal(Host& host);

    ControlArray<Frame> Frame3D3{*this, "Frame3D3", 0, 1};
    // Rows 0 to 3 in the first frame, 4 to 7 in the second: a caption panel and a value box each.
    ControlArray<Label> Panel3D1{"Panel3D1"};
    ControlArray<TextBox> Text1{"Text1"};
    ControlArray<CommandButton> Command1{*this, "Command1", 0, 2};
};

}  // namespace kv
