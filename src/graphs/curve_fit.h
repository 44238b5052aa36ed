#pragma once
// The quadratic curve fit of the graph window's "2nd Order Coefficients": a least-squares
// y = A0 + A1 x + A2 x^2 through every data set on the graph, written to CurveFit.txt in the data
// folder.
//
// The fit works on x centred on the mean of the points and scaled by their largest distance from
// it, with polynomials orthogonal over the points (so the normal equations are never formed): an
// exact quadratic comes back to the last bits of its inputs, also on a short symmetric sweep.
// A set that cannot carry a parabola (fewer than three distinct x values, within the relative
// tolerance kCurveFitSingularTolerance) is singular: its coefficients and standard error are not
// set, and the fit reports the stage at which it stopped, as a division by zero.
//
// Stages: 13110 while the points are summed, 13111 while the constant and linear terms are formed,
// 13112 while the coefficients are worked out, 13113 while the residuals and the standard error
// are.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "graphs/chart.h"
#include "model/model.h"

namespace kv {

class Host;

// A polynomial term whose part orthogonal to the lower terms has a norm below this fraction of
// the term's own norm (over the points, in the scaled x) counts as zero.
inline constexpr double kCurveFitSingularTolerance = 1e-9;

struct QuadraticFit {
    std::optional<double> A0, A1, A2;
    std::optional<double> StdError;  // square root of (sum of squared residuals / (n - 2))
    int failedStage = 0;             // 0, or the stage of the first failure
    std::string errorText;           // its description
    // The set has fewer than three distinct x values (the singular case): how many it has.
    std::optional<int> tooFewPoints;
};

// What a set too short for a fit says, in the message and in place of its coefficients.
inline constexpr const char* kCurveFitNeedsThreePoints = "a 2nd order curve fit needs three points";

// The fit of the points (x[i], y[i]), i from 0 to n - 1 (both vectors hold n values).
QuadraticFit FitQuadratic(const std::vector<float>& x, const std::vector<float>& y);

// The message of a failed fit of n points: "L%= 2   Erl  13112   Error Division by zero"; for a
// set too short for a fit, that it needs three points: "Camber Rt: a 2nd order curve fit needs
// three points; this line has 2."
std::string CurveFitFaultMessage(int n, const QuadraticFit& fit, const std::string& lineName = {});

// The text of CurveFit.txt for the sets of the chart, grouped as the graph is (CR LF line ends);
// each failed fit adds its message to `faults`.
std::string CurveFitFileText(const Chart& chart, const GraphState& graph, const std::string& xAxisName,
                             std::vector<std::string>& faults);

// What became of the coefficients: their text (CR LF line ends), and the file that holds it, or
// nothing when the file could not be written.
struct CurveFitOutcome {
    std::string text;
    std::optional<std::filesystem::path> file;
};

// `mnuCoefficients`: fits every set, shows each failed fit's message once, and replaces
// CurveFit.txt in `dataFolder` (its path as the data folder's own files give it, own_files.h). A file that cannot be
// written is reported ("CurveFit.txt could not be written: ...", and that the coefficients are shown without being
// saved); the text is returned either way, so that the caller shows it.
CurveFitOutcome WriteCurveFitFile(const Chart& chart, const Model& model, Host& host,
                                  const std::filesystem::path& dataFolder);

// The caption of the coefficients shown when their file could not be written.
inline constexpr const char* kUnsavedCurveFitCaption = "2nd Order Coefficients (not saved)";

}  // namespace kv
