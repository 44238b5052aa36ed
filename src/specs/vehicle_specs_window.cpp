#include "specs/vehicle_specs_window.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/type_rewrites.h"
#include "files/list_data.h"
#include "forms/how_left.h"
#include "forms/refused_entry.h"
#include "model/springs_choice.h"
#include "model/suspension_type.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/printer.h"
#include "platform/run_fault.h"
#include "platform/scoped_flag.h"
#include "platform/text_file.h"
#include "platform/typed_number.h"
#include "reports/screen_print.h"
#include "specs/pick_lists.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// Fields by their meaning (the rear's lie kHeadRearOffset further on).
constexpr int kFieldSwayBar = kSpecRollBar;
constexpr int kFieldSymmetric = kSpecSymmetric;
constexpr int kNoListShown = -2;  // a list the sheet did not fill from its cell
constexpr int kFieldChassis = kSpecChassis;
constexpr int kFieldCustomer = kSpecCustomer;
constexpr int kFieldType = kSpecSuspType;
constexpr int kFieldLateralLink = kSpecLateralLink;
constexpr int kFieldAxleJoints = kSpecAxleJoints;
constexpr int kFieldSpringsAttach = kSpecSpringsAttachTo;
constexpr int kFieldSprings = kSpecSprings;
constexpr int kFieldToAnalyze = kSpecEndsToAnalyze;
constexpr int kFieldFirstWeight = kSpecFirstCornerWeight;
constexpr int kFieldLastWeight = kSpecLastCornerWeight;
constexpr int kFieldRearType = kFieldType + kHeadRearOffset;
// The cells of the types of the front and the rear.
constexpr int kFrontTypeCell = kHeadFirstCell + kFieldType;
constexpr int kRearTypeCell = kHeadFirstCell + kFieldRearType;
// The lists whose Click changes the field states.
bool ChangesStates(int field) {
    return field == kFieldSwayBar || field == kFieldType || field == kFieldToAnalyze ||
           field == kFieldSwayBar + kHeadRearOffset || field == kFieldRearType;
}
bool IsPickList(int field) { return field == kFieldChassis || field == kFieldCustomer; }

// A limit line: blanks skipped, the number ending at a comma, a blank or the line's end.
float LimitOf(const std::string& line) {
    std::string t = LTrim(line);
    const std::size_t end = t.find_first_of(", ");
    if (end != std::string::npos) t.resize(end);
    return CSng(Val(t));
}

}  // namespace

const char* CaptionFileName(bool metric) { return metric ? kCaptionFileMetric : kCaptionFile; }

std::string SpringsNotHeldText(int type, const std::string& typeItem, const std::string& springsItem) {
    const std::string springs = LastSpringsItem(type) < kSpringsPushRod ? "Rocker Arm" : springsItem;
    return "You can not specify " + springs + " springs with " + typeItem +
           ".  Spring Type will be set to Coil and Shock.";
}

CornerWeightTexts CornerWeights(const std::string& lf, const std::string& rf, const std::string& lr,
                                const std::string& rr) {
    const double wlf = Val(lf), wrf = Val(rf), wlr = Val(lr), wrr = Val(rr);
    const double total = wlf + wrf + wlr + wrr;
    CornerWeightTexts t;
    // A whole total is shown without the point the mask leaves after it (2000, not "2000.").
    t.total = Format(total, "###0.#");
    if (t.total.ends_with('.')) t.total.pop_back();
    t.figures[0] = total;
    if (total <= 0) return t;
    const double shares[] = {100 * (wlr + wrr) / total, 100 * (wlf + wlr) / total, 100 * (wrf + wlr) / total};
    std::string* texts[] = {&t.rear, &t.left, &t.cross};
    for (std::size_t i = 0; i < 3; ++i) {
        *texts[i] = Format(shares[i], "###0.0");
        t.figures[i + 1] = shares[i];
    }
    return t;
}

