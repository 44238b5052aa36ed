// Text that must fit the room the windows give it, with the face that stands in for the dialog
// face: the row titles of the specs grid fit the title column ("Anti-Roll Bar Link Mount on Arm,
// in", "Front View Instant Center Height, in") and every heading its column, at the screen sizes
// people use; and captions show "&" as it stands unless it marks an access key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QTextLayout>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "demo_form.h"
#include "files/example_library.h"
#include "files/suspension_file_reader.h"
#include "platform/folders.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_host.h"
#include "shell/application.h"
#include "shell/row_titles.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The width a text takes in a grid cell, the cell's own margins (2 and 3 pixels) included.
double CellTextWidth(const QFont& font, const std::string& text) {
    return QFontMetricsF(font).horizontalAdvance(ToQt(text)) + 5;
}

class TextFitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data_ = fs::temp_directory_path() / ("kv-textfit-" + std::to_string(::getpid()));
        fs::create_directories(data_);
        ASSERT_TRUE(SeedExampleLibrary(install_, data_).ok);
    }
    void TearDown() override {
        app_.reset();
        std::error_code ec;
        fs::remove_all(data_, ec);
    }
    // The main window at a screen's size (pixels), with the example open when `loaded`.
    FrmMain& Show(int width, int height, bool loaded) {
        app_ = std::make_unique<Application>(host_, install_, data_);
        Model& m = app_->TheModel();
        m.prefs.ProgramFolder = data_.string();
        if (loaded) {
            OpenRequest request;
            request.file = "EXAMPLES\\Double A-Arm Front";
            std::int16_t mode = kOpenLibrary;
            FileContext ctx = app_->Window().Files();
            EXPECT_EQ(OpenTestFile(ctx, mode, request), OpenOutcome::Opened);
            m.session.SuspensionLoaded = 1;
        }
        for (int tip = 0; tip < 40; ++tip) m.session.TipShown[tip] = 2;
        SetPointAxisLabels(m);
        LoadRowTitles(m, host_, install_);
        app_->Window().StartUpDone = 1;
        FrmMain& f = app_->Main();
        f.WindowState = kWindowNormal;
        const double tpp = host_.TwipsPerPixel();
        f.Move(0, 0, width * tpp, (height - 60) * tpp);  // the window manager's title bar and panel
        host_.Run([&] { f.Show(); });
        host_.Run([&] { app_->Window().DrawTabs(); });
        host_.SyncAll();
        return f;
    }

    QApplication& qapp_ = test::App();
    QtHost host_;
    const fs::path install_{KV_DATA_DIR};
    fs::path data_;
    std::unique_ptr<Application> app_;
};

TEST_F(TextFitTest, RowTitlesAndHeadingsFitTheirColumns) {
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1600, 1000}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        FrmMain& f = Show(width, height, true);
        const Grid& g = f.Grid1;
        const QFont font = ToQFont(g.Font());
        const double tpp = host_.TwipsPerPixel();
        const double titleColumn = g.ColWidth(0) / tpp;
        for (const char* file :
             {"rowtitles.txt", "rowtitles4.txt", "rowtitlesC3.txt", "rowtitlesIRS.txt", "rowtitlesW.txt"}) {
            // Titles of up to 34 characters fitted the designed face, and the two the person
            // missed; a few longer ones never did.
            for (const std::string& title : Lines(install_ / "text" / file)) {
                if (title.size() > 34 && title != "Anti-Roll Bar Link Mount on Arm, in" &&
                    title != "Front View Instant Center Height, in") {
                    continue;
                }
                EXPECT_LE(CellTextWidth(font, title), titleColumn) << file << ": " << title;
            }
        }
        for (int c = 2; c < g.Cols(); ++c) {
            if (g.ColWidth(c) < 200) continue;  // the separator column
            EXPECT_LE(CellTextWidth(font, g.TextMatrix(0, c)), g.ColWidth(c) / tpp) << g.TextMatrix(0, c);
        }
    }
}

