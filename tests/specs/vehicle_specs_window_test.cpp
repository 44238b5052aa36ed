// The vehicle-specs window: loading and the field states, the range check, the store with its
// corrections, the "3 Link" question, File > New, the corner weights and the calculators.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/conv.h"
#include "platform/text_file.h"
#include "vehicle_specs_rig.h"

namespace kv {
namespace {

using testing_specs::HeadRig;
using testing_specs::ReadBytes;
namespace fs = std::filesystem;

TEST(VehicleSpecsWindowTest, LoadShowsTheSpecsCaptionsAndLimitsWithoutMarkingAChange) {
    HeadRig r;
    r.m.specs.SpecText[46] = "";
    r.m.specs.SpecsChanged = 0;
    r.m.specs.ChangedForSave = 0;
    r.Open();
    FrmHead& f = r.form;
    // Filling the fields is no edit: nothing is marked, not even for the next working-copy save.
    EXPECT_EQ(r.m.specs.SpecsChanged, 0);
    EXPECT_EQ(r.m.specs.ChangedForSave, 0);
    EXPECT_EQ(f.Caption(), "Vehicle Specs");
    EXPECT_EQ(f.SSTab1.Tab(), kHeadTabVehicle);
    EXPECT_EQ(r.m.specs.SpecText[46], "0");  // an empty front type becomes the double A-arm
    EXPECT_EQ(r.m.session.CurrentSpecGroup, 2);
    EXPECT_EQ(f.SpecData[2].Text(), "100");
    EXPECT_EQ(f.Text1.Text(), "Test car");
    // The comments are typed into the suspension at once, and mark it changed like any field.
    f.Text1.UserEdit("Test car, new shocks");
    EXPECT_EQ(r.m.specs.TestComments, "Test car, new shocks");
    EXPECT_EQ(r.m.specs.SpecsChanged, 1);
    EXPECT_EQ(r.m.specs.ChangedForSave, 1);
    r.m.specs.SpecsChanged = 0;
    EXPECT_EQ(f.cmbSpecData[27].Text(), "Front and Rear");
    EXPECT_EQ(f.cmbSpecData[46].Text(), "Solid Axle, 3 Link, Upper Link Right");
    // The front type list offers the first two types only, the rear one all ten.
    EXPECT_EQ(f.cmbSpecData[16].ListCount(), 2);
    EXPECT_EQ(f.cmbSpecData[46].ListCount(), 10);
    // Captions and limits from the caption file.
    EXPECT_EQ(f.SpecName[2].Caption(), "Wheelbase, inches");
    EXPECT_EQ(f.SpecName[28].Caption(), "Left Front");
    EXPECT_FLOAT_EQ(r.m.specs.SpecUpperLimit[2], 250);
    EXPECT_EQ(r.win.LoadedRearType(), 3);
    EXPECT_EQ(r.m.specs.SpecsChanged, 0);
    // Metric units read the metric file at the next activation.
    r.m.prefs.Preferences[kPrefMetric] = 1;
    f.UserActivate();
    r.win.LoadSpecSheet();
    EXPECT_EQ(f.SpecName[2].Caption(), "Wheelbase, cm");
    EXPECT_TRUE(r.host.Problems().empty());
}

// A caption file that is there but cannot be used is the installation's damage, named with its
// path, whatever the reason: a folder, and a symbolic link that goes round in a loop alike. No
// window shows every caption empty without a word.
TEST(VehicleSpecsWindowTest, ACaptionFileThatCannotBeReadIsNamed) {
    for (const char* kind : {"folder", "loop"}) {
        SCOPED_TRACE(kind);
        testing_specs::TempFolder install;
        fs::copy(testing_specs::kShipped, install.path(), fs::copy_options::recursive);
        const fs::path captions = install.path() / "text" / "help2.txt";
        fs::remove(captions);
        if (std::string(kind) == "folder") {
            fs::create_directory(captions);
        } else {
            fs::create_symlink(captions.filename(), captions);
        }
        HeadRig r;
        VehicleSpecsWindow win{r.m, r.host, r.form, install.path(), r.data.path(), r.Links()};
        try {
            win.Open();
            ADD_FAILURE() << "opened with no word of the caption file";
        } catch (const DamagedInstallation& damaged) {
            EXPECT_NE(std::string(damaged.what()).find(captions.string()), std::string::npos) << damaged.what();
            EXPECT_NE(std::string(damaged.what()).find(kDamagedInstallationText), std::string::npos);
        }
    }
}

TEST(VehicleSpecsWindowTest, CaptionFileFieldsTheShippedFilesHoldEveryRecord) {
    for (bool metric : {false, true}) {
        const std::vector<std::string> lines = [&] {
            std::vector<std::string> out;
            std::ifstream in(testing_specs::kShipped / "text" / (metric ? "help2-m.txt" : "help2.txt"));
            std::string line;
            while (std::getline(in, line)) out.push_back(line);
            return out;
        }();
        ASSERT_EQ(lines.size(), 51u * 4u) << metric;
        for (std::size_t i = 0; i < 51; ++i) {
            EXPECT_GE(Val(lines[4 * i + 2]), Val(lines[4 * i + 3])) << "record " << i;
        }
    }
}

// Every limit of the window, as the window reads it in inches and in metric units, is the same
// limit converted: a length (", inches" / ", cm") x 2.54, a corner weight (pounds / kilograms)
// / 2.205, an anti-roll-bar rate ("lb/in" / "kg/cm") / (2.205 x 2.54), to the three decimals the
// file writes; any other limit (a list's item, a percentage) is the same number.
TEST(VehicleSpecsWindowTest, EveryMetricLimitIsTheInchLimitConverted) {
    struct Read {
        std::array<std::string, kHeadLastField + 1> caption;
        std::array<float, kHeadLastField + 1> upper, lower;
    };
    const auto read = [](bool metric) {
        HeadRig r;
        r.m.prefs.Preferences[kPrefMetric] = metric ? 1 : 0;
        r.Open();
        Read out;
        for (int i = 0; i <= kHeadLastField; ++i) {
            // A field without controls has no caption panel; its limits are read all the same.
            if (r.form.SpecName.Exists(i)) out.caption[static_cast<std::size_t>(i)] = r.form.SpecName[i].Caption();
            out.upper[static_cast<std::size_t>(i)] = r.m.specs.SpecUpperLimit[i];
            out.lower[static_cast<std::size_t>(i)] = r.m.specs.SpecLowerLimit[i];
        }
        return out;
    };
    const Read inches = read(false), cm = read(true);
    int lengths = 0, weights = 0, rates = 0;
    for (std::size_t i = 0; i <= kHeadLastField; ++i) {
        const std::string& caption = inches.caption[i];
        SCOPED_TRACE(std::to_string(i) + " " + caption + " / " + cm.caption[i]);
        double factor = 1;
        if (caption.ends_with(", inches")) {
            EXPECT_TRUE(cm.caption[i].ends_with(", cm"));
            factor = kMetricLengthFactor;
            ++lengths;
        } else if (caption.ends_with(", lb/in")) {
            EXPECT_TRUE(cm.caption[i].ends_with(", kg/cm"));
            factor = 1 / (kMetricWeightFactor * kMetricLengthFactor);
            ++rates;
        } else if (i >= kSpecFirstCornerWeight && i <= kSpecLastCornerWeight) {
            EXPECT_EQ(cm.caption[i], caption);
            factor = 1 / kMetricWeightFactor;
            ++weights;
        } else {
            EXPECT_EQ(cm.caption[i], caption);
        }
        EXPECT_NEAR(cm.upper[i], inches.upper[i] * factor, 0.0005);
        EXPECT_NEAR(cm.lower[i], inches.lower[i] * factor, 0.0005);
    }
    // CG height, wheelbase and the eight ride heights; four weights; two rates.
    EXPECT_EQ(lengths, 10);
    EXPECT_EQ(weights, 4);
    EXPECT_EQ(rates, 2);
}

// A value typed at a limit, and one just past it, in each unit: the same limit refuses the same
// value, and the refusal says the limit as the file holds it (a converted limit to three decimals).
TEST(VehicleSpecsWindowTest, ALimitRefusesTheSameValueInBothUnits) {
    struct Case {
        bool metric;
        int field;
        const char* typed;
        const char* refusal;  // nullptr: accepted
    };
    const Case cases[] = {
        {false, 0, "60", nullptr},
        {false, 0, "60.1", "Height of C.G., inches = 60.1.  Value must be between  0 and  60 ."},
        {true, 0, "152.4", nullptr},
        {true, 0, "152.5", "Height of C.G., cm = 152.5.  Value must be between  0 and  152.4 ."},
        {false, 28, "5000", nullptr},
        {false, 28, "5001", "Left Front = 5001.  Value must be between  0 and  5000 ."},
        {true, 28, "2267.5", nullptr},
        {true, 28, "2268", "Left Front = 2268.  Value must be between  0 and  2267.574 ."},
        {false, 12, "-10", nullptr},
        {false, 12, "-10.1", "Ride Height Meas. #1, inches = -10.1.  Value must be between -10 and  50 ."},
        {true, 12, "-25.4", nullptr},
        {true, 12, "-25.5", "Ride Height Meas. #1, cm = -25.5.  Value must be between -25.4 and  127 ."},
        {false, 6, "10000", nullptr},
        {false, 6, "10001", "Sway Bar Rate, lb/in = 10001.  Value must be between  0 and  10000 ."},
        {true, 6, "1785.4", nullptr},
        {true, 6, "1786", "Sway Bar Rate, kg/cm = 1786.  Value must be between  0 and  1785.491 ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.metric ? "metric " : "inches ") + std::to_string(c.field) + " " + c.typed);
        HeadRig r;
        r.m.prefs.Preferences[kPrefMetric] = c.metric ? 1 : 0;
        r.Open();
        r.Type(c.field, c.typed);
        r.Leave();
        EXPECT_TRUE(r.host.Problems().empty());
        EXPECT_EQ(r.form.SpecData[c.field].Refusal(), c.refusal != nullptr ? c.refusal : "");
        EXPECT_EQ(r.form.SpecData[c.field].Text(), c.typed);
    }
}

// The four ride-height measurements are where the ride height is measured, as the ride-height tool
// reads them: their help says so in both units, for each end.
TEST(VehicleSpecsWindowTest, RideHeightMeasurementHelpNamesTheMeasuringPositions) {
    const std::string lateral = "the lateral distance of that point from the vehicle's centreline";
    const auto foreAndAft = [](const std::string& axle, const std::string& other) {
        return "the fore-and-aft distance of that point from the " + axle + " axle, towards the " + other + " axle";
    };
    for (bool metric : {false, true}) {
        HeadRig r;
        r.m.prefs.Preferences[kPrefMetric] = metric ? 1 : 0;
        r.Open();
        for (int end : {0, 30}) {
            const std::string axle = end == 0 ? "front" : "rear";
            const std::string other = end == 0 ? "rear" : "front";
            const std::string expected[4] = {
                "Where you measure the left ride height, not the height itself: " + lateral,
                "Where you measure the left ride height, not the height itself: " + foreAndAft(axle, other),
                "Where you measure the right ride height, not the height itself: " + lateral,
                "Where you measure the right ride height, not the height itself: " + foreAndAft(axle, other),
            };
            for (int k = 0; k < 4; ++k) {
                const int field = end + 12 + k;
                SCOPED_TRACE(std::string(metric ? "metric, field " : "field ") + std::to_string(field));
                EXPECT_EQ(r.form.SpecName[field].Caption(),
                          "Ride Height Meas. #" + std::to_string(k + 1) + (metric ? ", cm" : ", inches"));
                r.ShowTabOf(r.form.SpecData[field]);
                r.form.SpecData[field].UserFocus();
                const Label& help = r.form.Label2[r.form.SSTab1.Tab()];
                EXPECT_EQ(help.Caption(), expected[k] + ".  Used by the Ride Height tool.");
                EXPECT_EQ(help.Caption().find("ground"), std::string::npos);
            }
        }
        r.Leave();
        EXPECT_TRUE(r.host.Problems().empty());
    }
}

TEST(VehicleSpecsWindowTest, FieldStatesFollowTheLists) {
    HeadRig r;
    r.Open();
    FrmHead& f = r.form;
    // "Suspension to Analyze": front only, rear only, both.
    struct Tabs {
        int analyse;
        bool front, rear;
    };
    for (const Tabs& t : {Tabs{0, true, false}, Tabs{1, false, true}, Tabs{2, true, true}}) {
        r.Choose(27, t.analyse);
        EXPECT_EQ(f.SSTab1.TabVisible(kHeadTabFront), t.front) << t.analyse;
        EXPECT_EQ(f.SSTab1.TabVisible(kHeadTabRear), t.rear) << t.analyse;
        EXPECT_TRUE(f.SSTab1.TabVisible(kHeadTabVehicle));
    }
    // Rear type: the lateral link for 3 to 7, the U-joints and spring mounts for 2 to 7.
    for (int type = 0; type <= 9; ++type) {
        r.Choose(46, type);
        EXPECT_EQ(f.cmbSpecData[48].Enabled(), type > 2 && type < 8) << type;
        EXPECT_EQ(f.SpecName[48].Enabled(), type > 2 && type < 8) << type;
        EXPECT_EQ(f.cmbSpecData[49].Enabled(), type > 1 && type < 8) << type;
        EXPECT_EQ(f.cmbSpecData[50].Enabled(), type > 1 && type < 8) << type;
    }
    EXPECT_FALSE(f.cmbSpecData[18].Enabled());
    // The anti-roll bar: none disables its rate, caption and calculator; no choice leaves them on.
    EXPECT_TRUE(f.SpecData[6].Enabled());
    EXPECT_FALSE(f.SpecData[36].Enabled());
    EXPECT_FALSE(f.ClcBttn[36].Enabled());
    EXPECT_FALSE(f.SpecName[36].Enabled());
    r.Choose(5, 0);
    EXPECT_FALSE(f.ClcBttn[6].Enabled());
    f.cmbSpecData[5].ListIndex = -1;
    EXPECT_TRUE(f.ClcBttn[6].Enabled());
    // Choosing marks the suspension as changed.
    EXPECT_EQ(r.m.specs.SpecsChanged, 1);
    EXPECT_EQ(r.m.specs.HeadSpecsChangedFlag, 1);
}

TEST(VehicleSpecsWindowTest, RangeCheckWritesTheValueBackAndRefusesOutOfRange) {
    struct Case {
        const char* typed;
        float upper, lower;
        const char* shown;  // the field's text afterwards
        const char* warning;
    };
    const Case cases[] = {
        // Only part of the text a number: refused, not read by its leading number.
        {"12abc", 100, 0, "7", "% Front Braking: \"12abc\" is not a number.  Enter a number between  0 and  100 ."},
        {"1,5", 100, 0, "7",
         "% Front Braking: \"1,5\" is not a number: the decimal point is \".\".  Enter a number between  0 and  100 ."},
        {"0.5", 100, 0, ".5", nullptr},
        {"-0.5", 100, -1, "-.5", nullptr},
        {"3.5", 12.001f, -5, "4", nullptr},  // whole-number field: halves round up
        {"-2.5", 12.001f, -5, "-2", nullptr},
        {"12", 12.001f, -5, "12", nullptr},
        {"100", 100, 0, "100", nullptr},  // a limit itself is accepted
        {"0", 100, 0, "0", nullptr},
        {"13", 12.001f, 0, "7", "% Front Braking = 13.  Value must be between  0 and  12 ."},
        {"-6", 12.001f, -5, "7", "% Front Braking = -6.  Value must be between -5 and  12 ."},
        {"100.5", 100, 0, "7", "% Front Braking = 100.5.  Value must be between  0 and  100 ."},
        {"1e39", 100, 0, "7", "% Front Braking = 1E+39.  Value must be between  0 and  100 ."},
        {"abc", 100, 0, "7", "% Front Braking: \"abc\" is not a number.  Enter a number between  0 and  100 ."},
        {"18 1/2", 100, 0, "18.5", nullptr},
    };
    for (const Case& c : cases) {
        HeadRig r;
        r.m.specs.SpecText[31] = "7";
        r.Open();
        r.m.specs.SpecUpperLimit[1] = c.upper;
        r.m.specs.SpecLowerLimit[1] = c.lower;
        r.Type(1, c.typed);
        r.Leave();
        ASSERT_TRUE(r.host.Problems().empty()) << c.typed;
        if (c.warning == nullptr) {
            EXPECT_EQ(r.form.SpecData[1].Text(), c.shown) << c.typed;
            EXPECT_EQ(r.form.SpecData[1].Refusal(), "") << c.typed;
            continue;
        }
        // Left for a button: said beside the field, no message box takes the next keys.
        EXPECT_TRUE(r.host.Prompts().empty()) << c.typed;
        EXPECT_EQ(r.form.SpecData[1].Refusal(), c.warning);
        EXPECT_FALSE(r.form.SpecData[1].HasFocus());
        // Back says it in a message box and gives the field the focus; the window stays.
        r.host.ExpectMessage(c.warning, MsgAnswer::Ok);
        r.form.mnuBack.UserClick();
        ASSERT_TRUE(r.host.Problems().empty()) << c.typed;
        ASSERT_EQ(r.host.Prompts().size(), 1u);
        EXPECT_EQ(r.host.Prompts().back().title, "Warning");
        EXPECT_EQ(r.host.Prompts().back().icon, MsgIcon::Exclamation);
        EXPECT_TRUE(r.form.Loaded());
        EXPECT_TRUE(r.form.SpecData[1].HasFocus());
        EXPECT_EQ(r.m.specs.SpecText[31], "7");
    }
}

// An entry still in its field when the window closes (Back, the close box, a click on the main
// window: none takes the focus) is checked as leaving the field would: a refused one is not
// stored, an accepted one is stored as read. File > Print (a menu, which takes no focus either)
// checks it too before it prints the sheet: a refused entry ends the print, so no sheet shows a
// value the field then refuses. A refused entry stays in its field as typed, and Back after the
// print says it again and keeps the window.
TEST(VehicleSpecsWindowTest, AnEntryStillInItsFieldIsCheckedBeforeTheStoreOrThePrint) {
    struct Case {
        const char* typed;
        const char* stored;
        const char* warning;
    };
    const Case cases[] = {
        {"112,5", "100",
         "Wheelbase, inches: \"112,5\" is not a number: the decimal point is \".\".  Enter a number between  0 and  "
         "250 ."},
        {"3/8 1", "100", "Wheelbase, inches: \"3/8 1\" is not a number.  Enter a number between  0 and  250 ."},
        {"112 1/2", "112.5", nullptr},
    };
    for (const bool print : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (print ? " print" : " back"));
            HeadRig r;
            r.m.session.MsgPrintComment = "Enter a comment";
            r.Open();
            r.Type(2, c.typed);
            if (c.warning != nullptr) r.host.ExpectMessage(c.warning, MsgAnswer::Ok);
            if (print) {
                if (c.warning == nullptr) r.host.ExpectInput("Enter a comment", "Before the race");
                r.form.mnuPrint.UserClick();
                EXPECT_EQ(r.form.SpecData[2].Text(), c.warning != nullptr ? c.typed : c.stored);
                EXPECT_EQ(r.host.TestPrinter().Documents().size(), c.warning != nullptr ? 0u : 1u);
                if (c.warning != nullptr) r.host.ExpectMessage(c.warning, MsgAnswer::Ok);
            }
            r.form.mnuBack.UserClick();
            EXPECT_TRUE(r.host.Problems().empty()) << ::testing::PrintToString(r.host.Problems());
            EXPECT_EQ(r.host.Prompts().size(), (c.warning != nullptr ? (print ? 2u : 1u) : (print ? 1u : 0u)));
            EXPECT_EQ(r.form.Loaded(), c.warning != nullptr);
            EXPECT_EQ(r.m.specs.SpecText[32], c.stored);
        }
    }
}

TEST(VehicleSpecsWindowTest, EmptyFieldsAndValuesPutBackAreNotChecked) {
    HeadRig r;
    r.Open();
    r.Type(0, "");
    r.Leave();
    EXPECT_TRUE(r.host.Prompts().empty());
    // After a warning (Back, the entry still in its field) the text put back is not checked again
    // when the focus moves on.
    r.Type(0, "999");
    r.host.ExpectMessage("Height of C.G., inches = 999.  Value must be between  0 and  60 .", MsgAnswer::Ok);
    r.form.mnuBack.UserClick();
    ASSERT_TRUE(r.form.Loaded());
    ASSERT_TRUE(r.form.SpecData[0].HasFocus());
    r.form.SpecData[0].Text = "999";
    r.m.session.SuppressRangeCheck = -1;
    r.win.CheckSpecRange(0);
    EXPECT_EQ(r.host.Prompts().size(), 1u);
    EXPECT_TRUE(r.host.Problems().empty());
}

TEST(VehicleSpecsWindowTest, CornerWeightsGiveTotalAndShares) {
    struct Case {
        const char *lf, *rf, *lr, *rr;
        CornerWeightTexts shown;
    };
    // 500 + 500 + 450 + 550 = 2000; rear (450 + 550) / 2000 = 50 %; left (500 + 450) / 2000 = 47.5 %;
    // cross (500 + 450) / 2000 = 47.5 %. The total's mask is "###0.#", without a lone point.
    // Beside each text, the figure it rounds (333.33, not 333.3), none beside an empty one.
    const std::optional<double> noFigure;
    const Case cases[] = {
        {"500", "500", "450", "550", {"2000", "50.0", "47.5", "47.5", {2000, 50, 47.5, 47.5}}},
        {"", "", "", "", {"0", "", "", "", {0, noFigure, noFigure, noFigure}}},
        {"1,200", "0", "0", "0", {"1", "0.0", "100.0", "0.0", {1, 0, 100, 0}}},  // the number stops at the comma
        {"-100", "50", "0", "0", {"-50", "", "", "", {-50, noFigure, noFigure, noFigure}}},
        {"0", "333.33", "0", "0", {"333.3", "0.0", "0.0", "100.0", {333.33, 0, 0, 100}}},
    };
    for (const Case& c : cases) {
        const CornerWeightTexts t = CornerWeights(c.lf, c.rf, c.lr, c.rr);
        EXPECT_EQ(t.total, c.shown.total) << c.lf;
        EXPECT_EQ(t.rear, c.shown.rear) << c.lf;
        EXPECT_EQ(t.left, c.shown.left) << c.lf;
        EXPECT_EQ(t.cross, c.shown.cross) << c.lf;
        EXPECT_EQ(t.figures, c.shown.figures) << c.lf;
    }
    // The window's labels follow the weights as each field is left.
    HeadRig r;
    r.Open();
    const char* weights[] = {"500", "500", "450", "550"};
    for (int k = 0; k <= 3; ++k) {
        r.Type(28 + k, weights[k]);
        r.Leave();
    }
    EXPECT_EQ(r.form.Label4[0].Caption(), "2000");
    EXPECT_EQ(r.form.Label4[1].Caption(), "50.0");
    EXPECT_EQ(r.form.Label4[3].Caption(), "47.5");
    // A weight refused ("450,5": no number) leaves them without a figure, also as another weight is
    // typed, never one worked from its leading digits or from the weight before; mended, they follow.
    const auto summary = [&r] {
        std::vector<std::string> shown;
        for (int i = 0; i <= 3; ++i) shown.push_back(r.form.Label4[i].Caption());
        return shown;
    };
    const std::vector<std::string> none(4, "");
    r.Type(30, "450,5");
    r.Leave();
    EXPECT_NE(r.form.SpecData[30].Refusal(), "");
    EXPECT_EQ(summary(), none);
    r.Type(29, "500");
    r.Leave();
    EXPECT_EQ(summary(), none);
    r.Type(30, "450.5");
    r.Leave();
    EXPECT_EQ(summary(), (std::vector<std::string>{"2000.5", "50.0", "47.5", "47.5"}));
}

TEST(VehicleSpecsWindowTest, StoreWritesEveryFieldWithItsCorrections) {
    HeadRig r;
    r.m.session.CurrentEnd = 1;
    for (int row : {1, 2}) {
        for (int col = 0; col <= 5; ++col) {
            r.m.specs.PointSpecText(1, row, col) = "5";
            r.m.specs.PointSpecText(0, row, col) = "5";
        }
    }
    r.Open();
    r.Type(2, "110");
    r.Leave();
    r.Choose(4, 3);  // front springs: pull rod
    // A strut takes no rocker-arm springs: said as the strut is chosen, the springs then coil and
    // shock.
    r.host.ExpectMessage(kStrutSpringsText, MsgAnswer::Ok);
    r.Choose(16, 1);
    ASSERT_TRUE(r.host.Problems().empty());
    EXPECT_EQ(r.form.cmbSpecData[4].ListIndex(), 0);
    r.Choose(34, 1);  // rear springs: coil-over
    r.Choose(7, 1);   // symmetric
    r.Choose(10, 1);
    r.form.Text1.UserEdit("New comments");
    r.host.ExpectMessage(kSymmetricChassisText, MsgAnswer::Ok);
    r.win.StoreSpecs();
    ASSERT_TRUE(r.host.Problems().empty());
    const Specs& s = r.m.specs;
    EXPECT_EQ(s.SpecText[32], "110");
    EXPECT_EQ(s.SpecText[37], "0");  // symmetric refused
    EXPECT_EQ(s.SpecText[34], "0");  // strut with rocker-arm springs: coil and shock
    EXPECT_EQ(s.SpecText[64], "1");
    EXPECT_EQ(s.SpecText[40], "1");
    EXPECT_EQ(s.SpecText[46], "1");
    EXPECT_EQ(s.SpecText[49], "0");  // the front U-joints are off
    EXPECT_EQ(s.TestComments, "New comments");
    EXPECT_EQ(r.calls.back(), "comments New comments");
    // The current (rear) end's type and the left upper-arm pivots of the 3 link with the right arm.
    EXPECT_EQ(r.m.session.SuspensionType, 3);
    EXPECT_EQ(r.m.points.SolveRearFlag, 1);
    for (int row : {1, 2}) {
        for (int col = 0; col <= 5; ++col) {
            EXPECT_EQ(s.PointSpecText(1, row, col), col >= 3 ? "" : "5") << row << col;
            EXPECT_EQ(s.PointSpecText(0, row, col), "5");
        }
    }
    EXPECT_FALSE(r.host.Busy());
}

// Back (ok) with a customer typed where the list of customers cannot be kept (a folder stands in
// its place): the customer is stored with the specs, and the person is told that the list does not
// offer it, naming the file and the cause; the chassis list beside it takes its number.
TEST(VehicleSpecsWindowTest, ACustomerTheListCannotKeepIsSaid) {
    HeadRig r;
    const fs::path customers = r.data.path() / "customer.dod";
    fs::create_directory(customers);
    r.Open();
    ComboBox& customer = r.form.cmbSpecData[9];
    r.ShowTabOf(customer);
    customer.UserFocus();
    customer.UserEdit("Acme Racing");
    ComboBox& chassis = r.form.cmbSpecData[8];
    chassis.UserFocus();
    chassis.UserEdit("C-12");
    r.host.ExpectMessage(customers.string() +
                             " could not be read: Path/File access error (a folder, not a file).\r\rThe customers used "
                             "before are as they were: what was typed is kept with the specs, but "
                             "the list does not offer it.",
                         MsgAnswer::Ok);
    r.form.mnuBack.UserClick();
    EXPECT_TRUE(r.host.Problems().empty()) << ::testing::PrintToString(r.host.Problems());
    EXPECT_FALSE(r.form.Loaded());
    EXPECT_EQ(r.m.specs.SpecText[39], "Acme Racing");
    EXPECT_EQ(r.m.specs.SpecText[38], "C-12");
    EXPECT_EQ(ReadBytes(r.data.path() / "chassis.dod"), "C-12\r\n \r\n");
    EXPECT_TRUE(fs::is_directory(customers));
}

// A window that only shows a spec does not change it: a list whose blank cell shows no item
// ("Symetric Chassis" of the examples) keeps its cell through Back, and so does every list left at
// what it showed; a list chosen again is stored.
TEST(VehicleSpecsWindowTest, BackWithoutAnEditLeavesEveryListCellAsItWas) {
    HeadRig r;
    r.m.specs.SpecText[37] = "";
    r.m.specs.SpecText[67] = "";
    r.m.specs.SpecText[40] = " 1";
    r.m.specs.SpecText[49] = "0";  // the front axle's U-joints, which the store sets off
    const auto before = r.m.specs.SpecText;
    r.Open();
    EXPECT_EQ(r.form.cmbSpecData[7].ListIndex(), -1);
    r.form.mnuBack.UserClick();
    ASSERT_FALSE(r.form.Loaded());
    for (int cell = 30; cell <= 80; ++cell) EXPECT_EQ(r.m.specs.SpecText[cell], before[cell]) << cell;
    r.Open();
    r.Choose(10, 0);
    r.form.mnuBack.UserClick();
    EXPECT_EQ(r.m.specs.SpecText[40], "0");
    EXPECT_EQ(r.m.specs.SpecText[37], "");
    EXPECT_TRUE(r.host.Problems().empty());
}

// Struts at both ends with rocker-arm springs held: the window says so for each end as it shows
// them, and its springs lists offer and show coil and shock, which the store keeps.
TEST(VehicleSpecsWindowTest, StrutsAtBothEndsResetBothSpringLists) {
    HeadRig r;
    r.m.specs.SpecText[46] = "1";
    r.m.specs.SpecText[76] = "1";
    r.m.specs.SpecText[34] = "2";
    r.m.specs.SpecText[64] = "3";
    r.host.ExpectMessage(kStrutSpringsText, MsgAnswer::Ok).ExpectMessage(kStrutSpringsText, MsgAnswer::Ok);
    r.Open();
    EXPECT_TRUE(r.host.Problems().empty());
    for (int field : {4, 34}) {
        EXPECT_EQ(r.form.cmbSpecData[field].ListCount(), 2);
        EXPECT_EQ(r.form.cmbSpecData[field].ListIndex(), 0);
    }
    r.win.StoreSpecs();
    EXPECT_TRUE(r.host.Problems().empty());
    EXPECT_EQ(r.m.specs.SpecText[34], "0");
    EXPECT_EQ(r.m.specs.SpecText[64], "0");
}

// A change of the rear's type asks before it erases or works out anew rows that hold figures (the
// upper links and the lower links typed on both sides): the "3 Link" question where one side's
// upper link is erased and nothing else replaced, else the question that names the rows. A change
// that writes over nothing asks nothing. No keeps the window and the type; Yes closes and stores it.
TEST(VehicleSpecsWindowTest, TypeChangesThatReplaceTypedRowsAskBeforeClosing) {
    struct Case {
        int from, to;
        const char* asks;  // the question's title; none when nothing is asked
    };
    const Case cases[] = {{3, 4, kThreeLinkTitle},   {0, 3, kThreeLinkTitle},   {2, 4, kThreeLinkTitle},
                          {5, 3, kThreeLinkTitle},   {8, 4, kThreeLinkTitle},   {3, 9, kReplaceRowsTitle},
                          {5, 7, kReplaceRowsTitle}, {2, 6, kReplaceRowsTitle}, {0, 8, kReplaceRowsTitle},
                          {4, 0, nullptr},           {0, 2, nullptr},           {3, 3, nullptr}};
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.from) + ">" + std::to_string(c.to);
        HeadRig r;
        r.m.specs.SpecText[76] = std::to_string(c.from);
        for (int row : {1, 2, 4, 5}) {
            for (int col = 0; col <= 5; ++col)
                r.m.specs.PointSpecText(1, row, col) = std::to_string(7 * row * row + col);
        }
        r.Open();
        r.Choose(46, c.to);
        if (c.asks) r.host.ExpectMessage(std::string(), MsgAnswer::No);
        r.form.mnuBack.UserClick();
        ASSERT_TRUE(r.host.Problems().empty()) << name;
        EXPECT_EQ(r.form.Loaded(), c.asks != nullptr) << name;
        if (!c.asks) continue;
        const Prompt& q = r.host.Prompts().back();
        EXPECT_EQ(q.title, c.asks) << name;
        EXPECT_EQ(q.defaultButton, 2);
        EXPECT_EQ(q.buttons, MsgButtons::YesNo);
        EXPECT_EQ(q.icon, MsgIcon::Question);
        EXPECT_EQ(r.form.cmbSpecData[46].ListIndex(), c.from);
        EXPECT_EQ(r.m.specs.PointSpecText(1, 1, 0), "7") << name;
        // Yes closes and stores the new type.
        r.host.ExpectMessage(std::string(), MsgAnswer::Yes);
        r.Choose(46, c.to);
        r.form.mnuBack.UserClick();
        EXPECT_FALSE(r.form.Loaded());
        EXPECT_EQ(r.m.specs.SpecText[76], std::to_string(c.to));
    }
}

