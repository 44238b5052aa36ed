#pragma once
// A suspension of the shipped example library open in a model of its own, with the real kernel and
// analysis run over it and the main window's controls, drawn nowhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "analysis/analysis.h"
#include "drawing/drawing_services.h"
#include "files/file_links.h"
#include "files/suspension_file_reader.h"
#include "forms/calc_menu_link.h"
#include "forms/frm_main.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/scripted_host.h"
#include "shipped_row_titles.h"

namespace kv::test {

struct ExampleModelRig {
    std::unique_ptr<Model> owned = std::make_unique<Model>();
    Model& model = *owned;
    ScriptedHost host;
    test_support::ShippedRowTitleLinks links;
    Kernel kernel{model.points, model.session, model.prefs};
    FrmMain frmMain{host};
    CalcMenuLink calcMenu;
    NullDrawingServices drawing;
    Analysis analysis{model, kernel, host, frmMain, drawing, calcMenu};

    // Opens the example `name` from the library; true when it opened.
    bool Open(const std::string& name) {
        model.prefs.ProgramFolder = KV_DATA_DIR;
        OpenRequest request;
        request.file = "EXAMPLES\\" + name;
        FileContext ctx{model, host, links};
        std::int16_t mode = kOpenLibrary;
        const OpenOutcome outcome = OpenTestFile(ctx, mode, request);
        EXPECT_EQ(outcome, OpenOutcome::Opened) << name;
        return outcome == OpenOutcome::Opened;
    }
    // Item k of an end's block of vehicle items.
    std::string& EndSpec(std::int16_t end, int k) {
        return model.specs.SpecText[model.specs.SpecSectionStart[2] + k + 30 * end];
    }
    // Shows one end, as the end buttons do: its type and variant from its own items.
    void ShowEnd(std::int16_t end) {
        model.session.CurrentEnd = end;
        model.session.SuspensionType = CInt(Val(EndSpec(end, 16)));
        model.session.SuspensionSubType = CInt(Val(EndSpec(end, 18)));
    }
};

}  // namespace kv::test
