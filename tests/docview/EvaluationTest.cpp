/*
 * Checks how result records decode into function codes and statuses, and how EvaluateAllItems
 * turns them into verdicts. Measurement items are judged from their record sequence and manual
 * status, blocks from their measurements, and verdicts pass up through fuse and RCD circuits. Each
 * test builds a small tree of a root and one object, runs a full evaluation and reads Status
 * fields back. The last test pins the code-to-judgement table and which result field
 * ResultStatusOfCode reads for a code.
 */
#include <gtest/gtest.h>

#include "DocviewTestSupport.h"
#include "document/view/Evaluation.h"
#include "results/ResultDecoder.h"

namespace quendral {
namespace {

using test::Item;

// Voltage records (code 1) whose status field gives pass, fail and no verdict.
const std::string kPass = "F;1;0;0;1;0;0;230;229;1;50;";
// Only the fourth field differs among these three records: 0, 1 and 5, the statuses the first test
// expects.
const std::string kFail = "F;1;0;1;1;0;0;230;229;1;50;";
const std::string kOpen = "F;1;0;5;1;0;0;230;229;1;50;";
const std::string kTester = "F;202;0;1;";
const std::string kNoCode = "F;abc;1;";
const std::string kUnjudged = "F;301;1;2;";

TEST(Evaluation, RecordsDecodeToTheStatusesTheTestsUse) {
    BracedKeyTexts texts;
    TResultsData r;
    const std::pair<std::string, int> cases[] = {{kPass, 0}, {kFail, 1}, {kOpen, 5}};
    // r is reused across decodes, so each decode must set FunctCode anew, as the empty code after
    // kNoCode shows.
    for (const auto& [record, status] : cases) {
        ASSERT_TRUE(DecodeResultRecord(record, 0, "EU", texts, r).Decoded);
        EXPECT_EQ(r.FunctCode, "1");
        EXPECT_EQ(r.Funct_VOLT.Status, status) << record;
    }
    // A record whose code field is not a number still decodes, but with an empty function code.
    ASSERT_TRUE(DecodeResultRecord(kNoCode, 0, "EU", texts, r).Decoded);
    EXPECT_EQ(r.FunctCode, "");
    ASSERT_TRUE(DecodeResultRecord(kUnjudged, 0, "EU", texts, r).Decoded);
    EXPECT_EQ(r.FunctCode, "301");
}

TEST(Evaluation, StatusSequencesOfMeasurementItems) {
    struct Case {
        std::vector<std::string> records;
        std::uint8_t manual;
        std::uint8_t expected;
    };
    // Read row by row: an open record gives no verdict unless a fail comes first. A record without
    // a function code wins over fail and open, whichever comes first. Code 202 gives nothing to
    // judge, and code 301, left as it is, yields pass. An empty record list passes, and a manual
    // status other than kNoManualStatus replaces the evaluated one.
    const Case cases[] = {
        {{kPass, kOpen, kPass}, kNoManualStatus, isNoVerdict},
        {{kPass, kFail, kOpen}, kNoManualStatus, isFail},  // the third is not judged
        {{kPass, kPass}, kNoManualStatus, isPass},
        {{kPass, kTester}, kNoManualStatus, isNothingToJudge},
        {{kUnjudged}, kNoManualStatus, isPass},
        {{kNoCode, kFail}, kNoManualStatus, isNoFunctionCode},
        {{kOpen, kNoCode}, kNoManualStatus, isNoFunctionCode},
        {{kFail, kFail}, isPass, isPass},  // set by hand
        {{kPass}, isManualOnly, isManualOnly},
        {{kFail}, kNoManualStatus, isFail},
        {{}, kNoManualStatus, isPass},
    };
    BracedKeyTexts texts;
    for (const auto& c : cases) {
        Document doc;
        TreeItem* root = doc.tree.createRoot("All");
        TreeItem* obj = doc.tree.addLastChild(root, Item(ikObject, "O"));
        TreeItem* m = doc.tree.addLastChild(obj, Item(ikMeasurement, "M", {}, c.records));
        m->record().ManualStatus = c.manual;
        // Status is preset to a value the evaluation must overwrite, so a leftover status cannot
        // make a case pass.
        m->record().Status = isNothingToJudge;
        EvaluateAllItems(doc, texts);
        EXPECT_EQ(m->record().Status, c.expected) << ::testing::PrintToString(c.records);
    }
}

TEST(Evaluation, ALineThatIsNoRecordIsNotJudgedWithTheDecodeBeforeIt) {
    BracedKeyTexts texts;
    Document doc;
    TreeItem* root = doc.tree.createRoot("All");
    TreeItem* obj = doc.tree.addLastChild(root, Item(ikObject, "O"));
    TreeItem* a = doc.tree.addLastChild(obj, Item(ikMeasurement, "A", {}, {kOpen}));
    // Neither line is a record, yet B passes, as does C, whose second line is garbage.
    TreeItem* b = doc.tree.addLastChild(obj, Item(ikMeasurement, "B", {}, {"X;not a record", ""}));
    TreeItem* c = doc.tree.addLastChild(obj, Item(ikMeasurement, "C", {}, {kPass, "garbage"}));
    EvaluateAllItems(doc, texts);
    EXPECT_EQ(a->record().Status, isNoVerdict);
    EXPECT_EQ(b->record().Status, isPass);
    EXPECT_EQ(c->record().Status, isPass);
    // The object has measurement children here: A's open verdict decides it while B and C pass.
    EXPECT_EQ(obj->record().Status, isNoVerdict);
}

TEST(Evaluation, StructureItemsFromTheirMeasurements) {
    BracedKeyTexts texts;
    Document doc;
    TreeItem* root = doc.tree.createRoot("All");
    TreeItem* obj = doc.tree.addLastChild(root, Item(ikObject, "O"));
    TreeItem* b1 = doc.tree.addLastChild(obj, Item(ikBlock, "B1"));
    doc.tree.addLastChild(b1, Item(ikMeasurement, "f", {}, {kFail}));
    doc.tree.addLastChild(b1, Item(ikMeasurement, "p", {}, {kPass}));
    TreeItem* b2 = doc.tree.addLastChild(obj, Item(ikBlock, "B2"));
    doc.tree.addLastChild(b2, Item(ikMeasurement, "t", {}, {kTester}));
    TreeItem* b3 = doc.tree.addLastChild(obj, Item(ikBlock, "B3"));
    TreeItem* b4 = doc.tree.addLastChild(obj, Item(ikBlock, "B4"));
    doc.tree.addLastChild(b4, Item(ikMeasurement, "o", {}, {kOpen}));
    doc.tree.addLastChild(b4, Item(ikMeasurement, "p", {}, {kPass}));
    EvaluateAllItems(doc, texts);
    EXPECT_EQ(b1->record().Status, isFail);
    EXPECT_EQ(b2->record().Status, isNothingToJudge);
    // A block with no measurements gets nothing to judge, whereas a measurement item with no
    // records passes.
    EXPECT_EQ(b3->record().Status, isNothingToJudge);
    EXPECT_EQ(b4->record().Status, isNoVerdict);
    // The Object has no measurement children: boards never take their children's verdicts.
    EXPECT_EQ(obj->record().Status, isNothingToJudge);
}

TEST(Evaluation, CircuitVerdictsPropagateUpInEitherOrder) {
    BracedKeyTexts texts;
    // Both child orders are built, so the RCD's verdict must reach the fuse whether the RCD comes
    // before or after the fuse's own measurement.
    for (bool rcdFirst : {false, true}) {
        Document doc;
        TreeItem* root = doc.tree.createRoot("All");
        TreeItem* obj = doc.tree.addLastChild(root, Item(ikObject, "O"));
        doc.tree.addLastChild(obj, Item(ikMeasurement, "om", {}, {kPass}));
        TreeItem* block = doc.tree.addLastChild(obj, Item(ikBlock, "B"));
        TreeItem* fuse = doc.tree.addLastChild(block, Item(ikFuse, "F"));
        TreeItem* rcd = nullptr;
        if (rcdFirst) rcd = doc.tree.addLastChild(fuse, Item(ikRCD, "R"));
        doc.tree.addLastChild(fuse, Item(ikMeasurement, "fm", {}, {kPass}));
        if (!rcdFirst) rcd = doc.tree.addLastChild(fuse, Item(ikRCD, "R"));
        doc.tree.addLastChild(rcd, Item(ikMeasurement, "rm", {}, {kFail}));
        // A second circuit below a circuit without measurements of its own.
        TreeItem* fuse2 = doc.tree.addLastChild(block, Item(ikFuse, "F2"));
        TreeItem* rcd2 = doc.tree.addLastChild(fuse2, Item(ikRCD, "R2"));
        doc.tree.addLastChild(rcd2, Item(ikMeasurement, "r2", {}, {kFail}));
        // A circuit with an open verdict below a passing one.
        TreeItem* fuse3 = doc.tree.addLastChild(block, Item(ikFuse, "F3"));
        doc.tree.addLastChild(fuse3, Item(ikMeasurement, "f3", {}, {kPass}));
        TreeItem* rcd3 = doc.tree.addLastChild(fuse3, Item(ikRCD, "R3"));
        doc.tree.addLastChild(rcd3, Item(ikMeasurement, "r3", {}, {kOpen}));

        EvaluateAllItems(doc, texts);
        EXPECT_EQ(rcd->record().Status, isFail);
        EXPECT_EQ(fuse->record().Status, isFail) << rcdFirst;
        // Without a measurement of its own, fuse2 keeps nothing to judge although the RCD below it
        // fails.
        EXPECT_EQ(fuse2->record().Status, isNothingToJudge);  // 5 is never replaced
        // A passing own measurement with an open RCD below gives no verdict.
        EXPECT_EQ(fuse3->record().Status, isNoVerdict);
        EXPECT_EQ(block->record().Status, isNothingToJudge);
        // The object's verdict comes from its own measurement om alone; the block's status does
        // not reach it.
        EXPECT_EQ(obj->record().Status, isPass);
    }
}

TEST(Evaluation, JudgementTable) {
    EXPECT_EQ(JudgementOfCode(1), CodeJudgement::ResultStatus);
    EXPECT_EQ(JudgementOfCode(80), CodeJudgement::ResultStatus);
    EXPECT_EQ(JudgementOfCode(206), CodeJudgement::NothingToJudge);
    EXPECT_EQ(JudgementOfCode(33), CodeJudgement::LeaveAsItIs);
    EXPECT_EQ(JudgementOfCode(301), CodeJudgement::LeaveAsItIs);
    TResultsData r;
    r.Funct_RCD.Status = 1;
    r.Funct_SOLAR.Status = 2;
    // The code selects the result field that is read: 106 reads Funct_RCD, 66 reads Funct_SOLAR,
    // and 81 has no field, so it yields no status.
    EXPECT_EQ(ResultStatusOfCode(r, 106), 1);
    EXPECT_EQ(ResultStatusOfCode(r, 66), 2);
    EXPECT_EQ(ResultStatusOfCode(r, 81), std::nullopt);
}

}  // namespace
}  // namespace quendral
