#pragma once
// The calculation menu on a scripted host, over an install folder of its own (a temporary folder
// that a test fills with layout files) or the shipped one; the analysis run is recorded as the
// (pass, job) of each call, with the link as the run saw it; batch runs are counted and handed to
// `onBatch`, which may say how the run ended in `batchSummary`.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "calcmenu/calc_menu.h"
#include "forms/calc_menu_link.h"
#include "forms/frm_calc_data.h"
#include "model/model.h"
#include "platform/scripted_host.h"
#include "temporary_folder.h"

namespace kv::testing_calc {

namespace fs = std::filesystem;

class TempFolder : public test_support::TempFolder {
  public:
    TempFolder() : test_support::TempFolder("kv_calc") {}
};

// Writes `lines` with CR LF line ends.
inline void WriteLayout(const fs::path& file, const std::vector<std::string>& lines) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
}

struct Call {
    std::int16_t pass;
    std::int16_t job;
    CalcMenuLink seen;
};

struct CalcRig {
    explicit CalcRig(fs::path install) : installFolder(std::move(install)) {}

    // Opens the menu in `mode` as an opener does.
    void Open(std::int16_t mode) {
        m.session.ChildFormOpen = 1;
        m.session.CalcMenuMode = mode;
        menu.reset();
        form = std::make_unique<FrmCalcData>(host);
        CalcMenuHooks hooks;
        hooks.CalculateSuspension = [this](std::int16_t& pass, std::int16_t job) {
            calls.push_back({pass, job, link});
            if (onCall) onCall(pass, job);
        };
        hooks.BatchAnalysis = [this](std::int16_t& pass, std::int16_t firstKind, std::int16_t secondKind) {
            ++batches;
            batchSummary = RunSummary{};
            if (onBatch) onBatch(pass, firstKind, secondKind);
            return batchSummary;
        };
        hooks.ShowTip = [this] { tips.push_back(m.session.TipNumber); };
        hooks.MainWindowWidth = [this] { return mainWidth; };
        hooks.MainGrid = [this] { return mainGrid; };
        hooks.RunSweep = [this](std::int16_t kind) { return onSweep ? onSweep(kind) : true; };
        if (showGraph) hooks.ShowGraphWindow = [this] { shown.push_back("graph"); };
        hooks.VehicleWeightSummary = weightSummary;
        if (showPanel) hooks.ShowLoggedDataPanel = [this] { shown.push_back("panel"); };
        if (loadChannels) hooks.LoadandSetChannels = loadChannels;
        menu = std::make_unique<CalcMenu>(m, host, *form, link, installFolder, hooks);
        form->Load();
        if (form->Loaded()) form->Show();
    }
    void ExpectNoProblems() {
        for (const std::string& p : host.Problems()) ADD_FAILURE() << p;
    }

    fs::path installFolder;
    Model m;
    ScriptedHost host;
    CalcMenuLink link;
    std::unique_ptr<FrmCalcData> form;
    std::unique_ptr<CalcMenu> menu;
    std::vector<Call> calls;
    std::vector<int> tips;
    std::function<void(std::int16_t&, std::int16_t)> onCall;
    // The batch runs (pass, first and second motion kinds) the optimiser scores with.
    int batches = 0;
    std::function<void(std::int16_t&, std::int16_t, std::int16_t)> onBatch;
    // How the batch run ended, as `onBatch` leaves it (a clean run unless it says otherwise).
    RunSummary batchSummary;
    std::function<bool(std::int16_t)> onSweep;
    double mainWidth = 15360;
    Grid* mainGrid = nullptr;
    bool showGraph = false;
    // The vehicle-specs window's weight summary, when a test gives one.
    std::function<ShownFigure(int)> weightSummary;
    bool showPanel = false;
    std::function<std::int16_t()> loadChannels;
    std::vector<std::string> shown;
};

}  // namespace kv::testing_calc
