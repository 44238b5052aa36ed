#pragma once
// A main window, a model and a kernel with the suspension drawing on them, and helpers to read the
// drawing's display list.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "drawing/suspension_drawing.h"
#include "forms/frm_main.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/null_host.h"
#include "temporary_folder.h"

namespace kv::test {

namespace fs = std::filesystem;

struct DrawingRig {
    explicit DrawingRig(fs::path installFolder = KV_DATA_DIR) : drawing(*model, kernel, frm, installFolder) {}

    NullHost host;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    Kernel kernel{model->points, model->session, model->prefs};
    FrmMain frm{host};
    SuspensionDrawing drawing;
    PictureBox& pic = frm.Picture1;

    Session& session() { return model->session; }
    PointTables& points() { return model->points; }

    // The set-up or chassis call with the same sizes on both sides.
    void Setup(std::int16_t mode, double halfTrack, double tireWidth, double tireDiameter) {
        drawing.SetupViewAndDrawChassis(mode, halfTrack, tireWidth, tireDiameter, halfTrack, tireWidth, tireDiameter, 0,
                                        0, 0);
    }

    const std::vector<DrawOp>& Ops() const { return frm.Picture1.Drawing().Ops(); }

    // Both wheel centres (X, Y, Z with Z outward), as the run leaves them.
    void SetWheelCentres(double xr, double yr, double zr, double xl, double yl, double zl) {
        auto& w = model->points.WheelCentres;
        w(1, kX) = xr;
        w(1, kY) = yr;
        w(1, kZ) = zr;
        w(2, kX) = xl;
        w(2, kY) = yl;
        w(2, kZ) = zl;
    }

    void SetPoint(PointTable& table, int n, double x, double y, double z) {
        table(n, kX) = x;
        table(n, kY) = y;
        table(n, kZ) = z;
    }
};

// A fresh temporary folder per test, removed afterwards.
class TempFolder : public test_support::TempFolder {
  public:
    TempFolder()
        : test_support::TempFolder("kv-drawing", ::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        fs::create_directories(path() / "text");
    }
    // Writes text\axlehous.txt in the folder.
    void WriteOutline(const std::string& bytes) const {
        std::ofstream(path() / "text" / "axlehous.txt", std::ios::binary) << bytes;
    }
};

inline bool IsLine(const DrawOp& op, double x1, double y1, double x2, double y2, double tol = 1e-9) {
    return op.kind == DrawOpKind::Line && std::abs(op.x1 - x1) <= tol && std::abs(op.y1 - y1) <= tol &&
           std::abs(op.x2 - x2) <= tol && std::abs(op.y2 - y2) <= tol;
}

}  // namespace kv::test
