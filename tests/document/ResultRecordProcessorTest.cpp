// The program's record processor: the record decoder and the result-text
// builder behind the document reader and writer.
#include "document/ResultRecordProcessor.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "document/DocumentFile.h"

namespace quendral {
namespace {

using test::HeaderText;
using test::Lines;

const BracedKeyTexts kTexts;

// functionCode gives the second field of an "F;" record as text, and nothing for a record of
// another type.
TEST(ResultRecordProcessor, FunctionCodesOfRecords) {
    const FixedWidthWrapper wrapper(60);
    ResultRecordProcessor records(kTexts, wrapper);
    EXPECT_EQ(records.functionCode("F;202;2;1;", 0), "202");
    EXPECT_EQ(records.functionCode("F;1;0;0;1;0;0;230;229;1;50;", 2), "1");
    EXPECT_EQ(records.functionCode("X;1;", 0), std::nullopt);
}

TEST(ResultRecordProcessor, LoadingBuildsResultTextOfEveryRecord) {
    const FixedWidthWrapper wrapper(60);
    ResultRecordProcessor records(kTexts, wrapper);
    LoadOptions options;
    options.records = &records;
    options.texts = &kTexts;
    // A version-35 document with one measurement item that holds one stored line and two records.
    const std::string text =
        HeaderText(35) + Lines({"ID: 1", "PID: -1", "BID: -1", "Name: U", "Type: 23",
                                "ResText: X#PNU", "FP_String: F;1;0;0;1;0;0;230;229;1;50;",
                                "FP_String: F;1;0;0;1;0;0;231;229;1;50;", "----------1"});
    Document doc;
    const LoadResult r = LoadDocument(doc, text, options);
    ASSERT_TRUE(r.ok);
    const auto& item = doc.tree.itemAt(1)->record();
    ASSERT_GT(item.ResText.size(), 3u);
    EXPECT_EQ(item.ResText[0], "X#PNU");
    // Loading rebuilds the result text: the stored name line stays first, generated lines follow,
    // and here each of the two records adds one headline.
    EXPECT_EQ(item.ResText[1].rfind("X#PR#L1", 0), 0u) << item.ResText[1];
    EXPECT_EQ(item.HeadlineCount, 2);
    // Only the stored lines are written back.
    EXPECT_EQ(BuildDocumentText(doc, &records), text);
}

// Each case pairs a result line with the name read from it; std::nullopt means no name could be
// read.
TEST(ResultRecordProcessor, ResultItemsOfALogAreNamedByTheMarkupInterpreter) {
    const NumberedTexts numbered(kTexts);
    const auto nameOf = MarkupNameReader(kTexts, numbered);
    EXPECT_EQ(nameOf("X#PNKitchen socket"), "Kitchen socket");
    EXPECT_EQ(nameOf("X#PNLoop#CB L1"), "Loop");
    EXPECT_EQ(nameOf("X#PR#L1Test#PN"), "Test");
    EXPECT_EQ(nameOf("X#PNA##B"), "A");  // a code always closes the segment
    EXPECT_EQ(nameOf("X#PN"), "");
    EXPECT_EQ(nameOf("X#PN name#PR"), std::nullopt);
}

}  // namespace
}  // namespace quendral
