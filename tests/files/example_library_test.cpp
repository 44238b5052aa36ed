// The example library: the shipped files are what the program's writer makes of the example
// definitions, every example opens and saves back unchanged, it is seeded into the data folder,
// and each example's geometry is that of a suspension that can move.
//
// KV_WRITE_EXAMPLES=1 test_files --gtest_filter=ExampleLibrary.* writes the files anew.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "analysis/static_summary.h"
#include "example_suspensions.h"
#include "files/example_library.h"
#include "files/file_names.h"
#include "files/suspension_file_reader.h"
#include "files/suspension_file_writer.h"
#include "files_fixture.h"
#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using suspension_test::ExampleSuspension;
using suspension_test::ExampleSuspensions;
using suspension_test::ReadBytes;
using suspension_test::SplitLines;

fs::path ShippedFolder() { return fs::path(KV_DATA_DIR) / "3D-Data" / "EXAMPLES"; }

bool Regenerating() {
    const char* flag = std::getenv("KV_WRITE_EXAMPLES");
    return flag != nullptr && std::string(flag) == "1";
}

std::unique_ptr<Model> Build(const ExampleSuspension& example) {
    auto m = std::make_unique<Model>();
    example.build(*m);
    return m;
}

class ExampleLibrary : public suspension_test::FilesTest {};

TEST_F(ExampleLibrary, FilesAreWhatTheWriterMakesOfTheDefinitions) {
    if (Regenerating()) fs::create_directories(ShippedFolder());
    std::set<std::string> names;
    for (const ExampleSuspension& example : ExampleSuspensions()) {
        SCOPED_TRACE(example.name);
        names.insert(example.name);
        auto model = Build(example);
        model->session.DataFolder = data_.path().string();
        FileContext ctx{*model, host_, links_};
        const fs::path written = Regenerating() ? ShippedFolder() / example.name : data_.path() / example.name;
        // A shipped example names itself by its place in the library, as its definition does; the
        // writer names the file by where it writes it.
        const std::string ownPath = model->specs.CurrentFilePath;
        SaveRequest save(kSaveToTarget);
        save.path = written.string();
        SaveTestFile(ctx, save);
        ASSERT_TRUE(fs::exists(written));
        std::string actual = ReadBytes(written);
        const std::string writtenLine = "\r\n" + written.string() + "\r\n";
        const std::size_t at = actual.find(writtenLine);
        ASSERT_NE(at, std::string::npos) << "the file does not name itself";
        actual.replace(at, writtenLine.size(), "\r\n" + ownPath + "\r\n");
        if (Regenerating()) suspension_test::WriteBytes(written, actual);
        const std::string shipped = ReadBytes(ShippedFolder() / example.name);
        if (actual != shipped) {
            const auto a = SplitLines(actual), s = SplitLines(shipped);
            std::size_t i = 0;
            while (i < a.size() && i < s.size() && a[i] == s[i]) ++i;
            ADD_FAILURE() << "differs from the shipped file at line " << i + 1 << ": written \""
                          << (i < a.size() ? a[i] : "<end>") << "\", shipped \"" << (i < s.size() ? s[i] : "<end>")
                          << "\"; the written file is " << written << " (KV_WRITE_EXAMPLES=1 writes them anew)";
        }
    }
    // Nothing else is shipped in the category.
    std::set<std::string> shipped;
    for (const std::string& name : ListFiles(ShippedFolder())) shipped.insert(name);
    EXPECT_EQ(shipped, names);
    EXPECT_TRUE(host_.Prompts().empty());
}