VehicleSpecsWindow::VehicleSpecsWindow(Model& model, Host& host, FrmHead& form, fs::path installFolder,
                                       fs::path ownFolder, VehicleSpecsLinks links)
    : m_(model),
      host_(host),
      f_(form),
      installFolder_(std::move(installFolder)),
      ownFolder_(std::move(ownFolder)),
      links_(std::move(links)) {
    shownListIndex_.fill(kNoListShown);
    f_.OnLoad = [this] { FillSpecLists(); };
    f_.OnActivate = [this] { LoadSpecSheet(); };
    f_.OnDeactivate = [this] { Form_Deactivate(); };
    f_.OnQueryUnload = [this](int& cancel, int) {
        // Not under the message box of a refused entry: the box is answered first.
        if (refusing_ >= 0 || f_.WarnedOver() || deciding_) {
            cancel = 1;
            return;
        }
        ConfirmTypeChange(cancel);
    };
    f_.OnUnload = [this](int& cancel) { Form_Unload(cancel); };
    // Every way out the person takes (Back, the window's cancel button for Esc, the close box,
    // Alt+F4): an entry still refused is said, and the window stays with it; else the window
    // closes.
    f_.OnLeave = [this] { return EntriesAccepted(); };
    const auto back = [this] { f_.Leave(); };
    f_.mnuBack.OnClick = back;
    f_.mnuNew.OnClick = [this] { EraseSpecs(); };
    f_.mnuPrint.OnClick = [this] { PrintSpecSheet(); };
    f_.mnuPrintSetup.OnClick = [this] { PrintSetup(); };
    f_.mnuHelp.OnClick = [this] {
        if (!links_.ShowHelpWindow) return;
        Session& s = m_.session;
        s.ChildFormOpen = 1;
        s.HelpTopic = kHelpTopicVehicleSpecs;
        s.HelpPage = 0;
        links_.ShowHelpWindow();
    };
    f_.SpecData.Wire([this](TextBox& t) {
        t.OnChange = [this] { MarkChanged(); };
        t.OnGotFocus = [this, &t] { Field_GotFocus(t.Index()); };
        t.OnLostFocus = [this, &t] { CheckSpecRange(t.Index()); };
    });
    f_.cmbSpecData.Wire([this](ComboBox& c) {
        c.OnChange = [this, &c] { MarkChanged(c.Index()); };
        c.OnGotFocus = [this, &c] { List_GotFocus(c); };
        c.OnClick = [this, &c] { List_Click(c); };
    });
    f_.SpecName.Wire([this](Label& l) {
        l.OnClick = [this, &l] {
            const int field = l.Index();
            ShowFieldHelp(field);
            Control* target = IsList(field) ? static_cast<Control*>(&f_.cmbSpecData[field])
                                            : static_cast<Control*>(&f_.SpecData[field]);
            if (target->CanFocusNow()) target->SetFocus();
        };
    });
    f_.ClcBttn.Wire([this](CommandButton& b) {
        b.OnClick = [this, &b] { OpenSpecCalculator(b.Index()); };
        b.OnGotFocus = [this] { HelpBox().Caption = ""; };
    });
    f_.Label4.Wire([this](Label& l) { l.OnClick = [this] { OpenSpecCalculator(1); }; });
    f_.Label1.Wire([this](Label& l) {
        l.OnClick = [this] {
            HelpBox().Caption = kCalculatedValueHelp;
            if (f_.Command2[1].CanFocusNow()) f_.Command2[1].SetFocus();
        };
    });
    f_.Frame3D3.OnClick = [this] {
        if (f_.Command2[1].CanFocusNow()) f_.Command2[1].SetFocus();
    };
    // The comments are the suspension's as much as any spec: an edit marks it changed like one.
    f_.Text1.OnChange = [this] {
        m_.specs.TestComments = f_.Text1.Text();
        MarkChanged();
    };
    f_.Command2.Wire([back](CommandButton& b) { b.OnClick = back; });
}

void VehicleSpecsWindow::Open() {
    if (f_.Loaded() && f_.Visible()) {
        f_.UserActivate();
        return;
    }
    f_.Show(ShowMode::Modeless);
}

bool VehicleSpecsWindow::IsList(int field) const { return m_.specs.SpecKind[kHeadFirstCell + field] == kSpecList; }

Label& VehicleSpecsWindow::HelpBox() const { return f_.Label2[f_.SSTab1.Tab]; }

void VehicleSpecsWindow::MarkChanged(int field) {
    if (filling_) return;  // the window showing the suspension is no edit of it
    Specs& s = m_.specs;
    const bool pick = field == kFieldType || field == kFieldSprings || field == kFieldType + kHeadRearOffset ||
                      field == kFieldSprings + kHeadRearOffset;
    if (pick && !marksWithoutPicks_) {
        marksWithoutPicks_ = ChangeMarks{s.SpecsChanged, s.ChangedForSave, s.HeadSpecsChangedFlag};
    } else if (!pick && marksWithoutPicks_) {
        marksWithoutPicks_ = ChangeMarks{1, 1, 1};
    }
    s.MarkChanged();
    s.HeadSpecsChangedFlag = 1;
}

// ---------------------------------------------------------------------------------------------
// Load and activation

void VehicleSpecsWindow::FillSpecLists() {
    const Filling filling(filling_);
    for (CommandButton& b : f_.Command2) b.Left = -400;
    f_.Caption = "Vehicle Specs";
    for (int field = 0; field <= 30; ++field) {
        if (!IsList(field)) continue;
        SkipOnFault([&] {
            if (field == kFieldChassis) {
                UpdateSpecPickList(m_, f_.cmbSpecData[field], field, kChassisList, kPickListFill, ownFolder_);
            } else if (field == kFieldCustomer) {
                UpdateSpecPickList(m_, f_.cmbSpecData[field], field, kCustomerList, kPickListFill, ownFolder_);
            } else {
                FillSpecCombo(m_, host_, installFolder_, f_.cmbSpecData, kVehicleSpecsMenu,
                              static_cast<std::int16_t>(field));
            }
        });
    }
    springsItems_ = f_.cmbSpecData[kFieldSprings].Items();
    std::string& frontType = m_.specs.SpecText[kFrontTypeCell];
    if (Trim(frontType).empty()) frontType = "0";
    SkipOnFault([&] { loadedRearType_ = CInt(Val(m_.specs.SpecText[kRearTypeCell])); });
    for (int end : {0, 1}) {
        EndChoice& taken = takenChoices_[static_cast<std::size_t>(end)];
        SkipOnFault([&] { taken.type = CInt(Val(m_.specs.SpecText[kFrontTypeCell + kHeadRearOffset * end])); });
        taken.springs = Val(m_.specs.SpecText[kHeadFirstCell + kFieldSprings + kHeadRearOffset * end]);
    }
    marksWithoutPicks_.reset();
    f_.SSTab1.Tab = kHeadTabVehicle;
    // Commands whose window was not given (a test leaves it out) stay off.
    f_.ClcBttn[0].Enabled = static_cast<bool>(links_.ShowCalcMenu);
    f_.ClcBttn[1].Enabled = static_cast<bool>(links_.ShowCalcMenu);
    f_.mnuHelp.Enabled = static_cast<bool>(links_.ShowHelpWindow);
}

