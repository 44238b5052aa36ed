#pragma once
// The specs of the current suspension as the user entered them, held as text: the numbered specs
// (`SpecText`, by spec number, list specs holding the chosen item's index), the pick-up point table
// (`PointSpecText`), the file's comment blocks and companion paths, and where the suspension lives.
// The section starts and the kind tables say how each spec number is read and converted.

#include <cstdint>
#include <string>

#include "model/bounded_array.h"
#include "model/converted_text.h"

namespace kv {

// `SpecKind` values.
inline constexpr std::int16_t kSpecNumber = 0;
inline constexpr std::int16_t kSpecList = 1;  // the cell holds the chosen list item's index ("-1": none)
inline constexpr std::int16_t kSpecText = 2;

// `SpecUnitKind` values: how a spec converts between English and metric units.
inline constexpr std::int16_t kUnitNone = 0;
inline constexpr std::int16_t kUnitLength = 1;
inline constexpr std::int16_t kUnitWeight = 2;
inline constexpr std::int16_t kUnitRate = 3;

// Ends and point-table layout.
inline constexpr int kFrontEnd = 0;
inline constexpr int kRearEnd = 1;
inline constexpr int kSpecSectionCount = 8;
inline constexpr int kEndBlockSize = 30;  // sections 2 and 5: the rear block lies 30 after the front

// Point rows 42 to 45 hold one value for the whole end (a solid axle's pinion angle and u-joint
// angles, its drive shaft's length), not one per side: it stands under the grid's first point
// column (column 0 seen from the front, 3 from the rear) and the other side's cell is unused. The
// side commands (swap, copy) leave them where they are.
inline constexpr int kFirstEndValueRow = 42;
inline constexpr int kLastEndValueRow = 45;
constexpr bool HoldsOneValuePerEnd(int pointRow) {
    return pointRow >= kFirstEndValueRow && pointRow <= kLastEndValueRow;
}

// The summary a suspension file carries of the end analysed (specs 0 to 3): its roll-centre lines,
// a length in the file's units after their ": ", and the right and left static caster.
inline constexpr int kRollCentreHeightSpec = 0;
inline constexpr int kRollCentreLateralSpec = 1;

// Section 2, the vehicle and suspension specs of each end, as the suspension file lays it out: the
// front block from spec 30, the rear block kEndBlockSize further on. Items of a block (spec + k):
inline constexpr int kEndBlockStart = 30;
// The same numbers are the fields of the Vehicle Specs window. Every reader names an item by these
// names, never by its number.
inline constexpr int kSpecCGHeight = 0;            // front block only
inline constexpr int kSpecFrontWeightPercent = 1;  // front block only
inline constexpr int kSpecWheelbase = 2;           // front block only
inline constexpr int kSpecSteering = 3;            // 1: centre-link steering
inline constexpr int kSpecSprings = 4;             // the springs' kind and where they act (springs_choice.h)
inline constexpr int kSpecRollBar = 5;             // 1: an anti-roll bar (its list)
inline constexpr int kSpecRollBarRate = 6;
inline constexpr int kSpecSymmetric = 7;
inline constexpr int kSpecChassis = 8;   // front block only: the chassis's name
inline constexpr int kSpecCustomer = 9;  // front block only: the customer's name
inline constexpr int kSpecTravelSensor = 10;
inline constexpr int kSpecSteeringSensor = 11;
inline constexpr std::int16_t kSpecSuspType = 16;  // "SuspType:", the suspension type (its list)
inline constexpr int kSpecReferenceMark = 17;
inline constexpr int kSpecLateralLink = 18;  // a solid axle's lateral-link variant, the end's sub-type (its list)
inline constexpr int kSpecAxleJoints = 19;
inline constexpr int kSpecSpringsAttachTo = 20;         // a solid axle's "Springs Attach To:" (its list)
inline constexpr std::int16_t kSpecEndsToAnalyze = 27;  // front block only: 0 front, 1 rear, 2 both (its list)
inline constexpr int kSpecFirstCornerWeight = 28;       // front block only: LF, RF, LR, RR to item 31
inline constexpr int kSpecLastCornerWeight = 31;
// The same two as spec numbers of the front block.
inline constexpr int kFrontTypeSpec = kEndBlockStart + kSpecSuspType;           // 46
inline constexpr int kEndsToAnalyzeSpec = kEndBlockStart + kSpecEndsToAnalyze;  // 57

// What the conversions of units did to each cell of the current suspension: the numbered specs 0 to
// 200 and the point table's cells (end, row 0 to 51, column 0 to 5). Kept while the suspension is
// open, so that a conversion back gives each untouched cell its own text again. `motions`: the
// same for the main window's motions (by their index in `MotionInputs`), which belong to the
// window, not to the suspension: Clear leaves them.
struct ConvertedUnitTexts {
    BoundedArray<ConvertedCellText, 0, 200> specs;
    BoundedArray3<ConvertedCellText, 0, 1, 0, 51, 0, 5> cells;
    BoundedArray<ConvertedCellText, 0, 2> motions;
    void Clear() {
        specs.Fill(ConvertedCellText{});
        cells.Fill(ConvertedCellText{});
    }
};

// What the current file is to the suspension: whether Save may write the suspension back over it
// without asking where.
enum class CurrentFileRole : std::int16_t {
    Own,              // its own Kestrova file, or none yet (Untitled)
    Imported,         // the file of another program it was imported from: no Kestrova file of its own
    SaveAsUnfinished  // the file a save to another name was taking it away from, stopped before the
                      // new file was in place: the changes belong to that other file
};

struct Specs {
    Specs() { SetSpecTables(); }

