#pragma once
// A suspension of the shipped example library open in a model of its own, the real kernel and
// analysis run over it, and the calculation menu opened on it with the run as its calculation.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "analysis/analysis.h"
#include "calcmenu/calc_menu.h"
#include "drawing/drawing_services.h"
#include "drawing/suspension_drawing.h"
#include "files/file_links.h"
#include "files/suspension_file_reader.h"
#include "forms/frm_calc_data.h"
#include "forms/frm_main.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/scripted_host.h"
#include "shipped_row_titles.h"

namespace kv::testing_calc {

struct ExampleAnalysisRig {
    std::unique_ptr<Model> owned = std::make_unique<Model>();
    Model& m = *owned;
    ScriptedHost host;
    test_support::ShippedRowTitleLinks links;
    Kernel kernel{m.points, m.session, m.prefs};
    FrmMain frmMain{host};
    CalcMenuLink link;
    std::unique_ptr<DrawingServices> drawing;
    Analysis analysis;
    std::unique_ptr<FrmCalcData> form;
    std::unique_ptr<CalcMenu> menu;

    // The example `name` open at the front end, with its suspension type; the main window's drawing
    // drawn for real when `drawn`, else not at all.
    ExampleAnalysisRig(const std::string& name, bool drawn)
        : drawing(drawn ? std::unique_ptr<DrawingServices>(
                              std::make_unique<SuspensionDrawing>(m, kernel, frmMain, KV_DATA_DIR))
                        : std::make_unique<NullDrawingServices>()),
          analysis{m, kernel, host, frmMain, *drawing, link} {
        m.prefs.ProgramFolder = KV_DATA_DIR;
        OpenRequest request;
        request.file = "EXAMPLES\\" + name;
        FileContext ctx{m, host, links};
        std::int16_t mode = kOpenLibrary;
        EXPECT_EQ(OpenTestFile(ctx, mode, request), OpenOutcome::Opened) << name;
        const int base = m.specs.SpecSectionStart[2];
        m.session.CurrentEnd = 0;
        m.session.SuspensionType = CInt(Val(m.specs.SpecText[base + 16]));
        m.session.SuspensionSubType = CInt(Val(m.specs.SpecText[base + 18]));
    }

    // Opens the calculation menu as tool `mode`, calculating through the analysis run, with `hooks`
    // for the rest of what it asks of the main window.
    void OpenMenu(std::int16_t mode, CalcMenuHooks hooks) {
        m.session.CalcMenuMode = mode;
        menu.reset();
        form = std::make_unique<FrmCalcData>(host);
        hooks.CalculateSuspension = [this](std::int16_t& pass, std::int16_t job) {
            std::int16_t first = 0, second = 0, calcJob = job, reference = 0;
            analysis.CalculateSuspension(pass, first, second, calcJob, reference);
        };
        menu = std::make_unique<CalcMenu>(m, host, *form, link, std::filesystem::path(KV_DATA_DIR), hooks);
        form->Load();
        form->Show();
    }
};

}  // namespace kv::testing_calc