void VehicleSpecsWindow::ReadCaptionFile() {
    for (Label& l : f_.SpecName) l.Caption = "";
    f_.FieldHelp.Fill(std::string());
    // A missing file leaves the captions empty; one that cannot be used (its name refused as well)
    // is the installation's damage, said with its name.
    TextFileReader in;
    try {
        in = TextFileReader::OpenInstallationText(installFolder_, CaptionFileName(m_.prefs.IsMetric()),
                                                  kInstallationTextKind);
    } catch (const RunFault&) {
        return;
    }
    Specs& s = m_.specs;
    for (int field = 0; field <= kHeadLastField; ++field) {
        std::string caption, help, upper, lower;
        if (!in.LineInput(caption) || !in.LineInput(help) || !in.LineInput(upper) || !in.LineInput(lower)) return;
        if (f_.SpecName.Exists(field)) f_.SpecName[field].Caption = caption;
        f_.FieldHelp[field] = help;
        SkipOnFault([&] { s.SpecUpperLimit[field] = LimitOf(upper); });
        SkipOnFault([&] { s.SpecLowerLimit[field] = LimitOf(lower); });
    }
}

void VehicleSpecsWindow::LoadSpecSheet() {
    Session& ses = m_.session;
    Specs& s = m_.specs;
    ses.CurrentSpecGroup = 2;
    std::optional<Filling> filling(std::in_place, filling_);
    SkipOnFault([&] { f_.Text1.Text = s.TestComments; });
    ReadCaptionFile();
    shownListIndex_.fill(kNoListShown);
    // The springs lists take the springs as the cells hold them; the field states then offer what
    // each type holds, and say what it cannot.
    for (int end : {0, 1}) SkipOnFault([&] { FitSpringsList(end, -1); });
    for (int field = 0; field <= kHeadLastField; ++field) {
        const std::string& cell = s.SpecText[kHeadFirstCell + field];
        SkipOnFault([&] {
            if (IsList(field)) {
                ComboBox& list = f_.cmbSpecData[field];
                if (IsPickList(field)) {
                    list.Text = cell;
                } else if (!cell.empty()) {
                    ses.SuppressRangeCheck = -1;
                    list.ListIndex = CInt(Val(cell));
                } else {
                    list.ListIndex = -1;
                }
            } else {
                TextBox& box = f_.SpecData[field];
                // An entry refused beside its field is the person's to mend, not yet in the specs:
                // it stays, with its refusal, whatever brought the window back.
                if (!box.Refusal().empty()) return;
                ses.SuppressRangeCheck = -1;
                box.Text = cell;
            }
        });
        SkipOnFault([&] {
            if (IsList(field) && !IsPickList(field)) {
                shownListIndex_[static_cast<std::size_t>(field)] = f_.cmbSpecData[field].ListIndex();
            }
        });
    }
    // A change held by a store shows again, as the person left it.
    for (int end : {0, 1}) {
        const std::optional<EndChoice>& held = heldChoices_[static_cast<std::size_t>(end)];
        if (!held) continue;
        const int e = kHeadRearOffset * end;
        SkipOnFault([&] { f_.cmbSpecData[kFieldType + e].ListIndex = held->type; });
        SkipOnFault([&] { f_.cmbSpecData[kFieldSprings + e].ListIndex = CInt(held->springs); });
    }
    // Filled: the field that kept the focus while the window was away (the window gets no GotFocus
    // of it back) is checked like any other when it is left, and a box of another window is not
    // let through unchecked either.
    ses.SuppressRangeCheck = 0;
    filling.reset();
    for (int end : {0, 1}) FitSpringsChoice(end);
    bool tipShown = false;
    if (ses.BeginnerLevel == 1 && ses.TipShown[kTipVehicleSpecs] == 0) {
        tipShown = ShowTipWith(kTipVehicleSpecs, {&f_.Line1, &f_.Line2, &f_.Line3[0]});
    }
    ses.ChildFormOpen = 0;
    // One tip at a time: the second waits for a later activation rather than take the first one's
    // place before it is read.
    if (!tipShown && ses.TipShown[kTipSuspensionToAnalyze] == 0) {
        ShowTipWith(kTipSuspensionToAnalyze, {&f_.Line1, &f_.Line2, &f_.Line4});
    }
    UpdateFieldStates();
}

