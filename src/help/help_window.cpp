/*
 * Maps a help topic code to a family of numbered page files, reads one page from the
 * installation's TEXT folder into a title and a body, and sizes the help form around that body.
 * Every path that shows a page goes through LoadHelpPage, which reads `HelpTopic` and `HelpPage`
 * from the session and refreshes `HelpLastPage`. Paging keeps `HelpPage` between 0 and
 * `HelpLastPage`, and Close clears `ChildDialogOpen`.
 */
#include "help/help_window.h"

#include <algorithm>

#include "platform/folders.h"
#include "platform/host.h"
#include "platform/run_fault.h"
#include "platform/screen_metrics.h"
#include "platform/text_file.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// The window's bottom edge lies this far below the top of the screen.
constexpr double kHelpBottom = 7000 - 500;

struct TopicRow {
    std::int16_t topic;
    const char* base;
    std::int16_t lastPage;
};

// HelpTopicFor searches these rows in order. The vehicle-specs code is not among them because it
// is answered before the search.
constexpr TopicRow kTopics[] = {
    {400, "helps", 1},   {500, "helpr", 1},   {566, "helpeg", 0},  {567, "helppc", 2},  {568, "helppf", 5},
    {572, "helpnwt", 2}, {574, "helpgc", 0},  {580, "helpv", 1},   {581, "helpvx", 1},  {582, "helpgm", 1},
    {584, "helprm", 1},  {585, "helpflt", 2}, {586, "helphdn", 1}, {587, "helpedt", 1}, {589, "helpan", 0},
    {592, "helpoff", 0}, {594, "helpvy", 2},  {610, "hlphstt", 2}, {611, "hlphstg", 2}, {800, "helpg", 6},
    {900, "helpo", 1},   {1000, "helpms", 5},
};

// The last page of each spec group's vehicle-specs help, groups 1 to 6.
constexpr std::int16_t kSpecGroupLastPage[] = {6, 1, 1, 4, 1, 1};

}  // namespace

std::optional<HelpTopicEntry> HelpTopicFor(std::int16_t topic, std::int16_t specGroup) {
    if (topic == kHelpTopicSpecGroups) {
        // For example, specGroup 4 gives base "helpi4-" with last page 4, while 0 or 7 fall back
        // to group 2, base "helpi2-" with last page 1.
        const std::int16_t group = specGroup >= 1 && specGroup <= 6 ? specGroup : 2;
        return HelpTopicEntry{"helpi" + std::to_string(group) + "-", kSpecGroupLastPage[group - 1]};
    }
    for (const TopicRow& row : kTopics) {
        if (row.topic == topic) return HelpTopicEntry{row.base, row.lastPage};
    }
    return std::nullopt;
}

std::string HelpPageFileName(const HelpTopicEntry& entry, std::int16_t page) {
    return entry.base + std::to_string(page) + ".txt";
}

void ReadHelpTextFile(const fs::path& installFolder, const std::string& name, std::string& title, std::string& body) {
    // Clearing first means a missing page leaves an empty body while the title keeps its old
    // value; for such a page SkipOnFault skips the open and this function returns.
    body.clear();
    TextFileReader file;
    if (!SkipOnFault([&] { file = TextFileReader::OpenInstallationText(installFolder, "TEXT\\" + name, "help page"); }))
        return;
    std::string line;
    if (file.LineInput(line)) title = line;
    if (file.LineInput(line)) body = line;
    while (file.LineInput(line)) {
        // Traced: the lines "Brakes", "Front", "and rear", " ", "  Note" give the title "Brakes"
        // and the body "Front and rear\r  Note\r". An empty line adds only one blank.
        if (line.empty() || line[0] != ' ') {
            body += " " + line;
        } else if (line == " ") {
            body += "\r";
        } else {
            body += line + "\r";
        }
    }
}

HelpWindow::HelpWindow(Model& model, HelpForm& form, fs::path installFolder)
    : m_(model), f_(form), installFolder_(std::move(installFolder)) {
    // Every opening starts at the designed left edge.
    f_.OnLoad = [this] { f_.Left = kHelpFormLeft; };
    f_.Command1.OnClick = [this] { NextPage(); };
    f_.Command3.OnClick = [this] { PreviousPage(); };
    f_.Command2.OnClick = [this] { Close(); };
    f_.OnDeactivate = [this] { Close(); };
}

void HelpWindow::Open(ShowMode mode) {
    // Unloading before loading gives a fresh form even when the window is still open, so OnLoad
    // resets its left edge on each opening.
    f_.Unload();
    f_.Load();
    // LoadHelpPage has already reported the damaged page; the half-built form is unloaded so that
    // nothing of it is shown.
    if (!LoadHelpPage()) {
        f_.Unload();
        return;
    }
    f_.Show(mode);
}

bool HelpWindow::LoadHelpPage() {
    Session& s = m_.session;
    const std::optional<HelpTopicEntry> entry = HelpTopicFor(s.HelpTopic, s.CurrentSpecGroup);
    // A code outside the table gives last page 0 and reads no file, so the title and text stay
    // empty; with `HelpPage` at 0 both page buttons are then disabled.
    HelpLastPage = entry ? entry->lastPage : 0;
    std::string title;
    std::string text;
    try {
        if (entry) ReadHelpTextFile(installFolder_, HelpPageFileName(*entry, s.HelpPage), title, text);
    } catch (const DamagedInstallation& damaged) {
        f_.AppHost().MsgBox(damaged.what(), MsgButtons::OkOnly, MsgIcon::Critical);
        return false;
    }
    f_.Caption = title;
    f_.Label1.Caption = text;
    // The text keeps its width and grows downwards; the window follows it.
    const FontSpec font = f_.Label1.Font();
    const TextMetrics& metrics = ScreenTextMetrics();
    // Worked example: if the text wraps to 3 lines at a line height of 240 twips, the label is 720
    // high, the form 1920, its top 6500 - 1920 = 4580, and the buttons sit at 1020.
    const int lines = WrappedLineCount(metrics, font, text, kHelpTextWidth);
    const double textHeight = lines * metrics.LineHeightTwips(font);
    f_.Label1.Height = textHeight;
    f_.Height = textHeight + 1200;
    f_.Width = f_.Label1.Width() + 400;
    f_.Top = kHelpBottom - f_.Height();
    for (CommandButton* button : {&f_.Command3, &f_.Command2, &f_.Command1}) button->Top = textHeight + 300;
    f_.Command3.Enabled = s.HelpPage != 0;
    f_.Command1.Enabled = s.HelpPage != HelpLastPage;
    return true;
}

void HelpWindow::NextPage() {
    Session& s = m_.session;
    s.HelpPage = std::min<std::int16_t>(static_cast<std::int16_t>(s.HelpPage + 1), HelpLastPage);
    if (!LoadHelpPage()) Close();
}

void HelpWindow::PreviousPage() {
    Session& s = m_.session;
    s.HelpPage = std::max<std::int16_t>(static_cast<std::int16_t>(s.HelpPage - 1), 0);
    if (!LoadHelpPage()) Close();
}

void HelpWindow::Close() {
    m_.session.ChildDialogOpen = 0;
    f_.Unload();
}

}  // namespace kv
