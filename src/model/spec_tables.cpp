#include "model/spec_tables.h"

namespace kv {

void Specs::SetSpecTables() {
    static constexpr std::int16_t kStarts[kSpecSectionCount] = {0, 30, 80, 90, 130, 200, 220, 250};
    SpecSectionStart.Clear();
    for (int s = 1; s <= kSpecSectionCount; ++s) SpecSectionStart[s] = kStarts[s - 1];

    // List specs: section 1; section 2 front and rear blocks; sections 3, 4 and 5.
    static constexpr int kListSpecs[] = {
        0,   1,   5,   6,   7,   9,   10, 25,                          //
        33,  34,  35,  37,  38,  39,  40, 41, 46, 47, 48, 49, 50, 57,  //
        63,  64,  65,  67,  68,  69,  70, 71, 76, 77, 78, 79, 80,      //
        84,  85,  86,  87,  88,  89,                                   //
        98,  101, 102, 103, 104, 120,                                  //
        194,
    };
    // Text specs: items 0, 8 and 18 to 24 of both section-5 blocks; section 6 items 2 to 20 by 3.
    static constexpr int kTextSpecs[] = {
        130, 138, 148, 149, 150, 151, 152, 153, 154,  //
        160, 168, 178, 179, 180, 181, 182, 183, 184,  //
        202, 205, 208, 211, 214, 217, 220,
    };
    SpecKind.Fill(kSpecNumber);
    for (int n : kListSpecs) SpecKind[n] = kSpecList;
    for (int n : kTextSpecs) SpecKind[n] = kSpecText;

    SpecUnitKind.Fill(kUnitNone);
    // CG height, wheelbase, the front and rear ride-height measurements.
    for (int n : {30, 32, 42, 43, 44, 45, 72, 73, 74, 75}) SpecUnitKind[n] = kUnitLength;
    // Corner weights LF, RF, LR, RR.
    for (int n : {58, 59, 60, 61}) SpecUnitKind[n] = kUnitWeight;
    // Spring rates of the front and rear blocks.
    for (int n : {36, 66}) SpecUnitKind[n] = kUnitRate;
}

}  // namespace kv
