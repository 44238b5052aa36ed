// What a box's refused entry is said with on the screen: a note beside the box, on its window, that
// covers neither the box nor takes a click or the focus, and goes once the text changes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLineEdit>
#include <functional>
#include <string>

#include "calc_rows.h"
#include "demo_form.h"
#include "files/suspension_file_writer.h"
#include "menu_driven_test.h"
#include "platform/conv.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/widgets.h"
#include "refusal_note_finder.h"
#include "shell/application.h"
#include "shell/row_titles.h"
#include "shell/start_up_settings.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

using test::App;

class TwoBoxesForm : public Form {
  public:
    explicit TwoBoxesForm(Host& host) : Form(host, "frmTwoBoxes") {
        Caption = "Boxes";
        Move(1500, 1500, 7000, 3000);
        Frame1.Move(120, 120, 6600, 2200);
        Box1.Move(600, 300, 1200, 315);
        Box2.Move(600, 900, 1200, 315);
    }
    Frame Frame1{*this, "Frame1"};
    TextBox Box1{Frame1, "Box1"};
    TextBox Box2{Frame1, "Box2"};
};

// Two boxes side by side, as the main window's motion boxes stand: the note of the first goes below
// it, never over the box a person goes on to.
class RowOfBoxesForm : public Form {
  public:
    explicit RowOfBoxesForm(Host& host) : Form(host, "frmRowOfBoxes") {
        Caption = "Row";
        Move(1500, 1500, 7000, 3000);
        Frame1.Move(120, 120, 6600, 2200);
        Box1.Move(600, 300, 1200, 315);
        Box2.Move(1900, 300, 1200, 315);
    }
    Frame Frame1{*this, "Frame1"};
    TextBox Box1{Frame1, "Box1"};
    TextBox Box2{Frame1, "Box2"};
};

// The note on the window that says `text`, or nullptr.
QLabel* NoteSaying(QtHost& host, const Form& form, const QString& text) {
    return RefusalNoteOn(host.WindowOf(form), FromQt(text));
}

// On the screen, the note of each refused box of `form` covers no frame but those that hold the box
// (another frame's border, captions and the text it shows are that frame's).
void ExpectNotesOutOfOtherFrames(QtHost& host, const Form& form) {
    QWidget* window = host.WindowOf(form);
    ASSERT_NE(window, nullptr);
    const auto area = [window](const QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    for (const Control* c : form.Controls()) {
        if (c->Kind() != ControlKind::TextBox) continue;
        const auto& box = static_cast<const TextBox&>(*c);
        const QLabel* note = RefusalNoteOn(window, box.Refusal());
        if (note == nullptr || !note->isVisible()) continue;
        SCOPED_TRACE(box.Refusal());
        const QWidget* boxWidget = host.WidgetOf(box);
        ASSERT_NE(boxWidget, nullptr);
        for (const QWidget* frame : window->findChildren<QWidget*>()) {
            // (A frame's widget has no meta-object of its own to find it by.)
            if (dynamic_cast<const FrameWidget*>(frame) == nullptr) continue;
            if (!frame->isVisible() || frame->isAncestorOf(boxWidget)) continue;
            EXPECT_FALSE(area(note).intersects(area(frame)))
                << "over a frame at " << area(frame).x() << "," << area(frame).y();
        }
    }
}

// On the screen, every note shown on the window of `form` shows all its lines (its words in full),
// lies inside the window, and covers no box, list, button, caption, other frame or other note shown
// on it.
void ExpectNotesClearOnScreen(QtHost& host, const Form& form, std::size_t count) {
    ExpectNotesOutOfOtherFrames(host, form);
    QWidget* window = host.WindowOf(form);
    ASSERT_NE(window, nullptr);
    const auto area = [window](const QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    std::vector<QLabel*> notes;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->objectName() == QLatin1String("kvRefusalNote") && label->isVisible()) notes.push_back(label);
    }
    EXPECT_EQ(notes.size(), count);
    std::vector<QRect> boxes;
    std::vector<QRect> captions;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->objectName() == QLatin1String("kvRefusalNote")) continue;
        if (qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QComboBox*>(w) != nullptr ||
            qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QAbstractItemView*>(w) != nullptr) {
            boxes.push_back(area(w));
        } else if (dynamic_cast<LabelWidget*>(w) != nullptr) {
            const auto* label = dynamic_cast<const Label*>(host.ControlOf(w));
            if (label == nullptr || label->Caption().find_first_not_of(' ') == std::string::npos) continue;
            // A panel behind a box is no caption.
            bool holdsABox = false;
            for (const QLineEdit* e : window->findChildren<QLineEdit*>())
                holdsABox = holdsABox || (e->isVisible() && area(w).contains(area(e)));
            if (!holdsABox) captions.push_back(area(w));
        }
    }
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const QLabel* note = notes[i];
        const QRect at = area(note);
        SCOPED_TRACE(FromQt(note->text()));
        EXPECT_TRUE(window->rect().contains(at)) << "outside the window";
        // All of its lines show: what they need, in its font, fits inside its border and padding.
        const QRect needs =
            note->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, note->text());
        EXPECT_LE(needs.width(), note->contentsRect().width());
        EXPECT_LE(needs.height(), note->contentsRect().height());
        for (const QRect& b : boxes) EXPECT_FALSE(at.intersects(b)) << "over a control";
        for (const QRect& c : captions) EXPECT_FALSE(at.intersects(c)) << "over a caption";
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(at.intersects(area(notes[j]))) << "over another note";
    }
}