TEST(VehicleSpecsWindowTest, NewBlanksTheGeneralSpecsAndComments) {
    HeadRig r;
    Specs& s = r.m.specs;
    s.SpecText[38] = "C-12";
    s.SpecText[33] = "1";
    s.SpecText[58] = "500";
    s.SpecText[150] = "x";
    s.HeadFilePath = "/a/b.hd";
    s.HeadSpecsChangedFlag = 1;
    r.Open();
    r.host.ExpectMessage(kEraseSpecsText, MsgAnswer::No);
    r.form.mnuNew.UserClick();
    EXPECT_EQ(r.form.SpecData[2].Text(), "100");
    r.host.ExpectMessage(kEraseSpecsText, MsgAnswer::Yes);
    r.form.mnuNew.UserClick();
    ASSERT_TRUE(r.host.Problems().empty());
    EXPECT_EQ(r.host.Prompts().back().title, kEraseSpecsTitle);
    EXPECT_EQ(r.host.Prompts().back().buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(r.host.Prompts().back().defaultButton, 2);
    EXPECT_EQ(s.SpecText[30], "");
    EXPECT_EQ(s.SpecText[32], "");
    EXPECT_EQ(s.SpecText[33], "-1");
    EXPECT_EQ(s.SpecText[35], "-1");
    EXPECT_EQ(s.SpecText[38], "");
    EXPECT_EQ(s.SpecText[150], "");
    EXPECT_EQ(s.TestComments, "");
    EXPECT_EQ(s.HeadFilePath, "");
    EXPECT_EQ(s.HeadSpecsChangedFlag, 0);
    EXPECT_EQ(s.SpecsChanged, 1);
    // The types, the ends to analyse, the weights and the rear stay.
    EXPECT_EQ(s.SpecText[57], "2");
    EXPECT_EQ(s.SpecText[58], "500");
    EXPECT_EQ(s.SpecText[76], "3");
    EXPECT_EQ(r.form.cmbSpecData[33].ListIndex(), -1);
}

TEST(VehicleSpecsWindowTest, CalculatorsStoreFirstAndTheirResultsShowOnReturn) {
    struct Case {
        int button;
        std::int16_t mode;
        std::int16_t rearSide;
    };
    for (const Case& c : {Case{0, kCalcCgHeight, 0}, Case{1, kCalcCornerWeights, 0}, Case{6, kCalcAntiRollBar, 0},
                          Case{36, kCalcAntiRollBar, 1}}) {
        HeadRig r;
        r.m.specs.SpecText[65] = "1";
        r.Open();
        r.Type(2, "105");
        r.ShowTabOf(r.form.ClcBttn[c.button]);
        r.form.ClcBttn[c.button].UserFocus();
        r.form.ClcBttn[c.button].UserClick();
        ASSERT_FALSE(r.calls.empty()) << c.button;
        EXPECT_EQ(r.calls.back(), "calc " + std::to_string(c.mode));
        EXPECT_EQ(r.m.session.CalculatorRearSide, c.rearSide);
        EXPECT_EQ(r.m.session.ChildFormOpen, 1);
        EXPECT_EQ(r.m.specs.SpecText[32], "105");  // stored before the calculator starts
    }
    // A result label opens the corner weights; the calculator's values show on return.
    HeadRig r;
    r.Open();
    r.form.Label4[2].UserClick();
    EXPECT_EQ(r.calls.back(), "calc " + std::to_string(kCalcCornerWeights));
    Form calculator(r.host, "frmCalcData");
    calculator.Show();
    EXPECT_TRUE(r.form.Loaded());  // stays behind its calculator
    r.m.specs.SpecText[58] = "600";
    r.m.specs.SpecText[30] = "18.5";
    calculator.Unload();
    r.form.UserActivate();
    EXPECT_EQ(r.form.SpecData[28].Text(), "600");
    EXPECT_EQ(r.form.SpecData[0].Text(), "18.5");
    EXPECT_EQ(r.form.Label4[0].Caption(), "600");
    EXPECT_EQ(r.m.session.ChildFormOpen, 0);
    // A caption of the results only explains.
    r.form.Label1[0].UserClick();
    EXPECT_EQ(r.form.Label2[kHeadTabVehicle].Caption(), kCalculatedValueHelp);
}

TEST(VehicleSpecsWindowTest, AnotherWindowClosesItAndTheCloseStores) {
    HeadRig r;
    r.m.session.NewTestPending = 1;
    r.Open();
    r.Type(2, "120");
    Form other(r.host, "other");
    other.Show();
    EXPECT_FALSE(r.form.Loaded());
    EXPECT_EQ(r.m.specs.SpecText[32], "120");
    EXPECT_EQ(r.calls.back(), "new test");
}

// The pointer lines of the tip up lead to the tip beside the window: the printed sheet shows
// none of them, and they are back for as long as the tip is up.
TEST(VehicleSpecsWindowTest, ATipsPointerLinesAreNotPrinted) {
    HeadRig r;
    r.m.session.MsgPrintComment = "Enter a comment";
    r.m.session.TipShown[kTipVehicleSpecs] = 1;
    r.m.session.TipShown[kTipSuspensionToAnalyze] = 0;
    std::function<void()> tipGone;
    r.win.Links().ShowTip = [&](std::function<void()> whenGone) {
        tipGone = std::move(whenGone);
        return true;
    };
    r.Open();
    ASSERT_TRUE(tipGone);
    ASSERT_TRUE(r.form.Line4.Visible());
    // What the window shows at each pass of the event loop, and whether the sheet was printed yet.
    struct Seen {
        bool line;
        std::size_t printed;
    };
    std::vector<Seen> seen;
    for (int i = 0; i < 1200; ++i) {
        r.host.QueueTick([&] { seen.push_back({r.form.Line4.Visible(), r.host.TestPrinter().Documents().size()}); });
    }
    r.host.ExpectInput("Enter a comment", "Before the race");
    r.form.mnuPrint.UserClick();
    ASSERT_EQ(r.host.TestPrinter().Documents().size(), 1u);
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.front().line);
    const Seen* last = nullptr;
    for (const Seen& s : seen) {
        if (s.printed == 0) last = &s;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(last->line);  // as the window was when its picture went to the printer
    EXPECT_TRUE(r.form.Line4.Visible());
    tipGone();
    EXPECT_FALSE(r.form.Line4.Visible());
}

TEST(VehicleSpecsWindowTest, PrintingTheSheetPutsTheWindowBackAsItWas) {
    HeadRig r;
    r.m.session.MsgPrintComment = "Enter a comment";
    r.Open();
    r.form.SSTab1.UserSelectTab(kHeadTabFront);
    r.form.SpecName[16].UserClick();  // the help box shows the type's help
    const std::string help = r.form.Label2[kHeadTabFront].Caption();
    ASSERT_FALSE(help.empty());
    const double height = r.form.Height;
    const double top = r.form.Top;

    // Cancel prints nothing.
    r.host.ExpectInput("Enter a comment", "");
    r.form.mnuPrint.UserClick();
    EXPECT_TRUE(r.host.TestPrinter().Documents().empty());

    r.host.ExpectInput("Enter a comment", "Before the race");
    r.form.mnuPrint.UserClick();
    ASSERT_TRUE(r.host.Problems().empty());
    EXPECT_EQ(r.host.Prompts().back().title, "Report Comment");
    EXPECT_EQ(r.host.Prompts().back().defaultText, " ");
    ASSERT_EQ(r.host.TestPrinter().Documents().size(), 1u);
    EXPECT_NE(r.host.TestPrinter().Dump().find("form:frmHead"), std::string::npos);
    EXPECT_EQ(r.form.Label3.Caption(), "Kestrova Vehicle Specs\r\nReport Comment:   Before the race");
    // Everything is put back.
    EXPECT_FALSE(r.form.Label3.Visible());
    EXPECT_EQ(r.form.Height(), height);
    EXPECT_EQ(r.form.Top(), top);
    EXPECT_EQ(r.form.Label2[kHeadTabFront].Caption(), help);
    EXPECT_EQ(r.form.SSFrame1.Height(), 1635);
    EXPECT_EQ(r.form.Text1.Height(), 1245);
    EXPECT_TRUE(r.form.Frame3D6[kHeadTabVehicle].Visible());
    EXPECT_FALSE(r.host.Busy());
}

// The rear's springs list offers what each suspension type holds: a pull rod chosen with an
// independent rear, then another type chosen: the types that cannot hold it say so at once, naming
// the springs (rocker arms, for a type that takes no bell crank) and the type, and show coil and
// shock; the list then offers only the type's items.
TEST(VehicleSpecsWindowTest, EachTypeOffersTheSpringsItHolds) {
    const std::vector<std::string> types = {"Double A-Arm (Wishbone)",
                                            "McPhearson Strut",
                                            "Solid Axle, 4 Link (Triangulated)",
                                            "Solid Axle, 3 Link, Upper Link Right",
                                            "Solid Axle, 3 Link, Upper Link Left",
                                            "Solid Axle, 4 Link & Panhard Bar",
                                            "Solid Axle, Ladder Bars & Panhard Bar",
                                            "Solid Axle, Leaf Springs & Panhard Bar",
                                            "Trailing Arm (Half Shaft Link)",
                                            "Independent Rear (Toe Link)"};
    const int offered[] = {4, 2, 2, 2, 2, 2, 2, 2, 3, 4};
    for (int type = 0; type <= 9; ++type) {
        SCOPED_TRACE(type);
        HeadRig r;
        r.Open();
        r.Choose(46, 9);
        r.Choose(34, 3);
        ASSERT_EQ(r.form.cmbSpecData[34].ListIndex(), 3);
        if (offered[type] < 4) {
            const std::string springs = offered[type] < 3 ? "Rocker Arm" : "Pull Rod & Bell Crank";
            r.host.ExpectMessage("You can not specify " + springs + " springs with " + types[type] +
                                     ".  Spring Type will be set to Coil and Shock.",
                                 MsgAnswer::Ok);
        }
        r.Choose(46, type);
        EXPECT_TRUE(r.host.Problems().empty()) << ::testing::PrintToString(r.host.Problems());
        EXPECT_EQ(r.form.cmbSpecData[34].ListCount(), offered[type]);
        EXPECT_EQ(r.form.cmbSpecData[34].ListIndex(), offered[type] == 4 ? 3 : 0);
    }
    EXPECT_EQ(SpringsNotHeldText(1, "McPhearson Strut", "Push Rod & Bell Crank"), kStrutSpringsText);
}

}  // namespace
}  // namespace kv
