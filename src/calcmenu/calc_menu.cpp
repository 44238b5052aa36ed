#include "calcmenu/calc_menu.h"

#include <type_traits>
#include <utility>
#include <vector>

#include "calcmenu/animate_tool.h"
#include "calcmenu/calc_layout.h"
#include "calcmenu/calc_tools.h"
#include "calcmenu/tool_steps.h"
#include "forms/how_left.h"
#include "forms/refused_entry.h"
#include "model/point_tables.h"
#include "platform/conv.h"
#include "platform/printer.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

constexpr CalcModeInfo kModes[] = {
    {1, "graph3d", 800, "Make Graph", 582},        {2, "report3d", 800, "Make Report", 584},
    {3, "shimnew", 800, "Use Calc Value", 581},    {4, "Move", 800, "Move Points", 587},
    {5, "Adjust", 800, "Make Change", 580},        {6, "optimize", 800, "Find Optimum", 594},
    {7, "offset", 800, "Use Calc Value", 580},     {8, "offset", 800, "Use Calc Value", 592},
    {9, "pitman", 1000, "Use Calc Value", 580},    {10, "rollbar", 5000, "Use Calc Value", 580},
    {11, "spring", 5000, "Use Calc Value", 580},   {12, "CGHT", 5300, "Use Calc Value", 580},
    {14, "TireDia", 5300, "Use Calc Value", 580},  {16, "TireDia", 5300, "Use Calc Value", 589},
    {17, "animate2", 5300, "Animate", 589},        {18, "nas-arms", 800, "Use Calc Value", 586},
    {19, "AdjStrut", 5300, "Use Calc Value", 586}, {20, "CTWtDist", 5300, "Use Calc Value", 580},
    {32, "TrackMap", 5300, "Keep Settings", 580},
};

// "m/d/yy h:mm am/pm".
std::string ShortDateTime(const DateTime& t) {
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    std::string minute = std::to_string(t.minute);
    if (minute.size() < 2) minute = "0" + minute;
    std::string year = std::to_string(t.year % 100);
    if (year.size() < 2) year = "0" + year;
    return std::to_string(t.month) + "/" + std::to_string(t.day) + "/" + year + " " + std::to_string(hour12) + ":" +
           minute + (t.hour < 12 ? " am" : " pm");
}

}  // namespace

const CalcModeInfo* FindCalcMode(std::int16_t mode) {
    for (const CalcModeInfo& info : kModes) {
        if (info.mode == mode) return &info;
    }
    return nullptr;
}

CalcMenu::CalcMenu(Model& model, Host& host, FrmCalcData& form, CalcMenuLink& link, std::filesystem::path installFolder,
                   CalcMenuHooks hooks)
    : m_(model),
      host_(host),
      f_(form),
      link_(link),
      installFolder_(std::move(installFolder)),
      hooks_(std::move(hooks)) {
    Wire();
}

void CalcMenu::Wire() {
    f_.OnLoad = [this] { LoadCalcMenu(); };
    f_.OnDeactivate = [this] { CloseCalcMenuOnFocusLoss(); };
    // Every way out but Cancel, which keeps nothing: the close box, Alt+F4, another window taken,
    // the program ended.
    f_.OnLeave = [this] { return EntriesLetGo(); };
    f_.OnClick = [this] { FocusHiddenButton(); };
    f_.Command3.OnClick = [this] { ApplyCalcMenu(); };
    f_.Command2.OnClick = [this] { ShowCalcMenuHelp(); };
    f_.Command1.OnClick = [this] { CancelCalcMenu(); };
    f_.Command4.OnClick = [this] { PrintCalcMenu(); };
    f_.Command6.OnClick = [this] { BrowseCalcInputFile(); };
    for (CommandButton& b : f_.Command5) b.OnClick = [this] { Close(); };
    for (Frame* frame : {&f_.Frame3D1, &f_.Frame3D2, &f_.Frame3D3}) frame->OnClick = [this] { FocusHiddenButton(); };
    for (int k = 1; k <= kCalcInputRows; ++k) {
        f_.CalcSpec[k].OnClick = [this] { FocusHiddenButton(); };
        TextBox& box = f_.CalcData[k];
        box.OnGotFocus = [this, k] { SelectInputText(k); };
        // A change of the text is the person's edit, save the menu's own writes (ShowFigure,
        // RewriteEntry), which set the figure again after it.
        box.OnChange = [this, k] { boxFigures_[static_cast<std::size_t>(k)].reset(); };
        // Return asks for the entry; otherwise it is as the box was left.
        box.OnLostFocus = [this, k, &box] { CheckCalcInput(k, asking_.HowLeft(box)); };
        box.OnKeyDown = [this, k](int& key, int shift) { MoveFocusByArrow(k, key, shift, false); };
        box.OnKeyPress = [this](int& key) { EnterMovesFocus(key); };
        ComboBox& list = f_.Combo1[k];
        list.OnClick = [this, k] { RestoreComboAfterArrow(k, true); };
        list.OnLostFocus = [this, k] { RestoreComboAfterArrow(k, false); };
        list.OnGotFocus = [this] { ClearArrowFlag(); };
        list.OnKeyDown = [this, k](int& key, int shift) { MoveFocusByArrow(k, key, shift, true); };
        list.OnKeyPress = [this](int& key) { EnterMovesFocus(key); };
    }
    f_.List1.OnClick = [this] { RefreshCalcResults(); };
}

