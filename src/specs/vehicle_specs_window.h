#pragma once
// What the vehicle-specs window `frmHead` does. It edits spec section 2 (cells 30 to 80) and the
// comments in place: the lists are filled when it loads; on every activation it reads its captions,
// help texts and limits from the caption file and loads every field from the specs (but one that
// holds an entry refused beside it); when it loses the activation to a window it opened itself it
// stores the fields back and stays, otherwise the person leaves it as by Back (an entry refused is
// said, and the person is taken back to it), and every close stores (after the question on a change
// between "3 Link" rear types).
// Typing in any field, the comments included, marks the suspension changed; filling them does not.
// Typed numbers are checked against their limits when their field loses the focus; the corner
// weights' total and shares follow the weights; four buttons open the calculation menu as a
// calculator for a spec; File > New blanks the general specs and the comments; File > Print prints
// the window as a spec sheet.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/type_rewrites.h"
#include "forms/frm_head.h"
#include "forms/refused_entry.h"
#include "forms/spec_entries.h"
#include "model/model.h"
#include "platform/host.h"
#include "platform/typed_number.h"

namespace kv {

inline constexpr std::int16_t kHelpTopicVehicleSpecs = 570;
// The tips shown on the first openings: the beginner's tip and the "Suspension to Analyze" tip.
inline constexpr std::int16_t kTipVehicleSpecs = 0;
inline constexpr std::int16_t kTipSuspensionToAnalyze = 28;

// Installation names of the caption file in English and in metric units.
inline constexpr const char* kCaptionFile = "text\\help2.txt";
inline constexpr const char* kCaptionFileMetric = "text\\help2-m.txt";

inline constexpr const char* kCalculatedValueHelp =
    "  This value is calculated from other specs and can not be entered directly.";
inline constexpr const char* kSymmetricChassisText =
    "In this version, you can not yet specify a Symetric Chassis.  This spec will be set to 'No'\r\rHowever, you "
    "can enter measurements for just one side, then use one of the 'Edit' commands at the top of the Main Screen, "
    "to copy one side's readings to the other side, creating a Symetric chassis.";
inline constexpr const char* kStrutSpringsText =
    "You can not specify Rocker Arm springs with McPhearson Strut.  Spring Type will be set to Coil and Shock.";
// What is said when the springs chosen are not what the suspension type chosen can hold
// (model/springs_choice.h), the type and the springs named by their list items: a type that takes
// no bell crank refuses "Rocker Arm" springs (kStrutSpringsText for the strut).
std::string SpringsNotHeldText(int type, const std::string& typeItem, const std::string& springsItem);
inline constexpr const char* kThreeLinkTitle = "Erase Some Measurements?";
inline constexpr const char* kThreeLinkText =
    "You have switched to a different type of '3 Link' Suspension Type.  This will erase measurements for one of "
    "the upper arms.\r\rAre you sure you want to make this change?";
// Asked before a change of type (or of a strut's springs) writes over rows the person typed: what
// was changed, the text, the rows named (each end on its own line), the question.
inline constexpr const char* kReplaceRowsTitle = "Replace Some Measurements?";
inline constexpr const char* kReplaceRowsTypeText = "You have switched to a different Suspension Type.";
inline constexpr const char* kReplaceRowsSpringsText = "You have switched to a different type of Springs.";
inline constexpr const char* kReplaceRowsText =
    "  This will replace these measurements with ones worked out from other points:\r";
inline constexpr const char* kReplaceRowsQuestion = "\r\rAre you sure you want to make this change?";
inline constexpr const char* kEraseSpecsTitle = "Erase All Specs";
inline constexpr const char* kEraseSpecsText =
    "Do you want to erase all these Other Specs and Comments for this suspension?\r\rIf you answer Yes, all specs "
    "and Comments on this menu will be blanked out.";

// The caption file's name for the units.
const char* CaptionFileName(bool metric);

// The corner-weight results: total "###0.#"; rear, left and cross shares "###0.0", empty when the
// total is not above 0.
struct CornerWeightTexts {
    std::string total, rear, left, cross;
    // The figures those texts are rounded from, in that order (the shares in percent); none where
    // the text is empty.
    std::array<std::optional<double>, 4> figures;
};
CornerWeightTexts CornerWeights(const std::string& lf, const std::string& rf, const std::string& lr,
                                const std::string& rr);

// What the window calls outside itself; an empty member is skipped.
struct VehicleSpecsLinks {
    // The calculation menu for `CalcMenuMode`: unloaded when loaded, loaded and shown modeless.
    std::function<void()> ShowCalcMenu;
    // The help window at `HelpTopic`/`HelpPage`, modeless.
    std::function<void()> ShowHelpWindow;
    // The first-use tip `TipNumber`, shown beside this window; false when it is not shown. The
    // function given runs once the tip shown goes.
    std::function<bool(std::function<void()>)> ShowTip;
    // The new-suspension window again, after this window closed while a new suspension is set up.
    std::function<void()> ShowNewTest;
    // The main window's comments box takes the comments.
    std::function<void(const std::string&)> SetMainComments;
    // The grid's row titles of an end of suspension type `type` and lateral-link variant `subType`,
    // by grid row; none when they cannot be read.
    std::function<std::vector<std::string>(int type, int subType)> RowTitles;
};

class VehicleSpecsWindow {
  public:
    // `installFolder` holds the caption and list files; `ownFolder` the pick lists.
    VehicleSpecsWindow(Model& model, Host& host, FrmHead& form, std::filesystem::path installFolder,
                       std::filesystem::path ownFolder, VehicleSpecsLinks links = {});
    VehicleSpecsWindow(const VehicleSpecsWindow&) = delete;
    VehicleSpecsWindow& operator=(const VehicleSpecsWindow&) = delete;

