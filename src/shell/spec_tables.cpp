/*
 * Fills the model's spec tables, then writes three message texts into the session and names the
 * grid's first two heading columns; every value is a constant, so calling it again rewrites the
 * same values.
 */
#include "shell/spec_tables.h"

namespace kv {

void InitSpecTables(Model& m) {
    m.specs.SetSpecTables();

    Session& s = m.session;
    s.MsgBeginnerNoSave = "Saving Specs is not available when program is set to Beginner Level mode.";
    // Each "\r\r" pair leaves a blank line between the message's three paragraphs.
    s.MsgPrintComment =
        "Enter a comment which will be printed at the bottom of this menu."
        "\r\r"
        "Click on Cancel to abort printing."
        "\r\r"
        "Click on OK or just press <Enter> to print no comment.";
    s.MsgNewSuspension =
        " starting a New Suspension, it is usually best to first Open a previous Suspension which is simular to "
        "the New Suspension you will be starting.  This previous Suspension will then be the 'pattern' or "
        "'template' for the New Suspension and will save you from having to type in many specs to describe "
        "this New Suspension.";
    // Only headings 0 and 1 are set here, for the title and Type columns.
    s.GridHeadings[0] = "Location";
    s.GridHeadings[1] = "Type";
}

}  // namespace kv
