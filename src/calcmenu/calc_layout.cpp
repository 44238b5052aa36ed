/*
 * Reads a calculation tool's layout file into a CalcLayout and lays the tool window out from it.
 * ReadCalcLayout walks the file in one fixed order on a single LayoutCursor, whose failed reads
 * leave their targets as they were and which keeps the byte offset of the first count or limit
 * that holds no number. ReadCalcLayoutFile turns a blank title, that offset (as a line number) or
 * a layout with no input row into DamagedInstallation. LayOutCalcMenu then sets captions,
 * visibility, tab order, positions and the window height on the form from the finished layout.
 */
#include "calcmenu/calc_layout.h"

#include <algorithm>

#include "forms/frm_calc_data.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

// One cursor over the file; every read that fails leaves its target as it was. A number read that
// finds something other than a number is noted in `missingAt`, the first one only.
class LayoutCursor {
  public:
    LayoutCursor(TextFileReader& file, std::optional<std::size_t>& missingAt) : file_(file), missingAt_(missingAt) {}

    // A RunFault from LineInput, such as the end of the file, becomes false, and the target keeps
    // its earlier value.
    bool Line(std::string& target) {
        try {
            return file_.LineInput(target);
        } catch (const RunFault&) {
            return false;
        }
    }
    // A line that holds a count.
    void IntegerLine(std::int16_t& target) {
        // The offset is taken before the read, so a refusal names the line where the count begins.
        const std::size_t start = file_.Position();
        std::string line;
        if (!Line(line)) return;
        // The note is made before the conversion, whatever the conversion then does; a CInt fault,
        // such as a count beyond the 16-bit range, leaves the target as it was.
        Require(line, start);
        try {
            target = CInt(Val(line));
        } catch (const RunFault&) {}
    }
    void Number(double& target) {
        std::string field;
        const std::size_t start = file_.Position();
        try {
            // A field that cannot be read, as at the end of a short file, is not noted; only text
            // that is read and holds no leading number is.
            if (!file_.InputField(field)) return;
            Require(field, start);
            target = Val(field);
        } catch (const RunFault&) {}
    }
    void Integer(std::int16_t& target) {
        std::string field;
        const std::size_t start = file_.Position();
        try {
            if (!file_.InputField(field)) return;
            Require(field, start);
            target = CInt(Val(field));
        } catch (const RunFault&) {}
    }

  private:
    void Require(std::string_view text, std::size_t start) {
        // Only the first offset is kept, so a later bad number cannot move the reported line.
        if (!missingAt_ && !HasLeadingNumber(text)) missingAt_ = start;
    }

    TextFileReader& file_;
    std::optional<std::size_t>& missingAt_;
};

// The number of the line that holds the byte at `position` (CR LF, LF or CR end a line).
std::size_t LineNumberAt(std::string_view bytes, std::size_t position) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < position && i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) ++line;
    }
    return line;
}

// Visible and Enabled go together, so a hidden control is also disabled.
void Show(Control& c, bool on) {
    c.Visible = on;
    c.Enabled = on;
}

}  // namespace

std::string CalcLayoutName(const std::string& topic, bool metric) {
    return std::string(metric ? "CALC-m\\" : "CALC\\") + topic + ".CLC";
}

