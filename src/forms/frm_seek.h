#pragma once
// The drive search window `frmSeek` ("File Seek"): the place to search, the hit count and list,
// Search and Cancel/Halt, and the pick hint. The behaviour is in help/drive_search.h.

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/file_controls.h"
#include "platform/form.h"
#include "platform/list_controls.h"

namespace kv {

class FrmSeek : public Form {
  public:
    explicit FrmSeek(Host& host);

    Label Label2{*this, "Label2"};
    DriveListBox Drive1{*this, "Drive1"};
    Label Label1{*this, "Label1"};
    ListBox List1{*this, "List1"};
    ControlArray<CommandButton> Command1{*this, "Command1", 0, 1};
    Frame Frame3D1{*this, "Frame3D1"};
    Label Label3{Frame3D1, "Label3"};
};

}  // namespace kv