    VehicleSpecsLinks& Links() { return links_; }

    // Loads and shows the window modeless (brought to the front when it is up already).
    void Open();

    // The window's load: lists, the front type's default, the rear type as loaded, the first tab.
    void FillSpecLists();
    // Every activation: captions, help texts and limits from the caption file, the fields from the
    // specs (a field that holds an entry refused beside it keeps the entry and its refusal), the
    // first-use tips, the field states.
    void LoadSpecSheet();
    // The suspension tabs and the fields that depend on the lists; the weight results.
    void UpdateFieldStates();
    // The weight results `Label4` from the four corner-weight fields.
    void UpdateWeights();
    // The weight results as `Label4` shows them, with the figures behind their texts.
    const CornerWeightTexts& ShownWeights() const { return shownWeights_; }
    // The focus leaves text field `field`; false when its entry was refused. A refusal is said
    // beside the field (`TextBox::Refusal`), which keeps what was typed, and the specs keep their
    // value; unless the field was left for another (`how`, else HowLeft), it is said in a message
    // box as well and the field gets the focus back.
    bool CheckSpecRange(int field, std::optional<EntryCheck> how = std::nullopt);
    // Every way out of the window the person takes (its Leave: Back, Esc, the close box, another
    // window of the program taken, the main window minimised) and Print: the check every window's
    // way out makes (EntriesLetWindowGo): an entry still in its field stands refused beside it as
    // typed, and the first refused entry is said in a message box, on its tab, its field given the
    // focus; false then, and false at once while the warning of a refused entry is up.
    bool EntriesAccepted();
    // An entry still in the field with the focus (a menu command or the window's closing take no
    // focus) is checked as leaving the field does; false when it was refused (the field keeps it as
    // typed, its refusal beside it).
    bool CheckPendingField(std::optional<EntryCheck> how = std::nullopt);
    // The person leaves the window another way than by its own commands (another window of the
    // program taken, the program minimised), as by Back: when an entry is refused (said as Back
    // says it) the window stays and the person is taken back to it, the entry in its field; false
    // then. Under the warning of a refused entry the window stays as it is, the warning over it.
    bool LeaveOrComeBack();
    // Stores every field into the specs, with the corrections, and derives the current end's type.
    // An entry still in its field is checked first (`CheckPendingField`): a refused one is not
    // stored.
    void StoreSpecs();
    // Before the window closes: `TypeChangeAccepted`; `cancel` keeps the window open.
    void ConfirmTypeChange(int& cancel);
    // The one decision on the types and springs the lists show (before the window closes and before
    // a calculator opens). An end whose type or springs changed from those the suspension has taken,
    // and whose new ones would write over rows holding what the person typed (other figures, or
    // none: a "3 Link" axle's missing upper link), is asked about first, naming those rows (with
    // the "3 Link" question when that erase is all), Yes and No, No the default. No: those ends'
    // lists take back their type and springs, their rows stay, and false. Otherwise the changes are
    // taken: the rows they derive are written at once, on both ends, and true.
    bool TypeChangeAccepted();
    // File > New.
    void EraseSpecs();
    // A calculator button (0 CG height, 1 corner weights, 6 and 36 the anti-roll-bar rates).
    void OpenSpecCalculator(int button);
    // What text field `field` holds for a calculator opened from the window: its text, with the
    // refusal beside it where that is an entry refused.
    HeldSpecEntry HeldEntry(int field) const;
    // The figures a calculator worked, each for its field: every one, or none. Each is checked as
    // its field checks a typed entry; when one is refused nothing is written and its refusal is
    // returned. Otherwise every spec holds its figure, and, the window loaded, every field shows it
    // (an entry refused there gives way to it) and the weight results follow; empty then.
    std::string TakeCalculatedSpecs(const std::vector<CalculatedSpec>& figures);
    // File > Print and File > Windows Print Setup. The sheet shows only checked entries: an entry
    // still in its field is checked first, and a refused one ends the print.
    void PrintSpecSheet();
    void PrintSetup();