bool VehicleSpecsWindow::ShowTipWith(std::int16_t tip, std::initializer_list<LineControl*> lines) {
    if (!links_.ShowTip) return false;
    Session& s = m_.session;
    s.ChildFormOpen = 1;
    host_.DoEvents();
    s.TipNumber = tip;
    // The lines point from the tip to the spec it talks about for as long as the tip is up.
    const std::vector<LineControl*> pointers(lines);
    const bool shown = links_.ShowTip([this, pointers] {
        for (LineControl* line : pointers) line->Visible = false;
        pointers_.clear();
    });
    if (shown) {
        for (LineControl* line : lines) line->Visible = true;
        pointers_ = pointers;
    }
    s.ChildFormOpen = 0;
    return shown;
}

void VehicleSpecsWindow::UpdateFieldStates() {
    for (int e : {0, kHeadRearOffset}) {
        SkipOnFault([&] {
            const bool rate = f_.cmbSpecData[e + kFieldSwayBar].ListIndex() != 0;
            f_.SpecData[e + 6].Enabled = rate;
            f_.SpecName[e + 6].Enabled = rate;
            f_.ClcBttn[e + 6].Enabled = rate && links_.ShowCalcMenu;
        });
    }
    SkipOnFault([&] {
        const int analyse = f_.cmbSpecData[kFieldToAnalyze].ListIndex();
        f_.SSTab1.SetTabVisible(kHeadTabFront, true);
        f_.SSTab1.SetTabVisible(kHeadTabRear, true);
        f_.SSTab1.SetTabVisible(kHeadTabFront, analyse != 1);
        f_.SSTab1.SetTabVisible(kHeadTabRear, analyse == 1 || analyse == 2);
    });
    for (int e : {0, kHeadRearOffset}) {
        SkipOnFault([&] {
            const int t = f_.cmbSpecData[e + kFieldType].ListIndex();
            const bool link = HasLateralLink(t);
            const bool axle = IsSolidAxle(t);
            f_.cmbSpecData[e + kFieldLateralLink].Enabled = link;
            f_.SpecName[e + kFieldLateralLink].Enabled = link;
            for (int field : {e + kFieldAxleJoints, e + kFieldSpringsAttach}) {
                f_.cmbSpecData[field].Enabled = axle;
                f_.SpecName[field].Enabled = axle;
            }
        });
    }
    for (int end : {0, 1}) FitSpringsChoice(end);
    UpdateWeights();
}

void VehicleSpecsWindow::FitSpringsList(int end, int type) {
    ComboBox& list = f_.cmbSpecData[kFieldSprings + kHeadRearOffset * end];
    const int offered = std::min(LastSpringsItem(type) + 1, static_cast<int>(springsItems_.size()));
    // Taking items off the end, or adding them there, leaves the index of those kept as it was.
    while (list.ListCount() > offered) list.RemoveItem(list.ListCount() - 1);
    while (list.ListCount() < offered) list.AddItem(springsItems_[static_cast<std::size_t>(list.ListCount())]);
}

void VehicleSpecsWindow::FitSpringsChoice(int end) {
    // While the sheet is filled its lists offer every item: the types and springs of both ends
    // are all in place before the lists are fitted to them.
    if (filling_) return;
    const int e = kHeadRearOffset * end;
    ComboBox& list = f_.cmbSpecData[kFieldSprings + e];
    const int type = f_.cmbSpecData[kFieldType + e].ListIndex();
    const int chosen = list.ListIndex();
    const std::string chosenItem = list.List(chosen);
    SkipOnFault([&] { FitSpringsList(end, type); });
    if (HoldsSprings(type, chosen)) return;
    host_.MsgBox(SpringsNotHeldText(type, f_.cmbSpecData[kFieldType + e].List(type), chosenItem));
    // Chosen from here, not by the person in the list: the list's Click leaves the index that the
    // list with the focus compares with as it was.
    Session& s = m_.session;
    const std::int16_t shared = s.SharedIndex;
    SkipOnFault([&] { list.ListIndex = kSpringsCoilAndShock; });
    s.SharedIndex = shared;
    MarkChanged(list.Index());
}

void VehicleSpecsWindow::UpdateWeights() {
    // A refused entry is no weight: the total and the shares are worked from all four corners, so
    // none has a figure while one of them holds an entry refused beside it.
    const auto text = [this](int field) { return f_.SpecData[field].Text(); };
    bool refused = false;
    for (int field = 28; field <= 31; ++field) refused = refused || !f_.SpecData[field].Refusal().empty();
    shownWeights_ = refused ? CornerWeightTexts{} : CornerWeights(text(28), text(29), text(30), text(31));
    const CornerWeightTexts& t = shownWeights_;
    f_.Label4[0].Caption = t.total;
    f_.Label4[1].Caption = t.rear;
    f_.Label4[2].Caption = t.left;
    f_.Label4[3].Caption = t.cross;
}

// ---------------------------------------------------------------------------------------------
// Focus, help box, change marks

void VehicleSpecsWindow::ShowFieldHelp(int field) { HelpBox().Caption = f_.FieldHelp[field]; }

