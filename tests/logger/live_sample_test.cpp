// The live link's sample callback: where each value of a sample goes, as what text, and what it
// does when the sample or the arrays are short.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "logger/live_sample.h"
#include "sample_bytes.h"

namespace kv::test {
namespace {

using test_support::SampleBytes;

struct LiveRig {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    std::vector<double> buffer;

    LiveRig() {
        Animation& a = model->animation;
        a.AnimSampleCount = 1;
        a.SizeSamples(1);
        for (int end = 0; end <= 2; ++end) {
            for (int channel = 0; channel <= 4; ++channel) a.AnimChannelData(channel, 1, end) = "x";
            a.AnimPointData(0, 1, end) = 5;
        }
        for (int q = 0; q <= 4; ++q) a.AnimTimeData(q, 1) = "x";
        a.AnimationStep = 1;
        Client().DDEML_AdvReq_Active = -1;
    }
    DdeClientFields& Client() { return model->session.LoggerClient; }
    std::string Channel(int channel, int end) const { return model->animation.AnimChannelData(channel, 1, end); }
    std::string Time(int q) const { return model->animation.AnimTimeData(q, 1); }
    std::uint32_t Send(const std::vector<double>& values) { return OnAdvData(*model, buffer, SampleBytes(values)); }
    // The logger streams the time, the distance and the right-front shock; `first` is taken, and
    // the frame it released is seen.
    void StreamDistanceAndRightFront(const std::vector<double>& first) {
        Client().DDEML_Dist_Valid = -1;
        Client().DDEML_RF_Valid = -1;
        Client().SampleCount = 3;
        EXPECT_EQ(Send(first), kDdeFack);
        model->animation.StepGo = model->animation.StepOnce = 0;
    }
};

TEST(OnAdvData, StoresEveryChannelAsTextAndReleasesOneFrame) {
    LiveRig rig;
    DdeClientFields& c = rig.Client();
    c.DDEML_Dist_Valid = c.DDEML_EngRPM_Valid = c.DDEML_Steering_Valid = -1;
    c.DDEML_LF_Valid = c.DDEML_RF_Valid = c.DDEML_LR_Valid = c.DDEML_RR_Valid = -1;
    c.SampleCount = 8;

    EXPECT_EQ(rig.Send({12.5, 1234.5, 3000, -3.25, 0.2, 0.3, 1e-5, 1234567890123456.0}), 0x8000u);

    EXPECT_EQ(rig.Channel(0, 0), " 12.5");  // time, both ends
    EXPECT_EQ(rig.Channel(0, 1), " 12.5");
    EXPECT_EQ(rig.Time(0), " 1234.5");                      // distance
    EXPECT_EQ(rig.Time(1), " 3000");                        // engine speed
    EXPECT_EQ(rig.Channel(3, 0), "-3.25");                  // steering, front only
    EXPECT_EQ(rig.Channel(2, 0), " .2");                    // left front
    EXPECT_EQ(rig.Channel(1, 0), " .3");                    // right front
    EXPECT_EQ(rig.Channel(2, 1), " 1E-05");                 // left rear
    EXPECT_EQ(rig.Channel(1, 1), " 1.23456789012346E+15");  // right rear
    EXPECT_EQ(rig.Channel(3, 1), "x");
    EXPECT_EQ(rig.Channel(4, 0), "x");
    const Animation& a = rig.model->animation;
    EXPECT_EQ(a.AnimPointData(0, 1, 0), -1001);
    EXPECT_EQ(a.AnimPointData(0, 1, 1), -1001);
    EXPECT_EQ(a.AnimPointData(0, 1, 2), 5);
    EXPECT_EQ(a.StepGo, 1);
    EXPECT_EQ(a.StepOnce, 1);
}

// Only the channels the logger streams are in a sample, in their fixed order; the others keep
// their cells.
TEST(OnAdvData, ValuesFollowThePresentChannelsInOrder) {
    LiveRig rig;
    DdeClientFields& c = rig.Client();
    c.DDEML_EngRPM_Valid = -1;
    c.DDEML_RR_Valid = -1;
    c.SampleCount = 3;
    rig.Send({1, 2500, -0.5});
    EXPECT_EQ(rig.Channel(0, 0), " 1");
    EXPECT_EQ(rig.Time(0), "x");
    EXPECT_EQ(rig.Time(1), " 2500");
    EXPECT_EQ(rig.Channel(1, 1), "-.5");
    EXPECT_EQ(rig.Channel(3, 0), "x");
    EXPECT_EQ(rig.Channel(2, 0), "x");
}

// A sample shorter than the channels is refused whole: nothing stored, no frame released. The live
// link keeps its one row whatever the step, and arrays not yet sized take nothing.
TEST(OnAdvData, ShortSamplesAndMissingCells) {
    LiveRig rig;
    const DdeClientFields& c = rig.Client();
    rig.StreamDistanceAndRightFront({1, 100, 0.25});
    Animation& a = rig.model->animation;
    std::vector<std::uint8_t> shortSample = SampleBytes({2, 200});
    shortSample.push_back(0x7f);  // a stray byte: not a whole value
    SampleRefusal why = SampleRefusal::None;
    EXPECT_EQ(OnAdvData(*rig.model, rig.buffer, shortSample, &why), kDdeNotProcessed);
    EXPECT_EQ(why, SampleRefusal::Short);
    EXPECT_EQ(rig.buffer, (std::vector<double>{1, 100, 0.25}));
    EXPECT_EQ(rig.Time(0), " 100");
    EXPECT_EQ(a.StepGo, 0);
    EXPECT_EQ(a.StepOnce, 0);

    a.AnimationStep = 2;  // the live link still writes row 1
    rig.Send({3, 300, 0.5});
    EXPECT_EQ(rig.Time(0), " 300");
    EXPECT_EQ(rig.Channel(0, 0), " 3");
    EXPECT_EQ(rig.Channel(1, 0), " .5");

    auto fresh = std::make_unique<Model>();
    fresh->session.LoggerClient = c;
    fresh->animation.AnimationStep = 1;
    fresh->animation.AnimSampleCount = 1;
    std::vector<double> buffer;
    EXPECT_EQ(OnAdvData(*fresh, buffer, SampleBytes({4, 400, 0.75})), kDdeFack);
    EXPECT_EQ(fresh->animation.StepGo, 1);
    EXPECT_EQ(fresh->animation.StepOnce, 1);
}

// A value that is not a finite number has no text the readers would take back (it would play as
// -1 or 1 of travel): the whole sample is refused, as a short one is, and says why.
TEST(OnAdvData, SamplesWithValuesThatAreNotNumbersAreRefusedWhole) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        std::vector<double> values;
    } cases[] = {
        {"NaN time", {nan, 100, 0.25}},
        {"NaN distance", {2, nan, 0.25}},
        {"negative NaN shock", {2, 200, -nan}},
        {"infinite shock", {2, 200, inf}},
        {"negatively infinite distance", {2, -inf, 0.25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LiveRig rig;
        rig.StreamDistanceAndRightFront({1, 100, 0.5});
        const Animation& a = rig.model->animation;
        SampleRefusal why = SampleRefusal::None;
        EXPECT_EQ(OnAdvData(*rig.model, rig.buffer, SampleBytes(c.values), &why), kDdeNotProcessed);
        EXPECT_EQ(why, SampleRefusal::NotFinite);
        EXPECT_EQ(rig.buffer, (std::vector<double>{1, 100, 0.5}));
        EXPECT_EQ(rig.Channel(0, 0), " 1");
        EXPECT_EQ(rig.Channel(0, 1), " 1");
        EXPECT_EQ(rig.Time(0), " 100");
        EXPECT_EQ(rig.Channel(1, 0), " .5");
        EXPECT_EQ(a.AnimPointData(0, 1, 0), -1001);
        EXPECT_EQ(a.StepGo, 0);
        EXPECT_EQ(a.StepOnce, 0);
    }
    // The largest finite values are numbers and play.
    LiveRig rig;
    rig.Client().SampleCount = 1;
    SampleRefusal why = SampleRefusal::NotFinite;
    EXPECT_EQ(OnAdvData(*rig.model, rig.buffer, SampleBytes({-std::numeric_limits<double>::max()}), &why), kDdeFack);
    EXPECT_EQ(why, SampleRefusal::None);
    EXPECT_EQ(rig.Channel(0, 0), "-1.79769313486232E+308");
}

// No live animation running (the loop off, the animation off, or arrays of a data file): ignored.
TEST(OnAdvData, IgnoredWithoutALiveAnimation) {
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        LiveRig rig;
        rig.Client().SampleCount = 1;
        Animation& a = rig.model->animation;
        if (k == 0) rig.Client().DDEML_AdvReq_Active = 0;
        if (k == 1) a.AnimationStep = 0;
        if (k == 2) a.AnimSampleCount = 40;
        EXPECT_EQ(rig.Send({7}), kDdeNotProcessed);
        EXPECT_EQ(rig.Channel(0, 0), "x");
        EXPECT_EQ(a.StepGo, 0);
    }
}

}  // namespace
}  // namespace kv::test
