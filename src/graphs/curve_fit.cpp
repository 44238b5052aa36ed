/*
 * Fits a least-squares parabola to each data set of the chart and writes the coefficients as text.
 * FitQuadratic rescales x to t in [-1, 1] and builds polynomials p1 and p2 that are orthogonal
 * over the points. It takes each coefficient as a projection of y onto one of them, then converts
 * the result back to powers of x, recording the stage it had reached when anything fails.
 * CurveFitFileText fits each set group by group and collects fault messages, which
 * WriteCurveFitFile shows before writing the text.
 */
#include "graphs/curve_fit.h"

#include <algorithm>
#include <cmath>

#include "files/own_files.h"
#include "platform/conv.h"
#include "platform/host.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {
namespace {

// Stage numbers reported in QuadraticFit::failedStage; FitQuadratic moves a local stage through
// them in this order.
constexpr int kStageSums = 13110;
constexpr int kStageTerms = 13111;
constexpr int kStageCoefficients = 13112;
constexpr int kStageResiduals = 13113;

// Thrown for a singular or empty set; its catch reports a division by zero and counts the distinct
// x values.
struct Fault {
    int stage;
};

}  // namespace

QuadraticFit FitQuadratic(const std::vector<float>& xs, const std::vector<float>& ys) {
    QuadraticFit fit;
    const std::size_t n = std::min(xs.size(), ys.size());
    int stage = kStageSums;
    try {
        // The centre and the scale of x.
        double mean = 0;
        for (std::size_t i = 0; i < n; ++i) mean += xs[i];
        // The stage advances before the empty check, so a set with no points fails at 13111, not
        // 13110.
        stage = kStageTerms;
        if (n == 0) throw Fault{stage};
        mean /= static_cast<double>(n);
        double scale = 0;
        for (std::size_t i = 0; i < n; ++i) scale = std::max(scale, std::fabs(xs[i] - mean));
        // A zero scale means every x is equal, which is singular; otherwise t lies in [-1, 1].
        if (!(scale > 0) || !std::isfinite(scale)) throw Fault{stage};
        std::vector<double> t(n), p1(n), p2(n);
        for (std::size_t i = 0; i < n; ++i) t[i] = (xs[i] - mean) / scale;

        // Orthogonal polynomials over the points: p0 = 1, p1 = t - a1, p2 = (t - a2) p1 - b1.
        const double nn = static_cast<double>(n);
        double sumT = 0, sumY = 0;
        for (std::size_t i = 0; i < n; ++i) sumT += t[i], sumY += ys[i];
        const double a1 = sumT / nn;
        double n1 = 0, tn1 = 0, y1 = 0, tt = 0;
        for (std::size_t i = 0; i < n; ++i) {
            p1[i] = t[i] - a1;
            n1 += p1[i] * p1[i];
            tn1 += t[i] * p1[i] * p1[i];
            y1 += ys[i] * p1[i];
            tt += t[i] * t[i];
        }
        // Relative test: the squared norm of p1 against that of t over the same points, so the
        // tolerance does not depend on the size of x.
        if (!(n1 > kCurveFitSingularTolerance * kCurveFitSingularTolerance * tt)) throw Fault{stage};
        const double c0 = sumY / nn;
        const double c1 = y1 / n1;

        stage = kStageCoefficients;
        // Three-term recurrence: a2 and b1 = n1 / n make p2 orthogonal to p1 and to p0 = 1.
        // Example x {0,1,2}, y {1,2,5}: t {-1,0,1}, a1 = 0, a2 = 0, b1 = 2/3, p2 {1/3,-2/3,1/3},
        // c0 = 8/3, c1 = 2, c2 = 1.
        const double a2 = tn1 / n1;
        const double b1 = n1 / nn;
        double n2 = 0, y2 = 0, t4 = 0;
        for (std::size_t i = 0; i < n; ++i) {
            p2[i] = (t[i] - a2) * p1[i] - b1;
            n2 += p2[i] * p2[i];
            y2 += ys[i] * p2[i];
            t4 += t[i] * t[i] * t[i] * t[i];
        }
        // With only two distinct x values, p2 vanishes at both up to rounding, so such a set stops
        // here, at stage 13112.
        if (!(n2 > kCurveFitSingularTolerance * kCurveFitSingularTolerance * t4)) throw Fault{stage};
        const double c2 = y2 / n2;
        // Back to powers of t, then to powers of x with t = (x - mean) / scale.
        const double b2t = c2;
        const double b1t = c1 - c2 * (a1 + a2);
        const double b0t = c0 - c1 * a1 + c2 * (a1 * a2 - b1);
        // Substitutes t = (x - mean) / scale; in the example (mean 1, scale 1) b2t = 1, b1t = 2,
        // b0t = 2 give A2 = 1, A1 = 0, A0 = 1, that is y = x^2 + 1.
        const double A2 = b2t / (scale * scale);
        const double A1 = b1t / scale - 2 * b2t * mean / (scale * scale);
        const double A0 = b0t - b1t * mean / scale + b2t * mean * mean / (scale * scale);
        // Non-finite coefficients reach the second catch as an overflow at stage 13112 and leave
        // A0, A1 and A2 unset, so they print blank in the file.
        if (!std::isfinite(A0) || !std::isfinite(A1) || !std::isfinite(A2)) throw RunFault(FaultCode::Overflow);
        fit.A2 = A2;
        fit.A1 = A1;
        fit.A0 = A0;

        stage = kStageResiduals;
        double ss = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double r = c0 + c1 * p1[i] + c2 * p2[i] - ys[i];
            ss += r * r;
        }
        // n - 2 needs at least three points; this Fault comes after the coefficients are stored,
        // so they stay in the result.
        if (n <= 2) throw Fault{stage};
        fit.StdError = std::sqrt(ss / (nn - 2));
    } catch (const Fault& f) {
        fit.failedStage = f.stage;
        fit.errorText = FaultText(FaultCode::DivisionByZero);
        // Distinct x values are counted by exact equality, not by the tolerance used above; for
        // example, {1, 1, 2} gives 2.
        std::vector<float> distinct(xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(n));
        std::sort(distinct.begin(), distinct.end());
        fit.tooFewPoints = static_cast<int>(std::unique(distinct.begin(), distinct.end()) - distinct.begin());
    } catch (const RunFault& f) {
        fit.failedStage = stage;
        fit.errorText = FaultText(f.code());
    }
    return fit;
}

