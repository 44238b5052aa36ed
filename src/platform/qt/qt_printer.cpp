#include "platform/qt/qt_printer.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <functional>
#include <optional>

#include "platform/host.h"
#include "platform/qt/display_painter.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_text_metrics.h"

namespace kv::qt {
namespace {

// The resolution documents are laid out and printed at: a line of DrawWidth 1 is one dot of it.
constexpr int kDotsPerInch = 600;
// The margin of a printer that has none (a PDF file), in points.
constexpr double kPdfMarginPoints = 18;

std::unique_ptr<QPrinter> MakeDevice() {
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setResolution(kDotsPerInch);
    device->setFullPage(false);
    return device;
}

// The paper upright and its printable area, in twips.
PaperSpec PaperOf(const QPrinter& device) {
    const QPageLayout layout = device.pageLayout();
    QRectF full = layout.fullRectPoints();
    QRectF paint = layout.paintRectPoints();
    if (layout.orientation() == QPageLayout::Landscape) {
        full = full.transposed();
        paint = paint.transposed();
    }
    PaperSpec spec;
    spec.width = full.width() * 20;
    spec.height = full.height() * 20;
    spec.printableWidth = paint.width() * 20;
    spec.printableHeight = paint.height() * 20;
    return spec;
}

std::vector<std::string> InstalledFaces() {
    std::vector<std::string> faces;
    for (const QString& family : QFontDatabase::families()) faces.push_back(family.toStdString());
    return faces;
}

// Why the PDF file at `path` cannot be written, in the system's words. The file is opened for
// appending only, so that a file that is there stays as it was.
std::string WriteFault(const QString& path) {
    const bool existed = QFileInfo::exists(path);
    QFile file(path);
    if (!file.open(QIODevice::Append)) return file.errorString().toStdString();
    file.close();
    if (!existed) file.remove();
    return "the file could not be written";
}

// The printer set-up dialog whose "Print to File" refuses a file the program may not write over
// before the dialog's own question whether to replace a file that is there: the refusal is said
// and the dialog stays open on the name, for another.
class SetUpDialog final : public QPrintDialog {
  public:
    SetUpDialog(QPrinter* device, QWidget* parent, const std::function<bool(const std::string&)>& refused)
        : QPrintDialog(device, parent), refused_(refused) {
        // The toolkit checks the fields (and asks about a file that is there) when OK is pressed,
        // before it accepts: the refusal goes ahead of that check. Should the toolkit's wiring
        // differ, the refusal in accept() still keeps the file.
        auto* buttons = findChild<QDialogButtonBox*>();
        if (buttons != nullptr && QObject::disconnect(buttons, SIGNAL(accepted()), this, SLOT(_q_checkFields()))) {
            connect(buttons, &QDialogButtonBox::accepted, this, [this] {
                if (!RefusedName()) QMetaObject::invokeMethod(this, "_q_checkFields", Qt::DirectConnection);
            });
        }
    }

    void accept() override {
        if (!RefusedName()) QPrintDialog::accept();
    }

  private:
    // Whether the file named is refused (said, and the name chosen for another).
    bool RefusedName() {
        // The file name box of the toolkit's dialog, enabled while a file is the printer.
        auto* name = findChild<QLineEdit*>(QStringLiteral("filename"));
        if (name == nullptr || !name->isEnabled() || !refused_(QFile::encodeName(name->text()).toStdString())) {
            return false;
        }
        name->setFocus();
        name->selectAll();
        return true;
    }

