#pragma once
// The graph page: the graph window's "Print Color (solid lines)" and "Print Black && White
// (dashed lines)" print the plot and the legend strip on the system printer.
//
// The run asks for the comment to print (No to "No Graph Comment?" after an empty answer cancels
// it, with nothing changed but the comment flag) and whether the suspension summaries and
// comments go on the page; then it redraws both controls for paper (white background, patterned
// lines in black and white) and prints: every page with the three-row header, the double rule
// under it and the double frame round its content; the first page with the plot and the legend in
// their places; below the graph (portrait) or from the second page on (landscape) the graph
// comment and one block per test group (its name, its condition texts in seven columns, its test
// comment), a block that does not fit above 0.92 of the paper height starting the next page. The
// title, the legend and the blocks carry the names the graph shows (the person's own when chosen),
// and the print changes none of the person's choices (no table is printed whatever the "Data Table"
// box holds). A block that does not fit on a page of its own is printed there all the same, so the
// run always ends. The first fault of the printer ends the run: the document is abandoned and one message
// says why. Either way the screen gets its background back and the cursor goes off.

#include "graphs/graph_window.h"
#include "model/model.h"

namespace kv {

class Host;
class Printer;

// A rectangle of the printer's device in pixels.
struct DeviceRect {
    long x = 0, y = 0, width = 0, height = 0;
    bool operator==(const DeviceRect&) const = default;
};
struct GraphPageViewports {
    DeviceRect plot;
    DeviceRect legend;
};
// Where the plot and the legend go on page 1, from the printer's scale in inches (width, height,
// left, top) and its pixels per inch, with the printed-graph-width preference (8) and the graph
// printer adjustment (11).
GraphPageViewports GraphPageViewportsFor(double scaleWidth, double scaleHeight, double scaleLeft, double scaleTop,
                                         double dpiX, double dpiY, bool portrait, int prefWidth, int prefAdjust);

class GraphPagePrinter {
  public:
    GraphPagePrinter(Model& model, Host& host, GraphWindow& window);
    GraphPagePrinter(const GraphPagePrinter&) = delete;
    GraphPagePrinter& operator=(const GraphPagePrinter&) = delete;

    // `PrintGraphPage`: reads PrintBlackWhite, set by the caller.
    void PrintGraphPage();

  private:
    struct Run;
    void PageBody(Run& run);
    void GroupBlock(Run& run, int group);
    void SummaryRow(Run& run, int group);
    void PlaceGraph(Run& run);
    void Rule(Run& run, double y);
    // Prints the right-hand column's text of a header row, within the page, no further left than
    // `leftmost`; ends the line.
    void PrintHeaderEnd(Run& run, const std::string& text, double leftmost);

    Model& m_;
    Host& host_;
    GraphWindow& window_;
};

}  // namespace kv