TEST(RefusalNote, ARefusedEntryIsSaidBesideItsBoxUntilTheTextChanges) {
    QApplication& app = App();
    (void)app;
    QtHost host;
    TwoBoxesForm form(host);
    host.Run([&] { form.Show(); });
    host.Run([&] { form.Box2.SetFocus(); });
    const QString said = QStringLiteral("Row = 9.  Value must be between  0 and  3 .");
    host.Run([&] {
        form.Box1.Text = "9";
        form.Box1.Refusal = said.toStdString();
    });
    host.SyncAll();
    QLabel* note = NoteSaying(host, form, said);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    const QWidget* box = host.WidgetOf(form.Box1);
    const QRect boxArea(box->mapToGlobal(QPoint(0, 0)), box->size());
    const QRect noteArea(note->mapToGlobal(QPoint(0, 0)), note->size());
    EXPECT_FALSE(noteArea.intersects(boxArea));
    // Beside the box: level with it, on its right.
    EXPECT_EQ(noteArea.top(), boxArea.top());
    EXPECT_GT(noteArea.left(), boxArea.right());
    EXPECT_TRUE(note->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(note->focusPolicy(), Qt::NoFocus);
    // The box typed in keeps the focus.
    EXPECT_EQ(form.ActiveControl(), &form.Box2);

    host.Run([&] { form.Box1.Text = "2"; });
    host.SyncAll();
    EXPECT_FALSE(note->isVisible());
    host.Run([&] { form.Unload(); });
}

TEST(RefusalNote, ANoteCoversNoBoxBesideItsOwn) {
    QApplication& app = App();
    (void)app;
    QtHost host;
    RowOfBoxesForm form(host);
    host.Run([&] { form.Show(); });
    host.Run([&] { form.Box2.SetFocus(); });
    const QString said = QStringLiteral("Dive = 99.  Value must be between  0 and  20 .");
    host.Run([&] {
        form.Box1.Text = "99";
        form.Box1.Refusal = said.toStdString();
    });
    host.SyncAll();
    QLabel* note = NoteSaying(host, form, said);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    const auto area = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    const QRect noteArea = area(note);
    EXPECT_FALSE(noteArea.intersects(area(host.WidgetOf(form.Box1))));
    EXPECT_FALSE(noteArea.intersects(area(host.WidgetOf(form.Box2))));
    // Below the box it speaks of.
    EXPECT_GT(noteArea.top(), area(host.WidgetOf(form.Box1)).bottom());
    EXPECT_EQ(form.ActiveControl(), &form.Box2);
    host.Run([&] { form.Unload(); });
}

class RefusalNoteProgramTest : public MenuDrivenTest {
  protected:
    RefusalNoteProgramTest() : MenuDrivenTest("kv-refusal-note") {}

    // The Double A-Arm Front's graph of camber over roll, then its Set Scales with autoscaling turned
    // off (the boxes take entries), the dialog the active window; nullptr when it did not come.
    FrmGrphscal* OpenGraphScales() {
        Model& m = app_->TheModel();
        ShowMainWithNoSuspension();
        for (int tip = 0; tip <= 40; ++tip) m.session.TipShown[tip] = 2;
        OpenFromLibrary("EXAMPLES", "Double A-Arm Front");
        host_.Run([&] {
            m.session.SuspensionType = CInt(Val(m.specs.SpecText[m.specs.SpecSectionStart[2] + 16]));
            FileContext ctx = app_->Window().Files();
            EXPECT_TRUE(SaveTestFile(ctx, SaveRequest(kSaveWorkingCopy)));
            const char* settings[] = {" 0", " 2", " 1", "-3", "3", ".5", " 0", "", "", ""};
            for (int i = 0; i < 10; ++i) m.sweep.GraphSettings[i] = settings[i];
            m.sweep.GraphOutputsSelected[2] = 1;
            app_->Graphs().ShowGraphWindow();
        });
        host_.SyncAll();
        if (!app_->Graphs().Form().Visible()) return nullptr;
        host_.Run([&] { app_->Graphs().Form().Command3D1[15].UserClick(); });  // "Set Scales"
        host_.SyncAll();
        FrmGrphscal& scales = app_->Graphs().ScalesForm();
        if (!scales.Visible()) return nullptr;
        // The dialog goes when another window becomes the active one: it is the active one first.
        QWidget* scalesWindow = host_.WindowOf(scales);
        scalesWindow->activateWindow();
        QElapsedTimer waited;
        waited.start();
        while (!scalesWindow->isActiveWindow() && waited.elapsed() < 5000) QApplication::processEvents();
        if (!scalesWindow->isActiveWindow()) return nullptr;
        host_.Run([&] { scales.Command1[2].UserClick(); });  // autoscaling off: the boxes take entries
        host_.SyncAll();
        host_.Run([&] { scales.Text1[0].SetFocus(); });
        host_.SyncAll();
        return &scales;
    }
};

using testing_rows::RowCaptioned;

// In each window, a box typed into with the keys a person gives and left as a person leaves it
// (Tab, or a click on the box below): no message box comes, the refusal is said beside the box, and
// the note covers neither the box nor the control that took the focus, the box typed in next.
// The graph set-up's 1st Start At for 1st End At, Animate's 1st Move To for the box after it, the
// wheel offset tool's Back Spacing for Rim Width, its new spacer (the last box) for the button
// after it, and Vehicle Specs' % Front Braking for the Customer box beside it.
TEST_F(RefusalNoteProgramTest, ANoteStandsClearOfTheBoxTypedInNext) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    ShowMainWithNoSuspension();
    for (int tip = 0; tip <= 40; ++tip) m.session.TipShown[tip] = 2;
    OpenFromLibrary("EXAMPLES", "Double A-Arm Front");
    const auto tool = [&](Menu& command, const std::string& caption, bool last) -> std::pair<Form*, TextBox*> {
        host_.Run([&] { command.UserClick(); });
        host_.SyncAll();
        FrmCalcData* w = app_->CalcMenuWindow();
        if (w == nullptr) return {nullptr, nullptr};
        const int k = RowCaptioned(*w, caption, last);
        return {w, k == 0 ? nullptr : &w->CalcData[k]};
    };
    const auto frontBraking = [&]() -> std::pair<Form*, TextBox*> {
        FrmHead& head = app_->VehicleSpecsForm();
        host_.Run([&] { f.mnuVehicle.UserClick(); });
        host_.SyncAll();
        return {&head, &head.SpecData[1]};
    };
    const struct Case {
        const char* name;
        std::function<std::pair<Form*, TextBox*>()> open;
        const char* typed;
        // The control clicked next, or nullptr for Tab.
        std::function<Control*()> next;
    } cases[] = {
        {"graph_set_up", [&] { return tool(f.mnuGraph, "1st Start At", false); }, "abc", nullptr},
        {"animate", [&] { return tool(f.mnuAnimate, "1st Move To", false); }, "y", nullptr},
        {"wheel_offset", [&] { return tool(f.mnuLeftOffset, "Back Spacing", false); }, "abc", nullptr},
        {"wheel_offset_last_box", [&] { return tool(f.mnuLeftOffset, "Spacer Thickness", true); }, "abc", nullptr},
        {"vehicle_specs", frontBraking, "abc", [&] { return &app_->VehicleSpecsForm().cmbSpecData[9]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [form, box] = c.open();
        ASSERT_NE(form, nullptr);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(form->Visible());
        boxes_.clear();
        auto* edit = Widget<QLineEdit>(*box);
        TypeInto(edit, c.typed);
        if (c.next) {
            QFocusEvent click(QEvent::FocusIn, Qt::MouseFocusReason);
            QCoreApplication::sendEvent(host_.WidgetOf(*c.next()), &click);
        } else {
            Key(edit, Qt::Key_Tab, "\t");
        }
        host_.SyncAll();
        EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
        EXPECT_EQ(box->Text(), c.typed);
        const Control* next = form->ActiveControl();
        ASSERT_NE(next, nullptr);
        ASSERT_NE(next, box);
        if (c.next) {
            EXPECT_EQ(next, c.next());
        }
        QLabel* note = NoteSaying(host_, *form, ToQt(box->Refusal()));
        ASSERT_NE(note, nullptr) << box->Refusal();
        EXPECT_TRUE(note->isVisible());
        const auto area = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
        EXPECT_FALSE(area(note).intersects(area(edit)));
        EXPECT_FALSE(area(note).intersects(area(host_.WidgetOf(*next))));
        KeepWindowShot(host_, *form, std::string("refusal_note_") + c.name);
        host_.Run([shown = form] { shown->Unload(); });
        host_.SyncAll();
        EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
    }
}

// Graph -> Set Scales with `1,5`, `abc` and `3/0` typed key by key into its first three boxes, each
// left by Tab; Animate with refused entries in its 1st, 2nd and 3rd Move To boxes: every note shows
// its whole refusal, inside the window, clear of every box, caption and other note.
TEST_F(RefusalNoteProgramTest, EveryNoteShowsWholeAndClearWithRefusalsInBoxesNextToEachOther) {
    FrmMain& f = app_->Main();
    FrmGrphscal* opened = OpenGraphScales();
    ASSERT_NE(opened, nullptr);
    FrmGrphscal& scales = *opened;
    const char* typed[] = {"1,5", "abc", "3/0"};
    for (int i = 0; i < 3; ++i) {
        auto* edit = Widget<QLineEdit>(scales.Text1[i]);
        TypeInto(edit, typed[i]);
        Key(edit, Qt::Key_Tab, "\t");
        host_.SyncAll();
        EXPECT_FALSE(scales.Text1[i].Refusal().empty()) << i;
    }
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
    ExpectNotesClearOnScreen(host_, scales, 3);
    KeepWindowShot(host_, scales, "refusal_notes_graph_scales");
    host_.Run([&] { scales.Unload(); });
    host_.Run([&] { app_->Graphs().Form().Unload(); });
    host_.SyncAll();

    host_.Run([&] { f.mnuAnimate.UserClick(); });
    host_.SyncAll();
    FrmCalcData* animate = app_->CalcMenuWindow();
    ASSERT_NE(animate, nullptr);
    const struct {
        const char* row;
        const char* typed;
    } rows[] = {{"1st Move To", "y"}, {"2nd Move To", "999"}, {"3rd Move To", "abc"}};
    for (const auto& r : rows) {
        const int k = testing_rows::RowCaptioned(*animate, r.row);
        ASSERT_NE(k, 0) << r.row;
        auto* edit = Widget<QLineEdit>(animate->CalcData[k]);
        host_.Run([&] { animate->CalcData[k].SetFocus(); });
        host_.SyncAll();
        TypeInto(edit, r.typed);
        Key(edit, Qt::Key_Tab, "\t");
        host_.SyncAll();
        EXPECT_FALSE(animate->CalcData[k].Refusal().empty()) << r.row;
    }
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
    ExpectNotesClearOnScreen(host_, *animate, 3);
    KeepWindowShot(host_, *animate, "refusal_notes_animate");
    host_.Run([&] { animate->Unload(); });
    host_.SyncAll();
}

// Graph -> Set Scales, `1,5` typed into Maximum Horizontal X and left by Tab: the window grows for
// the note and stays where it stands, so a click aimed at Minimum Y still lands in Minimum Y. The
// window system may have put the window a title bar's height from where it was asked to go, without
// the dialog hearing of it (it placed the window while the program wrote to it): it stays there too.
TEST_F(RefusalNoteProgramTest, AWindowGrownForItsNoteKeepsItsPlace) {
    FrmGrphscal* opened = OpenGraphScales();
    ASSERT_NE(opened, nullptr);
    FrmGrphscal& scales = *opened;
    QWidget* window = host_.WindowOf(scales);
    {
        QtHost::UpdateScope placedUnheard(host_);
        window->move(window->pos() + QPoint(0, -20));
    }
    host_.SyncAll();
    const QPoint place = window->pos();
    const int height = window->height();
    const QWidget* minimumY = host_.WidgetOf(scales.Text1[3]);
    ASSERT_NE(minimumY, nullptr);
    const QPoint aimedAt = minimumY->mapToGlobal(QPoint(0, 0));

    auto* edit = Widget<QLineEdit>(scales.Text1[0]);
    TypeInto(edit, "1,5");
    Key(edit, Qt::Key_Tab, "\t");
    host_.SyncAll();
    QApplication::processEvents();
    ASSERT_FALSE(scales.Text1[0].Refusal().empty());
    EXPECT_GT(window->height(), height);
    EXPECT_EQ(window->pos(), place);
    EXPECT_EQ(minimumY->mapToGlobal(QPoint(0, 0)), aimedAt);
    // The dialog's place is where its window stands.
    EXPECT_EQ(host_.Pixels(scales.Left), place.x());
    EXPECT_EQ(host_.Pixels(scales.Top), place.y());
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
    host_.Run([&] { scales.Unload(); });
    host_.Run([&] { app_->Graphs().Form().Unload(); });
    host_.SyncAll();
}

// Every box of a window refused at once, each typed key by key and left by Tab as a person does:
// on the screen every note shows whole, inside its window, clear of every box, caption and other
// note, and stands by its box (within the window's room beside it, or under the window's
// controls). In inches and in metric.
class RefusalNotesOnScreenTest : public MenuDrivenTest, public ::testing::WithParamInterface<bool> {
  protected:
    RefusalNotesOnScreenTest() : MenuDrivenTest("kv-notes-on-screen") {}
    void ShowExample(const QString& example) {
        Model& m = app_->TheModel();
        ShowMainWithNoSuspension();
        for (int tip = 0; tip <= 40; ++tip) m.session.TipShown[tip] = 2;
        OpenFromLibrary("EXAMPLES", example);
        // (A suspension stored in inches, opened in metric, is said to be converted.)
        boxes_.clear();
        if (GetParam()) {
            m.prefs.Preferences[kPrefMetric] = 1;
            SetUnitsFromPreferences(m.prefs);
            LoadRowTitles(m, host_, x_.install);
        }
    }
    // Types a refused entry into each box (three kinds in turn), each left by Tab; returns how many
    // were refused.
    std::size_t RefuseEach(const std::vector<TextBox*>& boxes) {
        // (Four kinds: boxes three apart often share a caption, and so would their notes' words.)
        const char* typed[] = {"abc", "3/0", "1,5", "x1"};
        std::size_t i = 0;
        for (TextBox* box : boxes) {
            auto* edit = Widget<QLineEdit>(*box);
            if (edit == nullptr || !edit->isVisible() || !edit->isEnabled()) continue;
            TypeInto(edit, typed[i++ % 4]);
            Key(edit, Qt::Key_Tab, "\t");
            host_.SyncAll();
        }
        std::size_t refused = 0;
        for (TextBox* box : boxes) refused += box->Refusal().empty() ? 0 : 1;
        return refused;
    }
};

INSTANTIATE_TEST_SUITE_P(Units, RefusalNotesOnScreenTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

TEST_P(RefusalNotesOnScreenTest, EveryBoxOfACalculationToolRefusedAtOnce) {
    FrmMain& f = app_->Main();
    const struct Tool {
        const char* example;
        const char* name;
        Menu FrmMain::*item;
        std::function<void(FrmCalcData&)> choose;  // the lists that show the tool's boxes
    } tools[] = {
        {"Double A-Arm Front", "wheel_offset", &FrmMain::mnuLeftOffset, {}},
        {"Double A-Arm Front", "upper_arm", &FrmMain::mnuChangeLeftArm, {}},
        {"Double A-Arm Front", "shims", &FrmMain::mnuShimLeft,
         [](FrmCalcData& w) {
             w.Combo1[2].ListIndex = 1;
             w.Combo1[7].ListIndex = 2;
         }},
        {"Double A-Arm Front", "optimiser", &FrmMain::mnuOptimize,
         [](FrmCalcData& w) { w.Combo1[1].ListIndex = 1; }},  // the right tie-rod end
        {"Double A-Arm Front", "animate", &FrmMain::mnuAnimate, {}},
        {"Double A-Arm Front", "graph_set_up", &FrmMain::mnuGraph, {}},
        {"Strut Front", "strut", &FrmMain::mnuAdjustLeftStrut, {}},
    };
    std::string shown;
    for (const Tool& t : tools) {
        SCOPED_TRACE(t.name);
        if (shown != t.example) {
            ShowExample(t.example);
            shown = t.example;
        }
        host_.Run([&] { (f.*t.item).UserClick(); });
        host_.SyncAll();
        FrmCalcData* w = app_->CalcMenuWindow();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->Visible());
        if (t.choose) {
            host_.Run([&] { t.choose(*w); });
            host_.SyncAll();
        }
        std::vector<TextBox*> boxes;
        for (int k = 1; k <= kCalcInputRows; ++k) boxes.push_back(&w->CalcData[k]);
        const std::size_t refused = RefuseEach(boxes);
        EXPECT_GE(refused, 1u);
        EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
        boxes_.clear();
        ExpectNotesClearOnScreen(host_, *w, refused);
        KeepWindowShot(host_, *w, std::string("refusal_notes_every_box_") + t.name + (GetParam() ? "_metric" : ""));
        host_.Run([&] { w->Unload(); });
        host_.SyncAll();
    }
}

TEST_P(RefusalNotesOnScreenTest, EveryBoxOfTheVehicleSpecsRefusedAtOnce) {
    ShowExample("Double A-Arm Front");
    FrmHead& head = app_->VehicleSpecsForm();
    host_.Run([&] { app_->Main().mnuVehicle.UserClick(); });
    host_.SyncAll();
    ASSERT_TRUE(head.Visible());
    for (int tab : {kHeadTabVehicle, kHeadTabFront}) {
        SCOPED_TRACE(tab);
        host_.Run([&] { head.SSTab1.UserSelectTab(tab); });
        host_.SyncAll();
        std::vector<TextBox*> boxes;
        for (TextBox& box : head.SpecData) {
            if (box.VisibleOnForm() && box.EnabledOnForm()) boxes.push_back(&box);
        }
        const std::size_t refused = RefuseEach(boxes);
        EXPECT_GE(refused, 2u);
        ExpectNotesClearOnScreen(host_, head, refused);
        KeepWindowShot(host_, head,
                       std::string("refusal_notes_every_box_vehicle_specs_") + std::to_string(tab) +
                           (GetParam() ? "_metric" : ""));
    }
    boxes_.clear();
    host_.Run([&] { head.Unload(); });
    host_.SyncAll();
}

}  // namespace
}  // namespace kv::qt