TEST_F(ExampleLibrary, EveryExampleOpensAndSavesBackUnchanged) {
    ASSERT_TRUE(SeedExampleLibrary(KV_DATA_DIR, data_.path()));
    for (const ExampleSuspension& example : ExampleSuspensions()) {
        SCOPED_TRACE(example.name);
        const std::string shipped = ReadBytes(ShippedFolder() / example.name);
        const auto expected = Build(example);
        // The figures at the file's top are the summary the writer works out of the definition.
        const std::array<std::string, 4> summary = AnalysedEndSummary(*expected);
        for (int i = 0; i < 4; ++i) expected->specs.SpecText[i] = summary[static_cast<std::size_t>(i)];
        EXPECT_EQ(summary[0].rfind("Roll Center Ht: ", 0), 0u) << summary[0];

        // From the library, as the open dialog opens it, and saved back to its place.
        auto model = std::make_unique<Model>();
        model->prefs.ProgramFolder = data_.path().string();
        model->session.DataFolder = data_.path().string();
        FileContext ctx{*model, host_, links_};
        std::int16_t mode = kOpenLibrary;
        OpenRequest request;
        request.file = "EXAMPLES\\" + example.name;
        ASSERT_EQ(OpenTestFile(ctx, mode, request), OpenOutcome::Opened);
        EXPECT_EQ(model->session.OpenFileKind, 0);
        EXPECT_EQ(model->specs.SpecText, expected->specs.SpecText);
        EXPECT_TRUE(model->specs.PointSpecText == expected->specs.PointSpecText);
        EXPECT_EQ(model->specs.TestComments, expected->specs.TestComments);
        EXPECT_EQ(model->session.SuspensionType, Val(expected->specs.SpecText[46]));
        EXPECT_EQ(model->specs.CurrentCategory, "EXAMPLES");
        // Saved into a category of the person's (nothing is written into the examples).
        fs::create_directories(data_.path() / "3D-Data" / "Street");
        SaveRequest save(kSaveToTarget);
        save.path = (data_.path() / "3D-Data" / "Street" / example.name).string();
        ASSERT_TRUE(SaveTestFile(ctx, save));
        const auto back = SplitLines(ReadBytes(data_.path() / "3D-Data" / "Street" / example.name));
        auto lines = SplitLines(shipped);
        ASSERT_EQ(back.size(), lines.size());
        // Only the path line differs: it names where the file was saved.
        EXPECT_EQ(back[back.size() - 3], Lib() + "/Street/" + example.name);
        lines[lines.size() - 3] = back[back.size() - 3];
        EXPECT_EQ(back, lines);

        // As a working copy, which keeps the identity it names: byte for byte, with the change mark
        // of a working copy that had none (changed) after it.
        suspension_test::WriteBytes(WorkingCopyPath(m()), shipped);
        auto copy = std::make_unique<Model>();
        copy->session.DataFolder = m().session.DataFolder;
        FileContext ctx2{*copy, host_, links_};
        mode = kOpenWorkingCopy;
        ASSERT_EQ(OpenTestFile(ctx2, mode), OpenOutcome::Opened);
        EXPECT_EQ(copy->specs.CurrentFilePath, suspension_test::ExampleFilePath(example.name));
        SaveTestFile(ctx2, SaveRequest(kSaveWorkingCopy));
        EXPECT_EQ(ReadBytes(WorkingCopyPath(m())), shipped + "Changed\r\n");
    }
    EXPECT_TRUE(host_.Prompts().empty());
}

TEST_F(ExampleLibrary, SeedingCopiesTheExamplesOnceAndLeavesTheUsersFiles) {
    const fs::path examples = data_.path() / "3D-Data" / "EXAMPLES";
    ASSERT_TRUE(SeedExampleLibrary(KV_DATA_DIR, data_.path()));
    for (const ExampleSuspension& example : ExampleSuspensions()) {
        EXPECT_EQ(ReadBytes(examples / example.name), ReadBytes(ShippedFolder() / example.name)) << example.name;
    }
    // The logged files of the example with travel sensors, where the animate tool's "Browse" starts.
    for (const char* name : {"track car lap.csv", "track car lap.txt"}) {
        const fs::path shipped = fs::path(KV_DATA_DIR) / "Data Logger Files" / name;
        ASSERT_TRUE(fs::exists(shipped)) << name;
        EXPECT_EQ(ReadBytes(data_.path() / "Data Logger Files" / name), ReadBytes(shipped)) << name;
    }
    suspension_test::WriteBytes(examples / "Strut Front", "changed by the user");
    fs::remove(examples / "Independent Rear");
    ASSERT_TRUE(SeedExampleLibrary(KV_DATA_DIR, data_.path()));
    EXPECT_EQ(ReadBytes(examples / "Strut Front"), "changed by the user");
    EXPECT_TRUE(fs::exists(examples / "Independent Rear"));
    for (const auto& entry : fs::directory_iterator(examples)) {
        EXPECT_EQ(entry.path().filename().string().rfind(".kvseed-", 0), std::string::npos);
    }
    // A category folder that exists under another letter case is used as it is.
    suspension_test::TempFolder other;
    fs::create_directories(other.path() / "3d-data" / "examples");
    ASSERT_TRUE(SeedExampleLibrary(KV_DATA_DIR, other.path()));
    EXPECT_TRUE(fs::exists(other.path() / "3d-data" / "examples" / "Strut Front"));
    // No examples to seed from.
    const FsResult missing = SeedExampleLibrary(other.path() / "nowhere", data_.path());
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.message.empty());
}

