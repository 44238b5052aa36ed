// The records of the data logger's hand-off file, played by the animate tool that a data-logger
// start opens: read by their own width whatever the sign of the count, and a record that is not
// one of that width refused with a message that names its line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "program_rig.h"
#include "shell/start_up.h"

namespace kv {
namespace {

using testing_main::WriteBytes;

class HandOffRecordsTest : public testing_program::ProgramTest {
  protected:
    // The hand-off file names the example with sensors and holds `records` under `count`; the
    // data logger starts the program with "/TLW" and the splash closes.
    void StartFromDataLogger(const std::string& count, const std::string& records) {
        WriteBytes(HandOffFilePath(data_),
                   "C:\\Logger\\EXAMPLES\\Track Car With Sensors\r\n" + count + "\r\n" + records + "x\r\ny\r\nz\r\n");
        app_ = std::make_unique<Application>(host_, install_, data_);
        ASSERT_TRUE(app_->Run({"/TLW"}));
        app_->Splash().Timer1.Tick();
    }
};

const char* const kRecords =
    "0.00,10.5,-3,0.25,-0.5,4500,100.5,55,0.30,0.25,1.5,0.10,0.12,20,80\r\n"
    "0.05,12.5,-2.5,0.5,-0.25,4600,101.4,56,0.20,-0.15,2,0.08,-0.05,0,100\r\n"
    "0.10,14.5,-2,0.75,0,4700,102.6,57,-0.10,0.05,-1.25,-0.02,0.01,50,0\r\n";

TEST_F(HandOffRecordsTest, FifteenFieldRecordsPlayAsSuchUnderACountOfEitherSign) {
    for (const char* count : {"3", "-3"}) {
        SCOPED_TRACE(count);
        host_.ExpectMessage(kLoggerWelcome, MsgAnswer::Ok);
        // The animation runs until the program closes: the person closes it at once.
        host_.QueueDoEvents([this] { app_->TheModel().session.ProgramClosing = 1; });
        StartFromDataLogger(count, kRecords);
        ExpectNoProblems();
        const Animation& a = app_->TheModel().animation;
        EXPECT_EQ(a.AnimationSource, kAnimFile15OrLive);
        ASSERT_EQ(a.AnimSampleCount, 3);
        // Sample 2: engine speed 4600 (field 6), distance 101 (field 7, rounded), steering 2
        // (field 11), the rear left sensor -0.05 (field 13), the second bar gauge 100 (field 15).
        EXPECT_EQ(a.AnimTimeData(1, 2), "4600");
        EXPECT_EQ(a.AnimTimeData(0, 2), "101");
        EXPECT_EQ(a.AnimChannelData(3, 2, 0), "2");
        EXPECT_EQ(a.AnimChannelData(2, 2, 1), "-0.05");
        EXPECT_EQ(a.LoggedChannels(2, 8), 100.0);
        app_.reset();
    }
}

TEST_F(HandOffRecordsTest, ARecordWithATextForANumberIsRefusedNamingItsLine) {
    host_.ExpectMessage(kLoggerWelcome, MsgAnswer::Ok);
    const std::string said = "Field 7 on line 4 of the file " + HandOffFilePath(data_).string() +
                             " is not a number: \"fast\".  Animate not possible using this file.";
    host_.ExpectMessage(said, MsgAnswer::Ok);
    // Should an animation start all the same, the person closes the program at once.
    host_.QueueDoEvents([this] { app_->TheModel().session.ProgramClosing = 1; });
    StartFromDataLogger("3",
                        "0.00,10.5,-3,0.25,-0.5,4500,100.5,55,0.30,0.25,1.5,0.10,0.12,20,80\r\n"
                        "0.05,12.5,-2.5,0.5,-0.25,4600,fast,56,0.20,-0.15,2,0.08,-0.05,0,100\r\n"
                        "0.10,14.5,-2,0.75,0,4700,102.6,57,-0.10,0.05,-1.25,-0.02,0.01,50,0\r\n");
    ExpectNoProblems();
    EXPECT_EQ(host_.Prompts().back().text, said);
    // Nothing is animated; the animate tool stays open with its source.
    EXPECT_EQ(app_->TheModel().animation.AnimSampleCount, 0);
    ASSERT_NE(app_->CalcMenuWindow(), nullptr);
    EXPECT_TRUE(app_->CalcMenuWindow()->Loaded());
}

}  // namespace
}  // namespace kv
