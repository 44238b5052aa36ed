// The logged files shipped beside the examples ("Data Logger Files"): a few corners of the track
// car with sensors (logged_lap.h), as a CSV file for kestrova_playback and as an animation data
// file of fifteen-field records. Each end's travel-sensor readings are what the program's own
// analysis gives for that end's dive, roll and steering, so the animation finds the logged motion
// again. The files must still be what the samples give; KV_WRITE_LOGGED=1 writes them anew:
//
//   KV_WRITE_LOGGED=1 test_analysis --gtest_filter=LoggedLap.*
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "example_model_rig.h"
#include "logged_lap.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExample = "Track Car With Sensors";
constexpr const char* kCsvName = "track car lap.csv";
constexpr const char* kFifteenName = "track car lap.txt";

fs::path ShippedFolder() { return fs::path(KV_DATA_DIR) / "Data Logger Files"; }

bool Regenerating() {
    const char* flag = std::getenv("KV_WRITE_LOGGED");
    return flag != nullptr && std::string(flag) == "1";
}

// `v` with `decimals` decimals and a point, whatever the locale; never "-0".
std::string Fixed(double v, int decimals) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals).ptr;
    std::string text(buffer, end);
    if (text.find_first_not_of("-0.") == std::string::npos)
        text = decimals == 0 ? "0" : "0." + std::string(decimals, '0');
    return text;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The sensor readings of one sample: [end][side], side 0 right and 1 left, in inches of travel
// from the static length (negative when the wheel rises).
struct Readings {
    double sensor[2][2] = {{0, 0}, {0, 0}};
};

// Solves each end of the example with the sample's motion, as the main window does with
// "Dynamic" ticked, and reads the travel sensors.
std::vector<Readings> SensorReadings(const std::vector<test::LapSample>& lap) {
    test::ExampleModelRig rig;
    EXPECT_TRUE(rig.Open(kExample));
    std::vector<Readings> out;
    for (const test::LapSample& s : lap) {
        Readings r;
        for (int end = 0; end <= 1; ++end) {
            rig.ShowEnd(static_cast<std::int16_t>(end));
            rig.frmMain.Check3D1.Value = 1;
            Session& session = rig.model.session;
            session.MotionInputs[0] = Val(Fixed(s.dive[end], 4));
            session.MotionInputs[1] = Val(Fixed(s.roll[end], 4));
            // The rear end has no steering channel.
            session.MotionInputs[2] = end == 0 ? Val(Fixed(s.steer, 3)) : 0;
            std::int16_t mode = 0, first = 0, second = 0, job = 0, reference = 1;
            rig.analysis.CalculateSuspension(mode, first, second, job, reference);
            const AnalysisValues& v = rig.model.analysis;
            for (int side = kRightSide; side <= kLeftSide; ++side)
                r.sensor[end][side - 1] = v.MovedSensorLength[side] - v.TravelSensorLength[side];
        }
        out.push_back(r);
    }
    EXPECT_TRUE(rig.host.Prompts().empty());
    return out;
}

struct LoggedFiles {
    std::string csv, fifteen;
};

LoggedFiles MakeFiles(const std::vector<test::LapSample>& lap, const std::vector<Readings>& readings) {
    LoggedFiles f;
    f.csv = "Time,Distance,Engine RPM,Speed,Steering,LF Shock,RF Shock,LR Shock,RR Shock,Brake,Throttle\r\n";
    for (std::size_t i = 0; i < lap.size(); ++i) {
        const test::LapSample& s = lap[i];
        const Readings& r = readings[i];
        const std::string sensors[2][2] = {{Fixed(r.sensor[0][0], 3), Fixed(r.sensor[0][1], 3)},
                                           {Fixed(r.sensor[1][0], 3), Fixed(r.sensor[1][1], 3)}};
        f.csv += Fixed(s.time, 1) + "," + Fixed(s.distance, 1) + "," + Fixed(s.rpm, 0) + "," + Fixed(s.speed, 1) + "," +
                 Fixed(s.steer, 3) + "," + sensors[0][1] + "," + sensors[0][0] + "," + sensors[1][1] + "," +
                 sensors[1][0] + "," + Fixed(s.brake, 0) + "," + Fixed(s.throttle, 0) + "\r\n";
        // Time, the track map, the second map (longitudinal, then lateral g), engine speed,
        // distance, road speed, the front right, front left and steering sensors, the rear right
        // and rear left sensors, brake and throttle.
        f.fifteen += Fixed(s.time, 1) + "," + Fixed(s.x, 1) + "," + Fixed(s.y, 1) + "," + Fixed(s.longG, 2) + "," +
                     Fixed(s.latG, 2) + "," + Fixed(s.rpm, 0) + "," + Fixed(s.distance, 1) + "," + Fixed(s.speed, 1) +
                     "," + sensors[0][0] + "," + sensors[0][1] + "," + Fixed(s.steer, 3) + "," + sensors[1][0] + "," +
                     sensors[1][1] + "," + Fixed(s.brake, 0) + "," + Fixed(s.throttle, 0) + "\r\n";
    }
    return f;
}