void VehicleSpecsWindow::Field_GotFocus(int field) {
    Session& s = m_.session;
    TextBox& box = f_.SpecData[field];
    s.SuppressRangeCheck = 0;
    ShowFieldHelp(field);
    s.PrevFieldText = box.Text();
    box.SelStart = 0;
    box.SelLength = 30;
}

void VehicleSpecsWindow::List_GotFocus(ComboBox& list) {
    Session& s = m_.session;
    const int field = list.Index();
    if (IsPickList(field)) {
        s.PrevListText = list.Text();
    } else {
        s.PrevListIndex = static_cast<std::int16_t>(list.ListIndex());
        s.SharedIndex = s.PrevListIndex;
    }
    ShowFieldHelp(field);
    s.RevertListFlag = 0;
    s.SuppressRangeCheck = 0;
}

void VehicleSpecsWindow::List_Click(ComboBox& list) {
    Session& s = m_.session;
    const int field = list.Index();
    if (s.RevertListFlag == 1) {
        s.RevertListFlag = 0;
        SkipOnFault([&] {
            if (IsPickList(field)) {
                list.Text = s.PrevListText;
            } else {
                list.ListIndex = s.PrevListIndex;
            }
        });
        return;
    }
    if (list.ListIndex() != s.SharedIndex) MarkChanged(field);
    s.SharedIndex = static_cast<std::int16_t>(list.ListIndex());
    if (ChangesStates(field)) UpdateFieldStates();
}

// ---------------------------------------------------------------------------------------------
// Range check and store

NumberBox VehicleSpecsWindow::FieldNumberBox(int field) const {
    const Specs& s = m_.specs;
    const float upper = s.SpecUpperLimit[field];
    const float lower = s.SpecLowerLimit[field];
    const std::string upperText = StrSingle(upper);
    NumberBox number;
    number.caption = f_.SpecName[field].Caption();
    number.lower = lower;
    number.upper = upper;
    number.lowerText = StrSingle(lower);
    number.upperText = upperText.ends_with(".001") ? Str(Int(upper)) : upperText;
    number.single = true;
    number.whole = upperText.find(".001") != std::string::npos;
    return number;
}

bool VehicleSpecsWindow::CheckSpecRange(int field, std::optional<EntryCheck> how) {
    Session& ses = m_.session;
    TextBox& box = f_.SpecData[field];
    bool accepted = true;
    if (!box.Text().empty()) {
        HelpBox().Caption = "";
        if (ses.SuppressRangeCheck != -1) {
            const TypedNumber typed = CheckTypedNumber(FieldNumberBox(field), box.Text());
            if (!typed.text.empty()) box.Text = typed.text;
            if (!typed.accepted) {
                accepted = false;
                // The field keeps the entry as typed, with the refusal beside it, and the specs
                // keep their value. Left for another control, no more is said (Back and Print say
                // it in a message box). Otherwise it is said in a message box now, and the field
                // gets the focus back. While the box is up the entry is refused already: a store
                // meanwhile keeps the specs' value, and the window stays loaded until the box is
                // answered.
                refusing_ = field;
                struct Answered {
                    int& field;
                    ~Answered() { field = -1; }
                } answered{refusing_};
                if (SayRefusal(host_, box, typed.refusal, how.value_or(HowLeft(box)))) {
                    // A field that kept the focus (its entry checked before a store) gets no
                    // GotFocus of its own.
                    if (box.HasFocus()) {
                        Field_GotFocus(field);
                    } else {
                        ReturnFocusToRefusedBox(ses, box);
                    }
                }
            }
        }
    }
    if (field >= kFieldFirstWeight && field <= kFieldLastWeight) UpdateWeights();
    return accepted;
}

bool VehicleSpecsWindow::EntriesAccepted() {
    // Under the warning of a refused entry (the program minimised through it, say): that warning is
    // answered first, and the window stays.
    if (refusing_ >= 0) return false;
    if (EntriesLetWindowGo(host_, m_.session, f_, [this] { CheckPendingField(EntryCheck::Left); })) return true;
    // A field that kept the focus gets no GotFocus of its own: it shows its help and its text is
    // selected for the person to type over, as when it got the focus.
    for (TextBox& box : f_.SpecData) {
        if (box.HasFocus() && !box.Refusal().empty()) Field_GotFocus(box.Index());
    }
    return false;
}

bool VehicleSpecsWindow::CheckPendingField(std::optional<EntryCheck> how) {
    for (TextBox& box : f_.SpecData) {
        if (!EntryWaitsForCheck(box)) continue;
        const bool accepted = CheckSpecRange(box.Index(), how);
        m_.session.PrevFieldText = box.Text;
        return accepted;
    }
    return true;
}

