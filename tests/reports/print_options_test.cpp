// The print options dialog in its three request modes: which boxes come back, which are forced,
// what is saved, and when the dialog prints and closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/scripted_host.h"
#include "reports/print_options.h"

namespace kv {
namespace {

class PrintOptionsTest : public ::testing::Test {
  protected:
    PrintOptionsTest() {
        dialog.PrintSpecsReport = [this] {
            std::string ticked;
            for (int i = 0; i <= 11; ++i) ticked += form.Ticked(i) ? '1' : '0';
            prints.push_back(ticked + " worksheet " + std::to_string(dialog.WorksheetFlag));
        };
    }
    void Open(std::int16_t mode) {
        model->session.PrintRequestMode = mode;
        // The opener loads the dialog and shows it unless the load already printed and closed it.
        form.Load();
        if (!form.Loaded()) return;
        form.Enabled = true;
        form.Show();
    }

    ScriptedHost host;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    PrntOptns form{host};
    PrintOptionsDialog dialog{form, *model, host};
    std::vector<std::string> prints;
};

TEST_F(PrintOptionsTest, SavedBoxesComeBackButOtherSpecsAndMeasurementsStartClear) {
    auto& saved = model->session.PrintOptions;
    for (int i : {0, 1, 2, 3, 6}) saved[i] = 1;
    Open(0);
    for (int i = 0; i <= 11; ++i) EXPECT_EQ(form.Ticked(i), i == 1 || i == 3 || i == 6) << i;
    EXPECT_TRUE(form.Check3D1[0].Visible());
    EXPECT_FALSE(form.Check3D1[4].Visible());
    EXPECT_EQ(form.Check3D1[2].Top(), 260);  // moved up 100 on load

    // Mode 0 prints and stays; unticking is saved when the dialog loses the focus or closes.
    form.Command1[kButtonReport].UserClick();
    EXPECT_EQ(prints, std::vector<std::string>{"010100100000 worksheet 0"});
    EXPECT_TRUE(form.Loaded());
    form.Check3D1[1].Value = 0;
    form.Check3D1[9].Value = 1;
    form.Check3D1[kOptHeadSpecs].Value = 1;
    form.Command1[kButtonWorksheet].UserClick();
    EXPECT_EQ(prints.back(), "000100100101 worksheet 1");
    form.Command1[kButtonClose].UserClick();
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(saved[1], 0);
    EXPECT_EQ(saved[9], 1);
    EXPECT_EQ(saved[11], 0);  // "Include Head Specs, etc." is never stored
}

TEST_F(PrintOptionsTest, MainScreenDataAlwaysIncludesMeasurementsAndSavesNothing) {
    model->session.PrintOptions[1] = 1;
    Open(1);
    EXPECT_TRUE(form.Ticked(kOptMeasurements));
    form.Check3D1[kOptMeasurements].Value = 0;
    form.Check3D1[1].Value = 0;
    form.Command1[kButtonReport].UserClick();
    EXPECT_EQ(prints, std::vector<std::string>{"001000000000 worksheet 0"});
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(model->session.PrintOptions[1], 1);
}

TEST_F(PrintOptionsTest, BlankWorksheetPrintsOnceWithAFreshDialogAndCloses) {
    for (int i = 0; i <= 10; ++i) model->session.PrintOptions[i] = 1;
    // A dialog left with boxes ticked from an earlier run is fresh again when loaded.
    Open(0);
    form.Command1[kButtonClose].UserClick();
    Open(2);
    EXPECT_EQ(prints, std::vector<std::string>{"100000000000 worksheet 1"});
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(host.ShownForms().size(), 0u);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(model->session.PrintOptions[i], i == 0 || i == 2 || i == 4 || i == 5 || i == 7 ? 0 : 1) << i;
}

}  // namespace
}  // namespace kv
