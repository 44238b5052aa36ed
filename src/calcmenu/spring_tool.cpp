// The spring calculators: the rate of a coil spring, a leaf spring or a solid or hollow torsion
// bar, in pounds per inch (kilograms per centimetre with metric units), stored in the spring-rate
// row of the current end for the left side, the right side or both.

#include <cmath>
#include <optional>

#include "calcmenu/calc_menu.h"
#include "calcmenu/calculator_tools.h"
#include "calcmenu/tool_figures.h"
#include "model/spec_tables.h"
#include "platform/checked.h"
#include "platform/conv.h"

namespace kv {

namespace {

// Shear modulus of spring steel and elastic modulus, pounds per square inch.
constexpr double kShearModulus = 11000000;
constexpr double kElasticModulus = 30000000;
// A torsion bar works with this much of the shear modulus.
constexpr double kTorsionBarFactor = 1.15;
// The polar moment of a circular section taken as this times D^4.
constexpr double kPolarFactor = 0.098;
// The least wall of a hollow bar, inches.
constexpr double kLeastWall = 0.02;
// The point-table row of the spring rates.
constexpr int kSpringRateRow = 30;
// The list of the side or sides the rate is for: 0 left, 1 right, 2 both.
constexpr int kSideList = 1;

enum SpringKind { kNoKind = -1, kCoil = 0, kLeaf = 1, kSolidBar = 2, kHollowBar = 3 };

class SpringInputs {
  public:
    SpringInputs(CalcMenu& menu, const UserPreferences& prefs) : f_(menu.Window()), prefs_(prefs), reads_(menu) {}

    void Enable(int k, bool on) {
        f_.CalcData[k].Enabled = on;
        f_.CalcSpec[k].Enabled = on;
    }
    void Off(int k) {
        Enable(k, false);
        f_.CalcSpec[k].Caption = "";
    }
    // A count: its caption and limits as they stand.
    void Count(int k, const char* caption, double largest, double smallest) {
        f_.CalcSpec[k].Caption = caption;
        f_.InputMax[k] = largest;
        f_.InputMin[k] = smallest;
    }
    // A length: its caption with the unit, its limits (given in inches) in the unit of the
    // preference, as the point cells' limits are.
    void Length(int k, const char* caption, double largest, double smallest) {
        f_.CalcSpec[k].Caption = caption + prefs_.LengthUnitText;
        f_.InputMax[k] = largest * prefs_.LengthFactor;
        f_.InputMin[k] = smallest * prefs_.LengthFactor;
    }
    double CountValue(int k) { return reads_(k); }
    // A typed length in inches.
    double Inches(int k) { return reads_(k) / prefs_.LengthFactor; }
    // Whether a box the rate was worked from holds a refused entry: the rate has no figure.
    bool Refused() const { return reads_.Refused(); }

