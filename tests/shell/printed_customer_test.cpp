// The whole program on a scripted host: the customer the printed pages name at their head is the
// library category the open and save dialogs call the file's customer; only a file outside the
// library is named by the vehicle specs' Customer field, never by its folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/frm_head.h"
#include "forms/prnt_optns.h"
#include "program_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

class PrintedCustomerTest : public testing_program::ProgramTest {
  protected:
    // "Print Main Screen Data Only", printed: the texts of the page heads that name the customer.
    std::vector<std::string> PrintedCustomerLines() {
        FrmMain& f = app_->Main();
        f.mnuFile.UserClick();
        f.mnuPrint.UserClick();
        app_->PrintOptions().Form().Command1[kButtonReport].UserClick();
        ExpectNoProblems();
        std::vector<std::string> lines;
        if (host_.TestPrinter().Documents().empty()) return lines;
        for (const DisplayList& page : host_.TestPrinter().Documents().back()) {
            for (const DrawOp& op : page.Ops()) {
                if (op.kind == DrawOpKind::Text && op.text.rfind("Customer:", 0) == 0) lines.push_back(op.text);
            }
        }
        return lines;
    }
    std::string& CustomerField() { return app_->TheModel().specs.SpecText[kHeadFirstCell + 9]; }
};

TEST_F(PrintedCustomerTest, ALibraryFileNamesItsCategoryAFileOutsideItsCustomerField) {
    Start();
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    CustomerField() = "EXAMPLES";  // the field an example carries into every file saved from it
    SaveAsThroughDialog("SMITH", "front");
    ExpectNoProblems();
    for (const std::string& line : PrintedCustomerLines()) EXPECT_EQ(line, "Customer: SMITH");
    EXPECT_FALSE(PrintedCustomerLines().empty());

    // The same file on removable media, its Customer field filled in: the field, not "MEDIA".
    const fs::path media = data_ / "media" / "MEDIA";
    fs::create_directories(media);
    fs::copy_file(data_ / "3D-Data" / "SMITH" / "front", media / "front");
    host_.ExpectFileDialog(FileDialogKind::Open, (media / "front").string());
    app_->Main().mnuOpenFloppy.OnClick();
    ExpectNoProblems();
    ASSERT_EQ(app_->TheModel().specs.CurrentFilePath, (media / "front").string());
    CustomerField() = "Jones";
    const std::vector<std::string> outside = PrintedCustomerLines();
    ASSERT_FALSE(outside.empty());
    for (const std::string& line : outside) EXPECT_EQ(line, "Customer: JONES");
    CustomerField() = "";
    for (const std::string& line : PrintedCustomerLines()) EXPECT_EQ(line, "Customer: ");
}

}  // namespace
}  // namespace kv
