// "Print Main Screen Data Only" of an example through QPrinter into a PDF kept beside the test
// executable (data_only_page.pdf) for a person to look at, with the options window as a PNG
// (print_options.png).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "example_app.h"
#include "forms/prnt_optns.h"
#include "platform/qt/qt_printer.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

TEST(DataOnlyPrintShot, TheMainScreenPrintedAsData) {
    ExampleApp x("kv-data-only");
    ASSERT_TRUE(x.OpenAndShowMain());
    QtHost& host = x.host;
    FrmMain& f = x.Main();
    x.TheModel().specs.CurrentFileName = "Double A-Arm Front Street 2026.dod";
    const std::string pdf = Kept("data_only_page.pdf").string();
    std::remove(pdf.c_str());
    host.QtSystemPrinter().SetPdfOutput(pdf);
    host.Run([&] { f.mnuPrint.UserClick(); });
    PrntOptns& options = x.app->PrintOptions().Form();
    ASSERT_TRUE(options.Visible());
    KeepWindowShot(host, options, "print_options");
    EXPECT_EQ(options.Label1.Caption(), "See 'Printing' in the User's Manual (Help menu).");
    host.Run([&] { options.Command1[kButtonReport].UserClick(); });
    std::ifstream in(pdf, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    std::cout << "kept " << pdf << "\n";
}

}  // namespace
}  // namespace kv::qt