  private:
    FrmCalcData& f_;
    const UserPreferences& prefs_;
    EntryReads reads_;
};

std::optional<double> CoilRate(SpringInputs& in) {
    for (int k = 3; k <= 5; ++k) in.Enable(k, true);
    in.Enable(6, false);
    in.Enable(7, false);
    in.Length(3, "Wire Diameter", 3, 0.1);
    in.Length(4, "Inside Diameter of Coil", 12, 1);
    in.Count(5, "Number of Active Coils", 30, 1);
    in.Off(6);
    in.Off(7);
    const double d = in.Inches(3);
    const double inside = in.Inches(4);
    const double Dm = d + inside;
    const double n = in.CountValue(5);
    if (inside == 0 || n == 0 || d == 0) return std::nullopt;
    return Div(Checked(kShearModulus * std::pow(d, 4)), Checked(8 * std::pow(Dm, 3) * n));
}

std::optional<double> LeafRate(SpringInputs& in) {
    for (int k = 3; k <= 7; ++k) in.Enable(k, true);
    in.Count(3, "# Leaves at Center", 10, 1);
    in.Count(4, "# Leaves at Ends", 10, 1);
    in.Length(5, "Spring Length", 100, 10);
    in.Length(6, "Thickness of 1 Leaf", 1, 0.05);
    in.Length(7, "Spring Width", 10, 0.5);
    const double w = in.Inches(7);
    const double t = in.Inches(6);
    const double l = in.Inches(5) / 2;
    const double ne = in.CountValue(4);
    const double nc = in.CountValue(3);
    // A leaf without thickness or width (its box left empty) has no rate to show.
    if (t == 0 || w == 0) return std::nullopt;
    const double stiffness = Checked(kElasticModulus * w * std::pow(t, 3));
    if (nc == 1) {
        if (l == 0) return std::nullopt;
        return Div(stiffness, Checked(4 * std::pow(l, 3)));
    }
    if (nc == 0 || l == 0) return std::nullopt;
    return Div(Checked(stiffness * nc * (Div(ne, nc) + 2)), Checked(6 * std::pow(l, 3)));
}

std::optional<double> TorsionBarRate(SpringInputs& in, bool hollow) {
    for (int k = 3; k <= 5; ++k) in.Enable(k, true);
    in.Enable(6, false);
    in.Enable(7, false);
    in.Length(4, "Torsion Bar Length", 250, 10);
    in.Length(3, "Torsion Bar Diameter", 8, 0.5);
    in.Length(5, "Lower Control Arm", 80, 5);
    if (hollow) {
        in.Length(6, "Bar Inside Diameter", 7, 0);
        in.Enable(6, true);
    } else {
        in.Off(6);
    }
    in.Off(7);
    const double Gt = kShearModulus * kTorsionBarFactor;
    const double D = in.Inches(3);
    double di = 0;
    if (hollow) {
        di = in.Inches(6);
        if (di > D - kLeastWall) di = D - kLeastWall;
    }
    const double L = in.Inches(4);
    const double a = in.Inches(5);
    if (L == 0 || a == 0) return std::nullopt;
    const double D4 = std::pow(D, 4);
    const double rate = Div(Checked(kPolarFactor * Gt * D4), Checked(L * a * a));
    return Checked(rate * (1 - Div(std::pow(di, 4), D4)));
}

}  // namespace

void SpringToolRefresh(CalcMenu& menu) {
    FrmCalcData& f = menu.Window();
    const UserPreferences& prefs = menu.TheModel().prefs;
    SpringInputs in(menu, prefs);
    const std::optional<double> rate = [&]() -> std::optional<double> {
        try {
            switch (f.Combo1[2].ListIndex()) {
                case kCoil: return CoilRate(in);
                case kLeaf: return LeafRate(in);
                case kSolidBar: return TorsionBarRate(in, false);
                case kHollowBar: return TorsionBarRate(in, true);
                default:
                    for (int k = 3; k <= 7; ++k) in.Off(k);
                    return std::nullopt;
            }
        } catch (const RunFault&) {
            // A diameter of 0 gives no rate.
            return std::nullopt;
        }
    }();
    Label& result = f.CalcOutData[0];
    if (!rate || in.Refused()) {
        // The inputs as they stand give no rate: nothing is shown that could be stored.
        result.Caption = "";
        return;
    }
    // The rate in pounds per inch to one decimal, then in the rate unit of the preference.
    result.Caption = ToolFigureFromInches(*rate, kUnitRate, "####0.#", prefs);
    result.Enabled = true;
    f.CalcOutName[0].Enabled = true;
}

bool SpringToolAction(CalcMenu& menu) {
    if (!menu.ChoiceMade(kSideList)) return false;
    Model& m = menu.TheModel();
    const std::string value = menu.Window().CalcOutData[0].Caption();
    const auto cell = [&m](int column) -> std::string& {
        return m.specs.PointSpecText(m.session.CurrentEnd, kSpringRateRow, column);
    };
    switch (menu.Window().Combo1[kSideList].ListIndex()) {
        case 1: cell(0) = value; break;
        case 0: cell(3) = value; break;
        case 2:
            cell(0) = value;
            cell(3) = value;
            break;
        default: return false;
    }
    return true;
}

}  // namespace kv