TEST(LoggedLap, TheShippedFilesAreWhatTheLapGives) {
    const std::vector<test::LapSample> lap = test::LoggedLap();
    const std::vector<Readings> readings = SensorReadings(lap);
    ASSERT_EQ(readings.size(), lap.size());
    const LoggedFiles files = MakeFiles(lap, readings);
    if (Regenerating()) {
        fs::create_directories(ShippedFolder());
        std::ofstream(ShippedFolder() / kCsvName, std::ios::binary) << files.csv;
        std::ofstream(ShippedFolder() / kFifteenName, std::ios::binary) << files.fifteen;
    }
    EXPECT_EQ(ReadAll(ShippedFolder() / kCsvName), files.csv) << "KV_WRITE_LOGGED=1 writes the files anew";
    EXPECT_EQ(ReadAll(ShippedFolder() / kFifteenName), files.fifteen) << "KV_WRITE_LOGGED=1 writes the files anew";
}

// What a person sees of the lap: about half a minute of a car at the limit, and sensors that move
// as the corners and pedals say.
TEST(LoggedLap, LooksLikeACarDrivenHard) {
    const std::vector<test::LapSample> lap = test::LoggedLap();
    ASSERT_GT(lap.size(), 200u);
    ASSERT_LT(lap.size(), 400u);
    double fastest = 0, slowest = 1e9, hardestBraking = 0, mostGrip = 0, highestRpm = 0;
    for (const test::LapSample& s : lap) {
        fastest = std::max(fastest, s.speed);
        slowest = std::min(slowest, s.speed);
        hardestBraking = std::min(hardestBraking, s.longG);
        mostGrip = std::max(mostGrip, std::abs(s.latG));
        highestRpm = std::max(highestRpm, s.rpm);
        EXPECT_FALSE(s.brake > 0 && s.throttle > 0) << s.time;
    }
    EXPECT_GT(fastest, 80);
    EXPECT_LT(fastest, 110);
    EXPECT_LT(slowest, 40);
    EXPECT_LT(hardestBraking, -0.9);
    EXPECT_GT(mostGrip, 1.0);
    EXPECT_LE(highestRpm, 7200);
    EXPECT_GT(highestRpm, 6000);

    const std::vector<Readings> readings = SensorReadings(lap);
    double frontBrakingTravel = 0, outsideInRightHander = 0, insideInRightHander = 0;
    for (std::size_t i = 0; i < lap.size(); ++i) {
        const test::LapSample& s = lap[i];
        const Readings& r = readings[i];
        if (s.longG < -0.8 && std::abs(s.latG) < 0.2) frontBrakingTravel = std::min(frontBrakingTravel, r.sensor[0][0]);
        if (s.latG < -0.9) {
            outsideInRightHander = std::min(outsideInRightHander, r.sensor[0][1]);  // the left front
            insideInRightHander = std::max(insideInRightHander, r.sensor[0][0]);
        }
    }
    // Under braking the front sensors close; in a right-hand corner the left (outside) front closes
    // and the inside one opens.
    EXPECT_LT(frontBrakingTravel, -0.3);
    EXPECT_LT(outsideInRightHander, -0.3);
    EXPECT_GT(insideInRightHander, 0.2);
}

}  // namespace
}  // namespace kv