// A damaged shipped file (a pipe, one far too large, a folder, a symbolic link that goes round in a
// loop or leads to nothing, one of noise) is skipped and named with why; every other example and the
// logged files are copied.
TEST_F(ExampleLibrary, SeedingSkipsADamagedShippedFileAndCopiesTheRest) {
    suspension_test::TempFolder install;
    const fs::path shipped = install.path() / "3D-Data" / "EXAMPLES";
    fs::create_directories(shipped);
    fs::copy(fs::path(KV_DATA_DIR) / "Data Logger Files", install.path() / "Data Logger Files");
    for (const ExampleSuspension& example : ExampleSuspensions()) {
        fs::copy_file(ShippedFolder() / example.name, shipped / example.name);
    }
    // Named to come first, in the middle and last of the listing.
    const fs::path pipe = shipped / "A Pipe", big = shipped / "Large Front", noise = shipped / "Zero Noise";
    const fs::path folder = shipped / "M Folder";
    const fs::path loop = shipped / "Loop Back", nowhere = shipped / "N Nowhere";
    fs::create_symlink(loop.filename(), loop);
    fs::create_symlink("gone", nowhere);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(folder);
    { std::ofstream(big, std::ios::binary) << "x"; }
    fs::resize_file(big, 40u << 20);
    suspension_test::WriteBytes(noise, std::string("\x7f\x01\x02", 3));

    const ExampleSeedResult seeded = SeedExampleLibrary(install.path(), data_.path());
    EXPECT_TRUE(seeded) << seeded.message;
    for (const ExampleSuspension& example : ExampleSuspensions()) {
        EXPECT_TRUE(fs::exists(data_.path() / "3D-Data" / "EXAMPLES" / example.name)) << example.name;
    }
    for (const char* name : {"track car lap.csv", "track car lap.txt"}) {
        EXPECT_TRUE(fs::exists(data_.path() / "Data Logger Files" / name)) << name;
    }
    for (const char* name : {"A Pipe", "Large Front", "Loop Back", "M Folder", "N Nowhere", "Zero Noise"}) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(data_.path() / "3D-Data" / "EXAMPLES" / name))) << name;
    }
    const std::vector<std::string> skipped = {
        "Path/File access error (not a regular file: a named pipe, a device or a socket): " + pipe.string(),
        "Path/File access error (" + big.string() + " is too large: 41943040 bytes; no more than 4194304 are read)",
        "Path/File access error (its symbolic links go round in a loop): " + loop.string(),
        "Path/File access error (a folder, not a file): " + folder.string(),
        "File not found (a symbolic link that leads nowhere): " + nowhere.string(),
        "Not a suspension file (line 1 holds bytes that are not text): " + noise.string(),
    };
    EXPECT_EQ(seeded.skipped, skipped);
    EXPECT_EQ(SkippedExamplesText({"one", "two"}),
              "These files of the installation are damaged and were left out when the examples were copied into "
              "the data folder (the others were copied):\r\rone\rtwo\r\rInstall Kestrova again to have them.");
}

// ---- Geometry --------------------------------------------------------------------------------

// A point in the front view: Out and Height.
struct V {
    double x, y;
};
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
double Len(V a) { return std::hypot(a.x, a.y); }
V Rotate(V a, double t) { return {a.x * std::cos(t) - a.y * std::sin(t), a.x * std::sin(t) + a.y * std::cos(t)}; }
double Angle(V a) { return std::atan2(a.y, a.x); }

