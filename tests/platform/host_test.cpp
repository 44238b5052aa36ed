// The scripted host answering prompts, and failing on prompts it was not told of.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/null_host.h"
#include "platform/scripted_host.h"

namespace kv {
namespace {

// AskingForm's button asks a Yes/No/Cancel question. Only a Yes answer leads on to the input box,
// whose text becomes Label1's caption, so the number of prompts a click raises depends on the
// scripted answer.
class AskingForm : public Form {
  public:
    explicit AskingForm(Host& host) : Form(host, "frmAsk") {
        // The member initializers of Command1 and Label1 run before this constructor body, so both
        // controls already exist when the handler is assigned.
        Command1.OnClick = [this] {
            // The last argument picks the default button, and the NullHost test below shows its
            // effect on a host that answers by itself.
            if (AppHost().MsgBox("Save Changes ?", MsgButtons::YesNoCancel, MsgIcon::Question, "Exit", 2) ==
                MsgAnswer::Yes) {
                Label1.Caption = AppHost().InputBox(
                    "Enter a comment to be printed on the graph.\r\rThe default comment "
                    "shown below (if any) is the last comment you entered for a graph.",
                    "Printed Comment", " ");
            }
        };
    }
    CommandButton Command1{*this, "Command1"};
    Label Label1{*this, "Label1"};
};

class Dialog : public Form {
  public:
    explicit Dialog(Host& host) : Form(host, "frmDialog") {
        // Hiding the dialog is what lets a modal Show of it return (checked at the Show and
        // Visible lines of the modal test).
        OK.OnClick = [this] { Hide(); };
    }
    CommandButton OK{*this, "OK"};
};

TEST(ScriptedHostTest, AnswersMessageAndInputBoxesAndRecordsThemExactly) {
    ScriptedHost host;
    AskingForm form(host);
    // Expectations are matched in order, each by the start of the prompt's text: "Save Changes"
    // matches "Save Changes ?", and "Enter a comment" matches the long input prompt.
    host.ExpectMessage("Save Changes", MsgAnswer::Yes).ExpectInput("Enter a comment", "Fast lap");
    form.Command1.UserClick();

    EXPECT_EQ(form.Label1.Caption, "Fast lap");
    EXPECT_TRUE(host.Problems().empty());
    ASSERT_EQ(host.Prompts().size(), 2u);
    const Prompt& box = host.Prompts()[0];
    EXPECT_EQ(box.kind, PromptKind::Message);
    EXPECT_EQ(box.text, "Save Changes ?");
    EXPECT_EQ(box.title, "Exit");
    EXPECT_EQ(box.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(box.icon, MsgIcon::Question);
    EXPECT_EQ(box.defaultButton, 2);
    const Prompt& input = host.Prompts()[1];
    EXPECT_EQ(input.text,
              "Enter a comment to be printed on the graph.\r\rThe default comment shown below (if any) is the last "
              "comment you entered for a graph.");
    EXPECT_EQ(input.title, "Printed Comment");
    EXPECT_EQ(input.defaultText, " ");
    // These pin the numeric values of the answers, so code that stores or compares them as
    // integers keeps working.
    EXPECT_EQ(static_cast<int>(MsgAnswer::Yes), 6);
    EXPECT_EQ(static_cast<int>(MsgAnswer::No), 7);
}

TEST(ScriptedHostTest, FailsOnAnUnexpectedPrompt) {
    {
        ScriptedHost host;
        AskingForm form(host);
        // With nothing scripted, the first prompt throws and one failure is recorded that quotes
        // the prompt's whole text.
        EXPECT_THROW(form.Command1.UserClick(), UnexpectedPrompt);
        ASSERT_EQ(host.Failures().size(), 1u);
        EXPECT_EQ(host.Failures()[0], "unexpected message box \"Save Changes ?\"");
    }
    {
        ScriptedHost host;
        AskingForm form(host);
        host.ExpectMessage("Delete", MsgAnswer::Yes);  // another text
        EXPECT_THROW(form.Command1.UserClick(), UnexpectedPrompt);
        EXPECT_FALSE(host.Problems().empty());
    }
    {
        ScriptedHost host;
        AskingForm form(host);
        // The answer must be one of the box's own buttons, so Ok on a Yes/No/Cancel box counts as
        // a mismatch.
        host.ExpectMessage("Save", MsgAnswer::Ok);  // not a button of a Yes/No/Cancel box
        EXPECT_THROW(form.Command1.UserClick(), UnexpectedPrompt);
    }
    {
        ScriptedHost host;
        AskingForm form(host);
        // Answering No skips the input box, so the scripted input is left unused and reported as a
        // problem by its text; an empty expected text still needs a prompt to consume it.
        host.ExpectMessage("Save", MsgAnswer::No).ExpectInput("", "unused");
        form.Command1.UserClick();
        EXPECT_EQ(host.Problems(), (std::vector<std::string>{"never asked: input box \"\""}));
    }
}

TEST(ScriptedHostTest, ModalFormsDialogsAndTheSystemSide) {
    ScriptedHost host;
    AskingForm main(host);
    Dialog dialog(host);
    main.Show();
    // The callback runs while the modal Show is in progress; clicking OK hides the dialog and ends
    // it. The modal form, the file dialog and the printer setup become Prompts 0, 1 and 2.
    host.ExpectModal("frmDialog", [](Form& f) { static_cast<Dialog&>(f).OK.UserClick(); })
        .ExpectFileDialog(FileDialogKind::Open, "/data/car.dod")
        .ExpectPrinterSetup(false);
    dialog.Show(ShowMode::Modal);
    EXPECT_FALSE(dialog.Visible);
    EXPECT_EQ(host.ActiveForm(), &main);  // back to the form that was active

    FileDialogRequest request;
    request.title = "Open a File";
    request.filter = "All Files (*.*)|*.*";
    request.flags = kFileMustExist;
    EXPECT_EQ(host.FileDialog(request), "/data/car.dod");
    // The scripted false is returned, and the flags passed in are recorded on the prompt.
    EXPECT_FALSE(host.PrinterSetup(64));
    EXPECT_EQ(host.Prompts()[1].file.flags, kFileMustExist);
    EXPECT_EQ(host.Prompts()[2].flags, 64);
    EXPECT_TRUE(host.Problems().empty());

    // A modal form the script leaves open is a failure (the program would wait for ever).
    host.ExpectModal("frmDialog", nullptr);
    EXPECT_THROW(dialog.Show(ShowMode::Modal), UnexpectedPrompt);

    // The clock moves on by its step at every reading; DoEvents runs the queued actions.
    host.SetClock(86399.5, 1);
    EXPECT_EQ(host.SecondsSinceMidnight(), 86399.5);
    EXPECT_EQ(host.SecondsSinceMidnight(), 0.5);
    int presses = 0;
    host.QueueDoEvents([&] { ++presses; });
    // A queued action runs at the next DoEvents only, but the count includes every call.
    host.DoEvents();
    host.DoEvents();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(host.DoEventsCount(), 2);
    EXPECT_TRUE(host.OpenDocument("https://example.com/help.pdf"));
    EXPECT_EQ(host.OpenedDocuments().back(), "https://example.com/help.pdf");
    EXPECT_EQ(host.CaptureForm(main)->imageId, "form:frmAsk");
}

TEST(NullHostTest, TakesTheDefaultButtonAndCancelsInput) {
    NullHost host;
    // Default button 2 of Yes/No/Cancel gives No, and with one argument the box answers Ok.
    // InputBox returns empty whatever default text it was given.
    EXPECT_EQ(host.MsgBox("?", MsgButtons::YesNoCancel, MsgIcon::Question, std::nullopt, 2), MsgAnswer::No);
    EXPECT_EQ(host.MsgBox("?", MsgButtons::OkCancel, MsgIcon::None, std::nullopt, 3), MsgAnswer::Cancel);
    EXPECT_EQ(host.MsgBox("!"), MsgAnswer::Ok);
    EXPECT_EQ(host.InputBox("Name?", std::nullopt, "x"), "");
    const double t = host.SecondsSinceMidnight();
    EXPECT_GE(t, 0);
    EXPECT_LT(t, 86400);
}

// A host that notes which windows it was asked to open and which forms became active.
class WindowNotingHost : public NullHost {
  public:
    std::vector<std::string> shown;
    std::vector<std::string> activated;

  protected:
    // Only these two hooks are overridden; every other call falls through to NullHost.
    void OnFormShown(Form& form, ShowMode) override { shown.push_back(form.Name()); }
    void OnFormActivated(Form& form) override { activated.push_back(form.Name()); }
};

TEST(HostFormsTest, AFormThatClosesInItsActivateGetsNoWindow) {
    WindowNotingHost host;
    Dialog main(host);
    Dialog closing(host);
    // Unloading inside its own activation means the form is never shown, so `shown` holds only
    // main's name (both forms are named frmDialog).
    closing.OnActivate = [&closing] { closing.Unload(); };
    main.Show();
    closing.Show();
    EXPECT_FALSE(closing.Loaded());
    EXPECT_EQ(host.shown, std::vector<std::string>{"frmDialog"});
    // The main form is active again, with the host told of each change.
    EXPECT_EQ(host.ActiveForm(), &main);
    // The three activations are main, the closing form, then main again.
    EXPECT_EQ(host.activated.size(), 3u);

    Dialog hiding(host);
    // Hiding inside the activation leaves the form loaded but invisible, again with no window
    // shown.
    hiding.OnActivate = [&hiding] { hiding.Hide(); };
    hiding.Show();
    EXPECT_TRUE(hiding.Loaded());
    EXPECT_FALSE(hiding.Visible);
    EXPECT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.ActiveForm(), &main);
}

}  // namespace
}  // namespace kv