    std::function<bool(const std::string&)> refused_;
};

}  // namespace

QtPrinter::QtPrinter(QtHost& host) : QtPrinter(host, MakeDevice()) {}

QtPrinter::QtPrinter(QtHost& host, std::unique_ptr<QPrinter> device)
    : Printer(PaperOf(*device), InstalledFaces(), FontSpec{"Arial", 10, false, false, false}, kDotsPerInch),
      host_(host),
      device_(std::move(device)),
      metrics_(std::make_unique<QtTextMetrics>(kDotsPerInch, false)) {
    SetTextMetrics(*metrics_);
}

QtPrinter::~QtPrinter() = default;

void QtPrinter::TakePaper() {
    device_->setResolution(kDotsPerInch);
    device_->setFullPage(false);
    SetPaper(PaperOf(*device_));
    SetFonts(InstalledFaces());
}

void QtPrinter::SetPdfOutput(const std::string& path) {
    pdf_ = path;
    if (!path.empty()) {
        device_->setOutputFormat(QPrinter::PdfFormat);
        device_->setOutputFileName(QFile::decodeName(QByteArray::fromStdString(path)));
        device_->setPageMargins(QMarginsF(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints),
                                QPageLayout::Point);
    } else {
        device_->setOutputFileName(QString());
    }
    TakePaper();
}

bool QtPrinter::Setup(QWidget* parent, bool chooseOrientation) {
    if (chooseOrientation) {
        device_->setPageOrientation(Orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    SetUpDialog dialog(device_.get(), parent, [this](const std::string& path) { return RefusedOutputFile(path); });
    if (dialog.exec() != QDialog::Accepted) return false;
    pdf_.clear();
    TakePaper();
    if (chooseOrientation) {
        Orientation = device_->pageLayout().orientation() == QPageLayout::Landscape ? kLandscape : kPortrait;
    }
    return true;
}

bool QtPrinter::HasTarget() const {
    if (!pdf_.empty()) return true;
    if (device_->outputFormat() == QPrinter::PdfFormat) return !device_->outputFileName().isEmpty();
    return device_->isValid() && !device_->printerName().isEmpty();
}

bool QtPrinter::RefusedOutputFile(const std::string& path) {
    const std::string refusal = host_.RefusedWriteTarget(path);
    if (refusal.empty()) return false;
    host_.MsgBox(refusal, MsgButtons::OkOnly, MsgIcon::Exclamation, std::string(kPrintToFileTitle));
    return true;
}

bool QtPrinter::AskForOutputFile() {
    for (;;) {
        FileDialogRequest request;
        request.kind = FileDialogKind::Save;
        request.title = kPrintToFileTitle;
        request.filter = "PDF Files (*.pdf)|*.pdf";
        request.fileName = QFile::encodeName(device_->outputFileName()).toStdString();
        const std::optional<std::string> chosen = host_.FileDialog(request);
        if (!chosen || chosen->empty()) return false;
        device_->setOutputFileName(QFile::decodeName(QByteArray::fromStdString(*chosen)));
        if (RefusedOutputFile(*chosen)) continue;
        if (QFileInfo::exists(QFile::decodeName(QByteArray::fromStdString(*chosen))) &&
            host_.MsgBox(*chosen + "\r\r" + kPrintReplaceQuestion, MsgButtons::YesNo, MsgIcon::Exclamation,
                         std::string(kPrintToFileTitle), 2) != MsgAnswer::Yes) {
            continue;
        }
        return true;
    }
}

void QtPrinter::Deliver(std::vector<DisplayList> pages) {
    last_ok_ = false;
    // Nowhere to print yet: the person chooses a printer (or a file) first; cancelling prints nothing.
    bool chosenNow = false;
    if (!HasTarget()) {
        if (!Setup(nullptr)) return;
        chosenNow = true;
    }
    if (!pdf_.empty()) {
        device_->setOutputFileName(QFile::decodeName(QByteArray::fromStdString(pdf_)));
    } else if (!chosenNow && device_->outputFormat() == QPrinter::PdfFormat) {
        // The set-up chose a file: each document asks for its file again (the one named last
        // offered), so that no print goes over an earlier one unasked. Cancelling prints nothing.
        if (!AskForOutputFile()) return;
    }
    // A file named in the set-up dialog (or given) that the program may not write over is refused
    // too, and the person names another; cancelling prints nothing.
    if (device_->outputFormat() == QPrinter::PdfFormat &&
        RefusedOutputFile(QFile::encodeName(device_->outputFileName()).toStdString()) && !AskForOutputFile()) {
        return;
    }
    device_->setPageOrientation(Orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);

    QPainter painter;
    if (!painter.begin(device_.get())) {
        ReportFailure();
        return;
    }
    const double dpi = device_->resolution();
    PaintContext ctx;
    ctx.unitsPerTwipX = dpi / 1440.0;
    ctx.unitsPerTwipY = dpi / 1440.0;
    ctx.unitsPerPixel = dpi / kDotsPerInch;
    ctx.bounds = QRectF(0, 0, device_->width(), device_->height());
    ctx.rasterOps = false;
    ctx.hinting = false;
    QtHost* host = &host_;
    ctx.image = [host](const std::string& id) { return host->Image(id); };
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device_->newPage()) break;
        PaintOps(painter, pages[i], 0, pages[i].Ops().size(), ctx);
    }
    last_ok_ = painter.end();
    if (!last_ok_) ReportFailure();
}

void QtPrinter::ReportFailure() {
    std::string what;
    if (device_->outputFormat() == QPrinter::PdfFormat) {
        const QString file = device_->outputFileName();
        what = QFile::encodeName(file).toStdString() + " could not be written: " + WriteFault(file);
    } else {
        what = "the printer " + device_->printerName().toStdString() + " did not take the document";
    }
    host_.MsgBox("Printing failed: " + what + ".", MsgButtons::OkOnly, MsgIcon::Exclamation);
}

}  // namespace kv::qt
