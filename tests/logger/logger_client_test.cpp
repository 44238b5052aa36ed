// The live link's client against a scripted server: which channels it asks for and in what order,
// its messages, the samples it stores and refuses, and the server going away.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "fake_conversation.h"
#include "logger/live_sample.h"
#include "logger/logger_client.h"
#include "platform/scripted_host.h"
#include "sample_bytes.h"

namespace kv::test {
namespace {

using test_support::SampleBytes;

TEST(LoggerChannelLists, FindChannelAndItsIdentifier) {
    struct Case {
        std::string list, pattern;
        bool found;
        std::string description, id;
    };
    const std::vector<Case> cases{
        {"7:ENGINE RPM, 8:WHEEL RPM", "ENGINE", true, "ENGINE RPM", "7"},
        {"12:LF SHOCK, 13:RF SHOCK", "RF|SHOCK", true, "RF SHOCK", "13"},
        // every word must be in the one description; the first match wins
        {"3:LF BRAKE, 4:REAR SHOCK, 5:SHOCK LF, 6:LF SHOCK", "LF|SHOCK", true, "SHOCK LF", "5"},
        {"12:LF SHOCK", "RR|SHOCK", false, "", ""},
        // an entry without a colon is skipped, not a reason to walk the list again
        {"LF SHOCK, 14:LF SHOCK POT", "LF|SHOCK", true, "LF SHOCK POT", "14"},
        {"NOCOLON", "NOCOLON", false, "", ""},
        // a description that also stands inside an earlier entry: the matching entry's identifier
        {"21:STEERING RATE, 22:STEERING", "STEERING", true, "STEERING RATE", "21"},
        {"X", "X", false, "", ""},
        {"", "ENGINE", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list + " / " + c.pattern);
        std::string description = "untouched";
        EXPECT_EQ(FindChannel(c.list, c.pattern, description), c.found);
        if (c.found) {
            EXPECT_EQ(description, c.description);
            EXPECT_EQ(GetChannelId(c.list, description), c.id);
        }
    }
    EXPECT_EQ(GetChannelId("21:STEERING RATE, 22:STEERING", "STEERING"), "22");
    EXPECT_EQ(GetChannelId("21:STEERING RATE", "ENGINE"), "");
}

struct ClientRig {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    ScriptedHost host;
    FrmMain frmMain{host};
    ClientForm form{host};
    FakeConversation server;
    // What each Animate-Off of an animation that ended by itself was to say.
    std::vector<std::string> animateOffs;
    LoggerClient client{
        *model,  host,   form,
        frmMain, server, LoggerClientLinks{[this](const std::string& message) { animateOffs.push_back(message); }}};

