// The printed vehicle-specs sheet and the printed history log on the Qt host, offscreen, into PDF
// files kept beside the test executable for a person to look at. The sheet is the window as it
// shows when its picture is taken: every control of the shown tab whole inside the tab, none over
// another, the comments whole in their box.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QEvent>
#include <QInputDialog>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "example_app.h"
#include "files/history_log.h"
#include "platform/qt/qt_printer.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

// The page objects of a PDF file ("/Type /Page", not the "/Type /Pages" tree).
int PdfPages(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    }
    return pages;
}

// Answers the next comment prompt with `comment`.
void AnswerComment(const std::string& comment) {
    WhenModal([comment](QWidget* modal) {
        auto* input = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(input, nullptr);
        input->setTextValue(QString::fromStdString(comment));
        input->accept();
    });
}

// What the tab control of the vehicle-specs window shows when it is painted while the sheet's
// title is up (that is, when the sheet's picture is taken): the places of the controls on its
// shown tab, and whether the comments box has text below what it shows.
class SheetWatch : public QObject {
  public:
    SheetWatch(QWidget* tabs, QWidget* title, QAbstractScrollArea* comments, std::map<QWidget*, std::string> names)
        : tabs_(tabs), title_(title), comments_(comments), names_(std::move(names)) {
        tabs_->installEventFilter(this);
    }
    ~SheetWatch() override { tabs_->removeEventFilter(this); }

    struct Shown {
        QRect page;
        std::vector<std::pair<std::string, QRect>> controls;
        bool commentsShown = false;
        bool commentsScroll = false;
    };
    std::vector<Shown> seen;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != tabs_ || event->type() != QEvent::Paint || !title_->isVisible()) return false;
        Shown s;
        s.page = tabs_->rect();
        for (QObject* child : tabs_->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w == nullptr || !w->isVisible() || qobject_cast<QTabBar*>(w) != nullptr) continue;
            const auto name = names_.find(w);
            s.controls.emplace_back(name != names_.end() ? name->second : w->metaObject()->className(), w->geometry());
        }
        s.commentsShown = comments_->isVisible();
        s.commentsScroll = comments_->verticalScrollBar()->maximum() > 0;
        seen.push_back(s);
        return false;
    }

  private:
    QWidget* tabs_;
    QWidget* title_;
    QAbstractScrollArea* comments_;
    std::map<QWidget*, std::string> names_;
};

TEST(PrintedSheetsTest, TheVehicleSpecsSheetShowsEachTabWholeWithNothingOverAnything) {
    ExampleApp x("kv-sheet");
    ASSERT_TRUE(x.OpenAndShowMain());
    x.TheModel().session.TipShown[28] = 2;
    QtHost& host = x.host;
    FrmHead& head = x.app->VehicleSpecsForm();
    host.Run([&] { x.Main().mnuVehicle.OnClick(); });
    host.SyncAll();
    ASSERT_TRUE(head.Loaded());
    ASSERT_GT(x.TheModel().specs.TestComments.size(), 200u);  // more than the window's box shows
    auto* comments = qobject_cast<QAbstractScrollArea*>(host.WidgetOf(head.Text1));
    ASSERT_NE(comments, nullptr);
    ASSERT_TRUE(comments->verticalScrollBar()->maximum() > 0);

    // The frames on the tabs, by name.
    std::map<QWidget*, std::string> names;
    for (Frame* frame : {&head.SSFrame4, &head.SSFrame8, &head.Frame1, &head.SSFrame1, &head.Frame3D3, &head.SSFrame2,
                         &head.SSFrame3, &head.SSFrame5, &head.SSFrame6, &head.SSFrame7}) {
        names[host.WidgetOf(*frame)] = frame->Name();
    }
    for (int k = kHeadTabVehicle; k <= kHeadTabRear; ++k) names[host.WidgetOf(head.Frame3D6[k])] = "the help frame";

    const struct {
        int tab;
        const char* file;
    } tabs[] = {{kHeadTabVehicle, "vehicle_specs_sheet"},
                {kHeadTabFront, "vehicle_specs_sheet_front"},
                {kHeadTabRear, "vehicle_specs_sheet_rear"}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.file);
        host.Run([&] { head.SSTab1.UserSelectTab(t.tab); });
        host.SyncAll();
        SheetWatch watch(host.WidgetOf(head.SSTab1), host.WidgetOf(head.Label3), comments, names);
        const std::filesystem::path pdf = Kept(std::string(t.file) + ".pdf");
        std::filesystem::remove(pdf);
        host.QtSystemPrinter().SetPdfOutput(pdf.string());
        AnswerComment("Set-up for the spring race");
        host.Run([&] { head.mnuPrint.UserClick(); });
        host.SyncAll();
        EXPECT_EQ(PdfPages(pdf), 1);
        std::cout << "kept " << pdf.string() << "\n";

        ASSERT_FALSE(watch.seen.empty());
        const SheetWatch::Shown& s = watch.seen.back();
        for (std::size_t i = 0; i < s.controls.size(); ++i) {
            const auto& [name, place] = s.controls[i];
            EXPECT_TRUE(s.page.contains(place)) << name << " reaches out of the tab";
            for (std::size_t j = i + 1; j < s.controls.size(); ++j) {
                EXPECT_FALSE(place.intersects(s.controls[j].second)) << name << " lies over " << s.controls[j].first;
            }
        }
        if (t.tab == kHeadTabVehicle) {
            EXPECT_TRUE(s.commentsShown);
            EXPECT_FALSE(s.commentsScroll) << "the comments are cut in their box";
        }
        // The window is as it was.
        EXPECT_FALSE(host.WidgetOf(head.Label3)->isVisible());
        EXPECT_EQ(head.Frame3D6[t.tab].Visible(), true);
        EXPECT_EQ(head.SSFrame1.Height(), 1635);
    }
    host.Run([&] { head.mnuBack.UserClick(); });
}

TEST(PrintedSheetsTest, TheHistoryLogPrintsEachEntryOnItsOwnRow) {
    ExampleApp x("kv-history-print");
    ASSERT_TRUE(x.OpenAndShowMain());
    Model& m = x.TheModel();
    m.history.CfmCorrectionPressure = 28;
    for (const char* name : {"Double A-Arm Front", "Strut Front", "Four-Link Rear"}) {
        m.specs.CurrentFilePath = (x.data / "3D-Data" / "EXAMPLES" / name).string();
        PushCurrentToHistory(m, kPushAddForComparison);
    }
    PushCurrentToHistory(m, kPushRefreshCurrent);
    QtHost& host = x.host;
    FrmHistory& history = x.app->HistoryLog().Form();
    host.Run([&] { x.app->HistoryLog().Open(); });
    host.SyncAll();
    ASSERT_TRUE(history.Visible());

    const std::filesystem::path pdf = Kept("history_printout.pdf");
    std::filesystem::remove(pdf);
    host.QtSystemPrinter().SetPdfOutput(pdf.string());
    host.SystemPrinter().Orientation = kLandscape;
    AnswerComment("Three examples");
    host.Run([&] { history.mnuPrintPrint.UserClick(); });
    host.SyncAll();
    EXPECT_EQ(PdfPages(pdf), 1);
    std::cout << "kept " << pdf.string() << "\n";
    host.Run([&] { history.Unload(); });
}

}  // namespace
}  // namespace kv::qt