    std::int16_t LoadedRearType() const { return loadedRearType_; }
    Label& HelpBox() const;

  private:
    bool IsList(int field) const;
    // Text field `field` as its check names it, with its limits from the caption file.
    NumberBox FieldNumberBox(int field) const;
    void ReadCaptionFile();
    // An edit of field `field` (-1: the comments) marks the suspension changed. The marks as they
    // were before a pick of an end's type or springs are kept until that pick is decided.
    void MarkChanged(int field = -1);
    void Field_GotFocus(int field);
    void List_GotFocus(ComboBox& list);
    void List_Click(ComboBox& list);
    void ShowFieldHelp(int field);
    void Form_Deactivate();
    void Form_Unload(int& cancel);
    void PrintWindowImage();
    // True when the tip came up.
    bool ShowTipWith(std::int16_t tip, std::initializer_list<LineControl*> lines);
    // End `end`'s springs list offers the items an end of suspension type `type` can hold
    // (LastSpringsItem); the item chosen stays chosen when it is one of them, else none is.
    void FitSpringsList(int end, int type);
    // End `end`'s springs list fitted to the type its type list shows; springs chosen that the type
    // cannot hold (picked before the type, or held so by the suspension) are said
    // (SpringsNotHeldText) and the first item is chosen, an edit of the suspension. Not while the
    // sheet is being filled.
    void FitSpringsChoice(int end);

    Model& m_;
    Host& host_;
    FrmHead& f_;
    std::filesystem::path installFolder_;
    std::filesystem::path ownFolder_;
    VehicleSpecsLinks links_;
    std::int16_t loadedRearType_ = 0;
    // Every item of the springs lists as the list file gives them: each end's list offers those
    // its type can hold.
    std::vector<std::string> springsItems_;
    // The type and springs item of each end that the suspension has taken: as the window loaded
    // them, or as a change was taken since.
    struct EndChoice {
        int type = 0;
        double springs = 0;
    };
    std::array<EndChoice, 2> takenChoices_{};
    // A change that a store held (not asked about yet, and replacing typed rows), by end.
    std::array<std::optional<EndChoice>, 2> heldChoices_{};
    // The suspension's change marks as they would stand without the undecided picks of type or
    // springs: as before the first such pick, marked since by any other edit. A pick answered No
    // puts them back.
    struct ChangeMarks {
        std::int16_t specs = 0;
        std::int16_t forSave = 0;
        std::int16_t head = 0;
    };
    std::optional<ChangeMarks> marksWithoutPicks_;
    // The type and springs the lists show for end `end` where they differ from those taken.
    std::optional<EndChoice> UndecidedChange(int end) const;
    // The rows a change of end `end` to `shown` would write over.
    ReplacedRows RowsReplaced(int end, const EndChoice& shown) const;
    // The field whose typed entry is being refused while its message box is up (-1 for none): the
    // window is not unloaded under that box.
    int refusing_ = -1;
    // True while the question on a change of type is up.
    bool deciding_ = false;
    // What UpdateWeights last showed.
    CornerWeightTexts shownWeights_;
    // The pointer lines of the tip up: they belong to the tip, not to the sheet, and are left out
    // of its print.
    std::vector<LineControl*> pointers_;
    // The item each numbered list showed when the sheet was filled: a list left at it keeps its
    // cell as it was (a blank cell stays blank, not -1).
    std::array<int, kHeadLastField + 1> shownListIndex_{};
    // True while the window fills its fields from the suspension: the change events that raises
    // are no edit, and mark nothing.
    bool filling_ = false;
    struct Filling {
        explicit Filling(bool& flag) : flag_(flag) { flag_ = true; }
        ~Filling() { flag_ = false; }
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;
        bool& flag_;
    };
};

}  // namespace kv