    ClientRig() {
        server.replies = {{"XAxisList", "1:Time, 2:Distance"},
                          {"RPMList", "7:Engine rpm, 8:Wheel rpm"},
                          {"AnalogList", "12:Steering, 13:oil press, 14:LF shock, 15:LR shock, 16:RR shock"}};
        frmMain.Command1[8].Visible = true;
        frmMain.Command1[9].Visible = false;
        form.Load();
    }
    DdeClientFields& Fields() { return model->session.LoggerClient; }
    // A live animation waiting for its first sample.
    void StartLiveAnimation() {
        Animation& a = model->animation;
        a.AnimSampleCount = 1;
        a.SizeSamples(1);
        a.AnimationStep = 1;
        a.StepGo = 0;
        a.StepOnce = 0;
    }
};

TEST(LoggerClient, DiscoveryAsksForTheChannelsOfTheEndsAnalysed) {
    ClientRig rig;
    EXPECT_FALSE(rig.form.Visible());
    ASSERT_TRUE(rig.client.LoadandSetChannels());
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_EQ(rig.server.log, (std::vector<std::string>{
                                  "connect RaceDataServer ChannelInfo", "request XAxisList", "request RPMList",
                                  "request AnalogList", "disconnect ChannelInfo", "connect RaceDataServer PlayBack",
                                  "poke ChannelOrder XT,XD,7,12,14", "advise start ChannelData"}));
    EXPECT_EQ(rig.server.timeouts, (std::vector<int>{2000, 2000, 2000, 2000}));
    const DdeClientFields& c = rig.Fields();
    EXPECT_EQ(c.SampleCount, 5);
    EXPECT_EQ(rig.client.SampleValues().size(), 5u);
    EXPECT_EQ(c.DDEML_Time_Valid, -1);
    EXPECT_EQ(c.DDEML_Dist_Valid, -1);
    EXPECT_EQ(c.DDEML_EngRPM_Valid, -1);
    EXPECT_EQ(c.DDEML_Steering_Valid, -1);
    EXPECT_EQ(c.DDEML_LF_Valid, -1);
    EXPECT_EQ(c.DDEML_RF_Valid, 0);
    EXPECT_EQ(c.DDEML_LR_Valid, 0);  // the rear is not analysed
    EXPECT_EQ(c.DDEML_AdvReq_Active, -1);

    // Streaming already: no new discovery.
    rig.server.log.clear();
    EXPECT_FALSE(rig.client.LoadandSetChannels());
    EXPECT_TRUE(rig.server.log.empty());
    EXPECT_EQ(c.DDEML_Steering_Valid, 0);

    // Only the rear analysed: no steering or front shocks, even where the logger has them.
    ClientRig rear;
    rear.frmMain.Command1[8].Visible = false;
    rear.frmMain.Command1[9].Visible = true;
    rear.server.replies["XAxisList"] = "1:Time";
    ASSERT_TRUE(rear.client.LoadandSetChannels());
    EXPECT_EQ(rear.server.log[6], "poke ChannelOrder XT,7,15,16");
    EXPECT_EQ(rear.Fields().DDEML_Dist_Valid, 0);
    EXPECT_EQ(rear.Fields().DDEML_Steering_Valid, 0);
    EXPECT_EQ(rear.Fields().DDEML_LR_Valid, -1);
    EXPECT_EQ(rear.Fields().DDEML_RR_Valid, -1);
}

TEST(LoggerClient, FailuresTellTheUserAndLeaveNoConversation) {
    {
        ClientRig rig;
        rig.server.unreachable.insert("ChannelInfo");
        rig.host.ExpectMessage("Failed to establish connection with Server:ChannelInfo", MsgAnswer::Ok);
        EXPECT_FALSE(rig.client.LoadandSetChannels());
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_FALSE(rig.server.Connected());
    }
    for (const char* item : {"XAxisList", "AnalogList", "ChannelOrder", "advise"}) {
        SCOPED_TRACE(item);
        ClientRig rig;
        rig.server.failing.insert(item);
        rig.host.ExpectMessage("Failed to Load Client/Server Channel Info!", MsgAnswer::Ok);
        EXPECT_FALSE(rig.client.LoadandSetChannels());
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_FALSE(rig.server.Connected());
        EXPECT_EQ(rig.Fields().DDEML_AdvReq_Active, 0);
    }
    {
        // Another conversation holds the server's advise loop: that is what the user reads.
        ClientRig rig;
        rig.server.failing.insert("advise held");
        rig.host.ExpectMessage("Another conversation with the data logger's server holds its live data", MsgAnswer::Ok);
        EXPECT_FALSE(rig.client.LoadandSetChannels());
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_FALSE(rig.server.Connected());
        EXPECT_EQ(rig.Fields().DDEML_AdvReq_Active, 0);
    }
    {
        ClientRig rig;
        rig.server.unreachable.insert("PlayBack");
        rig.host.ExpectMessage("Failed to establish connection with Server:PlayBack", MsgAnswer::Ok);
        EXPECT_FALSE(rig.client.LoadandSetChannels());
        EXPECT_TRUE(rig.host.Problems().empty());
    }
    // No bus at all: nothing is tried. Where the transport knows what is missing, that is what the
    // user reads; else the first connection fails as it would with a bus.
    for (const std::string why : {"needs a session bus, and there is none", ""}) {
        SCOPED_TRACE(why);
        ClientRig rig;
        rig.server.busThere = false;
        rig.server.noBusText = why;
        rig.form.Unload();
        rig.form.Load();
        rig.server.log.clear();
        rig.host.ExpectMessage(why.empty() ? "Failed to establish connection with Server:ChannelInfo" : why,
                               MsgAnswer::Ok);
        EXPECT_FALSE(rig.client.LoadandSetChannels());
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_TRUE(rig.server.log.empty());
        EXPECT_EQ(rig.Fields().DDEML_AdvReq_Active, 0);
    }
    {
        ClientRig rig;
        std::string text;
        rig.host.ExpectMessage("No Connection Established Yet!", MsgAnswer::Ok);
        rig.host.ExpectMessage("No Connection Established Yet!", MsgAnswer::Ok);
        EXPECT_FALSE(rig.client.RequestItemText("XAxisList", text));
        EXPECT_FALSE(rig.client.PokeItemText("ChannelOrder", "XT"));
        EXPECT_TRUE(rig.host.Problems().empty());
    }
}

TEST(LoggerClient, ListRepliesAreCutAt255BytesAndTheirFirstNul) {
    ClientRig rig;
    ASSERT_TRUE(rig.server.Connect("RaceDataServer", "ChannelInfo"));
    rig.server.replies["AnalogList"] = std::string(250, 'A') + "12345678";
    std::string text;
    ASSERT_TRUE(rig.client.RequestItemText("AnalogList", text));
    EXPECT_EQ(text.size(), 255u);
    rig.server.replies["AnalogList"] = std::string("1:TIME\0junk", 11);
    ASSERT_TRUE(rig.client.RequestItemText("AnalogList", text));
    EXPECT_EQ(text, "1:TIME");
}

TEST(LoggerClient, ASampleReleasesExactlyOneFrame) {
    ClientRig rig;
    rig.server.replies = {{"XAxisList", "1:Time"}, {"RPMList", ""}, {"AnalogList", "12:STEERING, 14:LF SHOCK"}};
    ASSERT_TRUE(rig.client.LoadandSetChannels());
    ASSERT_EQ(rig.Fields().SampleCount, 3);

    // No live animation running: the sample is not taken and releases nothing.
    EXPECT_FALSE(rig.server.OnData("ChannelData", SampleBytes({1, 2, 3})));
    EXPECT_EQ(rig.model->animation.StepGo, 0);

    rig.StartLiveAnimation();
    Animation& a = rig.model->animation;
    EXPECT_TRUE(rig.server.OnData("ChannelData", SampleBytes({12.5, -3.25, 0.5})));
    EXPECT_EQ(a.AnimChannelData(0, 1, 0), " 12.5");
    EXPECT_EQ(a.AnimChannelData(0, 1, 1), " 12.5");
    EXPECT_EQ(a.AnimChannelData(3, 1, 0), "-3.25");
    EXPECT_EQ(a.AnimChannelData(2, 1, 0), " .5");
    EXPECT_EQ(a.AnimPointData(0, 1, 0), -1001);
    EXPECT_EQ(a.AnimPointData(0, 1, 1), -1001);
    EXPECT_EQ(a.StepGo, 1);
    EXPECT_EQ(a.StepOnce, 1);

    // A short sample, or data of another item, is refused: nothing stored, no frame.
    a.StepGo = a.StepOnce = 0;
    EXPECT_FALSE(rig.server.OnData("ChannelData", SampleBytes({13, -4})));
    EXPECT_FALSE(rig.server.OnData("OtherItem", SampleBytes({13, -4, 1})));
    EXPECT_EQ(a.AnimChannelData(0, 1, 0), " 12.5");
    EXPECT_EQ(a.StepGo, 0);
    EXPECT_EQ(a.StepOnce, 0);
}

// A sample holding a value that is not a finite number is refused like a short one; the first of
// an advise loop is told of once, after its acknowledgement went out, and a new loop tells again.
TEST(LoggerClient, SamplesThatAreNotNumbersAreRefusedAndToldOfOncePerLoop) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    ClientRig rig;
    rig.server.replies = {{"XAxisList", "1:Time"}, {"RPMList", ""}, {"AnalogList", "12:STEERING, 14:LF SHOCK"}};
    ASSERT_TRUE(rig.client.LoadandSetChannels());
    rig.StartLiveAnimation();
    Animation& a = rig.model->animation;
    ASSERT_TRUE(rig.server.Deliver("ChannelData", SampleBytes({1, -3.25, 0.5})));
    const std::vector<std::vector<double>> bad{{2, -3, nan}, {3, inf, 0.1}, {-inf, 1, 0.2}, {4, -nan, 0.3}};
    for (std::size_t k = 0; k < bad.size(); ++k) {
        SCOPED_TRACE(k);
        a.StepGo = a.StepOnce = 0;
        if (k == 0) rig.host.ExpectMessage(kMsgSampleNotANumber, MsgAnswer::Ok);
        EXPECT_FALSE(rig.server.Deliver("ChannelData", SampleBytes(bad[k])));
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_EQ(a.AnimChannelData(0, 1, 0), " 1");
        EXPECT_EQ(a.AnimChannelData(3, 1, 0), "-3.25");
        EXPECT_EQ(a.AnimChannelData(2, 1, 0), " .5");
        EXPECT_EQ(rig.client.SampleValues(), (std::vector<double>{1, -3.25, 0.5}));
        EXPECT_EQ(a.StepGo, 0);
        EXPECT_EQ(a.StepOnce, 0);
    }
    EXPECT_EQ(rig.server.acks, (std::vector<bool>{true, false, false, false, false}));
    // The next good sample plays.
    EXPECT_TRUE(rig.server.Deliver("ChannelData", SampleBytes({5, 2, -0.5})));
    EXPECT_EQ(a.AnimChannelData(2, 1, 0), "-.5");
    EXPECT_EQ(a.StepGo, 1);

