/*
 * Checks that InitSpecTables fills a fresh model's spec tables: where each section starts, each
 * spec's kind and unit kind, and the fixed message texts and grid headings in the session. Kinds
 * are prefilled with 9 first, so a kind check passes only on a value the call wrote, unless that
 * kind's own value is 9.
 */
#include "shell/spec_tables.h"

#include <gtest/gtest.h>

#include <memory>

namespace kv {
namespace {

TEST(InitSpecTables, SectionsKindsUnitKindsAndTexts) {
    auto model = std::make_unique<Model>();
    Model& m = *model;
    m.specs.SpecKind.Fill(9);  // whatever was there before
    InitSpecTables(m);

    // Sections 2 to 8 start at rising offsets from 30 to 250; sections 0, 1 and 9, and section 17
    // below, are all expected at 0.
    const int starts[] = {0, 0, 30, 80, 90, 130, 200, 220, 250, 0};
    for (int s = 0; s <= 9; ++s) EXPECT_EQ(m.specs.SpecSectionStart[s], starts[s]) << s;
    EXPECT_EQ(m.specs.SpecSectionStart[17], 0);

    // Spec 80 is item 20 of the rear block and spec 220 item 20 of section 6; both keep that kind.
    EXPECT_EQ(m.specs.SpecKind[80], kSpecList);
    EXPECT_EQ(m.specs.SpecKind[220], kSpecText);
    for (int n : {0, 25, 33, 57, 63, 89, 98, 120, 194}) EXPECT_EQ(m.specs.SpecKind[n], kSpecList) << n;
    for (int n : {130, 154, 160, 184, 202}) EXPECT_EQ(m.specs.SpecKind[n], kSpecText) << n;
    for (int n : {2, 30, 36, 58, 81, 155, 221, 250}) EXPECT_EQ(m.specs.SpecKind[n], kSpecNumber) << n;

    for (int n : {30, 32, 42, 45, 72, 75}) EXPECT_EQ(m.specs.SpecUnitKind[n], kUnitLength) << n;
    for (int n : {58, 59, 60, 61}) EXPECT_EQ(m.specs.SpecUnitKind[n], kUnitWeight) << n;
    for (int n : {36, 66}) EXPECT_EQ(m.specs.SpecUnitKind[n], kUnitRate) << n;
    // The rear block's CG height and wheelbase slots do not convert.
    EXPECT_EQ(m.specs.SpecUnitKind[62], kUnitNone);
    EXPECT_EQ(m.specs.SpecUnitKind[31], kUnitNone);

    // The texts are compared whole, with their single CR separators and the leading space of
    // MsgNewSuspension, so any change to their wording fails here.
    EXPECT_EQ(m.session.MsgBeginnerNoSave, "Saving Specs is not available when program is set to Beginner Level mode.");
    EXPECT_EQ(m.session.MsgPrintComment,
              "Enter a comment which will be printed at the bottom of this menu.\r\rClick on Cancel to abort "
              "printing.\r\rClick on OK or just press <Enter> to print no comment.");
    EXPECT_EQ(m.session.MsgNewSuspension,
              " starting a New Suspension, it is usually best to first Open a previous Suspension which is simular "
              "to the New Suspension you will be starting.  This previous Suspension will then be the 'pattern' or "
              "'template' for the New Suspension and will save you from having to type in many specs to describe "
              "this New Suspension.");
    // Column 2 is empty here; SetGridHeadings later writes the point-axis or result labels into
    // columns 2 to 8.
    EXPECT_EQ(m.session.GridHeadings[0], "Location");
    EXPECT_EQ(m.session.GridHeadings[1], "Type");
    EXPECT_EQ(m.session.GridHeadings[2], "");
}

}  // namespace
}  // namespace kv
