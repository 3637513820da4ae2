/*
 * Loads a sample document from the test fixtures, evaluates it, and checks the verdicts, numbered
 * rows and row texts that result. It then tests result-text rebuilding, inspection-list codes and
 * view-state persistence on their own. The Loaded fixture ties a key-text table, an 80-column
 * wrapper and a record processor to one Document, so every row and text check works on the same
 * loaded and evaluated tree. BuildingProcessor replaces real decoding with fixed lines, so rebuilt
 * texts can be compared exactly.
 */
#include <gtest/gtest.h>

#include "DocviewTestSupport.h"
#include "document/DocumentFile.h"
#include "document/ResultRecordProcessor.h"
#include "document/view/Evaluation.h"
#include "document/view/Rewrap.h"
#include "document/view/ViewState.h"
#include "platform/FileOps.h"
#include "results/text/LineWrapper.h"

namespace quendral {
namespace {

using Lines = std::vector<std::string>;

struct Loaded {
    BracedKeyTexts texts;
    FixedWidthWrapper wrapper{80};
    // The processor holds references to texts and wrapper, so those two must stay declared above
    // it: members are constructed in declaration order.
    ResultRecordProcessor processor{texts, wrapper};
    Document doc;
    Loaded() {
        // readFileBytes yields an optional. When the file cannot be read, value_or passes an empty
        // text on, so the load still runs and its failure also shows in r.ok.
        const auto text = platform::readFileBytes(std::filesystem::path(QUENDRAL_TEST_DIR) /
                                                  "fixtures" / "sample.QDL");
        EXPECT_TRUE(text.has_value());
        LoadOptions options;
        options.records = &processor;
        options.texts = &texts;
        doc.data.FileName = "sample.QDL";
        const LoadResult r = LoadDocument(doc, text.value_or(""), options);
        EXPECT_TRUE(r.ok) << r.errorText;
        // Statuses are only filled in by evaluation, so it runs once here after loading; the test
        // reads Status without evaluating again.
        EvaluateAllItems(doc, texts);
    }
    TreeItem* byName(const std::string& name) const {
        // Walks the tree in order and returns the first item with that name, or nullptr when none
        // matches; the test asserts all are non-null before dereferencing.
        for (TreeItem* i : doc.tree.treeOrder())
            if (i->record().Name == name) return i;
        return nullptr;
    }
};

TEST(DocumentFixture, VerdictsAndRowsOfTheSampleDocument) {
    Loaded l;
    TreeItem* house = l.byName("House");
    TreeItem* board = l.byName("Board#1");
    TreeItem* f1 = l.byName("F1");
    TreeItem* r1 = l.byName("R1");
    TreeItem* f2 = l.byName("F2");
    ASSERT_TRUE(house && board && f1 && r1 && f2);
    EXPECT_EQ(house->record().Status, isPass);
    EXPECT_EQ(board->record().Status, isNothingToJudge);
    EXPECT_EQ(r1->record().Status, isFail);
    EXPECT_EQ(f1->record().Status, isFail);  // carried up from the RCD
    EXPECT_EQ(f2->record().Status, isNoVerdict);

    ResultsRows rows;
    // Numbers the rows below house with full detail and the last flag set; five items get numbers.
    rows.Renumber(l.doc.tree, house, DetailMode::Full, true);
    EXPECT_EQ(rows.numberedCount(), 5);
    // Every measurement item has one headline per record.
    std::int32_t expectedTotal = 0;
    for (const TreeItem* item : rows.numberedItems()) {
        EXPECT_EQ(item->record().HeadlineCount,
                  static_cast<std::int32_t>(item->record().FP_String.size()));
        // In full mode each numbered item takes one row per headline plus one more, so the total
        // must equal the sum of HeadlineCount + 1 over the numbered items.
        expectedTotal += item->record().HeadlineCount + 1;
    }
    EXPECT_EQ(rows.rowTotal(), expectedTotal);
    // Row 1 is the first row of the first numbered item.
    const Lines head = rows.BuildRowTexts(1, DetailMode::Full, l.texts);
    EXPECT_EQ(head, (Lines{"X#PC2", "X#PS1", "X#PVHouse#Cb#AR{text23}"}));
    const TreeItem* last = rows.numberedItems().back();
    // TableRow is the row number assigned to the item, so this builds the texts of the last item's
    // own row.
    EXPECT_EQ(rows.BuildRowTexts(last->record().TableRow, DetailMode::Full, l.texts),
              (Lines{"X#PC3", "X#PS5", "X#PVHouse / Board##1 / F2#Cb#AR{text22}"}));
    // Low: two rows per measured item.
    rows.Renumber(l.doc.tree, house, DetailMode::Low, true);
    EXPECT_EQ(rows.rowTotal(), 10);
    rows.Renumber(l.doc.tree, house, DetailMode::Low, false);
    // Clearing the last flag leaves only four rows in low detail, against ten with it set.
    EXPECT_EQ(rows.rowTotal(), 4);
}

// Stands in for decoding: every record adds a headline, a limit line, column
// rules, a chart line and a date line.
class BuildingProcessor : public RecordProcessor {
  public:
    // Every record gets function code 23, whatever it holds.
    std::optional<std::string> functionCode(std::string_view, std::int32_t) override {
        return "23";
    }
    bool decodeRecord(const TDocumentData&, TStructItemData& item, std::string_view record,
                      std::int32_t, bool buildText) override {
        // Without buildText nothing is added; both paths return false.
        if (!buildText) return false;
        item.ResText.push_back("X#PD01.01.2024  10:00:00");
        // For "F;23;0;", substr(2, 2) gives "23". width is read at each call, so changing it
        // between calls shows which lines a rebuild produced.
        item.ResText.push_back("X#PR#L1Inspection " + std::string(record.substr(2, 2)) + " width " +
                               std::to_string(width));
        item.ResText.push_back("X#PL#L3Limit");
        item.ResText.push_back("X#PG1,1,2,2;");
        item.ResText.push_back("X#PU1;2;");
        return false;
    }
    int width = 40;
};

TEST(Rewrap, RebuildKeepsStoredLinesAndDoublesNothing) {
    TStructItemData item;
    item.Type = ikMeasurement;
    item.FP_String = {"F;23;0;", "not a record"};
    item.ResText = {"X#PNRoom 1"};
    TDocumentData document;
    BuildingProcessor p;
    // The first decode appends five lines built with width 40 after the stored line; the two
    // rebuilds then run with width 60.
    p.decodeRecord(document, item, item.FP_String[0], 0, true);
    p.width = 60;
    RebuildResultText(item, document, p);
    RebuildResultText(item, document, p);
    // Only one generated block appears, built with width 60, after the kept line. Each rebuild
    // therefore replaces the generated lines instead of appending, and the second record adds
    // nothing.
    EXPECT_EQ(item.ResText,
              (Lines{"X#PNRoom 1", "X#PD01.01.2024  10:00:00", "X#PR#L1Inspection 23 width 60",
                     "X#PL#L3Limit", "X#PG1,1,2,2;", "X#PU1;2;"}));
    // Only the "#L1" line counts as a headline.
    EXPECT_EQ(item.HeadlineCount, 1);
}

TEST(Rewrap, InspectionListCodes) {
    TStructItemData item;
    item.FP_String = {"F;1;0;", "F;37;1;"};
    EXPECT_EQ(InspectionListCode(item), "37");
    EXPECT_EQ(InspectionListKeysOf("37").Prefix, "Visual_DPR_");
    EXPECT_EQ(InspectionListKeysOf("37").Count, 100);
    EXPECT_EQ(InspectionListKeysOf("22").Count, 65);
    item.FP_String = {"F;1;0;", "F;"};
    // With the later record cut to "F;", the result is empty even though the first record carries
    // code 1.
    EXPECT_EQ(InspectionListCode(item), "");
}

TEST(ViewStateStore, DetailAndSubItemsPersist) {
    platform::MemorySettingsStore store;
    ViewState s;
    // An empty store leaves the defaults: full detail with sub-items shown.
    LoadViewState(store, s);
    EXPECT_EQ(s.Mode, DetailMode::Full);
    EXPECT_TRUE(s.SubItems);
    s.Mode = DetailMode::Low;
    s.SubItems = false;
    // Saving under "FML" writes only the detail mode, as 2 for Low, and leaves SUB_State absent.
    // Saving under "SUB" writes the sub-items flag, as 0 for false.
    EXPECT_TRUE(SaveViewState(store, s, "FML"));
    EXPECT_EQ(store.readInteger("FML_State", -1), 2);
    EXPECT_FALSE(store.exists("SUB_State"));
    EXPECT_TRUE(SaveViewState(store, s, "SUB"));
    EXPECT_EQ(store.readInteger("SUB_State", -1), 0);
    ViewState fresh;
    // A fresh state reads both saved values back.
    LoadViewState(store, fresh);
    EXPECT_EQ(fresh.Mode, DetailMode::Low);
    EXPECT_FALSE(fresh.SubItems);
    store.writeInteger("FML_State", 7);  // out of range: kept as it was
    LoadViewState(store, fresh);
    EXPECT_EQ(fresh.Mode, DetailMode::Low);
}

}  // namespace
}  // namespace quendral