// The intersection of two circles nearest to `ref`; false when they do not meet.
bool Meet(V c1, double r1, V c2, double r2, V ref, V& out) {
    const double d = Len(c2 - c1);
    if (d <= 0 || d > r1 + r2 || d < std::abs(r1 - r2)) return false;
    const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
    const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
    const V u{(c2.x - c1.x) / d, (c2.y - c1.y) / d};
    const V base{c1.x + a * u.x, c1.y + a * u.y};
    const V p1{base.x - h * u.y, base.y + h * u.x}, p2{base.x + h * u.y, base.y - h * u.x};
    out = Len(p1 - ref) < Len(p2 - ref) ? p1 : p2;
    return true;
}

// Where two lines (each through two points) cross.
V Cross(V a1, V a2, V b1, V b2) {
    const double d = (a2.x - a1.x) * (b2.y - b1.y) - (a2.y - a1.y) * (b2.x - b1.x);
    const double t = ((b1.x - a1.x) * (b2.y - b1.y) - (b1.y - a1.y) * (b2.x - b1.x)) / d;
    return {a1.x + t * (a2.x - a1.x), a1.y + t * (a2.y - a1.y)};
}

class Geometry {
  public:
    Geometry(const Model& m, int end) : m_(m), end_(end) {}
    double Cell(int row, int col) const { return Val(m_.specs.PointSpecText(end_, row, col)); }
    V Front(int row) const { return {Cell(row, 0), Cell(row, 1)}; }
    double Depth(int row) const { return Cell(row, 2); }
    V Side(int row) const { return {Cell(row, 2), Cell(row, 1)}; }  // Depth, Height
    double HalfTrack() const { return Cell(33, 0); }
    double TireRadius() const { return Cell(34, 0) / 3.1416 / 2; }
    double Spec(int item) const { return Val(m_.specs.SpecText[30 + 30 * end_ + item]); }
    int Type() const { return static_cast<int>(Spec(16)); }
    double CornerWeight() const { return Val(m_.specs.SpecText[58 + 2 * end_]); }

    // Front-view roll-centre height from an instant centre.
    double RollCentre(V ic) const { return ic.y * HalfTrack() / (HalfTrack() - ic.x); }

  private:
    const Model& m_;
    int end_;
};

double RideFrequency(const Geometry& g, double motionRatio) {
    const double wheelRate = g.Cell(30, 0) * motionRatio * motionRatio;
    const double sprung = g.CornerWeight() * 0.88;
    return std::sqrt(wheelRate * 386.1 / sprung) / (2 * 3.14159265358979);
}

// Double A-arm (front) and independent rear: the knuckle through +-3 in of wheel travel.
void CheckArms(const Geometry& g, const std::string& what) {
    SCOPED_TRACE(what);
    const V lowerPivot = g.Front(4), lowerJoint = g.Front(3), upperPivot = g.Front(1), upperJoint = g.Front(0);
    EXPECT_LT(lowerPivot.x + 8, lowerJoint.x);  // ball joints well outboard of the pivots
    EXPECT_LT(upperPivot.x + 8, upperJoint.x);
    EXPECT_LT(lowerJoint.y, g.TireRadius());  // and either side of the wheel centre
    EXPECT_GT(upperJoint.y, g.TireRadius());
    EXPECT_LT(lowerJoint.x, g.HalfTrack());
    EXPECT_GT(lowerJoint.x, g.HalfTrack() - 5);
    EXPECT_LT(Len(upperJoint - upperPivot), Len(lowerJoint - lowerPivot));  // short-long arms

    const double rc = g.RollCentre(Cross(lowerPivot, lowerJoint, upperPivot, upperJoint));
    EXPECT_GT(rc, 0.5);
    EXPECT_LT(rc, 4.0);

    const double lower = Len(lowerJoint - lowerPivot), upper = Len(upperJoint - upperPivot);
    const double kingpin = Len(upperJoint - lowerJoint);
    const V tieInner = g.Front(6), tieOuter = g.Front(7);
    const double tieRod = Len(tieOuter - tieInner);
    double camberBump = 0, camberDroop = 0, worstTie = 0;
    for (double travel = -3; travel <= 3.001; travel += 0.5) {
        const double y = lowerJoint.y + travel;
        const V l{lowerPivot.x + std::sqrt(lower * lower - (y - lowerPivot.y) * (y - lowerPivot.y)), y};
        V u;
        ASSERT_TRUE(Meet(upperPivot, upper, l, kingpin, upperJoint, u)) << "binds at " << travel;
        const double turn = Angle(u - l) - Angle(upperJoint - lowerJoint);
        if (travel == 2) camberBump = turn;
        if (travel == -2) camberDroop = turn;
        if (std::abs(travel) <= 2) {
            const V outer = l + Rotate(tieOuter - lowerJoint, turn);
            worstTie = std::max(worstTie, std::abs(Len(outer - tieInner) - tieRod));
        }
    }
    // The top of the wheel leans in as it rises and out as it falls (negative camber gain).
    EXPECT_GT(camberBump, 0.005) << "camber gain in bump";
    EXPECT_LT(camberDroop, -0.005);
    EXPECT_LT(worstTie, 0.06) << "tie rod or toe link length error over +-2 in (bump steer)";
}

