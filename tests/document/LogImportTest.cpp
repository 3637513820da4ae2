// Instrument logs (".PQD") become version-3 document text.
#include "model/LogImport.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "document/LogImportDocument.h"
#include "document/ResultRecordProcessor.h"

namespace quendral {
namespace {

using test::Lines;

// Texts that show each key in braces, hence names such as "{Result_10}" and "{AllItems_15}" in the
// expected results.
const BracedKeyTexts kTexts;
const NumberedTexts kNumbered(kTexts);

// Runs the import on log text held in memory and names result items with the markup name reader.
LogImportResult Import(const std::string& log) {
    return ImportInstrumentLog(log, kTexts, MarkupNameReader(kTexts, kNumbered));
}

// Every imported document starts with this head: version 3, then the sections, each empty and each
// followed by a dashed line, and last the item section that holds the lines of each case.
const std::string kHeader =
    Lines({"Version: 3", "", "$InstrumentData%", "------", "", "$HeaderOperator%", "------", "",
           "$HeaderInstrData%", "------", "", "$EndTableData%", "------", "", "$ReportComments%",
           "------", "", "$StructureItems%"});

// Sixty digits, so the piece each split record takes can be read off by position.
const std::string kSixty = "012345678901234567890123456789012345678901234567890123456789";

// Trace: text before ">>MWH<<" is skipped, identity lines are "NN." plus a value up to ">>>SER",
// and "12." lines or lines without a number are ignored. Under ">>MST<<" each item is ID, PID,
// BID, name and type in hex, up to ">+<"; FFFF or an empty line reads as -1, an empty ID becomes
// 10000 and type "2B" becomes 22. Under ">>MRA<<" an "R" line gives the parent in hex, "X#" and
// "D;" lines are kept, "F;" lines are split, other lines are dropped and ">-<" closes a result;
// nothing after ">P---<" is read.
const std::string kLog = Lines({"garbage before",
                                ">>MWH<<",
                                "01.27",
                                "02.Installation tester",
                                "03.MT 3100",
                                "04.1.20-EU",
                                "05.2.05-AUS",
                                "07.12345678",
                                "08.Firm_Street 1\x01",
                                "09.User",
                                "12.ignored",
                                "xx ignored",
                                ">>>SER;12",
                                "between",
                                ">>MST<<",
                                "0001",
                                "FFFF",
                                "FFFF",
                                "Object 1",
                                "01",
                                "extra line",
                                ">+<",
                                "0002",
                                "0001",
                                "",
                                "Board",
                                "02xx",
                                ">+<",
                                "",
                                "0001",
                                "0002",
                                "Circuit",
                                "2A",
                                ">+<",
                                "0010",
                                "FFFF",
                                "0001",
                                "Odd kind",
                                "2B",
                                ">+<",
                                ">>>SER",
                                "skipped",
                                ">>MRA<<",
                                "",
                                "R0002",
                                "X#PNLoop#CB L1",
                                "D;01;02;2010;10;20;30;",
                                "junk",
                                "F;23;a;b;" + kSixty + ";tail;x;",
                                "F;21;1;2;3;",
                                ">-<",
                                "after",
                                ">+<",
                                "R0003",
                                "",
                                "F;24;0;0;ABCDEF;",
                                "F;301;0;0;0123456789;",
                                ">-<",
                                ">+<",
                                "",
                                "R0010",
                                "X#PR no name",
                                "F;22;0;1;short;",
                                "F;30;0;1;",
                                ">-<",
                                ">+<",
                                ">P---<",
                                "R0011",
                                "F;1;after the end;",
                                ">-<",
                                ">+<"});

TEST(LogImport, WholeLogToDocumentText) {
    const LogImportResult r = Import(kLog);
    ASSERT_TRUE(r.ok);
    // Structure items end with a dashed line that carries their position, results with one that
    // carries their ID; results take IDs from 5000 on and have no BID line.
    const std::string expected =
        kHeader +
        Lines({"ID: 1", "PID: -1", "BID: -1", "Name: Object 1", "Type: 1", "----------0", "ID: 2",
               "PID: 1", "BID: -1", "Name: Board", "Type: 2", "----------1", "ID: 10000", "PID: 1",
               "BID: 2", "Name: Circuit", "Type: 42", "----------2", "ID: 16", "PID: -1", "BID: 1",
               "Name: Odd kind", "Type: 22", "----------3", "ID: 5000", "PID: 2", "Name: Loop",
               "Type: 23", "ResText: X#PNLoop#CB L1", "ResText: D;01;02;2010;10;20;30;",
               "FP_String: F;23;a;b;0123456;1;", "FP_String: F;23;a;b;789;2;",
               "FP_String: F;23;a;b;01234567;3;",
               "FP_String: F;23;a;b;89012345678901234567890123456;4;",
               "FP_String: F;23;a;b;7890123456789;5;", "FP_String: F;21;1;2;3;", "----------5000",
               "ID: 5001", "PID: 3", "Name: {Result_10}", "Type: 23", "FP_String: F;24;0;0;AB;1;",
               // Only "30" of "301" is compared, so the record splits as code 30.
               "FP_String: F;301;0;0;0123456;1;", "FP_String: F;301;0;0;789;2;",
               "FP_String: F;301;0;0;;3;", "FP_String: F;301;0;0;;4;", "FP_String: F;301;0;0;;5;",
               "FP_String: F;301;0;0;;6;", "FP_String: F;301;0;0;;7;", "FP_String: F;301;0;0;;8;",
               "----------5001", "ID: 5002", "PID: 16", "Name: {Result_10}", "Type: 23",
               "ResText: X#PR no name", "FP_String: F;22;0;1;short;1;", "FP_String: F;22;0;1;;2;",
               "FP_String: F;22;0;1;;3;", "FP_String: F;22;0;1;;4;", "FP_String: F;22;0;1;;5;",
               // Without a fifth field there is nothing to split.
               "FP_String: F;30;0;1;", "----------5002"});
    EXPECT_EQ(r.documentText, expected);

    TInstrumentData id;
    id.TypeCode = "27";
    id.Name = "Installation tester";
    id.Model = "MT 3100";
    id.FirmwareVersion = "1.20-EU";
    id.HardwareVersion = "2.05-AUS";
    id.SerialNumber = "12345678";
    // The underscore of the "08." line becomes a CR, and the trailing control character is
    // dropped.
    id.FirmData = "Firm\rStreet 1";
    id.UserData = "User";
    EXPECT_EQ(r.identity, id);
}

// Pieces are numbered from 1 and each gets its own trailing ";". Code 24 keeps two characters;
// codes 23, 31 and 32 cut the fifth field into fixed widths (for 23: 7, 3, 8, 29 and 13); code 22
// always gives five pieces, even from an empty field; code 21 and a record too short to have a
// fifth field pass through whole.
TEST(LogImport, SplittingRecords) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"F;24;1;2;ABC;", {"F;24;1;2;AB;1;"}},
        {"F;23;1;2;" + kSixty + ";",
         {"F;23;1;2;0123456;1;", "F;23;1;2;789;2;", "F;23;1;2;01234567;3;",
          "F;23;1;2;89012345678901234567890123456;4;", "F;23;1;2;7890123456789;5;"}},
        {"F;31;1;2;ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789;",
         {"F;31;1;2;ABCDEFG;1;", "F;31;1;2;HIJKL;2;", "F;31;1;2;MN;3;", "F;31;1;2;OPQRSTUVWXY;4;",
          "F;31;1;2;Z0123;5;", "F;31;1;2;45678;6;", "F;31;1;2;9;7;"}},
        {"F;32;1;2;ABCDEFGHIJKLMNOPQRSTUVWXYZ01234;",
         {"F;32;1;2;ABCDEFG;1;", "F;32;1;2;HIJK;2;", "F;32;1;2;LM;3;", "F;32;1;2;NOPQRSTU;4;",
          "F;32;1;2;VWX;5;", "F;32;1;2;YZ012;6;", "F;32;1;2;34;7;"}},
        {"F;22;1;2;;",
         {"F;22;1;2;;1;", "F;22;1;2;;2;", "F;22;1;2;;3;", "F;22;1;2;;4;", "F;22;1;2;;5;"}},
        {"F;21;1;2;ABC;", {"F;21;1;2;ABC;"}},
        {"F;2", {"F;2"}},
    };
    for (const auto& [record, pieces] : cases)
        EXPECT_EQ(SplitLogRecord(record), pieces) << record;
}

