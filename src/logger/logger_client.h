#pragma once
// The live link's client, the behaviour of the hidden window `ClientForm` (forms/client_form.h):
// it asks the data logger's server which channels it logs, tells it which to stream and in which
// order, holds the advise loop on the samples, and stores each sample into the animation arrays,
// where it releases one frame of the live animation.
//
// Everything runs on the window thread. The conversation hands samples over only between the
// client's own synchronous transactions, never inside one.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "forms/client_form.h"
#include "forms/frm_main.h"
#include "model/model.h"
#include "platform/host.h"
#include "platform/logger_conversation.h"

namespace kv {

inline constexpr const char* kMsgNoConnection = "No Connection Established Yet!";
inline constexpr const char* kMsgNoChannelInfo = "Failed to establish connection with Server:ChannelInfo";
inline constexpr const char* kMsgNoChannels = "Failed to Load Client/Server Channel Info!";
inline constexpr const char* kMsgNoPlayBack = "Failed to establish connection with Server:PlayBack";
inline constexpr const char* kMsgLiveDataHeld =
    "Another conversation with the data logger's server holds its live data, so the live animation cannot "
    "start now. Try again when that conversation has ended.";
inline constexpr const char* kMsgServerGone =
    "The data logger's server ended the live link. The live animation has stopped.";
inline constexpr const char* kMsgBusLost =
    "The live link to the data logger was lost: the message bus it ran on has ended. The live animation has "
    "stopped.";
inline constexpr const char* kMsgSampleNotANumber =
    "The data logger sent a sample with a value that is not a number. Such samples are not animated; the "
    "animation goes on with the next sample that holds only numbers.";

// The first entry of the channel `list` (entries "id:description" separated by ", ") whose
// description holds every word of `pattern` (words separated by "|"); its description goes into
// `description`. An entry without a colon is skipped. A list of one character or empty finds
// nothing.
bool FindChannel(const std::string& list, const std::string& pattern, std::string& description);
// The identifier of the first entry of `list` whose description is `description`; empty when no
// entry has it.
std::string GetChannelId(const std::string& list, const std::string& description);

struct LoggerClientLinks {
    // Ends the live animation as the main window's "Animate-Off" does, and tells the user `message`
    // once the main window shows the suspension at rest again, never over the animation's last
    // frame.
    std::function<void(const std::string& message)> AnimateOff;
};

class LoggerClient {
  public:
    // Binds the window's Load and Unload. Everything given outlives this object.
    LoggerClient(Model& model, Host& host, ClientForm& form, FrmMain& frmMain, LoggerConversation& conversation,
                 LoggerClientLinks links = {});
    LoggerClient(const LoggerClient&) = delete;
    LoggerClient& operator=(const LoggerClient&) = delete;

    ClientForm& Form() { return form_; }

    // Load: hidden, the link opened, the public fields cleared. Unload: the link closed.
    void FormLoad();
    void FormUnload();
    void DDE_Initialize();
    void DDE_Uninitialize();
    // A conversation on `topic` of the logger's service; false when it cannot be reached.
    bool ConnectTopic(const std::string& topic);
    void DDE_Disconnect();
    bool RequestItemText(const std::string& item, std::string& text);
    bool PokeItemText(const std::string& item, const std::string& text);

    // The discovery of the channels and the start of the advise loop; false, with the message the
    // user saw, when it did not start. A loop that another conversation holds is told as such.
    bool LoadandSetChannels();
    // Started also when the loop runs already.
    AdviseOutcome StartAdvReq();
    bool StopAdvReq();
    // Ends the live link after an animation was refused: the sample loop stopped, when it runs,
    // the conversation closed and the streaming flag cleared, so that no further sample is taken.
    void EndLiveLink();

    // A piece of data of the advise loop: a sample of "ChannelData" is stored and releases one
    // frame; true when it was taken. A sample is refused (nothing stored, no frame) when it is
    // shorter than the channels asked for, when a value of it is not a finite number, or when no
    // live animation is running.
    bool OnData(const std::string& item, std::span<const std::uint8_t> data);
    // After the acknowledgement of a piece: the first sample of an advise loop that held a value
    // that is not a number is told of, once.
    void OnDataAcknowledged();
    // The server ended the conversation or left, or the bus ended: the link is closed, the
    // streaming flag cleared, and while it streamed the live animation is ended and the user told
    // which of the two happened.
    void OnLinkEnded(LinkEnd how);

    const std::vector<double>& SampleValues() const { return sampleValues_; }

  private:
    Model& m_;
    Host& host_;
    ClientForm& form_;
    FrmMain& frmMain_;
    LoggerConversation& conversation_;
    LoggerClientLinks links_;
    bool initialized_ = false;
    std::vector<double> sampleValues_;
    bool notFiniteTold_ = false;     // this advise loop's samples that are not numbers were told of
    bool notFinitePending_ = false;  // and the telling waits for the acknowledgement
};

}  // namespace kv
