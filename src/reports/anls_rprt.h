#pragma once
// The text viewer `AnlsRprt`: shows the text its opener put into `Text1` and prints it under a
// three-line page header. `TextViewerMode` says what it shows: -1 the readme, -2 the feature list,
// -3 the filtered file list (shown and printed in a fixed-pitch face so its columns line up), -4 a
// text file with `TextFileCaption` as its caption.
// The window reads no file itself and stays open after printing. A run-time fault while it sets
// itself up or builds the printed text is passed over (it shows what it has); a print that does not
// reach its printer or file is told by the printer, with the cause, where the document ends.

#include <cstdint>
#include <string>

#include "model/model.h"
#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/host.h"

namespace kv {

inline constexpr std::int16_t kViewerReadme = -1;
inline constexpr std::int16_t kViewerFeatureList = -2;
inline constexpr std::int16_t kViewerFileList = -3;
inline constexpr std::int16_t kViewerTextFile = -4;

// The maker line of the printed header, between the version and the date.
inline constexpr const char* kViewerMakerLine = "Tolvanes Chassis Software";

class AnlsRprt : public Form {
  public:
    AnlsRprt(Host& host, const Model& model);

    TextBox Text1{*this, "Text1"};
    ControlArray<CommandButton> Command1{*this, "Command1", 0, 1};  // "Print", "Cancel"

    std::int16_t TextViewerMode = 0;
    std::int16_t NoticeReshow = 0;
    std::string TextFileCaption;

    // The activation: the caption by mode, and in mode -3 the fixed-pitch face for the text box.
    void ShowTextReport();
    // "Print": the three header lines and the text, one printed line per line of the text, in the
    // printer's current font; the document is ended.
    void PrintTextReport();

    // The three header lines for the moment `now`.
    std::string HeaderText(const DateTime& now) const;

  private:
    const Model& model_;
};

}  // namespace kv
