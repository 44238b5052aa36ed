#pragma once
// The printer object: a drawing surface (canvas.h) whose display lists are the pages of the
// document being printed.
//
// A document starts with the first thing printed or drawn. Text that would pass the bottom of the
// printable area starts a new page by itself (the line goes at the top of the new page, at the same
// x). NewPage ends a page and puts the position at (0, 0); EndDoc hands the finished pages over to
// be printed, leaving out an empty page that a NewPage just before it began; KillDoc abandons the
// document so that nothing prints.
//
// The drawing area is the printable area of the paper in the current orientation, its origin at
// the printable area's top-left corner; ScaleWidth and ScaleHeight give its size in the current
// scale (twips by default). Width and Height are the paper's size in twips.

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/property.h"

namespace kv {

inline constexpr int kPortrait = 1;
inline constexpr int kLandscape = 2;

// A paper and its printable area, in twips, upright.
struct PaperSpec {
    double width = 12240;   // 8.5 in
    double height = 15840;  // 11 in
    double printableWidth = 11520;
    double printableHeight = 15120;
};

class Printer : public PropertyOwner, public Canvas {
  public:
    // 1 portrait, 2 landscape; anything else is an invalid procedure call. The printable area
    // turns with the paper.
    Property<int> Orientation{this, "Orientation", kPortrait};

    // The paper's size in twips in the current orientation.
    double Width() const;
    double Height() const;
    // The number of the page being printed: 1 before anything is printed.
    int Page() const;
    bool InDocument() const { return in_document_; }
    // The pages of the document being printed, the current one last.
    const std::vector<DisplayList>& Pages() const { return pages_; }

    // The font faces installed for this printer, in the printer's own order.
    int FontCount() const { return static_cast<int>(fonts_.size()); }
    // Subscript out of range outside 0 to FontCount() - 1.
    const std::string& Fonts(int i) const;

    void NewPage();
    void EndDoc();
    void KillDoc();

  protected:
    Printer(const PaperSpec& paper, std::vector<std::string> fonts, const FontSpec& font, double dotsPerInch);
    // The finished document, at EndDoc.
    virtual void Deliver(std::vector<DisplayList> pages) = 0;
    // A document was abandoned (KillDoc with a document open).
    virtual void Abandoned() {}
    // Another printer or paper (the printer set-up dialog).
    void SetPaper(const PaperSpec& paper);
    void SetFonts(std::vector<std::string> fonts) { fonts_ = std::move(fonts); }

    double DeviceWidth() const override;
    double DeviceHeight() const override;
    double TwipsPerPixelX() const override { return 1440 / dots_per_inch_; }
    double TwipsPerPixelY() const override { return 1440 / dots_per_inch_; }
    DisplayList& Target() override;
    void BeforeTextLine(double lineHeightTwips) override;

  private:
    void StartDocument();
    bool Landscape() const { return Orientation == kLandscape; }

    PaperSpec paper_;
    std::vector<std::string> fonts_;
    double dots_per_inch_;
    bool in_document_ = false;
    std::vector<DisplayList> pages_;
};

}  // namespace kv
