// A version-35 file written by another writer in the same form reads and
// writes back byte for byte.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "document/DocumentFile.h"

namespace quendral {
namespace {

const BracedKeyTexts kTexts;

TEST(DocumentFixture, AVersion35FileWritesBackUnchanged) {
    const std::string bytes =
        test::ReadFile(std::filesystem::path(QUENDRAL_TEST_DIR) / "fixtures" / "Plant35.QDL");
    // Checked first, so an absent fixture stops the test here rather than at the byte comparison.
    ASSERT_NE(bytes, "<missing>");
    test::FakeRecordProcessor records;
    LoadOptions options;
    options.records = &records;
    options.texts = &kTexts;
    Document doc;
    const LoadResult r = LoadDocument(doc, bytes, options);
    ASSERT_TRUE(r.ok) << r.errorText;
    EXPECT_EQ(test::Outline(doc.tree),
              "{AllItems_15}\n  Plant\n    Board A\n      F1\n        Zloop L1\n        Riso\n"
              "    Rod 1\n      E1\n  Visual\n");
    // itemAt counts in tree order from the root at 0, so in the outline above 6 is Rod 1, 5 is
    // Riso and 4 is Zloop L1.
    const auto& rod = doc.tree.itemAt(6)->record();
    EXPECT_EQ(rod.ProtocolData.FloorPlanBmp.size(), 70u);
    EXPECT_EQ(doc.data.InstrumentData.FirmData, "Elektro Novak\r\nGlavna 1");
    EXPECT_EQ(doc.tree.itemAt(5)->record().GraphData.Points.size(), 2u);
    EXPECT_EQ(doc.tree.itemAt(4)->record().ManualStatus, isPass);

    // Writing with the same record processor must reproduce the file exactly, including the line
    // break inside the firm data.
    const std::string written = BuildDocumentText(doc, &records);
    EXPECT_EQ(written, bytes);
}

}  // namespace
}  // namespace quendral