TEST(CaptionTextTest, AnAmpersandMarksAnAccessKeyOnlyBeforeALetterOrDigit) {
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {
        {"E&xit Program", "E&xit Program"},
        {"&1 Front", "&1 Front"},
        {"Solid Axle, 4 Link & Panhard Bar", "Solid Axle, 4 Link && Panhard Bar"},
        {"Ends in &", "Ends in &&"},
        {"Salt && Pepper", "Salt && Pepper"},
        {"&&x", "&&x"},
        {"Line\r\nTwo & three", "Line\nTwo && three"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToQtCaption(c.caption).toStdString(), c.shown) << c.caption;
}

TEST(DialogFaceTest, TheStandInIsAnInstalledFaceNoWiderThanTheDesignedOne) {
    test::App();
    const DialogFace& face = DialogFaceStandIn();
    EXPECT_FALSE(face.family.isEmpty());
    std::cout << "dialog face: " << face.family.toStdString() << " at " << face.scale << " of the size\n";
    EXPECT_GT(face.scale, 0.6);
    EXPECT_LE(face.scale, 1.0);
    const QFont font = ToQFont(FontSpec{"MS Sans Serif", 8.25, false, false, false});
    EXPECT_EQ(QFontInfo(font).family(), face.family);
    // The sample takes no more room than the designed face gave it at 8.25 points.
    const double pixelsPerDot = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0;
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(QString::fromLatin1(kDialogFaceSample)),
              kDialogFaceSampleWidth * pixelsPerDot);
    // Other faces keep their own name and size.
    const QFont courier = ToQFont(FontSpec{"Courier New", 9, false, false, false});
    EXPECT_EQ(courier.family(), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(courier.pointSizeF(), 9);
}

// A message box wraps its text at word boundaries: whatever the width, no number of a message is
// split across two lines (" .254" after its point, "-.5" after its sign).
// Only a number's leading point or sign is joined to it: a file's name in a message ("lap-2",
// "run.200") is shown, and copied, as it stands.
TEST(MessageTextTest, AFilesNameKeepsItsTextAsItStands) {
    for (const char* text : {"File /tmp/kv-live-24182-2/lap-2.txt not found.", "RUN.200 is not a file of 1E-05"}) {
        EXPECT_EQ(ToQtMessage(text), QString::fromUtf8(text));
    }
    EXPECT_EQ(ToQtMessage("between .254 and -.5"), QString::fromUtf8("between .\u2060254 and -\u2060.\u20605"));
}

TEST(MessageTextTest, ANumberIsNeverSplitAcrossLines) {
    test::App();
    const QFont font = QGuiApplication::font();
    const std::string messages[] = {
        "Maximum Calculated Vertical Y Value = .05\rMinimum Calculated Vertical Y Value = .05\r\rMaximum "
        "Calculated Vertical Y Value must be at least .000319  greater than Minimum Calculated Vertical Y Value",
        "Arm Length, cm = .1.  Value must be between  .254 and  76.2 .",
        "1st Start At = -300.  Value must be between -.5 and  -.25 or +.75 and  1E-05 .",
    };
    int breaks = 0;
    for (const std::string& message : messages) {
        const QString text = ToQtMessage(message);
        // The numbers: runs of digits, points, signs and joiners that hold a digit.
        const auto inNumber = [](QChar c) {
            return c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == QChar(0x2060);
        };
        std::vector<std::pair<qsizetype, qsizetype>> numbers;
        for (qsizetype i = 0; i < text.size();) {
            qsizetype j = i;
            bool digit = false;
            for (; j < text.size() && inNumber(text[j]); ++j) {
                if (text[j].isDigit()) digit = true;
            }
            if (digit) numbers.push_back({i, j});
            i = j > i ? j : i + 1;
        }
        for (int width = 30; width <= 600; width += 3) {
            for (const QString& paragraph : text.split(u'\n')) {
                QTextLayout layout(paragraph, font);
                QTextOption option;
                option.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(option);
                layout.beginLayout();
                std::vector<qsizetype> starts;
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(width);
                    starts.push_back(line.textStart());
                }
                layout.endLayout();
                const qsizetype offset = text.indexOf(paragraph);
                for (qsizetype start : starts) {
                    if (start == 0) continue;
                    ++breaks;
                    for (const auto& [from, to] : numbers) {
                        EXPECT_FALSE(offset + start > from && offset + start < to)
                            << FromQt(paragraph) << " broken at " << start << " in " << width << " pixels";
                    }
                }
            }
        }
    }
    EXPECT_GT(breaks, 100);  // the widths did wrap the messages
}

}  // namespace
}  // namespace kv::qt