CalcLayout ReadCalcLayout(TextFileReader& file, const std::string& name) {
    CalcLayout l;
    LayoutCursor in(file, l.numberMissingAt);
    in.Line(l.title);
    in.Line(l.resultName);
    in.Number(l.resultHigh);
    in.Number(l.resultLow);
    double unused = 0;
    // The third number is read only to keep the cursor in step, then dropped.
    in.Number(unused);
    std::string switchLine;
    in.Line(switchLine);
    // An empty switch line, which is also what the end of the file gives, keeps the explanation;
    // only a first letter n or N turns it off.
    l.explanation = switchLine.empty() || (switchLine[0] != 'n' && switchLine[0] != 'N');
    if (l.explanation) {
        in.Line(l.explanationCaption);
        in.IntegerLine(l.explanationLines);
        in.Line(l.explanationText);
    }
    in.Integer(l.resultCount);
    // Every one of the R caption lines is read, even past the seventh, so the fields that follow
    // are read from the right place; a negative R reads none.
    for (int i = 0; i < l.resultCount; ++i) {
        std::string caption;
        in.Line(caption);
        if (i < kCalcMaxResultCaptions) l.resultCaptions.push_back(caption);
    }
    if (l.resultCount > kCalcMaxResultCaptions) {
        l.problems.push_back(name + " has " + std::to_string(l.resultCount) + " result rows; only " +
                             std::to_string(kCalcMaxResultCaptions) + " fit the window.");
    }
    in.Integer(l.anchor);
    in.Integer(l.sections);
    in.Integer(l.sectionRows[0]);
    in.Integer(l.sectionRows[1]);
    // A section count above 2 reads two sections, and zero or a negative count reads none.
    const int sections = std::min<int>(l.sections, 2);
    int total = 0;
    for (int s = 1; s <= sections; ++s) {
        in.Line(l.sectionCaptions[s - 1]);
        for (int r = 0; r < l.sectionRows[s - 1]; ++r) {
            CalcLayoutRow row;
            row.section = s;
            std::string caption;
            in.Line(caption);
            if (caption.rfind("cmb", 0) == 0) {
                row.list = true;
                row.caption = caption.substr(3);
                std::int16_t m = 0;
                in.Integer(m);
                for (int i = 0; i < m; ++i) {
                    std::string item;
                    in.Line(item);
                    row.items.push_back(item);
                }
            } else {
                row.caption = caption;
                in.Number(row.max);
                in.Number(row.min);
            }
            ++total;
            // total counts every row read, but only the first kCalcInputRows are kept.
            if (static_cast<int>(l.rows.size()) < kCalcInputRows) l.rows.push_back(std::move(row));
        }
    }
    if (total > kCalcInputRows) {
        l.problems.push_back(name + " has " + std::to_string(total) + " input rows; only the first " +
                             std::to_string(kCalcInputRows) + " fit the window.");
    }
    return l;
}

CalcLayout ReadCalcLayoutFile(const std::filesystem::path& installFolder, const std::string& name) {
    const std::filesystem::path path = ResolveInstallationName(installFolder, name);
    std::string bytes;
    try {
        bytes = ReadInstallationFile(path, "layout file");
    } catch (const RunFault&) {
        // A missing layout reads as an empty file.
        TextFileReader nothing;
        return ReadCalcLayout(nothing, name);
    }
    TextFileReader file(bytes);
    CalcLayout l = ReadCalcLayout(file, name);
    // The checks run in this order: blank title, then the first field with no number, then no
    // input rows.
    if (IsBlankText(l.title))
        throw DamagedInstallation(path, "Not a layout file (its first line, the title, is blank)");
    if (l.numberMissingAt) {
        throw DamagedInstallation(path, "Not a layout file (line " +
                                            std::to_string(LineNumberAt(bytes, *l.numberMissingAt)) +
                                            " should hold a number)");
    }
    if (l.rows.empty()) throw DamagedInstallation(path, "Not a layout file (it gives no input row)");
    return l;
}

