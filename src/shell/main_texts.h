#pragma once
// Small shared routines that other windows call: the main window's caption, the summary of the
// new-suspension window, and the feature list's text.

#include <filesystem>
#include <string>

#include "model/model.h"
#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/host.h"

namespace kv {

// Names longer than this leave the maker's name out of the caption.
inline constexpr std::size_t kCaptionNameWithMaker = 30;

// The main window's caption: " Kestrova v" + `VersionText`, then "   Tolvanes" when
// `CurrentFileName` has at most 30 characters, then "   [ " + `CurrentFileName` + " ]".
std::string MainCaptionText(const Session& session, const Specs& specs);

// The three labels of the new-suspension window (`Label2(0)` to `Label2(2)`) from the loaded
// suspension's vehicle specs and the window's check boxes `Check1(2)` ("Measurements") and
// `Check1(3)` ("Steering System "). With no suspension loaded only `Label2(0)` changes. The list
// texts come from the list files of menu 2 under `installFolder`.
void SummarizeNewSuspension(Model& m, Host& host, const std::filesystem::path& installFolder,
                            ControlArray<Label>& Label2, const ControlArray<CheckBox>& Check1);

// The feature list "text\pro-feat.txt" of `installFolder` as the viewer shows it: every line
// preceded by a carriage return and a line feed. False when the file cannot be read.
bool FeatureListText(const std::filesystem::path& installFolder, std::string& text);

}  // namespace kv