// A lone ID line makes no item, and a result still open when the log ends is dropped; the head is
// written in every case.
TEST(LogImport, LogsThatEndEarly) {
    struct Case {
        std::string log;
        std::string items;
    };
    const Case cases[] = {
        {Lines({"no marker"}), ""},
        {Lines({">>MWH<<", "02.Name"}), ""},
        {Lines({">>MWH<<", ">>>SER", ">>MST<<", "0005"}), ""},
        // Lines that run out count as empty.
        {Lines({">>MWH<<", ">>>SER", ">>MST<<", "0005", "0001"}),
         Lines({"ID: 5", "PID: 1", "BID: -1", "Name: ", "Type: 22", "----------0"})},
        {Lines({">>MWH<<", ">>>SER", ">>MST<<", ">>>SER", ">>MRA<<", "R1", "X#PNa", "F;1;x;"}), ""},
        {Lines({">>MWH<<", ">>>SER", ">>MST<<", ">>>SER", ">>MRA<<", "R1", "X#PNa", ">-<"}),
         Lines({"ID: 5000", "PID: 1", "Name: a", "Type: 23", "ResText: X#PNa", "----------5000"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Import(c.log).documentText, kHeader + c.items) << c.log;
}

// Identity fields from the earlier import must not carry over: only the name from the second log
// is set.
TEST(LogImport, EachImportStartsFromAnEmptyIdentity) {
    ASSERT_EQ(Import(kLog).identity.Model, "MT 3100");
    const LogImportResult second = Import(Lines({">>MWH<<", "02.Other", ">>>SER"}));
    TInstrumentData expected;
    expected.Name = "Other";
    EXPECT_EQ(second.identity, expected);
}

TEST(LogImport, AnUnreadableLogReportsTheWriteErrorMessage) {
    test::TempFolder tmp;
    // A file that cannot be read gives no text and the message key shown here.
    const LogImportResult r = ImportInstrumentLogFile(tmp / "missing.PQD", kTexts, {});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messageKey, "msgWriteError_35");
    EXPECT_TRUE(r.documentText.empty());
    test::WriteFile(tmp / "log.PQD", kLog);
    EXPECT_EQ(ImportInstrumentLogFile(tmp / "log.PQD", kTexts, MarkupNameReader(kTexts, kNumbered))
                  .documentText,
              Import(kLog).documentText);
}

TEST(LogImport, TheImportedDocumentTakesTheLogsIdentity) {
    test::FakeRecordProcessor records;
    LoadOptions options;
    options.records = &records;
    options.texts = &kTexts;
    // marketVariant receives the hardware version from the "05." line.
    options.marketVariant = [](std::string_view v) { return "MV:" + std::string(v); };
    Document doc;
    const LoadResult r = LoadImportedLog(doc, Import(kLog), options);
    ASSERT_TRUE(r.ok) << r.errorText;
    EXPECT_EQ(r.version, 3);
    // The result with parent 3 finds no such item, since Circuit's ID became 10000, so it goes to
    // the unknown container placed first. In tree order that makes itemAt(5) Loop: All, container,
    // result, Object 1, Board, Loop.
    EXPECT_EQ(test::Outline(doc.tree),
              "{AllItems_15}\n  {UnKnown_15}\n    {Result_10}\n  Object 1\n    Board\n"
              "      Loop\n    Circuit\n  Odd kind\n    {Result_10}\n");
    EXPECT_EQ(doc.data.InstrumentData.Model, "MT 3100");
    EXPECT_EQ(doc.data.InstrumentData.MarketVariant, "MV:2.05-AUS");
    const auto& loop = doc.tree.itemAt(5)->record();
    ASSERT_EQ(loop.Name, "Loop");
    // The stored "D;" line is shown as a date line after loading.
    EXPECT_EQ(loop.ResText[1], "X#PD01.02.2010  10:20:30");
    EXPECT_EQ(loop.FP_String.size(), 6u);
    // Decoded records: 6 from Loop, 1 + 8 from the second result and 5 + 1 from the third.
    EXPECT_EQ(records.decoded.size(), 6u + 9u + 6u);
}

}  // namespace
}  // namespace quendral