// ---------------------------------------------------------------------------------------------
// Load

void CalcMenu::LoadCalcMenu() {
    Session& s = m_.session;
    const std::int16_t mode = s.CalcMenuMode;
    const CalcModeInfo* info = FindCalcMode(mode);
    const CalcTool tool = CalcToolFor(mode);
    Step([&] {
        for (CommandButton& b : f_.Command5) b.Left = -400;
        f_.Left = 5300;
    });
    // A tool that drives the analysis through these switches sets them again in its own set-up or
    // action; none inherits them from the tool opened before.
    s.CalcMenuSolving = 0;
    s.ChangingMode = mode == kCalcUpperArm ? 1 : 0;
    // A new window has no dialogs of its own yet; a guard the window before set (22) is not its.
    s.ChildDialogOpen = 0;
    f_.SolverPass = 0;
    CalcLayout layout;
    try {
        Step([&] {
            if (info != nullptr) f_.Left = info->left;
            const std::string topic = info != nullptr ? info->topic : "";
            layout = ReadCalcLayoutFile(installFolder_, CalcLayoutName(topic, m_.prefs.IsMetric()));
            LayOutCalcMenu(f_, layout, mode);
            if (info != nullptr) f_.Command3.Caption = info->action;
        });
    } catch (const DamagedInstallation& damaged) {
        // A layout that cannot be used opens no tool: the person is told which file and why, and
        // an automatic run that was to act in it is over.
        s.AutoRunCalcMenu = 0;
        host_.MsgBox(damaged.what(), MsgButtons::OkOnly, MsgIcon::Critical);
        f_.Unload();
        return;
    }
    for (const std::string& problem : layout.problems) {
        Step([&] {
            host_.MsgBox(problem + "  The rows that do not fit are left out.", MsgButtons::OkOnly,
                         MsgIcon::Exclamation);
        });
    }
    // The set-up fills lists, which raise their clicks: the results are computed once it is done.
    loading_ = true;
    if (tool.SetUp) Step([&] { tool.SetUp(*this); });
    loading_ = false;
    // A tool whose action cannot run offers none.
    if (!tool.Action || (tool.ActionReady && !tool.ActionReady(*this))) f_.Command3.Enabled = false;
    if (!hooks_.ShowHelpWindow) f_.Command2.Enabled = false;
    Step([&] { RefreshCalcResults(); });
    Step([&] { host_.SetBusy(false); });
    if (mode == kCalcAnimate && s.AutoRunCalcMenu == 1) {
        Step([&] {
            f_.Combo1[9].Enabled = true;
            f_.Combo1[9].ListIndex = 4;
        });
        Step([&] { ApplyCalcMenu(); });
        // The automatic action has fired: later tools refresh and act as usual.
        s.AutoRunCalcMenu = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// The action button

bool CalcMenu::ResultPasses(int j, bool& closeWithoutAction) {
    const std::int16_t mode = m_.session.CalcMenuMode;
    Label& result = f_.CalcOutData[j];
    if (mode == kCalcRideHeight && !result.Visible()) return true;
    const bool exempt =
        mode <= 2 || mode == kCalcMovePoints || mode == kCalcOptimise || mode == kCalcAnimate || mode == kCalcTrackMap;
    if (result.Caption().empty() && !exempt) {
        const bool picked = mode == kCalcTireSize2 || mode == kCalcUpperArm || mode == kCalcStrut;
        host_.MsgBox("No " + f_.ResultName + " has been " + (picked ? "picked" : "calculated") + ".  No " +
                         f_.ResultName + " can be used.",
                     MsgButtons::OkOnly, MsgIcon::None, std::string(" "));
        return false;
    }
    const double v = Val(result.Caption());
    if (v > f_.ResultHigh || v < f_.ResultLow) {
        const MsgAnswer answer =
            host_.MsgBox("Calculated " + f_.ResultName + " is outside normal limit of " + Str(f_.ResultLow) + " to " +
                             Str(f_.ResultHigh) +
                             ".  Check your inputs as this combination seems quite unusual.\r\rDo you still want to "
                             "close this menu?  (If you answer Yes, you will have to re-enter these numbers again.)",
                         MsgButtons::YesNoCancel, MsgIcon::Question, std::string(" "), 2);
        if (answer == MsgAnswer::Yes) closeWithoutAction = true;
        return false;
    }
    return true;
}

void CalcMenu::ApplyCalcMenu() {
    const std::int16_t mode = m_.session.CalcMenuMode;
    // An entry refused as its box was left is said now, in a box, and nothing runs.
    if (!EntriesAccepted()) return;
    if (mode == kCalcShims && f_.CalcOutData[0].Caption().empty()) f_.CalcOutData[0].Caption = "0";
    for (int j = 0; j <= (mode == kCalcRideHeight ? 1 : 0); ++j) {
        bool closeWithoutAction = false;
        if (!ResultPasses(j, closeWithoutAction)) {
            if (closeWithoutAction) Close();
            return;
        }
    }
    // A tool without an action does nothing and stays open.
    const CalcTool tool = CalcToolFor(mode);
    if (!tool.Action) return;
    // Whatever a tool writes into the suspension's tables marks the suspension changed, except the
    // animate tool's own settings, which travel with the suspension: playing an animation is no
    // edit of it.
    const auto points = m_.specs.PointSpecText;
    const auto specs = m_.specs.SpecText;
    const bool applied = tool.Action(*this);
    const bool edited = mode != kCalcAnimate && (m_.specs.PointSpecText != points || m_.specs.SpecText != specs);
    if (edited) m_.specs.MarkChanged();
    if (hooks_.PointCellsWritten && m_.specs.PointSpecText != points) {
        using Table = std::remove_cvref_t<decltype(points)>;
        std::vector<PointCell> written;
        for (int end = 0; end <= static_cast<int>(Table::Upper(1)); ++end) {
            for (int row = 0; row <= static_cast<int>(Table::Upper(2)); ++row) {
                for (int column = 0; column <= static_cast<int>(Table::Upper(3)); ++column) {
                    if (m_.specs.PointSpecText(end, row, column) != points(end, row, column)) {
                        written.push_back({end, row, column});
                    }
                }
            }
        }
        hooks_.PointCellsWritten(written);
    }
    if (!applied) return;
    Close();
}

void CalcMenu::Close() {
    host_.DoEvents();
    f_.Unload();
}

void CalcMenu::SayOpeningNote() {
    if (openingNote_.empty()) return;
    const std::string note = std::move(openingNote_);
    openingNote_.clear();
    host_.MsgBox(note, MsgButtons::OkOnly, MsgIcon::Exclamation);
}

bool CalcMenu::ChoiceMade(int k) {
    if (f_.Combo1[k].ListIndex() >= 0) return true;
    host_.MsgBox("You must choose something for '" + f_.CalcSpec[k].Caption() + "' before you try to '" +
                 f_.Command3.Caption() + "'.");
    return false;
}

// ---------------------------------------------------------------------------------------------
// Input check and printing

namespace {

// These tools take any number, as typed; only a text that is not one is refused.
bool TakesAnyNumber(std::int16_t mode) { return mode == kCalcTireSize2 || mode == kCalcUpperArm || mode == kCalcStrut; }

}  // namespace

std::optional<TypedNumber> CalcMenu::CheckedEntry(int k) {
    const std::int16_t mode = m_.session.CalcMenuMode;
    const std::string& text = f_.CalcData[k].Text();
    if (text.empty()) return std::nullopt;
    // The animation tool's file box holds a name, not a number. Its script amounts are numbers,
    // checked as every box is.
    if (mode == kCalcAnimate && !IsScriptAmountRow(k)) return std::nullopt;
    NumberBox number = CalcNumberBox(k);
    number.limited = !TakesAnyNumber(mode);
    return CheckTypedNumber(number, text);
}

void CalcMenu::CheckCalcInput(int k, EntryCheck how) {
    Session& s = m_.session;
    host_.DoEvents();
    // The refreshes below know which box was left; the row before (a check that yielded to this
    // one) is put back at the end.
    struct CheckedRow {
        int& row;
        int before;
        ~CheckedRow() { row = before; }
    } checked{checkedRow_, checkedRow_};
    checkedRow_ = k;
    TextBox& box = f_.CalcData[k];
    const std::int16_t mode = s.CalcMenuMode;
    if (box.Text().empty()) {
        if (CalcToolFor(mode).RefreshWhenEmptied) RefreshCalcResults();
        return;
    }
    const std::optional<TypedNumber> entry = CheckedEntry(k);
    // A box that holds no number to check (the animation tool's file box) only refreshes the menu.
    if (!entry) {
        RefreshCalcResults();
        return;
    }
    const TypedNumber& typed = *entry;
    if (typed.accepted && TakesAnyNumber(mode)) {
        // A number stays as typed; a fraction becomes its value, which is what the tool reads.
        if (Val(box.Text()) != typed.value) RewriteEntry(k, typed.text);
        RefreshCalcResults();
        return;
    }
    if (!typed.text.empty()) RewriteEntry(k, typed.text);
    const double v = typed.value;
    if (!typed.accepted) {
        // The entry stays as typed. The results worked from it have no figure while it stands
        // refused (or the explanation says what is wrong with it as well), behind a warning asked
        // for too; the action asks for it again.
        box.Refusal = typed.refusal;
        RefreshCalcResults();
        if (SayRefusal(host_, box, typed.refusal, how)) ReturnFocusToRefusedBox(s, box);
        return;
    }
    if (k == 1 && (mode == kCalcMovePoints || mode == kCalcWheelOffsets2 || mode == kCalcTireSize) && v < 0 &&
        m_.session.TipShown[2] == 0) {
        s.ChildFormOpen = 1;
        s.ChildDialogOpen = 1;
        host_.DoEvents();
        s.TipNumber = 2;
        if (hooks_.ShowTip) hooks_.ShowTip();
        s.ChildFormOpen = 0;
        s.ChildDialogOpen = 0;
    }
    RefreshCalcResults();
}

void CalcMenu::ShowFigure(int k, const ShownFigure& shown) {
    f_.CalcData[k].Text = shown.text;
    boxFigures_[static_cast<std::size_t>(k)] = shown.figure;
}

std::optional<double> CalcMenu::BoxFigure(int k) const { return boxFigures_[static_cast<std::size_t>(k)]; }

void CalcMenu::RewriteEntry(int k, const std::string& text) {
    const std::optional<double> figure = BoxFigure(k);
    f_.CalcData[k].Text = text;
    boxFigures_[static_cast<std::size_t>(k)] = figure;
}

bool CalcMenu::EntryRefused(int k) const {
    const TextBox& box = f_.CalcData[k];
    return box.Visible() && !box.Refusal().empty();
}

double EntryReads::operator()(int k) {
    if (menu_.EntryRefused(k)) {
        refused_ = true;
        return 0;
    }
    if (const std::optional<double> figure = menu_.BoxFigure(k)) return *figure;
    return Val(menu_.Window().CalcData[k].Text());
}

bool CalcMenu::EntriesAccepted() {
    // The graph and report tools check the boxes their set-up uses in their own action.
    if (CalcToolFor(m_.session.CalcMenuMode).RefusalInExplanation) return true;
    return EntriesLetWindowGo(host_, m_.session, f_, {});
}

bool CalcMenu::EntriesLetGo() {
    return EntriesLetWindowGo(host_, m_.session, f_, [this] { CheckPendingEntry(); });
}

void CalcMenu::CheckPendingEntry() {
    for (int k = 1; k <= kCalcInputRows; ++k) {
        TextBox& box = f_.CalcData[k];
        if (!EntryWaitsForCheck(box)) continue;
        const std::optional<TypedNumber> entry = CheckedEntry(k);
        if (entry && !entry->accepted) CheckCalcInput(k, EntryCheck::Left);
        return;
    }
}

std::string CalcMenu::CalcBoxName(int k) const {
    const std::string& caption = f_.CalcSpec[k].Caption();
    bool shared = false;
    for (int j = 1; j <= kCalcInputRows && !shared; ++j)
        shared = j != k && f_.CalcData[j].Visible() && f_.CalcSpec[j].Caption() == caption;
    if (!shared) return caption;
    const Frame& section = f_.InputSection[k] == 2 ? f_.Frame3D2 : f_.Frame3D1;
    return caption + " (" + Trim(section.Caption()) + ")";
}

NumberBox CalcMenu::CalcNumberBox(int k) {
    NumberBox box{CalcBoxName(k), f_.InputMin[k], f_.InputMax[k]};
    const std::int16_t mode = m_.session.CalcMenuMode;
    if (mode == kCalcAnimate && IsScriptAmountRow(k))
        ScriptAmountLimits(box, f_.Combo1[k - 1].ListIndex(), m_.prefs.LengthFactor);
    if ((mode == kCalcGraph || mode == kCalcReport) && SweepRowHoldsRoll(f_, k))
        LengthLimitsAsDegrees(box, m_.prefs.LengthFactor);
    if (Str(box.upper).ends_with(".001")) box.upperText = Str(Int(box.upper));
    return box;
}

void LengthLimitsAsDegrees(NumberBox& box, double lengthFactor) {
    if (lengthFactor == 1) return;
    for (double* limit : {&box.lower, &box.upper}) *limit = Val(Format(*limit / lengthFactor, "####.###"));
}

void CalcMenu::PrintCalcMenu() {
    const std::string comment = host_.InputBox(m_.session.MsgPrintComment, std::string("Printed Comment"), " ");
    if (comment.empty()) return;
    f_.Height += 200;
    struct Section {
        Frame& frame;
        Shape& outline;
        Label& caption;
    };
    std::vector<Section> sections{{f_.Frame3D1, f_.Shape1, f_.Label3}};
    if (f_.SectionCount == 2) sections.push_back({f_.Frame3D2, f_.Shape2, f_.Label4});
    for (Section& sec : sections) {
        sec.frame.Visible = false;
        sec.outline.Move(sec.frame.Left + 30, sec.frame.Top + 30, sec.frame.Width - 60, sec.frame.Height - 60);
        sec.outline.Visible = true;
        const std::string text = "  " + sec.frame.Caption() + "  ";
        sec.caption.Caption = text;
        sec.caption.Move(sec.frame.Left + 100, sec.frame.Top, 90.0 * static_cast<double>(text.size()), 255);
        sec.caption.Visible = true;
    }
    for (CommandButton* b : {&f_.Command1, &f_.Command2, &f_.Command3, &f_.Command4}) b->Visible = false;
    f_.Label2.Top = f_.Command4.Top - 50;
    f_.Label2.Caption = "Kestrova v" + m_.session.VersionText + "\rSuspension File: " + m_.specs.CurrentFileName +
                        std::string(10, ' ') + ShortDateTime(host_.Now()) + "\r" + comment;
    f_.Label2.Visible = true;
    Step([&] {
        host_.DoEvents();
        Printer& printer = host_.SystemPrinter();
        printer.PaintPicture(host_.CaptureForm(f_), 720, 720, f_.Width(), f_.Height());
        printer.EndDoc();
    });
    for (CommandButton* b : {&f_.Command1, &f_.Command2, &f_.Command3, &f_.Command4}) b->Visible = true;
    for (Section& sec : sections) {
        sec.frame.Visible = true;
        sec.outline.Visible = false;
        sec.caption.Visible = false;
    }
    f_.Label2.Visible = false;
    f_.Height -= 200;
    for (int k = 1; k <= 10; ++k) {
        Label& spec = f_.CalcSpec[k];
        if (!spec.Visible()) continue;
        spec.Visible = false;
        spec.Visible = true;
    }
}

// ---------------------------------------------------------------------------------------------
// Buttons, keys and focus

void CalcMenu::ShowCalcMenuHelp() {
    Session& s = m_.session;
    const CalcModeInfo* info = FindCalcMode(s.CalcMenuMode);
    s.HelpTopic = info != nullptr ? info->helpTopic : kCalcDefaultHelpTopic;
    s.HelpPage = 0;
    s.ChildDialogOpen = 1;
    if (hooks_.ShowHelpWindow) hooks_.ShowHelpWindow();
}

void CalcMenu::CancelCalcMenu() {
    if (m_.session.CalcMenuMode == kCalcOptimise && f_.OptimizeState == -5) {
        f_.OptimizeState = 5;
        return;
    }
    Close();
}

void CalcMenu::CloseCalcMenuOnFocusLoss() {
    Session& s = m_.session;
    if (!f_.Loaded()) return;
    // A running search keeps its window until it ends.
    if (f_.OptimizeState != 0) return;
    if (s.ChildDialogOpen == 22) {
        s.ChildDialogOpen = 0;
        // The guard keeps the window, not what was typed in it: an entry refused is said as at any
        // other way out, and the person is taken back to it.
        if (!EntriesLetGo() && !f_.WarnedOver()) f_.Show();
        return;
    }
    if (s.ChildDialogOpen != 0) return;
    // Another window taken is a way out the person takes: an entry refused keeps the window.
    f_.LeaveOrComeBack();
}

void CalcMenu::FocusHiddenButton() {
    Step([&] { f_.Command5[1].SetFocus(); });
}

void CalcMenu::SelectInputText(int k) {
    TextBox& box = f_.CalcData[k];
    f_.InputTextOnFocus = box.Text();
    box.SelStart = 0;
    box.SelLength = 50;
}

void CalcMenu::MoveFocusByArrow(int k, int& keyCode, int shift, bool list) {
    Session& s = m_.session;
    if (keyCode != kCalcKeyUp && keyCode != kCalcKeyDown) {
        if (list && keyCode != kCalcKeyShift) s.RevertListFlag = 0;
        return;
    }
    (void)shift;
    if (list) {
        s.PrevListIndex = static_cast<std::int16_t>(f_.Combo1[k].ListIndex());
        s.RevertListFlag = 1;
    }
    const bool backward = keyCode == kCalcKeyUp;
    keyCode = 0;
    Step([&] { f_.FocusNext(backward); });
}

void CalcMenu::EnterMovesFocus(int& keyAscii) {
    if (keyAscii != kCalcKeyEnter) return;
    keyAscii = 0;
    // Return asks for the entry of the box it was pressed in: a refusal is said in a box.
    Step([&] { asking_.MoveOn(f_); });
}

void CalcMenu::RestoreComboAfterArrow(int k, bool click) {
    Session& s = m_.session;
    if (s.RevertListFlag == 1) {
        s.RevertListFlag = 0;
        Step([&] { f_.Combo1[k].ListIndex = s.PrevListIndex; });
        // Setting the index raised a click of its own, which has done the rest.
        return;
    }
    if (!click) return;
    const std::int16_t mode = s.CalcMenuMode;
    if ((mode == kCalcMovePoints || mode == kCalcOptimise || (mode == kCalcRideHeight && k != 1)) &&
        s.TipShown[mode + 2] == 0) {
        ShowTipNow(static_cast<std::int16_t>(mode + 2));
    }
    if (mode == kCalcRideHeight && k == 1 && f_.Combo1[1].ListIndex == 4 && s.TipShown[9] == 0) ShowTipNow(9);
    if (f_.OptimizeState == 0) RefreshCalcResults();
}

void CalcMenu::ClearArrowFlag() { m_.session.RevertListFlag = 0; }

void CalcMenu::BrowseCalcInputFile() {
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.title = "Open a File";
    request.filter = "All Files (*.*)|*.*";
    const std::optional<std::string> chosen = host_.FileDialog(request);
    if (!chosen || chosen->empty()) return;
    // The path as chosen: names on this system tell upper from lower case.
    f_.CalcData[3].Text = *chosen;
    RefreshCalcResults();
}

void CalcMenu::ShowTipNow(std::int16_t tip) {
    Session& s = m_.session;
    host_.SetBusy(false);
    s.ChildDialogOpen = 1;
    host_.DoEvents();
    s.TipNumber = tip;
    if (hooks_.ShowTip) hooks_.ShowTip();
    host_.DoEvents();
    s.ChildDialogOpen = 0;
}

// ---------------------------------------------------------------------------------------------
// The refresh frame

void CalcMenu::RefreshCalcResults() {
    if (m_.session.AutoRunCalcMenu == 1 || loading_) return;
    const CalcTool tool = CalcToolFor(m_.session.CalcMenuMode);
    if (tool.Refresh) Step([&] { tool.Refresh(*this); });
}

void CalcMenu::CallAnalysis(std::int16_t job) {
    if (!hooks_.CalculateSuspension) return;
    f_.ToLink(link_);
    std::int16_t pass = f_.SolverPass;
    hooks_.CalculateSuspension(pass, job);
    link_.SolverPass = pass;
    f_.FromLink(link_);
}

void CalcMenu::RunPreview(std::int16_t job) {
    f_.SolverPass = f_.SolverPass == 0 ? 1 : 2;
    CallAnalysis(job);
    if (m_.points.SolveStatus == kSolveRunAborted) {
        for (int i = 0; i <= 5; ++i) f_.CalcOutData[i].Caption = "";
    }
}

}  // namespace kv
