#pragma once
// A shipped example opened at one end, with the analysis that runs it: what the benchmarks of the
// analysis, the optimiser and the run cost, and the instruction-count probe share. Needs
// KV_DATA_DIR, the program's data folder.
#include <cstdint>
#include <memory>
#include <string>

#include "analysis/analysis.h"
#include "drawing/drawing_services.h"
#include "drawing/suspension_drawing.h"
#include "files/file_links.h"
#include "files/suspension_file_reader.h"
#include "forms/calc_menu_link.h"
#include "forms/frm_main.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/null_host.h"
#include "shell/row_titles.h"

namespace kv::bench {

inline std::string DataFolder() { return KV_DATA_DIR; }

// The file routines' links of a model of its own: the shipped row titles only.
class ShippedRowTitleLinks : public kv::NoScreenLinks {
  public:
    kv::RowKindsRead RowKindsOf(std::int16_t type, std::int16_t subType) override {
        return kv::ReadRowKinds(DataFolder(), type, subType);
    }
};

struct RunRig {
    std::unique_ptr<kv::Model> owned = std::make_unique<kv::Model>();
    kv::Model& model = *owned;
    kv::NullHost host;
    ShippedRowTitleLinks links;
    kv::Kernel kernel{model.points, model.session, model.prefs};
    kv::FrmMain frmMain{host};
    kv::CalcMenuLink calcMenu;
    // The suspension drawn as the program draws it, or not drawn at all.
    std::unique_ptr<kv::DrawingServices> drawing;
    kv::Analysis analysis;

    // `file` from the example library; `end` 0 the front, 1 the rear.
    RunRig(const char* file, std::int16_t end, bool realDrawing = false)
        : drawing(realDrawing ? std::unique_ptr<kv::DrawingServices>(
                                    std::make_unique<kv::SuspensionDrawing>(model, kernel, frmMain, DataFolder()))
                              : std::make_unique<kv::NullDrawingServices>()),
          analysis{model, kernel, host, frmMain, *drawing, calcMenu} {
        model.prefs.ProgramFolder = DataFolder();
        kv::OpenRequest request;
        request.file = std::string("EXAMPLES\\") + file;
        kv::FileContext ctx{model, host, links};
        std::int16_t mode = kv::kOpenLibrary;
        kv::OpenTestFile(ctx, mode, request);
        model.session.CurrentEnd = end;
        const int base = model.specs.SpecSectionStart[2] + 30 * end;
        model.session.SuspensionType = kv::CInt(kv::Val(model.specs.SpecText[base + 16]));
        model.session.SuspensionSubType = kv::CInt(kv::Val(model.specs.SpecText[base + 18]));
    }
    // One interactive run, as the main window's refresh makes it.
    void Interactive() {
        std::int16_t mode = 0, first = 0, second = 0, job = 0, reference = 1;
        analysis.CalculateSuspension(mode, first, second, job, reference);
    }
    // The point of a sweep line every batch run here takes: 1 in of dive, 1.5 degrees of roll.
    void HoldBatchPoint() {
        model.sweep.HoldLabels[0] = "Roll";
        model.sweep.HoldValues[0] = 1.5;
        model.sweep.HoldValues[1] = -999;
        model.sweep.SweepValues[0] = 1;
    }
    // One batch run at that point: `runMode` 1 the first of a batch (specs loaded), 2 a later one.
    void Batch(std::int16_t runMode) {
        HoldBatchPoint();
        std::int16_t first = 1, second = -1, job = 0, reference = 0;
        analysis.CalculateSuspension(runMode, first, second, job, reference);
    }
};

}  // namespace kv::bench
