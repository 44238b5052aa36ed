#pragma once
// The preferences dialog on a scripted host, with a fresh model, a temporary data folder and the
// shipped row titles.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "files/example_library.h"
#include "files/file_links.h"
#include "files/settings_file.h"
#include "files/suspension_file_reader.h"
#include "forms/frm_pref.h"
#include "model/model.h"
#include "platform/scripted_host.h"
#include "shell/row_titles.h"
#include "specs/preferences_window.h"
#include "temporary_folder.h"

namespace kv::testing_specs {

namespace fs = std::filesystem;

inline const fs::path kShipped = fs::path(KV_DATA_DIR);

class TempFolder : public test_support::TempFolder {
  public:
    TempFolder()
        : test_support::TempFolder("kv-specs", ::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
};

inline std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The row titles of the shipped installation; `onRowKinds` runs first when the unit conversion
// asks for an end's row kinds (to look at the state in which it converts).
class RowTitleLinks : public NoScreenLinks {
  public:
    RowTitleLinks(Model& m, Host& host) : m_(m), host_(host) {}
    void LoadRowTitles() override { kv::LoadRowTitles(m_, host_, kShipped); }
    RowKindsRead RowKindsOf(std::int16_t type, std::int16_t subType) override {
        if (onRowKinds) onRowKinds();
        return ReadRowKinds(kShipped, type, subType);
    }
    std::function<void()> onRowKinds;

  private:
    Model& m_;
    Host& host_;
};

struct PrefRig {
    PrefRig() { m.prefs.ProgramFolder = data.path().string(); }

    PreferencesLinks Links() {
        PreferencesLinks l;
        l.SetPointAxisLabels = [this] { calls.push_back("axis labels"); };
        l.LoadRowTitles = [this] {
            calls.push_back("row titles");
            kv::LoadRowTitles(m, host, kShipped);
        };
        return l;
    }

    // The preferences file as `prefs` holds them, with `path` as its data-folder line.
    void WritePrefs(const std::string& path = "") { SavePreferences(m.prefs, data.path(), path); }
    std::string PrefFile() const { return ReadBytes(data.path() / "pref"); }

    // Seeds the library and opens one of the shipped examples as the current suspension.
    void LoadExample(const std::string& name) {
        ASSERT_TRUE(SeedExampleLibrary(kShipped, data.path()).ok);
        OpenRequest request;
        request.file = "EXAMPLES\\" + name;
        std::int16_t mode = kOpenLibrary;
        FileContext ctx{m, host, files};
        ASSERT_EQ(OpenTestFile(ctx, mode, request), OpenOutcome::Opened);
        m.session.SuspensionLoaded = 1;
        kv::LoadRowTitles(m, host, kShipped);
    }

    ComboBox& List(int n) { return form.Combo1[n]; }
    // The person brings the control's tab up first, as only the controls of the shown tab take input.
    void ShowTabOf(Control& c) {
        Control* on = &c;
        while (on->Container() != &form.SSTab1) on = on->Container();
        form.SSTab1.UserSelectTab(form.SSTab1.PageOf(*on));
    }
    void Choose(int n, int position) {
        ShowTabOf(List(n));
        List(n).UserSelect(position);
    }
    void Type(int k, const std::string& text) {
        ShowTabOf(Field(k));
        Field(k).UserFocus();
        Field(k).UserEdit(text);
    }
    TextBox& Field(int k) { return form.SpecData[k]; }

    TempFolder data;
    ScriptedHost host;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    Model& m = *model;
    FrmPref form{host};
    RowTitleLinks files{m, host};
    std::vector<std::string> calls;
    PreferencesWindow win{m, host, form, files, data.path(), Links()};
};

}  // namespace kv::testing_specs
