#pragma once
// The library dialogs on a temporary data folder: a main window and a help window to take the
// activation, list files of menu 2 in a temporary install folder, and suspension files written into
// the library by the program's own writer.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "files/file_names.h"
#include "files/library_dialogs.h"
#include "files/suspension_file_format.h"
#include "files_fixture.h"
#include "model/model.h"
#include "platform/form.h"
#include "platform/scripted_host.h"
#include "platform/text_file.h"

namespace kv::library_test {

namespace fs = std::filesystem;
using suspension_test::ReadBytes;
using suspension_test::WriteBytes;

// The suspension types of list 16 (the last one longer than the preview shows) and the ends of
// list 27, one a line as the installation ships them.
inline const char* kTypeList =
    "Double A-Arm (Wishbone)\r\nMcPhearson Strut\r\nSolid Axle, 4 Link (Triangulated)\r\n"
    "Solid Axle, 3 Link, Upper Link Right\r\nSolid Axle, 3 Link, Upper Link Left\r\n"
    "Solid Axle, 4 Link & Panhard Bar\r\nSolid Axle, Ladder Bars & Panhard Bar\r\n"
    "Solid Axle, Leaf Springs & Panhard Bar\r\nTrailing Arm (Half Shaft Link)\r\n"
    "Independent Rear With A Very Long Name Of Fifty Ch\r\n-9999\r\n";
inline const char* kEndsList = "Front Only\r\nRear Only\r\nFront and Rear\r\n-9999\r\n";

// A suspension of the library: recognisable texts in the cells the preview shows.
inline void FillSuspension(Model& m, const std::string& tag, int ends) {
    Specs& sp = m.specs;
    for (int n = 0; n <= 250; ++n) sp.SpecText[n] = "";
    sp.SpecText[0] = "Rt Roll Ctr: " + tag + "-rcR";
    sp.SpecText[1] = "Lt Roll Ctr: " + tag + "-rcL";
    sp.SpecText[2] = tag + "-casR";
    sp.SpecText[3] = tag + "-casL";
    sp.SpecText[38] = tag + "-chassis";
    sp.SpecText[46] = "1";
    sp.SpecText[76] = "9";
    sp.SpecText[57] = std::to_string(ends);
    for (int e = 0; e <= 1; ++e) {
        for (int r = 0; r <= 50; ++r) {
            for (int c = 0; c <= 5; ++c) {
                sp.PointSpecText(e, r, c) = tag + std::to_string(e) + "." + std::to_string(r) + "." + std::to_string(c);
            }
        }
    }
    sp.TestComments = tag + " comment\r\n";
    sp.SecondComments.clear();
    sp.ThirdComments.clear();
    sp.CurrentFilePath = "C:\\x\\3D-Data\\Street\\" + tag;
    sp.HeadFilePath = "C:\\x\\HEAD\\h";
    sp.EngineFilePath = "C:\\x\\ENGINE\\e";
}

class LibraryDialogsTest : public suspension_test::FilesTest {
  protected:
    LibraryDialogsTest() {
        WriteBytes(install_.path() / "COMBO" / "CMB2-16", kTypeList);
        WriteBytes(install_.path() / "COMBO" / "CMB2-27", kEndsList);
        m().prefs.SuspensionFolderName = "Customer";
        main_.Show();
    }

    // Writes a suspension file "category\name" of the library; returns its bytes.
    std::string WriteLibraryFile(const std::string& category, const std::string& name, int ends = 2,
                                 const std::string& tag = "") {
        auto file = std::make_unique<Model>();
        FillSuspension(*file, tag.empty() ? name : tag, ends);
        fs::create_directories(Library() / category);
        TextFileWriter out(Library() / category / name);
        WriteSuspensionLines(out, file->specs, false, false);
        out.Commit();
        return out.Contents();
    }

    // A current suspension with unsaved changes, from the library's "Street" category.
    void MakeCurrent(const std::string& tag = "cur") {
        FillSuspension(m(), tag, 2);
        m().specs.CurrentFilePath = Lib() + "/Street/" + tag;
        m().specs.CurrentFileName = tag;
        m().specs.CurrentCategory = "Street";
        m().specs.SpecsChanged = 1;
        m().session.SuspensionLoaded = 1;
    }

    Rtrvfile& ShowOpen() {
        dialogs_.ShowOpenDialog();
        return dialogs_.OpenDialog();
    }
    FrmSaveFile& ShowSave() {
        dialogs_.ShowSaveDialog();
        return dialogs_.SaveDialog();
    }
    static int IndexOf(const ListControl& list, const std::string& text) {
        for (int i = 0; i < list.ListCount(); ++i) {
            if (list.List(i) == text) return i;
        }
        ADD_FAILURE() << "no item " << text;
        return -1;
    }
    static void Choose(ListControl& list, const std::string& text) { list.UserSelect(IndexOf(list, text)); }

    const Prompt& LastPrompt() const { return host_.Prompts().back(); }
    void ExpectNoProblems() { EXPECT_TRUE(host_.Problems().empty()) << ::testing::PrintToString(host_.Problems()); }

    suspension_test::TempFolder install_;
    Form main_{host_, "frmMain"};
    Form help_{host_, "HelpForm"};
    int mainEnabled_ = 0;
    LibraryDialogs dialogs_{m(), host_, links_,
                            LibraryDialogHooks{[this] { help_.Show(); }, [this] { ++mainEnabled_; }}, install_.path()};
};

}  // namespace kv::library_test