void CheckStrut(const Geometry& g) {
    const V top = g.Front(0), bottom = g.Front(1), joint = g.Front(3), pivot = g.Front(4);
    EXPECT_LT(pivot.x + 8, joint.x);
    EXPECT_GT(top.y, bottom.y + 10);
    EXPECT_LT(top.x, joint.x);  // kingpin inclination
    const V axis = top - bottom;
    const V normal{-axis.y, axis.x};
    const double rc = g.RollCentre(Cross(top, top + normal, pivot, joint));
    EXPECT_GT(rc, 1.0);
    EXPECT_LT(rc, 6.0);
    const double lower = Len(joint - pivot);
    const double strut = Len(top - bottom);
    const V tieInner = g.Front(6), tieOuter = g.Front(7);
    const double tieRod = Len(tieOuter - tieInner);
    double worstTie = 0;
    for (double travel = -3; travel <= 3.001; travel += 0.5) {
        const double y = joint.y + travel;
        const V l{pivot.x + std::sqrt(lower * lower - (y - pivot.y) * (y - pivot.y)), y};
        // Turn the knuckle (with the strut tube fixed to it) until the strut line passes the top.
        double lo = -0.5, hi = 0.5;
        const auto miss = [&](double t) {
            const V b = l + Rotate(bottom - joint, t);
            const V dir = Rotate(axis, t);
            return dir.x * (top.y - b.y) - dir.y * (top.x - b.x);
        };
        ASSERT_LT(miss(lo) * miss(hi), 0) << "binds at " << travel;
        for (int i = 0; i < 60; ++i) {
            const double mid = (lo + hi) / 2;
            (miss(lo) * miss(mid) <= 0 ? hi : lo) = mid;
        }
        const V b = l + Rotate(bottom - joint, lo);
        const double length = Len(top - b);
        EXPECT_LT(std::abs(length - strut), 3.5) << "strut travel at " << travel;
        if (travel > 0) {
            EXPECT_LT(length, strut);
        }
        if (std::abs(travel) <= 2) {
            const V outer = l + Rotate(tieOuter - joint, lo);
            worstTie = std::max(worstTie, std::abs(Len(outer - tieInner) - tieRod));
        }
    }
    EXPECT_LT(worstTie, 0.1) << "bump steer";
}

