// The optimiser tool: the set-up that lays the rows out in two columns (what to move and how far on
// the left; the roll and dive ranges and the criterion on the right, over the progress display),
// the refresh that disables the back and forward bounds for shims, and the action that checks the
// choices, warns about unusual pairings and runs the search.

#include "calcmenu/calc_menu.h"
#include "calcmenu/calc_tools.h"
#include "calcmenu/find_optimum.h"
#include "calcmenu/tool_steps.h"
#include "model/suspension_type.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

constexpr const char* kSafetyNote =
    "Note:  Proposed changes just meet the criteria set above, and may NOT produce optimum handling or safety.  The "
    "changes proposed may produce unwanted 'side effects', making the car UNSAFE to drive.  If you accept a proposed "
    "change, you must check all other suspension characteristics to ensure safe vehicle handling.";
constexpr const char* kUnusualTitle = "Unusual Optimization Combination.  Continue Anyway?";

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

void MoveRow(FrmCalcData& f, int k, double up, double right = 0) {
    for (Control* c : {static_cast<Control*>(&f.CalcSpec[k]), static_cast<Control*>(&f.CalcData[k]),
                       static_cast<Control*>(&f.Combo1[k])}) {
        c->Top -= up;
        c->Left += right;
    }
}

}  // namespace

void OptimiserToolSetUp(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    const double narrow = NarrowMainWindowExtra(menu);
    CommandButton* buttons[] = {&f.Command1, &f.Command2, &f.Command3, &f.Command4};

    Step([&] {
        f.CalcOutName[0].Visible = false;
        f.CalcOutData[0].Visible = false;
    });
    Step([&] {
        f.Frame3D1.Top -= 600;
        f.Frame3D2.Top -= 600;
        f.Frame3D3.Top -= 600 - 0.5 * narrow;
        for (CommandButton* b : buttons) b->Top -= 600 - 0.5 * narrow;
    });
    Step([&] {
        for (int k = 1; k <= 8; ++k) MoveRow(f, k, 600);
        for (int k = 9; k <= 11; ++k) MoveRow(f, k, 4000);
        for (int k : {1, 8, 9, 10, 11}) f.Combo1[k].FontBold = false;
        f.Height -= 500;
    });
    f.Command3.Caption = "Find Optimum";
    Step([&] {
        for (int k : {1, 9, 10, 11}) {
            f.Combo1[k].Width += 800;
            f.Combo1[k].Left -= 800;
            f.CalcSpec[k].Width -= 800;
        }
    });
    // The second column: rows 9 to 11 with their section and the explanation beside rows 1 to 8.
    Step([&] {
        f.Width += 3900;
        for (Frame* frame : {&f.Frame3D2, &f.Frame3D3}) {
            frame->Top -= 3380;
            frame->Left += 3900;
        }
        for (CommandButton* b : buttons) b->Top -= 3000;
        for (int k = 9; k <= 11; ++k) {
            f.CalcSpec[k].Left += 3900;
            f.Combo1[k].Left += 3900;
        }
    });
    Step([&] {
        f.List1.Visible = false;
        f.Height -= 3000 - 0.6 * narrow;
    });
    // The progress bar and the two counts, under the second column.
    Step([&] {
        for (Shape& s : f.Shape3) s.Move(4000, 3200, 3800);
        f.Shape3[1].Width = 10;
        for (int i = 0; i <= 1; ++i) {
            const double top = 3500 + 300 * i;
            // Laid out as unused result rows; the counts show in them.
            f.CalcOutData[1 + i].Enabled = true;
            f.CalcOutData[1 + i].Move(5000, top);
            f.Label5[i].FontBold = false;
            f.Label5[i].Move(4000, top);
        }
        f.Label5[0].Caption = "# Settings";
        f.Label5[1].Caption = "# Motions";
    });
    // A strut has no upper arm to shim.
    if (menu.TheModel().session.SuspensionType == kTypeStrut) {
        Step([&] {
            f.Combo1[1].RemoveItem(4);
            f.Combo1[1].RemoveItem(3);
        });
    }
    for (Control* c : std::initializer_list<Control*>{&f.Shape3[0], &f.Shape3[1], &f.CalcOutData[1], &f.CalcOutData[2],
                                                      &f.Label5[0], &f.Label5[1]}) {
        c->Visible = false;
    }
    Step([&] {
        f.Label7.Visible = true;
        f.Label7.Move(f.Command3.Left(), f.Command1.Top() + f.Command1.Height() + 120, f.Width() - 300, 900);
        f.Label7.Caption = kSafetyNote;
        f.Height += 900;
    });
}

void OptimiserToolRefresh(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    const bool shims = Contains(f.Combo1[1].Text(), "Shim");
    for (int k : {6, 7}) {
        f.CalcSpec[k].Enabled = !shims;
        f.CalcData[k].Enabled = !shims;
    }
}

bool OptimiserToolReady(CalcMenu& menu) {
    const CalcMenuHooks& h = menu.Hooks();
    return h.BatchAnalysis && h.CalculateSuspension;
}

bool OptimiserToolAction(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    Host& host = menu.AppHost();
    for (int k : {1, 8, 9, 10, 11}) {
        if (!menu.ChoiceMade(k)) return false;
    }
    const std::string adjust = f.Combo1[1].Text();
    const std::string criterion = f.Combo1[11].Text();
    const auto unusual = [&](const char* aim) {
        const std::string prompt = "Usually if you choose to adjust " + adjust + " you will try to Obtain " + aim +
                                   ", which is not what you have selected.\r\rDo you want to continue with this "
                                   "Unusual Optimization anyway?";
        return host.MsgBox(prompt, MsgButtons::YesNo, MsgIcon::Question, std::string(kUnusualTitle), 2) ==
               MsgAnswer::Yes;
    };
    if ((Contains(adjust, "Tie") || Contains(adjust, "Steer")) && !Contains(criterion, "Steer") &&
        !unusual("improved Bump Steer")) {
        return false;
    }
    if (Contains(adjust, "Shim") && !Contains(criterion, "Roll") && !unusual("improved Roll Center movement")) {
        return false;
    }
    FindOptimum(menu);
    if (f.OptimizeState == -5) {
        host.SetBusy(false);
        f.OptimizeState = 0;
        return false;
    }
    return true;
}

}  // namespace kv