void VehicleSpecsWindow::StoreSpecs() {
    Specs& s = m_.specs;
    CheckPendingField();
    SkipOnFault([&] {
        if (f_.cmbSpecData[kFieldSymmetric].ListIndex() > 0) {
            host_.MsgBox(kSymmetricChassisText);
            f_.cmbSpecData[kFieldSymmetric].ListIndex = 0;
        }
    });
    for (int end : {0, 1}) FitSpringsChoice(end);
    host_.SetBusy(true);
    // A change of type or springs not yet asked about that would replace typed rows is held (a
    // window opened from this one stores the fields): the suspension keeps its type and springs,
    // and the lists show the change again when the window comes back.
    for (int end : {0, 1}) {
        const std::optional<EndChoice> shown = UndecidedChange(end);
        const bool held = shown && !RowsReplaced(end, *shown).rows.empty();
        heldChoices_[static_cast<std::size_t>(end)] = held ? shown : std::nullopt;
    }
    const auto heldField = [this](int field) {
        for (int end : {0, 1}) {
            const int e = kHeadRearOffset * end;
            if (heldChoices_[static_cast<std::size_t>(end)] &&
                (field == kFieldType + e || field == kFieldSprings + e)) {
                return true;
            }
        }
        return false;
    };
    // What the pick lists could not keep, said once the specs are stored.
    std::vector<std::string> unstored;
    for (int field = 0; field <= kHeadLastField; ++field) {
        std::string& cell = s.SpecText[kHeadFirstCell + field];
        if (heldField(field)) continue;
        SkipOnFault([&] {
            if (IsList(field)) {
                ComboBox& list = f_.cmbSpecData[field];
                if (IsPickList(field)) {
                    std::string said =
                        UpdateSpecPickList(m_, list, field, field == kFieldChassis ? kChassisList : kCustomerList,
                                           kPickListStore, ownFolder_);
                    if (!said.empty()) unstored.push_back(std::move(said));
                } else if (list.ListIndex() != shownListIndex_[static_cast<std::size_t>(field)]) {
                    cell = std::to_string(list.ListIndex());
                    shownListIndex_[static_cast<std::size_t>(field)] = list.ListIndex();  // the cell says it now
                }
            } else {
                // A refused entry is not stored: the specs keep their value.
                if (field != refusing_ && f_.SpecData[field].Refusal().empty()) cell = f_.SpecData[field].Text();
            }
        });
    }
    s.TestComments = f_.Text1.Text();
    if (links_.SetMainComments) links_.SetMainComments(s.TestComments);
    if (!f_.cmbSpecData[kFieldAxleJoints].Enabled()) s.SpecText[kHeadFirstCell + kFieldAxleJoints] = "0";

    Session& ses = m_.session;
    const int c = ses.CurrentEnd;
    SkipOnFault([&] { ses.SuspensionType = CInt(Val(s.SpecText[kFrontTypeCell + kHeadRearOffset * c])); });
    m_.points.SolveRearFlag = static_cast<std::int16_t>(c);
    SkipOnFault([&] {
        ses.SuspensionSubType = CInt(Val(s.SpecText[kHeadFirstCell + kFieldLateralLink + kHeadRearOffset * c]));
    });
    // A "3 Link" end holds no pivots of the upper arm it does not have, whichever end is on the
    // screen: the other end's table shows what it holds when that end is shown.
    for (int end : {0, 1}) {
        SkipOnFault([&] {
            ClearThreeLinkPivots(CInt(Val(s.SpecText[kFrontTypeCell + kHeadRearOffset * end])),
                                 [&](int row, int col) -> std::string& { return s.PointSpecText(end, row, col); });
        });
    }
    host_.SetBusy(false);
    for (const std::string& said : unstored) host_.MsgBox(said, MsgButtons::OkOnly, MsgIcon::Exclamation);
}

std::optional<VehicleSpecsWindow::EndChoice> VehicleSpecsWindow::UndecidedChange(int end) const {
    const int e = kHeadRearOffset * end;
    const EndChoice shown{f_.cmbSpecData[kFieldType + e].ListIndex(),
                          static_cast<double>(f_.cmbSpecData[kFieldSprings + e].ListIndex())};
    const EndChoice& taken = takenChoices_[static_cast<std::size_t>(end)];
    if (shown.type < 0 || (shown.type == taken.type && shown.springs == taken.springs)) return std::nullopt;
    return shown;
}

ReplacedRows VehicleSpecsWindow::RowsReplaced(int end, const EndChoice& shown) const {
    const EndChoice& taken = takenChoices_[static_cast<std::size_t>(end)];
    return RowsReplacedByType(m_.specs, end, taken.type, taken.springs, shown.type, shown.springs,
                              m_.prefs.LengthFactor);
}

void VehicleSpecsWindow::ConfirmTypeChange(int& cancel) {
    if (!TypeChangeAccepted()) cancel = 1;
}