// Solid axle: links either side of the axle, anti-squat from the side-view instant centre.
void CheckAxleLinks(const Geometry& g, double cgHeight, double wheelbase, int type) {
    const double axle = g.TireRadius();
    EXPECT_LT(g.Side(5).y, axle);  // lower links below the axle centre
    EXPECT_GT(g.Side(2).y, axle);  // upper links above it
    EXPECT_GT(Len(g.Side(4) - g.Side(5)), 15);
    EXPECT_GT(Len(g.Side(1) - g.Side(2)), 10);
    EXPECT_GT(g.Depth(4), 0);  // frame ends ahead of the axle
    EXPECT_GT(g.Depth(1), 0);
    const V ic = Cross(g.Side(5), g.Side(4), g.Side(2), g.Side(1));
    EXPECT_GT(ic.x, 30);  // ahead of the axle
    const double antiSquat = (ic.y / ic.x) / (cgHeight / wheelbase) * 100;
    EXPECT_GT(antiSquat, 60);
    EXPECT_LT(antiSquat, 130);
    if (type == 2) {
        const double plan = std::atan2(g.Cell(1, 0) - g.Cell(2, 0), g.Depth(1) - g.Depth(2)) * 57.2958;
        EXPECT_GT(plan, 25) << "upper links must be angled to locate the axle sideways";
    }
}