    // A new advise loop tells again.
    ASSERT_TRUE(rig.client.StopAdvReq());
    ASSERT_TRUE(rig.client.LoadandSetChannels());
    rig.host.ExpectMessage(kMsgSampleNotANumber, MsgAnswer::Ok);
    EXPECT_FALSE(rig.server.Deliver("ChannelData", SampleBytes({6, nan, 0})));
    EXPECT_TRUE(rig.host.Problems().empty());
}

// The server gone, or the bus under the link: the live animation ends through Animate-Off, which
// says which of the two happened once the screen is at rest; the client itself says nothing over
// the animation. Without an animation the same words come at once.
TEST(LoggerClient, TheServerOrTheBusGoingAwayEndsTheLiveAnimation) {
    const struct {
        LinkEnd how;
        const char* message;
    } cases[] = {
        {LinkEnd::ServerEnded, "The data logger's server ended the live link. The live animation has stopped."},
        {LinkEnd::BusLost,
         "The live link to the data logger was lost: the message bus it ran on has ended. The live animation has "
         "stopped."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ClientRig rig;
        ASSERT_TRUE(rig.client.LoadandSetChannels());
        rig.StartLiveAnimation();
        rig.server.OnLinkEnded(c.how);
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_EQ(rig.Fields().DDEML_AdvReq_Active, 0);
        EXPECT_FALSE(rig.server.Connected());
        EXPECT_EQ(rig.animateOffs, std::vector<std::string>{c.message});
        // A new start runs the discovery again.
        rig.server.log.clear();
        EXPECT_TRUE(rig.client.LoadandSetChannels());
        EXPECT_EQ(rig.server.log.front(), "connect RaceDataServer ChannelInfo");

        // Streaming with no animation running: told at once.
        rig.model->animation.AnimationStep = 0;
        rig.host.ExpectMessage(c.message, MsgAnswer::Ok);
        rig.server.OnLinkEnded(c.how);
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_EQ(rig.animateOffs.size(), 1u);

        // Gone while not streaming: the conversation closes quietly.
        ClientRig idle;
        ASSERT_TRUE(idle.server.Connect("RaceDataServer", "ChannelInfo"));
        idle.server.OnLinkEnded(c.how);
        EXPECT_TRUE(idle.host.Problems().empty());
        EXPECT_FALSE(idle.server.Connected());
        EXPECT_TRUE(idle.animateOffs.empty());
    }
}

TEST(LoggerClient, StopAndUnload) {
    ClientRig rig;
    ASSERT_TRUE(rig.client.LoadandSetChannels());
    rig.server.failing.insert("advise");
    EXPECT_FALSE(rig.client.StopAdvReq());  // a failed stop leaves the loop marked running
    EXPECT_EQ(rig.Fields().DDEML_AdvReq_Active, -1);
    rig.server.failing.clear();
    EXPECT_TRUE(rig.client.StopAdvReq());
    EXPECT_EQ(rig.Fields().DDEML_AdvReq_Active, 0);
    EXPECT_TRUE(rig.client.StopAdvReq());
    EXPECT_TRUE(rig.server.Connected());  // the conversation on PlayBack stays
    rig.form.Unload();
    EXPECT_FALSE(rig.server.Connected());
    EXPECT_EQ(rig.server.log.back(), "uninitialize");
    EXPECT_FALSE(rig.Fields().Loaded);
}

}  // namespace
}  // namespace kv::test