bool VehicleSpecsWindow::TypeChangeAccepted() {
    if (deciding_) return false;
    Specs& s = m_.specs;
    const double lengthFactor = m_.prefs.LengthFactor;
    struct EndChange {
        int end;
        EndChoice shown;
        ReplacedRows replaced;
    };
    std::vector<EndChange> changes;
    for (int end : {0, 1}) {
        const std::optional<EndChoice> shown = UndecidedChange(end);
        if (shown) changes.push_back({end, *shown, RowsReplaced(end, *shown)});
    }
    bool ask = false;
    bool erasesThreeLinkOnly = true;
    bool typeChanged = false;
    std::string said;
    for (const EndChange& change : changes) {
        if (change.replaced.rows.empty()) continue;
        ask = true;
        erasesThreeLinkOnly = erasesThreeLinkOnly && change.replaced.erasesOnly && IsThreeLink(change.shown.type);
        const EndChoice& taken = takenChoices_[static_cast<std::size_t>(change.end)];
        typeChanged = typeChanged || change.shown.type != taken.type;
        said += std::string("\r") + (change.end == 0 ? "Front: " : "Rear: ");
        const int subType = CInt(Val(s.SpecText[kHeadFirstCell + kFieldLateralLink + kHeadRearOffset * change.end]));
        std::vector<std::string> titles;
        if (links_.RowTitles) titles = links_.RowTitles(taken.type, subType);
        for (std::size_t k = 0; k < change.replaced.rows.size(); ++k) {
            // A grid row shows the point-spec row under it.
            const int gridRow = change.replaced.rows[k] + 1;
            std::string title =
                gridRow < static_cast<int>(titles.size()) ? Trim(titles[static_cast<std::size_t>(gridRow)]) : "";
            if (title.ends_with(", in")) title.resize(title.size() - 4);
            if (title.empty()) title = "Row " + std::to_string(gridRow);
            said += (k == 0 ? "" : "; ") + title;
        }
    }
    if (ask) {
        // While the question is up the window is not unloaded under it. The question stands above
        // this window, whichever window the person was going to: answered, the person is back
        // where the question began, and No keeps the window.
        const ScopedFlag deciding(deciding_);
        const std::string question = erasesThreeLinkOnly
                                         ? std::string(kThreeLinkText)
                                         : (typeChanged ? kReplaceRowsTypeText : kReplaceRowsSpringsText) +
                                               std::string(kReplaceRowsText) + said + kReplaceRowsQuestion;
        const char* title = erasesThreeLinkOnly ? kThreeLinkTitle : kReplaceRowsTitle;
        const bool yes = host_.AskMessage(MsgBoxRequest{question, MsgButtons::YesNo, MsgIcon::Question, 2,
                                                        std::string(title), &f_}) == MsgAnswer::Yes;
        if (!yes) {
            // The ends asked about take back their type and springs; their rows stay as typed.
            for (const EndChange& change : changes) {
                if (change.replaced.rows.empty()) continue;
                const int e = kHeadRearOffset * change.end;
                const EndChoice& taken = takenChoices_[static_cast<std::size_t>(change.end)];
                SkipOnFault([&] { f_.cmbSpecData[kFieldType + e].ListIndex = taken.type; });
                SkipOnFault([&] { f_.cmbSpecData[kFieldSprings + e].ListIndex = CInt(taken.springs); });
            }
            heldChoices_.fill(std::nullopt);
            UpdateFieldStates();
            // The picks taken back are no edit: the suspension is marked changed only as it was
            // before them, or by the edits made since.
            const bool stillPicked = UndecidedChange(0) || UndecidedChange(1);
            if (marksWithoutPicks_ && !stillPicked) {
                Specs& marked = m_.specs;
                if (marksWithoutPicks_->specs == 0) marked.SpecsChanged = 0;
                if (marksWithoutPicks_->forSave == 0) marked.ChangedForSave = 0;
                if (marksWithoutPicks_->head == 0) marked.HeadSpecsChangedFlag = 0;
                marksWithoutPicks_.reset();
            }
            return false;
        }
    }
    heldChoices_.fill(std::nullopt);
    // Taken: the picks are edits of the suspension, as marked.
    marksWithoutPicks_.reset();
    // Taken: the rows are written at once, on the end shown or not, as the next run of that end
    // would write them, so that the grid, a save and the working copy hold them from now on.
    for (const EndChange& change : changes) {
        ApplyTypeRows(s, change.end, change.shown.type, change.shown.springs, lengthFactor);
        takenChoices_[static_cast<std::size_t>(change.end)] = change.shown;
    }
    return true;
}

void VehicleSpecsWindow::EraseSpecs() {
    if (host_.MsgBox(kEraseSpecsText, MsgButtons::YesNoCancel, MsgIcon::Question, std::string(kEraseSpecsTitle), 2) !=
        MsgAnswer::Yes) {
        return;
    }
    // ResetUntitledCaptions
    Specs& s = m_.specs;
    for (int field = 0; field <= 15; ++field) {
        std::string& cell = s.SpecText[kHeadFirstCell + field];
        SkipOnFault([&] {
            if (IsList(field) && !IsPickList(field)) {
                f_.cmbSpecData[field].ListIndex = -1;
                cell = "-1";
                shownListIndex_[static_cast<std::size_t>(field)] = -1;
            } else if (IsList(field)) {
                f_.cmbSpecData[field].Text = "";
                cell = "";
            } else {
                f_.SpecData[field].Text = "";
                cell = "";
            }
        });
    }
    for (int n = 130; n <= 193; ++n) s.SpecText[n] = "";
    s.SecondComments = "";
    s.HeadFilePath = "";
    s.HeadFileName = "";
    f_.Text1.Text = "";
    s.TestComments = "";
    s.MarkChanged();
    s.HeadSpecsChangedFlag = 0;
    host_.DoEvents();
}

// ---------------------------------------------------------------------------------------------
// Calculators