std::string CurveFitFaultMessage(int n, const QuadraticFit& fit, const std::string& lineName) {
    // A short set gets the plain message, led by its trimmed line name when it has one; any other
    // failure gets the numbered form.
    if (fit.tooFewPoints) {
        const int k = *fit.tooFewPoints;
        return (lineName.empty() ? std::string() : Trim(lineName) + ": ") + kCurveFitNeedsThreePoints +
               "; this line has " + std::to_string(k) + (k == 1 ? " point." : " points.");
    }
    return "L%=" + Str(n) + "   Erl " + Str(fit.failedStage) + "   Error " + fit.errorText;
}

std::string CurveFitFileText(const Chart& chart, const GraphState& graph, const std::string& xAxisName,
                             std::vector<std::string>& faults) {
    std::string out;
    auto line = [&](const std::string& s) { out += s + "\r\n"; };
    auto number = [](const std::optional<double>& v) { return v ? Str(*v) : std::string(); };
    line("2nd Order Curve Fit Coefficients");
    // Every group takes the first group's line count and set numbers run on across groups: with 3
    // per group, group two holds sets 4 to 6.
    const int perGroup = graph.GraphLineCounts[0];
    for (int g = 0; g < graph.GraphGroupCount; ++g) {
        line("");
        line("");
        line(g <= 30 ? graph.GraphGroupNames[g] : std::string());
        line("");
        for (int k = 1; k <= perGroup; ++k) {
            const int set = k + g * perGroup;
            if (set > chart.NumSets()) break;
            std::vector<float> x, y;
            for (int j = 1; j <= chart.NumPoints(); ++j) {
                if (!chart.HasFigure(set, j)) continue;  // a line without a figure has nothing to fit
                x.push_back(chart.X(set, j));
                y.push_back(chart.Y(set, j));
            }
            const QuadraticFit fit = FitQuadratic(x, y);
            const std::string name = set <= 38 ? graph.GraphLineNames[set - 1] : std::string();
            // Messages are only gathered here; WriteCurveFitFile shows them.
            if (fit.failedStage != 0) faults.push_back(CurveFitFaultMessage(static_cast<int>(x.size()), fit, name));
            line("  " + name + " vs " + xAxisName);
            if (fit.tooFewPoints) {
                line(std::string("    A0, A1, A2: none (") + kCurveFitNeedsThreePoints + ")");
                line("    Std Error:  none");
                continue;
            }
            line("    A0, A1, A2: " + number(fit.A0) + "  " + number(fit.A1) + "  " + number(fit.A2) + "  ");
            line("    Std Error:  " + number(fit.StdError));
        }
    }
    return out;
}

CurveFitOutcome WriteCurveFitFile(const Chart& chart, const Model& model, Host& host,
                                  const std::filesystem::path& dataFolder) {
    std::vector<std::string> faults;
    CurveFitOutcome outcome;
    outcome.text = CurveFitFileText(chart, model.graph, model.sweep.GraphXAxisName, faults);
    // The messages are shown before the file is written, whether or not writing succeeds.
    for (const std::string& f : faults) host.MsgBox(f);
    const std::filesystem::path target = OwnFilePath(dataFolder, OwnFile::CurveFit);
    try {
        TextFileWriter out(target);
        // The text holds its own line ends.
        std::string_view rest = outcome.text;
        // Every line the builder appends ends in CR LF, so each pass finds one and hands WriteLine
        // the line without it.
        while (!rest.empty()) {
            const std::size_t end = rest.find("\r\n");
            out.WriteLine(rest.substr(0, end));
            rest.remove_prefix(end + 2);
        }
        out.Commit();
    } catch (const RunFault& fault) {
        host.MsgBox(std::string(OwnFileOf(OwnFile::CurveFit).name) + " could not be written: " + fault.what() +
                    "\r\rThe coefficients are shown next; they are not saved.");
        // outcome.file stays empty, which tells the caller the text was not saved.
        return outcome;
    }
    outcome.file = target;
    return outcome;
}

}  // namespace kv
