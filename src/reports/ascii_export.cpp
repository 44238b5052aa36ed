#include "reports/ascii_export.h"

#include "files/file_names.h"
#include "platform/conv.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

namespace {

bool Capital(const std::string& s) { return !s.empty() && s[0] >= 'A' && s[0] <= 'Z'; }

std::string Field(std::string cell, const AsciiLayout& layout) {
    cell = Trim(cell);
    if (cell.empty()) return cell;
    if (Capital(cell)) {
        if (!layout.includeText) {
            if (cell == "None") return "0";
            if (cell == "Some") return "1";
            if (cell == "Moderate") return "2";
            if (cell == "Severe") return "3";
            return {};
        }
        if (!layout.comma) {
            for (int i = 0; i < 2; ++i) {
                const std::size_t blank = cell.find(' ');
                if (blank == std::string::npos) break;
                cell[blank] = '_';
            }
        }
        return cell;
    }
    if (cell.find('*') != std::string::npos) cell.pop_back();
    return cell;
}

}  // namespace

std::vector<std::string> AsciiExportLines(const Grid& grid, const AsciiLayout& layout) {
    std::vector<std::string> lines;
    const int rows = grid.Rows;
    const int cols = grid.Cols;
    const int outer = layout.columns ? cols : rows;
    const int inner = layout.columns ? rows : cols;
    for (int o = 0; o < outer; ++o) {
        std::string line;
        for (int i = 0; i < inner; ++i) {
            const std::string& text = layout.columns ? grid.TextMatrix(i, o) : grid.TextMatrix(o, i);
            if (Trim(text).empty()) continue;
            const std::string cell = Field(text, layout);
            if (layout.comma) {
                if (!line.empty() && !cell.empty()) line += ",";
                line += cell;
            } else {
                // A field fills its 14 columns; a longer one is written whole with one blank after it.
                line += cell;
                line += std::string(cell.size() < kAsciiFieldWidth ? kAsciiFieldWidth - cell.size() : 1, ' ');
            }
        }
        line = Trim(line);
        if (line.empty() || (Capital(line) && !layout.includeText)) continue;
        lines.push_back(line);
    }
    return lines;
}

AsciiExportDialog::AsciiExportDialog(FileOptns& form, const Grid& grid, Model& model, Host& host,
                                     FileRoutineLinks& links, std::filesystem::path dataFolder)
    : form_(form), grid_(grid), m_(model), host_(host), links_(links), dataFolder_(std::move(dataFolder)) {
    form_.OnActivate = [this] { RestoreAsciiExportOptions(); };
    form_.OnUnload = [this](int&) { SaveAsciiExportOptions(); };
    form_.OnDeactivate = [this] { form_.Unload(); };
    form_.Command1[0].OnClick = [this] { WriteAsciiDataFile(); };
    form_.Command1[1].OnClick = [this] { form_.Unload(); };
}

void AsciiExportDialog::RestoreAsciiExportOptions() {
    const Session& s = m_.session;
    form_.Text1.Text = s.AsciiExportFileName;
    for (int i = 0; i <= 2; ++i) {
        if (s.AsciiExportOptions[i] == 1) form_.Check3D1[i].Value = 1;
    }
}

void AsciiExportDialog::SaveAsciiExportOptions() {
    Session& s = m_.session;
    for (int i = 0; i <= 2; ++i) s.AsciiExportOptions[i] = form_.Check3D1[i].Value != 0 ? 1 : 0;
    s.AsciiExportFileName = form_.Text1.Text;
}

void AsciiExportDialog::WriteAsciiDataFile() {
    Session& s = m_.session;
    FileContext ctx{m_, host_, links_};
    s.EnteredName = form_.Text1.Text;
    if (Trim(s.EnteredName).empty()) {
        host_.MsgBox(kAsciiNeedsName);
        return;
    }
    const bool hasPath = s.EnteredName.find_first_of(":\\/") != std::string::npos;
    std::string target;
    if (hasPath) {
        target = s.EnteredName;
    } else {
        CheckFileName(ctx, "Data");
        if (s.EnteredName.empty() || s.EnteredName == "-~~~999") return;
        target = (dataFolder_ / s.EnteredName).string();
    }
    CheckPathExists(ctx, target);
    if (s.TargetPathCheck == 0) {
        const MsgAnswer a = host_.MsgBox(kAsciiReplaceQuestion, MsgButtons::YesNoCancel, MsgIcon::Exclamation,
                                         std::string(kAsciiReplaceTitle));
        if (a == MsgAnswer::No) return;
        if (a == MsgAnswer::Cancel) {
            form_.Unload();
            return;
        }
    } else if (s.TargetPathCheck == 1) {
        return;
    }
    AsciiLayout layout;
    layout.comma = form_.Check3D1[kAsciiComma].Value != 0;
    layout.includeText = form_.Check3D1[kAsciiIncludeText].Value != 0;
    layout.columns = form_.Check3D1[kAsciiColumns].Value != 0;
    try {
        TextFileWriter out(target);
        for (const std::string& line : AsciiExportLines(grid_, layout)) out.WriteLine(line);
        out.Commit();
    } catch (const RunFault& fault) {
        host_.MsgBox("ASCII Data File:\r\r    " + s.EnteredName + "\r\rwas not written: " + fault.what());
        return;
    }
    std::string message = "ASCII Data File:\r\r    " + s.EnteredName + "\r\r";
    message += hasPath ? "Written." : "Written to disk in directory (folder):\r\r    " + dataFolder_.string();
    host_.MsgBox(message);
}

}  // namespace kv