void LayOutCalcMenu(FrmCalcData& f, const CalcLayout& l, std::int16_t mode) {
    // R is the count as read; the result loop below still shows only indices 0 to 5.
    const int R = l.resultCount;
    if (mode > 1) f.Top = 320;
    f.Caption = l.title;
    f.ResultName = l.resultName;
    f.ResultHigh = l.resultHigh;
    f.ResultLow = l.resultLow;
    for (std::size_t i = 0; i < l.resultCaptions.size(); ++i)
        f.CalcOutName[static_cast<int>(i)].Caption = l.resultCaptions[i];

    f.SectionCount = l.sections;
    const int N1 = l.sectionRows[0];
    const int N2 = l.sectionRows[1];
    // For R = 2 and N1 = 3, Frame3D1 gets Top 1000 and Height 1480, and Frame3D2 gets Top 2480.
    f.Frame3D1.Top = 300.0 * R + 400;
    f.Frame3D1.Height = 360.0 * N1 + 400;
    if (l.sections == 2) {
        Show(f.Frame3D2, true);
        f.Frame3D2.Top = 360.0 * N1 + 200.0 * R + 1000;
        f.Frame3D2.Height = 360.0 * N2 + 400;
    } else {
        Show(f.Frame3D2, false);
    }
    Show(f.Frame3D3, l.explanation);
    Show(f.Label1, l.explanation);
    if (l.explanation) {
        f.Frame3D3.Caption = l.explanationCaption;
        f.Label1.Caption = l.explanationText;
    }
    for (int i = 0; i <= 5; ++i) {
        Show(f.CalcOutName[i], i < R);
        Show(f.CalcOutData[i], i < R);
        if (i < R) f.CalcOutData[i].Caption = "";
    }
    Show(f.CalcSpec[0], false);
    Show(f.CalcData[0], false);
    Show(f.Combo1[0], false);

    if (l.sections >= 1) f.Frame3D1.Caption = l.sectionCaptions[0];
    if (l.sections >= 2) f.Frame3D2.Caption = l.sectionCaptions[1];
    // The index 0 controls are hidden above, so rows fill indices from 1 in order and k also gives
    // each row its tab index.
    int k = 1;
    for (const CalcLayoutRow& row : l.rows) {
        Label& spec = f.CalcSpec[k];
        TextBox& box = f.CalcData[k];
        ComboBox& list = f.Combo1[k];
        if (row.list) {
            spec.Caption = row.caption;
            spec.Width = 1575;
            Show(box, false);
            list.TabIndex = k;
            list.Left = 1890;
            for (const std::string& item : row.items) list.AddItem(item);
            // A list whose first item is "Yes" gets the wider caption, and its list takes the
            // number box's place and width.
            if (!row.items.empty() && row.items.front() == "Yes") {
                spec.Width = 2550;
                list.Left = 2900;
                list.Width = 800;
            }
        } else {
            spec.Caption = row.caption;
            spec.Width = 2550;
            box.TabIndex = k;
            box.Width = 800;
            Show(list, false);
            f.InputMax[k] = row.max;
            f.InputMin[k] = row.min;
        }
        f.InputSection[k] = static_cast<std::int16_t>(row.section);
        // For R = 2, the first row of section 1 gets top 560 + 360 + 400 = 1320; rows of section 2
        // move down a further 540.
        const double top = 280.0 * R + 360.0 * k + 540.0 * (row.section - 1) + 400;
        spec.Top = top;
        box.Top = top;
        list.Top = top;
        spec.Left = 240;
        box.Left = 2900;
        box.Text = "";
        ++k;
    }
    // The four buttons follow the last row in the tab order.
    f.Command3.TabIndex = k;
    f.Command2.TabIndex = k + 1;
    f.Command1.TabIndex = k + 2;
    f.Command4.TabIndex = k + 3;
    // Indices from k up to kCalcInputRows belong to no row; their combo boxes are only made
    // invisible.
    for (int j = k; j <= kCalcInputRows; ++j) {
        Show(f.CalcSpec[j], false);
        Show(f.CalcData[j], false);
        f.Combo1[j].Visible = false;
    }

    // The height follows the anchor row's box; an anchor outside the rows leaves the designed height.
    if (l.anchor < 0 || l.anchor > kCalcInputRows) return;
    const double anchorTop = f.CalcData[l.anchor].Top;
    // Example: anchorTop 2400 with a five-line explanation gives H 5100, Frame3D3 Top 2900 and
    // Height 1570, base 4470 and button Top 4610; H then grows by 320, and by 160 more when R > 1,
    // to 5580.
    double H = anchorTop + 1500 + (l.explanation ? 1200 : 0);
    double base = 0;
    if (l.explanation) {
        f.Frame3D3.Top = H - 2200;
        f.Frame3D3.Height = 240.0 * l.explanationLines + 370;
        f.Label1.Height = 240.0 * l.explanationLines + 70;
        base = f.Frame3D3.Top + f.Frame3D3.Height;
    } else {
        base = anchorTop + 285 + 100;
    }
    for (CommandButton* b : {&f.Command1, &f.Command2, &f.Command3, &f.Command4}) b->Top = base + 140;
    // An explanation of fewer than three lines makes H smaller.
    if (l.explanation) H += 160.0 * (l.explanationLines - 3);
    if (R > 1) H += 160;
    f.Height = H;
}

}  // namespace kv