TEST(ExampleGeometry, EveryExampleIsASuspensionThatCanMove) {
    for (const ExampleSuspension& example : ExampleSuspensions()) {
        SCOPED_TRACE(example.name);
        auto m = Build(example);
        const Specs& sp = m->specs;
        // Every filed cell is empty or a number within the specs grid's limits.
        for (int e = 0; e <= 1; ++e)
            for (int r = 0; r <= 50; ++r)
                for (int c = 0; c <= 5; ++c) {
                    const std::string& cell = sp.PointSpecText(e, r, c);
                    if (cell.empty()) continue;
                    double v = 0;
                    ASSERT_NO_THROW(v = CDbl(cell)) << e << " " << r << " " << c << " " << cell;
                    if (r <= 25) {
                        const double low = c % 3 == 2 ? -100 : 0;
                        EXPECT_GE(v, low) << e << " " << r << " " << c;
                        EXPECT_LE(v, 100) << e << " " << r << " " << c;
                    }
                }
        const double cg = Val(sp.SpecText[30]), wheelbase = Val(sp.SpecText[32]);
        const double weights =
            Val(sp.SpecText[58]) + Val(sp.SpecText[59]) + Val(sp.SpecText[60]) + Val(sp.SpecText[61]);
        EXPECT_NEAR(Val(sp.SpecText[31]), (Val(sp.SpecText[58]) + Val(sp.SpecText[59])) / weights * 100, 0.05);
        EXPECT_GT(wheelbase, 90);
        EXPECT_GT(cg, 15);
        EXPECT_EQ(sp.TestComments.substr(sp.TestComments.size() - 2), "\r\n");

        for (int end = 0; end <= 1; ++end) {
            const Geometry g(*m, end);
            const int type = g.Type();
            SCOPED_TRACE(end == 0 ? "front" : "rear");
            if (end == 0) {
                EXPECT_TRUE(type == 0 || type == 1);  // the front end offers these two
            } else {
                EXPECT_GE(type, 2);
            }
            // Single-value rows within the grid's limits.
            for (int col : {0, 3}) {
                EXPECT_GE(g.Cell(30, col), 5);
                EXPECT_LE(g.Cell(30, col), 3000);
                EXPECT_GE(g.Cell(34, col), 5);
                EXPECT_LE(g.Cell(34, col), 300);
                EXPECT_GE(g.Cell(35, col), 0.5);
                EXPECT_LE(std::abs(g.Cell(36, col)), 20);
                EXPECT_LE(std::abs(g.Cell(39, col)), 2);
            }
            EXPECT_NEAR(g.HalfTrack(), 30, 3);
            // Springs (and separate shocks) stand between the frame above and the moving part below.
            EXPECT_GT(g.Cell(14, 1), g.Cell(15, 1) + 5);
            if (g.Spec(4) == 0) {
                EXPECT_GT(g.Cell(16, 1), g.Cell(17, 1) + 8);
            }
            if (g.Spec(5) == 1) {
                EXPECT_GT(g.Spec(6), 0);
            }

            double motionRatio = 1;
            switch (type) {
                case 0:
                case 9: {
                    CheckArms(g, type == 0 ? "double A-arm" : "independent rear");
                    motionRatio = (g.Front(15).x - g.Front(4).x) / (g.Front(3).x - g.Front(4).x);
                    if (type == 9) {
                        for (int c = 0; c < 6; ++c) {
                            const double d = g.Cell(5, c) - g.Cell(4, c);
                            EXPECT_EQ(sp.PointSpecText(end, 6, c), Format(g.Cell(5, c) + d, "#####.####"));
                            EXPECT_EQ(sp.PointSpecText(end, 2, c), Format(g.Cell(1, c) + d, "#####.####"));
                        }
                    }
                    break;
                }
                case 1:
                    CheckStrut(g);
                    for (int c = 0; c < 6; ++c) {  // the spring runs on the strut
                        EXPECT_EQ(sp.PointSpecText(end, 14, c), sp.PointSpecText(end, 0, c));
                        EXPECT_EQ(sp.PointSpecText(end, 15, c), sp.PointSpecText(end, 1, c));
                    }
                    motionRatio = 0.95;
                    break;
                case 8: {
                    // One axis through the bushings, the wheel carrier behind it, the rows the
                    // analysis builds filed as it builds them.
                    const double sweep = std::atan2(g.Depth(2) - g.Depth(1), g.Cell(2, 0) - g.Cell(1, 0)) * 57.2958;
                    EXPECT_GE(sweep, 0);
                    EXPECT_LE(sweep, 25);
                    const V a = g.Side(1), b = g.Side(2), mid = g.Side(5);
                    EXPECT_NEAR(mid.x, (a.x + b.x) / 2, 0.01);
                    EXPECT_NEAR(g.Cell(5, 0), (g.Cell(1, 0) + g.Cell(2, 0)) / 2, 0.01);
                    for (int c = 0; c < 6; ++c) {
                        EXPECT_EQ(sp.PointSpecText(end, 4, c), sp.PointSpecText(end, 1, c));
                        EXPECT_EQ(sp.PointSpecText(end, 6, c), sp.PointSpecText(end, 1, c));
                        EXPECT_EQ(sp.PointSpecText(end, 7, c), Trim(Str(g.Cell(0, c) + 3)));
                    }
                    EXPECT_GT(g.Cell(0, 1), g.TireRadius());
                    EXPECT_LT(g.Cell(3, 1), g.TireRadius());
                    EXPECT_GT(g.Depth(5), 10);  // a real trailing arm
                    motionRatio = (g.Depth(5) - g.Depth(15)) / g.Depth(5);
                    break;
                }
                default: {
                    CheckAxleLinks(g, cg, wheelbase, type);
                    for (int r = 42; r <= 45; ++r) EXPECT_EQ(sp.PointSpecText(end, r, 3), "") << r;
                    if (g.Spec(18) > 1) {  // Watts link: equal links, bell crank at the axle centre
                        const Geometry& w = g;
                        const double right = std::hypot(w.Cell(6, 0) - w.Cell(7, 0), w.Cell(6, 1) - w.Cell(7, 1));
                        const double left = std::hypot(w.Cell(6, 3) - w.Cell(7, 3), w.Cell(6, 4) - w.Cell(7, 4));
                        EXPECT_NEAR(right, left, 0.5);
                        EXPECT_GT(right, 10);
                        EXPECT_NEAR(w.Cell(8, 4), w.TireRadius(), 1);
                        EXPECT_EQ(w.Cell(8, 3), 0);
                        EXPECT_NEAR(w.Cell(7, 1) - w.Cell(8, 4), w.Cell(8, 4) - w.Cell(7, 4), 0.01);
                    } else if (type >= 5) {  // a lateral link from one side of the car to the other
                        const double span = g.Cell(6, 0) + g.Cell(6, 3);
                        EXPECT_GT(span, 30);
                        EXPECT_LT(std::abs(g.Cell(6, 1) - g.Cell(6, 4)) / span, 0.1);
                    }
                    if (type == 3) {
                        for (int r : {1, 2})
                            for (int c = 3; c < 6; ++c) EXPECT_EQ(sp.PointSpecText(end, r, c), "");
                    }
                    break;
                }
            }
            const double f = RideFrequency(g, motionRatio);
            EXPECT_GT(f, 1.0) << "ride frequency";
            EXPECT_LT(f, 2.3) << "ride frequency";
        }
    }
}

}  // namespace
}  // namespace kv