    // The numbered specs, cells 0 to 250 by spec number (each line of a suspension file's spec block).
    // Cells 0 to 3 hold the summary figures of the file read; the writer works them out afresh for
    // every file it writes (analysis/static_summary.h).
    BoundedArray<std::string, 0, 250> SpecText;

    // First spec number of sections 1 to 8: 0, 30, 80, 90, 130, 200, 220, 250. Element 0 and
    // elements 9 to 17 are not sections and hold 0. Section 2 holds the vehicle and suspension specs
    // of each end (front + 0, rear + 30), section 5 likewise (front 130, rear 160).
    BoundedArray<std::int16_t, 0, 17> SpecSectionStart;
    // Per spec number 0 to 250: kSpecNumber, kSpecList or kSpecText.
    BoundedArray<std::int16_t, 0, 250> SpecKind;
    // Per spec number 0 to 200: kUnitNone, kUnitLength, kUnitWeight or kUnitRate.
    BoundedArray<std::int16_t, 0, 200> SpecUnitKind;

    // The pick-up point table as entered: (end 0 front / 1 rear, row 0 to 51, column 0 to 6).
    // Columns 0 to 2 are the right side's out, height and depth, 3 to 5 the left side's; rows 0 to
    // 50 and columns 0 to 5 are used and filed, row 51 and column 6 are never filed.
    BoundedArray3<std::string, 0, 1, 0, 51, 0, 6> PointSpecText;

    // Limits of the vehicle-spec fields, read from the caption file by the vehicle-specs window.
    BoundedArray<float, 0, 70> SpecUpperLimit;
    BoundedArray<float, 0, 70> SpecLowerLimit;

    // Change marks. `SpecsChanged`: edited since opened or saved. `ChangedForSave`: set with it on
    // every edit, cleared by the main-screen refresh after its working-copy save decision. A
    // window that fills its boxes from the suspension does not mark it, so no window keeps a mark
    // to put back: the mark stays with the suspension it was set for.
    std::int16_t SpecsChanged = 0;
    std::int16_t ChangedForSave = 0;
    // Every command that changes the suspension's data marks it so: File commands then ask before
    // another suspension replaces it, and the next refresh saves the working copy.
    void MarkChanged() {
        SpecsChanged = 1;
        ChangedForSave = 1;
    }
    // Set with `SpecsChanged` by the vehicle-specs window's edits; the companion head file's mark.
    std::int16_t HeadSpecsChangedFlag = 0;

    // The animate tool's rows 1 to 11 as its action last stored them for this suspension (a list
    // row holds its item index with a blank before it when not negative, "-1" for no choice; a box
    // row the box's text). They are no spec: the suspension file keeps them in a record of their
    // own (files/suspension_file_format.h), so that no spec number is shared with the tool.
    BoundedArray<std::string, 1, 11> AnimateSettings;

    // The file's three comment blocks (the second and third are carried along unchanged) and the
    // companion paths kept in its trailer, with their file-name parts.
    std::string TestComments;
    std::string SecondComments;
    std::string ThirdComments;
    // Copies of the three blocks stored by the comments window's OK (with `CommentsSaved`), put back
    // by the results window's Back after it has reloaded the working copy.
    std::string SavedTestComments;
    std::string SavedSecondComments;
    std::string SavedThirdComments;
    std::string HeadFilePath;
    std::string HeadFileName;
    std::string EngineFilePath;
    std::string EngineFileName;

    // The current suspension file: its full path, its file-name part and its library category
    // (the last folder name).
    std::string CurrentFilePath;
    std::string CurrentFileName;
    std::string CurrentCategory;
    // Set by the open that names the current file and by every save that makes a file the
    // suspension's own; the working copy keeps it (files/suspension_file_format.h).
    CurrentFileRole FileRole = CurrentFileRole::Own;
    // With FileRole SaveAsUnfinished: the file that Save As was writing, which the save dialogs
    // offer (empty when not known); the working copy keeps it with the role.
    std::string SaveAsChosenPath;

    // What the conversions of units did to the current suspension's cells (files/unit_conversion.h).
    ConvertedUnitTexts ConvertedTexts;

    // Scratch of a file preview; never the current suspension. `PreviewPointCells` is (cell 0 to
    // 10, end 0 to 2): the spring, track and camber cells of each side (cells 0 to 5) per end.
    BoundedArray<std::string, 0, 250> PreviewSpecText;
    BoundedArray2<std::string, 0, 10, 0, 2> PreviewPointCells;
    std::string PreviewComments;
    std::string PreviewSecondComments;
    std::string PreviewThirdComments;

    // The spec number of item `item` of section `section` (1 to 8).
    template <class S, class I>
    long long SpecNumber(S section, I item) const {
        return SpecSectionStart[section] + Subscript(item);
    }
    // The text of item `item` of section `section`.
    template <class S, class I>
    std::string& Spec(S section, I item) {
        return SpecText[SpecNumber(section, item)];
    }
    template <class S, class I>
    const std::string& Spec(S section, I item) const {
        return SpecText[SpecNumber(section, item)];
    }

    // Sets `SpecSectionStart`, `SpecKind` and `SpecUnitKind` to their fixed contents (done on
    // construction; the main window's load may call it again).
    void SetSpecTables();
};

}  // namespace kv
