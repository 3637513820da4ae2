// Reading document texts: the version table, the header sections, the item
// keys, the stored instrument lines, errors and the finishing steps.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "document/DocumentFile.h"

namespace quendral {
namespace {

using test::FakeRecordProcessor;
using test::HeaderText;
using test::Lines;
using test::Outline;

const BracedKeyTexts kTexts;

// The market variant function prefixes 'MV:', so a check can see which string the loader passed to
// it.
LoadOptions Options(RecordProcessor* records = nullptr) {
    LoadOptions o;
    o.records = records;
    o.texts = &kTexts;
    o.marketVariant = [](std::string_view v) { return "MV:" + std::string(v); };
    return o;
}

// EXPECT_NE records a missing item but lets the test go on. In that case a static default record
// is returned, and every such call shares it.
TStructItemData& Rec(Document& doc, std::size_t treeIndex) {
    TreeItem* item = doc.tree.itemAt(treeIndex);
    EXPECT_NE(item, nullptr) << treeIndex;
    static TStructItemData none;
    return item ? item->record() : none;
}

// One text with every part the versions differ in.
std::string VersionSample(int version) {
    std::string t = Lines({"Version: " + std::to_string(version),
                           "CodePage: 1250",
                           "",
                           "",
                           "$InstrumentData%",
                           "1: 20",
                           "2: Name",
                           "4: FW-EU",
                           "5: HW-AUS",
                           "7: SN1",
                           "8: firm",
                           "10: doc",
                           "11: cal",
                           "------",
                           "",
                           "$HeaderOperator%",
                           "1: Op1",
                           "6: Op3",
                           "7: TS3",
                           "------",
                           "",
                           "$HeaderInstrData%",
                           "1: HdrName",
                           "3: HdrSN",
                           "------",
                           "",
                           "$EndTableData%",
                           "anything"});
    const bool comments = version != 2;  // every version of the table but 2 has them
    // The empty line inside the section is kept as a second entry.
    if (comments) t += Lines({"$ReportComments%", "c0", "", "------", ""});
    // Only 35 and 36 add four further comment sections, and the second and third of these stay
    // empty.
    if (version == 35 || version == 36)
        t += Lines({"$ReportComments_1%", "c1", "------", "", "$ReportComments_2%", "------", "",
                    "$ReportComments_3%", "------", "", "$ReportComments_4%", "c4a", "c4b",
                    "------", ""});
    // Three items: Obj, kind 1, with general fields and PV, HD384 and KEHE pages; Blk under it
    // with an RS page; and M, kind 23, under Blk with one record line and a graph string. Each
    // item ends with '----------' and its ID. The graph string's literal is split so that the
    // digit after 0x14 stays out of the hex escape.
    t += Lines({"$StructureItems%",
                "ID: 1",
                "PID: -1",
                "BID: -1",
                "Name: Obj",
                "Type: 1",
                "O_Edits: o1;\x14",
                "ShowIndex: 4",
                "Created: True",
                "Used: True",
                "EditBox_PV_P5: pv;\x14",
                "PV_Created: True",
                "EditBox_HD384_P1: hd;\x14",
                "HD384_Created: True",
                "EditBox_KEHE_P1: ke;\x14",
                "KEHE_Created: True",
                "----------1",
                "ID: 2",
                "PID: 1",
                "BID: -1",
                "Name: Blk",
                "Type: 2",
                "EditBox_RS_P1: rs;\x14",
                "RS_Created: True",
                "----------2",
                "ID: 3",
                "PID: 2",
                "Name: M",
                "Type: 23",
                "FP_String: F;1;x;",
                "GraphString: 3;100201102030;1;1;1;1;1;1;1;1;1;1;1;1;\x14\x14"
                "1;2;3;\x14",
                "----------3"});
    return t;
}

TEST(LoadDocument, VersionTable) {
    struct Case {
        int version;
        bool comments, furtherComments, generalBlock, showIndexOnly, pv, greek, rs, graph;
    };
    // Each row lists the parts that version reads, and every part it skips keeps its default.
    // Graph data is read only by 3, 15, 25 and 35, and RS and HD384/KEHE pages only by 35.
    // Versions 7 and 31 take ShowIndex without the rest of the general block, and version 2 reads
    // no comment section.
    const Case cases[] = {
        // version  comments further general showIndex pv    greek  rs     graph
        {3, true, false, true, false, false, false, false, true},
        {7, true, false, false, true, false, false, false, false},
        {15, true, false, false, false, false, false, false, true},
        {25, true, false, false, false, false, false, false, true},
        {30, true, false, true, false, true, false, false, false},
        {31, true, false, false, true, true, false, false, false},
        {34, true, false, true, false, true, false, false, false},
        {35, true, true, true, false, true, true, true, true},
        {36, true, true, true, false, true, false, false, false},
        {2, false, false, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        Document doc;
        const LoadResult r = LoadDocument(doc, VersionSample(c.version), Options());
        ASSERT_TRUE(r.ok) << r.errorText;
        EXPECT_EQ(r.version, c.version);
        EXPECT_EQ(doc.codePage, 1250);
        const auto& id = doc.data.InstrumentData;
        EXPECT_EQ(id.TypeCode, "20");
        EXPECT_EQ(id.Name, "HdrName");  // the later header wins
        EXPECT_EQ(id.SerialNumber, "HdrSN");
        EXPECT_EQ(id.FirmwareVersion, "FW-EU");
        EXPECT_EQ(id.FirmData, "firm");
        EXPECT_EQ(id.DocVersion, "doc");
        EXPECT_EQ(id.CalibrationDate, "cal");
        // Type code 20 takes its market variant from the firmware version.
        EXPECT_EQ(id.MarketVariant, "MV:FW-EU");
        EXPECT_EQ(doc.data.OperatorData.Operator1, "Op1");
        EXPECT_EQ(doc.data.OperatorData.Operator3, "Op3");
        EXPECT_EQ(doc.data.OperatorData.TestSite3, "TS3");
        const auto& comments = doc.data.FileProtData.Comments;
        EXPECT_EQ(comments[0],
                  c.comments ? std::vector<std::string>({"c0", ""}) : std::vector<std::string>{});
        EXPECT_EQ(comments[1],
                  c.furtherComments ? std::vector<std::string>{"c1"} : std::vector<std::string>{});
        EXPECT_EQ(comments[4], c.furtherComments ? std::vector<std::string>({"c4a", "c4b"})
                                                 : std::vector<std::string>{});

        ASSERT_EQ(Outline(doc.tree), "{AllItems_15}\n  Obj\n    Blk\n      M\n");
        // Indices count in tree order with the root at 0.
        const auto& obj = Rec(doc, 1);
        EXPECT_EQ(obj.ProtocolData.O_Edits[0], c.generalBlock ? "o1" : "");
        EXPECT_EQ(obj.Created, c.generalBlock);
        EXPECT_EQ(obj.Used, c.generalBlock);
        EXPECT_EQ(obj.ShowIndex, c.generalBlock || c.showIndexOnly ? 4 : 0);
        EXPECT_EQ(obj.PV->PV_Created, c.pv);
        EXPECT_EQ(obj.PV->Pages.Texts[5][0], c.pv ? "pv" : "");
        EXPECT_EQ(obj.HD384->HD384_Created, c.greek);
        EXPECT_EQ(obj.HD384->Pages.Texts[1][0], c.greek ? "hd" : "");
        EXPECT_EQ(obj.KEHE->Pages.Texts[1][0], c.greek ? "ke" : "");
        const auto& blk = Rec(doc, 2);
        EXPECT_EQ(blk.RS->RS_Created, c.rs);
        EXPECT_EQ(blk.RS->Pages.Texts[1][0], c.rs ? "rs" : "");
        const auto& m = Rec(doc, 3);
        // The record line is read in every version; only the graph depends on the version.
        EXPECT_EQ(m.FP_String, std::vector<std::string>{"F;1;x;"});
        EXPECT_EQ(m.GraphData.Points.size(), c.graph ? 1u : 0u);
        EXPECT_EQ(m.GraphString.empty(), !c.graph);
    }
}

TEST(LoadDocument, VersionOneHeader) {
    // Without a 'Version:' line the text is read as version 1: the first line is dropped, and the
    // header sections hold bare values taken by position.
    const std::string text = Lines({"dropped first line",
                                    "$HeaderOperator%",
                                    "a",
                                    "b",
                                    "c",
                                    "d",
                                    "e",
                                    "f",
                                    "------",
                                    "$HeaderInstrData%",
                                    "n",
                                    "m",
                                    "s",
                                    "fd",
                                    "n2",
                                    "------",
                                    "$StructureItems%",
                                    "ID: 1",
                                    "PID: -1",
                                    "Name: Obj",
                                    "Type: 1",
                                    "O_Edits: o1;\x14",
                                    "----------1"});
    Document doc;
    const LoadResult r = LoadDocument(doc, text, Options());
    ASSERT_TRUE(r.ok) << r.errorText;
    EXPECT_EQ(r.version, 1);
    // Six operator lines fill five fields in turn (Operator1, Operator2, TestSite1, TestSite2,
    // Footer), so the sixth, 'f', overwrites Operator1; in the same way 'n2' overwrites the
    // instrument name.
    const auto& op = doc.data.OperatorData;
    EXPECT_EQ(op.Operator1, "f");  // the turns start again after the footer
    EXPECT_EQ(op.Operator2, "b");
    EXPECT_EQ(op.TestSite1, "c");
    EXPECT_EQ(op.TestSite2, "d");
    EXPECT_EQ(op.Footer, "e");
    const auto& id = doc.data.InstrumentData;
    EXPECT_EQ(id.Name, "n2");
    EXPECT_EQ(id.Model, "m");
    EXPECT_EQ(id.SerialNumber, "s");
    EXPECT_EQ(id.FirmData, "fd");
    EXPECT_EQ(id.MarketVariant, "");  // version 1 has no instrument section
    EXPECT_EQ(Outline(doc.tree), "{AllItems_15}\n  Obj\n");
    EXPECT_EQ(Rec(doc, 1).ProtocolData.O_Edits[0], "");  // no general block in version 1
}

TEST(LoadDocument, TextsThatEndEarly) {
    struct Case {
        std::string text;
        std::string outline;
    };
    // Every text here stops short and still loads without error. Only texts that reach the items'
    // section line get a root.
    const Case cases[] = {
        {"", ""},
        {Lines({"Version: 35"}), ""},
        // Without a version line the first line is taken as the code page:
        // here the operator section's own line, so the search runs to the end.
        {Lines({"$HeaderOperator%", "a", "------", "$HeaderInstrData%", "------",
                "$StructureItems%", "ID: 1", "Type: 1", "Name: X", "----------1"}),
         ""},
        // Ends inside the instrument section.
        {Lines({"Version: 35", "CodePage: 1252", "$InstrumentData%", "2: N"}), ""},
        // Ends right after the items' section line: a root without items.
        {HeaderText(35), "{AllItems_15}\n"},
        // Ends inside an item block: the item is kept.
        {HeaderText(35) + Lines({"ID: 1", "Type: 1", "Name: X"}), "{AllItems_15}\n  X\n"},
    };
    for (const auto& c : cases) {
        Document doc;
        const LoadResult r = LoadDocument(doc, c.text, Options());
        EXPECT_TRUE(r.ok) << c.text;
        EXPECT_EQ(Outline(doc.tree), c.outline) << c.text;
    }
}

TEST(LoadDocument, MalformedWholeNumbersEndTheLoadAndKeepWhatWasRead) {
    struct Case {
        std::string text;
        std::string error;
        std::string outline;
    };
    const std::string item1 = Lines({"ID: 1", "PID: -1", "Name: First", "Type: 1", "----------1"});
    // Eighteen empty fields put 'n' in the nineteenth place, which is the row's item number and
    // must be a whole number.
    std::string eighteenEmpty;
    for (int i = 0; i < 18; ++i)
        eighteenEmpty += ";\x14";
    // Each bad number stops the load, and the error text quotes the string that failed. Items
    // finished before the error stay in the tree, but the one being read is dropped, so only First
    // remains.
    const Case cases[] = {
        {Lines({"Version: 3x"}), "'3x' is not a valid integer value", ""},
        {HeaderText(35) + item1 + Lines({"ID: 2", "PID: x1", "Name: Second", "Type: 2"}),
         "'x1' is not a valid integer value", "{AllItems_15}\n  First\n"},
        {HeaderText(35) + item1 + Lines({"ID: 2", "Type: ", "----------2"}),
         "'' is not a valid integer value", "{AllItems_15}\n  First\n"},
        {HeaderText(35) + item1 +
             Lines({"ID: 2", "Type: 2", "ProArrVals: " + eighteenEmpty + "n;\x14", "----------2"}),
         "'n' is not a valid integer value", "{AllItems_15}\n  First\n"},
        {HeaderText(35) + item1 + Lines({"ID: 2", "Type: 1", "PV_ShowIndex: 1.5", "----------2"}),
         "'1.5' is not a valid integer value", "{AllItems_15}\n  First\n"},
        // A numbered operator line must start with a digit.
        {Lines({"Version: 35", "CodePage: 1252", "$InstrumentData%", "------", "$HeaderOperator%",
                "x: Op", "------"}),
         "'x' is not a valid integer value", ""},
        {Lines({"Version: 35", "CodePage: 1252", "$InstrumentData%", "------", "$HeaderOperator%",
                "", "------"}),
         "'' is not a valid integer value", ""},
    };
    for (const auto& c : cases) {
        Document doc;
        const LoadResult r = LoadDocument(doc, c.text, Options());
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.errorText, c.error) << c.text;
        EXPECT_EQ(Outline(doc.tree), c.outline) << c.text;
    }
}

TEST(LoadDocument, TheNumbersOfTheInstrumentSectionAreNotChecked) {
    // An unparsable code page, unknown or malformed numbers in the instrument section, and unused
    // numbers in the operator section are all skipped without error. In the header instrument
    // section, the line 'Z' ends reading, so '1: not read' leaves Name empty.
    const std::string text = Lines({"Version: 35",
                                    "CodePage: x",
                                    "$InstrumentData%",
                                    "x: no",
                                    "12: no",
                                    "1x: no",
                                    "0: no",
                                    "3: Model",
                                    "------",
                                    "$HeaderOperator%",
                                    "8: ignored",
                                    "0: ignored",
                                    "------",
                                    "$HeaderInstrData%",
                                    "9: ignored",
                                    "2: HdrModel",
                                    "Z: ends it",
                                    "1: not read",
                                    "------",
                                    "$EndTableData%",
                                    "$StructureItems%"});
    Document doc;
    const LoadResult r = LoadDocument(doc, text, Options());
    ASSERT_TRUE(r.ok) << r.errorText;
    EXPECT_EQ(doc.codePage, kDefaultCodePage);
    TInstrumentData expected;
    expected.Model = "HdrModel";
    // No type code or hardware version is read, and the variant function is still called, here
    // with an empty string.
    expected.MarketVariant = "MV:";
    EXPECT_EQ(doc.data.InstrumentData, expected);
    EXPECT_EQ(doc.data.OperatorData, TOperatorData{});
}

TEST(LoadDocument, DateAndAutoSequenceLines) {
    struct Case {
        std::string line;
        std::string stored;
        std::uint8_t manualStatus;
    };
    // A 'D' line with six fields is rewritten as 'X#PD': the first three fields joined by dots,
    // two spaces, then the last three joined by colons; a 'D' line with fewer fields is kept as
    // read. An 'A' line is kept as read, and its third field sets ManualStatus even without a
    // closing ';': 0 pass, 2 fail, 3 manual only, and 1 or 9 none.
    const Case cases[] = {
        {"D;01;02;2010;10;20;30;", "X#PD01.02.2010  10:20:30", kNoManualStatus},
        {"D;1;2;3;", "D;1;2;3;", kNoManualStatus},  // not a whole date line: kept as it is
        {"A;4;0;1;", "A;4;0;1;", isPass},
        {"A;4;1;1;", "A;4;1;1;", kNoManualStatus},
        {"A;4;2;1;", "A;4;2;1;", isFail},
        {"A;4;3;1;x;y;", "A;4;3;1;x;y;", isManualOnly},
        {"A;4;9;1;", "A;4;9;1;", kNoManualStatus},
        {"A;4;2", "A;4;2", isFail},
    };
    for (const auto& c : cases) {
        Document doc;
        const LoadResult r =
            LoadDocument(doc,
                         HeaderText(35) + Lines({"ID: 1", "Type: 23", "Name: M",
                                                 "ResText: " + c.line, "ResText: ", "----------1"}),
                         Options());
        ASSERT_TRUE(r.ok);
        const auto& m = Rec(doc, 1);
        // The empty 'ResText: ' line adds no entry, so only one line is left.
        EXPECT_EQ(m.ResText, std::vector<std::string>{c.stored}) << c.line;
        EXPECT_EQ(m.ManualStatus, c.manualStatus) << c.line;
    }
}

TEST(LoadDocument, MeasurementItemsWithoutLinesAreDroppedAndOtherKindsKeepNoRecords) {
    // Empty, kind 23 with only an empty record line, is dropped, so each later item moves up one
    // index. Room keeps its result lines but not its record line.
    const std::string text = HeaderText(35) + Lines({"ID: 1",
                                                     "PID: -1",
                                                     "Name: Empty",
                                                     "Type: 23",
                                                     "FP_String: ",
                                                     "----------1",
                                                     "ID: 2",
                                                     "PID: -1",
                                                     "Name: Room",
                                                     "Type: 12",
                                                     "FP_String: F;1;x;",
                                                     "ResText: X#PRroom",
                                                     "ResText: Bnot X",
                                                     "----------2",
                                                     "ID: 3",
                                                     "PID: -1",
                                                     "Name: Text only",
                                                     "Type: 24",
                                                     "ResText: X#PNname",
                                                     "----------3",
                                                     "ID: 4",
                                                     "Name: Records",
                                                     "FP_String: F;1;early;",
                                                     "Type: 23",
                                                     "FP_String: F;2;late;",
                                                     "----------4"});
    Document doc;
    ASSERT_TRUE(LoadDocument(doc, text, Options()).ok);
    EXPECT_EQ(Outline(doc.tree), "{AllItems_15}\n  Room\n  Text only\n  Records\n");
    EXPECT_TRUE(Rec(doc, 1).FP_String.empty());
    EXPECT_EQ(Rec(doc, 1).ResText, (std::vector<std::string>{"X#PRroom", "Bnot X"}));
    // Records count only once the kind is known.
    EXPECT_EQ(Rec(doc, 3).FP_String, std::vector<std::string>{"F;2;late;"});
}

TEST(LoadDocument, DecodesEveryRecordAndBuildsResultText) {
    FakeRecordProcessor records;
    // M carries ProtVer 3 and N none, so the fake processor's strings end in '@3' and '@0'. The
    // variant comes from the hardware version set before loading, and the 'G' line is not decoded.
    const std::string text =
        HeaderText(35) +
        Lines({"ID: 1", "PID: -1", "Name: M", "Type: 23", "ProtVer: 3", "ResText: X#PNname",
               "FP_String: F;5;a;", "FP_String: G;ignored;", "FP_String: F;999;b;", "----------1",
               "ID: 2", "PID: -1", "Name: N", "Type: 24", "FP_String: F;6;c;", "----------2"});
    Document doc;
    doc.data.InstrumentData.HardwareVersion = "1.0-XY";
    const LoadResult r = LoadDocument(doc, text, Options(&records));
    ASSERT_TRUE(r.ok);
    // Part of this text is not recognised; the result reports this while the load still succeeds.
    EXPECT_TRUE(r.unknownContent);
    EXPECT_EQ(records.decoded,
              (std::vector<std::string>{"F;5;a;@3/MV:1.0-XY", "F;999;b;@3/MV:1.0-XY",
                                        "F;6;c;@0/MV:1.0-XY"}));
    // The result lines read from the file come first, then two built lines for each decoded
    // record.
    EXPECT_EQ(Rec(doc, 1).ResText,
              (std::vector<std::string>{"X#PNname", "X#PR#L1Funct 5", "X#PR#L2Value a",
                                        "X#PR#L1Funct 999", "X#PR#L2Value b"}));
    // The headline counts match the '#L1' lines built: two for M and one for N.
    EXPECT_EQ(Rec(doc, 1).HeadlineCount, 2);
    EXPECT_EQ(Rec(doc, 2).HeadlineCount, 1);
}

TEST(LoadDocument, PictureBlocks) {
    const std::string rod = Lines({"ID: 1", "PID: -1", "Name: Rod", "Type: 3"});
    struct Case {
        std::string block;
        std::vector<std::uint8_t> bytes;
        std::size_t rows;
    };
    // Hex lines are decoded two digits per byte, and an odd last digit, as in '0A1', is dropped.
    // The rod's value line after the block gives one row, and without it the rod has no rows. The
    // value literal is split so that '3' stays out of the hex escape.
    const Case cases[] = {
        {Lines({"Picture:", "424D00ff", "0A1", "PictureEnd",
                "ProArrVals: a;\x14;\x14;\x14;\x14;\x14;\x14;\x14;\x14;\x14"
                "3;\x14"}),
         {0x42, 0x4D, 0x00, 0xFF, 0x0A},
         1},
        // Without its end line the block ends at the first line that is not
        // hexadecimal, and that line is read as what it is.
        {Lines({"Picture:", "4142",
                "ProArrVals: a;\x14;\x14;\x14;\x14;\x14;\x14;\x14;\x14;\x14"
                "3;\x14"}),
         {0x41, 0x42},
         1},
        {Lines({"Picture:", "4142"}), {0x41, 0x42}, 0},
    };
    for (const auto& c : cases) {
        Document doc;
        const LoadResult r =
            LoadDocument(doc, HeaderText(35) + rod + c.block + Lines({"----------1"}), Options());
        ASSERT_TRUE(r.ok) << r.errorText;
        ASSERT_EQ(Outline(doc.tree), "{AllItems_15}\n  Rod\n");
        const auto& pd = Rec(doc, 1).ProtocolData;
        EXPECT_EQ(pd.FloorPlanBmp, c.bytes);
        EXPECT_EQ(pd.RodRows.size(), c.rows);
    }
    // A picture on another kind is skipped, hex lines and all.
    Document doc;
    ASSERT_TRUE(LoadDocument(doc,
                             HeaderText(35) + Lines({"ID: 1", "Name: B", "Type: 2", "Picture:",
                                                     "4142", "PictureEnd", "----------1"}),
                             Options())
                    .ok);
    EXPECT_TRUE(Rec(doc, 1).ProtocolData.FloorPlanBmp.empty());
}

TEST(LoadDocument, RowLinesAndTheirColumnOrder) {
    std::string values;
    // Eighteen column values, v1 to v18, each closed by ';' and 0x14. The nineteenth field is the
    // row's item number and the twentieth its kind.
    for (int v = 1; v <= 18; ++v)
        values += "v" + std::to_string(v) + ";\x14";
    // Literals are split wherever a field after 0x14 starts with a hex digit, as '5' and 'b' do,
    // since the escape would take that digit in.
    const std::string text =
        HeaderText(35) +
        Lines({"ID: 1", "Name: B", "Type: 2",
               "ProArrVals: " + values +
                   "7;\x14"
                   "rtFuse;\x14",
               "ProArrVals: " + values + "8;\x14", "ProArrVals: " + values + "9;\x14rtWhat;\x14",
               "----------1", "ID: 2", "Name: R", "Type: 3",
               "ProArrVals: a;\x14"
               "b;\x14;\x14;\x14;\x14;\x14;\x14;\x14"
               "i;\x14"
               "5;\x14"
               "trLigRod;\x14",
               "----------2", "ID: 3", "Name: O", "Type: 1", "ProArrVals: " + values + "1;\x14",
               "----------3"});
    Document doc;
    const LoadResult r = LoadDocument(doc, text, Options());
    ASSERT_TRUE(r.ok) << r.errorText;
    const auto& rows = Rec(doc, 1).ProtocolData.BlockRows;
    ASSERT_EQ(rows.size(), 3u);
    TBlock_MPE_FR_PrVal expected;
    // Values 8 and 9 are columns 9 and 8; values 14 to 16 are columns 16, 14, 15.
    expected.Cols = {"v1",  "v2",  "v3",  "v4",  "v5",  "v6",  "v7",  "v9",  "v8",
                     "v10", "v11", "v12", "v13", "v15", "v16", "v14", "v17", "v18"};
    expected.ItemNumber = 7;
    expected.RowKind = rkFuse;
    EXPECT_EQ(rows[0], expected);
    // 'rtFuse' gives rkFuse, while a missing kind or the unknown 'rtWhat' leaves rkNone.
    EXPECT_EQ(rows[1].RowKind, rkNone);
    EXPECT_EQ(rows[1].ItemNumber, 8);
    EXPECT_EQ(rows[2].RowKind, rkNone);
    TLightnRod_PrVal rod;
    // The rod row has nine columns, six of them empty, then item number 5 and kind 'trLigRod'.
    rod.Cols = {"a", "b", "", "", "", "", "", "", "i"};
    rod.ItemNumber = 5;
    rod.RowKind = rkLightnRod;
    EXPECT_EQ(Rec(doc, 2).ProtocolData.RodRows, std::vector<TLightnRod_PrVal>{rod});
    EXPECT_TRUE(Rec(doc, 3).ProtocolData.BlockRows.empty());  // objects have no rows
}

TEST(LoadDocument, CreatedAndUsedFlags) {
    // Only 'True' and 'False' change a flag, and the last such line wins. 'maybe' and 'no' leave
    // O's flags set, while 'False' clears P's.
    const std::string text =
        HeaderText(35) + Lines({"ID: 1", "Name: O", "Type: 1", "Created: True", "Used: True",
                                "Created: maybe", "Used: no", "----------1", "ID: 2", "Name: P",
                                "Type: 1", "Created: True", "Created: False", "----------2"});
    Document doc;
    ASSERT_TRUE(LoadDocument(doc, text, Options()).ok);
    EXPECT_TRUE(Rec(doc, 1).Created);
    EXPECT_TRUE(Rec(doc, 1).Used);
    EXPECT_FALSE(Rec(doc, 2).Created);
}

TEST(LoadDocument, LastItemIDIsAboveEveryIDOfTheDocument) {
    struct Case {
        std::vector<int> ids;
        std::int32_t last;
    };
    // LastItemID is the largest ID read, with repeats counted once; for IDs -5 and 0 it comes out
    // as 2. In each case newItemID returns one more.
    const Case cases[] = {{{1, 2, 3}, 3}, {{1, 50, 7}, 50}, {{4, 4, 4}, 4}, {{-5, 0}, 2}};
    for (const auto& c : cases) {
        std::string items;
        // A bare '----------' without an ID also ends an item.
        for (int id : c.ids)
            items += Lines(
                {"ID: " + std::to_string(id), "PID: -1", "Name: x", "Type: 12", "----------"});
        Document doc;
        ASSERT_TRUE(LoadDocument(doc, HeaderText(35) + items, Options()).ok);
        EXPECT_EQ(doc.data.LastItemID, c.last);
        EXPECT_EQ(doc.newItemID(), c.last + 1);
    }
    // The orphan container takes an ID too.
    Document doc;
    // PID 3 names no item, so x goes under an extra container, which takes the ID one above 9.
    ASSERT_TRUE(LoadDocument(doc,
                             HeaderText(35) +
                                 Lines({"ID: 9", "PID: 3", "Name: x", "Type: 12", "----------1"}),
                             Options())
                    .ok);
    EXPECT_EQ(Outline(doc.tree), "{AllItems_15}\n  {UnKnown_15}\n    x\n");
    EXPECT_EQ(doc.data.LastItemID, 10);
}

TEST(LoadDocument, FinishingStepsRunWithOrWithoutTheEditorPicture) {
    test::TempFolder results;
    const std::string text =
        HeaderText(35) + Lines({"ID: 1", "Name: O", "Type: 1", "----------1", "ID: 2", "PID: 1",
                                "Name: B", "Type: 2", "----------2"});
    LoadOptions options = Options();
    // With a results folder set, the load looks there for a file named Picture and returns its
    // bytes unchanged.
    options.resultsFolder = results.path();
    {
        Document doc;
        const LoadResult r = LoadDocument(doc, text, options);
        EXPECT_TRUE(r.ok);
        EXPECT_FALSE(r.editorPicture.has_value());
        EXPECT_EQ(doc.data.LastItemID, 2);
        // Every visited item comes out expanded.
        doc.tree.forEachInTreeOrder([](const TreeItem* i) { EXPECT_TRUE(i->expanded); });
    }
    // The length argument keeps the NUL byte, where a plain C string would end.
    test::WriteFile(results / "Picture", std::string("BM\0\x01", 4));
    Document doc;
    const LoadResult r = LoadDocument(doc, text, options);
    EXPECT_EQ(r.editorPicture, std::string("BM\0\x01", 4));
    EXPECT_EQ(doc.data.LastItemID, 2);
}

TEST(LoadDocument, AttachmentMarkers) {
    test::TempFolder folder;
    const auto file = folder / "Plant.QDL";
    const std::string text =
        HeaderText(35) +
        Lines({"ID: 1", "Name: O", "Type: 1", "----------1", "ID: 2", "PID: 1", "Name: B",
               "Type: 2", "----------2", "ID: 3", "PID: 1", "Name: C", "Type: 2", "----------3"});
    {
        Document doc;
        doc.data.FileName = file;
        // With no folder beside the file, the document records none and every marker stays None.
        ASSERT_TRUE(LoadDocument(doc, text, Options()).ok);
        EXPECT_FALSE(doc.data.HasAttachmentFolder);
        doc.tree.forEachInTreeOrder(
            [](const TreeItem* i) { EXPECT_EQ(i->marker, AttachmentMarker::None); });
    }
    const auto data = folder / ".Plant.QDL_data";
    std::filesystem::create_directories(data / "sub");
    test::WriteFile(data / "B_2_photo.jpg", "x");
    // Old_99 matches no item and is ignored, and O's only file sits in a subfolder, which is not
    // searched.
    test::WriteFile(data / "Old_99_scan.pdf", "x");
    test::WriteFile(data / "sub" / "O_1_hidden.jpg", "x");
    Document doc;
    doc.data.FileName = file;
    ASSERT_TRUE(LoadDocument(doc, text, Options()).ok);
    EXPECT_TRUE(doc.data.HasAttachmentFolder);
    // With the folder present, items whose ID appears in a file name are marked Owns and the
    // others OwnsNot, while the root stays None.
    EXPECT_EQ(doc.tree.root()->marker, AttachmentMarker::None);
    EXPECT_EQ(Rec(doc, 1).Name, "O");
    EXPECT_EQ(doc.tree.itemAt(1)->marker, AttachmentMarker::OwnsNot);
    EXPECT_EQ(doc.tree.itemAt(2)->marker, AttachmentMarker::Owns);
    EXPECT_EQ(doc.tree.itemAt(3)->marker, AttachmentMarker::OwnsNot);
}

}  // namespace
}  // namespace quendral
