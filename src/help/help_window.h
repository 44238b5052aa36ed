#pragma once
// The help window's behaviour over `HelpForm`. A window asks for help by setting `HelpTopic` to a
// code of the topic table and `HelpPage` to 0 and opening the window (the calculation menu also sets
// `ChildDialogOpen` to 1 first). The window shows page `HelpPage` of the topic, read from the
// installation's "TEXT\<base><page>.txt", sizes itself to the text with its bottom edge 6500 twips
// below the top of the screen, pages with "Next Screen" and "Last (previous) Screen" within the
// topic's pages, and closes on "Cancel", Esc and as soon as it loses the activation; closing sets
// `ChildDialogOpen` to 0.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "forms/frm_help.h"
#include "model/model.h"

namespace kv {

// One row of the topic table: the page files' base name and the number of the last page.
struct HelpTopicEntry {
    std::string base;
    std::int16_t lastPage = 0;
};

// The topic codes of the table.
inline constexpr std::int16_t kHelpTopicCodes[] = {400, 500, 566, 567, 568, 570, 572, 574, 580, 581, 582, 584,
                                                   585, 586, 587, 589, 592, 594, 610, 611, 800, 900, 1000};
// The vehicle-specs topic, whose pages depend on the group the vehicle-specs window shows.
inline constexpr std::int16_t kHelpTopicSpecGroups = 570;

// The row of `topic`; for the vehicle-specs topic the base is "helpi<group>-" with the group's last
// page (1 gives 6; 2, 3, 5 and 6 give 1; 4 gives 4), and a group outside 1 to 6 reads group 2, the
// group the vehicle-specs window sets. Nothing for a code outside the table.
std::optional<HelpTopicEntry> HelpTopicFor(std::int16_t topic, std::int16_t specGroup);

// "<base><page>.txt", the page written in decimal without blanks.
std::string HelpPageFileName(const HelpTopicEntry& entry, std::int16_t page);

// `ReadHelpTextFile`: the help page "TEXT\<name>" of `installFolder`. `title` gets its first line,
// `body` its second line followed by the rest: a line that does not begin with a blank continues the
// paragraph after one blank; a line of exactly one blank adds a carriage return; a longer line that
// begins with a blank is added as it stands, followed by a carriage return. A missing page leaves
// `title` as it was and gives an empty `body`. A page that is there but cannot be used (the
// installation's rule, ReadInstallationFile and ResolveInstallationName: unreadable, a loop of
// links, too large, empty, not text), and a name that would leave the folder, throw
// DamagedInstallation, naming the page and why.
void ReadHelpTextFile(const std::filesystem::path& installFolder, const std::string& name, std::string& title,
                      std::string& body);

class HelpWindow {
  public:
    HelpWindow(Model& model, HelpForm& form, std::filesystem::path installFolder);
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    // A fresh window at `HelpTopic`/`HelpPage`, shown without waiting unless the asking window
    // wants it modal. A damaged page opens no window: its refusal is said instead.
    void Open(ShowMode mode = ShowMode::Modeless);
    // `LoadHelpPage`: shows page `HelpPage` of topic `HelpTopic` (Open and the page buttons run
    // it). A code outside the table shows an empty page without page buttons. False when the page
    // is damaged: the refusal, naming the page and why, has been said and the window shows nothing
    // of it.
    bool LoadHelpPage();
    // "Next Screen" and "Last (previous) Screen": one page on or back, within the topic; a damaged
    // page closes the window after its refusal.
    void NextPage();
    void PreviousPage();
    // "Cancel", Esc and the loss of the activation.
    void Close();

    std::int16_t HelpLastPage = 0;

  private:
    Model& m_;
    HelpForm& f_;
    std::filesystem::path installFolder_;
};

}  // namespace kv