void VehicleSpecsWindow::OpenSpecCalculator(int button) {
    Session& s = m_.session;
    if (!links_.ShowCalcMenu) return;
    // The calculator works on the stored specs: a change of type is taken (or not) first.
    if (!TypeChangeAccepted()) return;
    s.ChildFormOpen = 1;
    StoreSpecs();
    s.CalculatorRearSide = 0;
    switch (button) {
        case 0: s.CalcMenuMode = kCalcCgHeight; break;
        case 1: s.CalcMenuMode = kCalcCornerWeights; break;
        case 6: s.CalcMenuMode = kCalcAntiRollBar; break;
        case 36:
            s.CalculatorRearSide = 1;
            s.CalcMenuMode = kCalcAntiRollBar;
            break;
        default: return;
    }
    links_.ShowCalcMenu();
}

HeldSpecEntry VehicleSpecsWindow::HeldEntry(int field) const {
    const TextBox& box = f_.SpecData[field];
    return {box.Text(), box.Refusal()};
}

std::string VehicleSpecsWindow::TakeCalculatedSpecs(const std::vector<CalculatedSpec>& figures) {
    // Each figure is checked as its field checks a typed entry, before any is written.
    for (const CalculatedSpec& figure : figures) {
        const TypedNumber typed = CheckTypedNumber(FieldNumberBox(figure.field), figure.text);
        if (!typed.accepted) return typed.refusal;
    }
    const Filling filling(filling_);
    for (const CalculatedSpec& figure : figures) {
        m_.specs.SpecText[kHeadFirstCell + figure.field] = figure.text;
        if (!f_.Loaded()) continue;
        // The person asked for the figure: it takes the place of an entry refused there.
        TextBox& box = f_.SpecData[figure.field];
        box.Refusal = "";
        box.Text = figure.text;
    }
    if (f_.Loaded()) UpdateWeights();
    return std::string();
}

// ---------------------------------------------------------------------------------------------
// Closing

void VehicleSpecsWindow::Form_Deactivate() {
    if (m_.session.ChildFormOpen != 0) {
        StoreSpecs();
        return;
    }
    LeaveOrComeBack();
}

bool VehicleSpecsWindow::LeaveOrComeBack() { return f_.LeaveOrComeBack(); }

void VehicleSpecsWindow::Form_Unload(int& cancel) {
    if (refusing_ >= 0 || f_.WarnedOver()) {
        cancel = 1;
        return;
    }
    StoreSpecs();
    if (m_.session.NewTestPending == 1 && links_.ShowNewTest) links_.ShowNewTest();
}

// ---------------------------------------------------------------------------------------------
// Printing

void VehicleSpecsWindow::PrintSpecSheet() {
    if (!EntriesAccepted()) return;
    const std::string answer = host_.InputBox(m_.session.MsgPrintComment, std::string("Report Comment"), " ");
    if (answer.empty()) return;
    const std::string title = "Kestrova Vehicle Specs\r\nReport Comment:   " + answer;
    host_.SetBusy(true);
    Label& help = HelpBox();
    const std::string helpText = help.Caption();
    help.Caption = "";
    f_.Label3.Caption = title;
    f_.Label3.Visible = true;
    const double top = f_.Top;
    const double frameHeight = f_.SSFrame1.Height;
    const double boxHeight = f_.Text1.Height;
    f_.Height = f_.Height + 500;
    f_.Top = 1;
    for (int i = 0; i <= 1000; ++i) host_.DoEvents();
    // More of the comments show on paper: their box takes the room of the help box under it, which
    // is empty while printing, so that nothing on the sheet lies over anything else.
    Frame& helpFrame = f_.Frame3D6[kHeadTabVehicle];
    const bool helpShown = helpFrame.Visible;
    const double room = helpFrame.Top + helpFrame.Height - (f_.SSFrame1.Top + frameHeight);
    helpFrame.Visible = false;
    f_.SSFrame1.Height = frameHeight + room;
    f_.Text1.Height = boxHeight + room;
    // A tip's pointer lines lead to a window beside the sheet, not on it.
    const std::vector<LineControl*> pointers = pointers_;
    for (LineControl* line : pointers) line->Visible = false;
    host_.DoEvents();
    SkipOnFault([&] { PrintWindowImage(); });
    // Back while their tip is still up.
    if (pointers_ == pointers) {
        for (LineControl* line : pointers) line->Visible = true;
    }
    f_.Height = f_.Height - 500;
    f_.Top = top;
    help.Caption = helpText;
    f_.Label3.Visible = false;
    f_.SSFrame1.Height = frameHeight;
    f_.Text1.Height = boxHeight;
    helpFrame.Visible = helpShown;
    host_.SetBusy(false);
}

void VehicleSpecsWindow::PrintWindowImage() {
    // The window as it shows, as large as the page allows; a printer fault abandons the page.
    Printer& printer = host_.SystemPrinter();
    const OrientationRestorer restore(printer);
    try {
        PrintPictureFitted(printer, host_.CaptureForm(f_));
        printer.EndDoc();
    } catch (const RunFault&) {
        printer.KillDoc();
    }
}

void VehicleSpecsWindow::PrintSetup() {
    SkipOnFault([&] { host_.PrinterSetup(64); });
}

}  // namespace kv
