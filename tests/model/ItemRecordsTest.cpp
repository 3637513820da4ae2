/*
 * These tests check that item records copy their lists deeply. They check the default sizes of the
 * nested page and block arrays, and that every Created flag starts false. They also check the
 * kind-to-key mapping and how TInstrumentData::line maps line numbers 1 to 11 onto named fields.
 */
#include "model/ItemRecords.h"

#include <gtest/gtest.h>

using namespace quendral;

TEST(ItemRecords, CopiedItemsOwnTheirLists) {
    TStructItemData source;
    source.Name = "FUSE1";
    source.Type = ikMeasurement;
    source.ResText = {"X#PN#L1Voltage"};
    source.FP_String = {"F;1;0;0;1;0;0;230;229;1;50;"};
    source.ProtocolData.BlockRows.resize(1);

    // TItemsData holds its own copy of the item in Data. Changes through the copy must leave the
    // source untouched.
    TItemsData copy(source);
    copy.Data.ResText.push_back("X#PR#L2U: 230 V");
    copy.Data.FP_String.clear();
    copy.Data.ProtocolData.BlockRows[0].Cols[0] = "changed";

    EXPECT_EQ(source.ResText.size(), 1u);
    EXPECT_EQ(source.FP_String.size(), 1u);
    // The row was only resized, so its first column is the default empty string.
    EXPECT_EQ(source.ProtocolData.BlockRows[0].Cols[0], "");
    // Copy construction is checked above; this checks the same independence for a copy of a copy.
    TItemsData second = copy;
    second.Data.ResText.clear();
    EXPECT_EQ(copy.Data.ResText.size(), 2u);
}

TEST(ItemRecords, BlocksAreSizedAsTheDocumentFileCarriesThem) {
    TStructItemData item;
    // These counts are fixed sizes that match the document file layout. Resizing any of them
    // changes what is read and written.
    EXPECT_EQ(item.ProtocolData.O_Edits.size(), 14u);
    EXPECT_EQ(item.ProtocolData.B_Checks.size(), 29u);
    EXPECT_EQ(item.ProtocolData.S_Checks.size(), 24u);
    EXPECT_EQ(item.PV->Pages.Texts[5].size(), 27u);
    EXPECT_EQ(item.PV->Pages.Flags[5].size(), 83u);
    EXPECT_EQ(item.HD384->Pages.Flags[1].size(), 55u);
    EXPECT_EQ(item.KEHE->Pages.Flags[1].size(), 47u);
    EXPECT_EQ(item.HD384->Pages.Texts[5].size(), 63u);
    EXPECT_EQ(item.RS->Pages.Texts[9].size(), 92u);
    EXPECT_EQ(item.RS->Pages.Texts[12].size(), 0u);
    EXPECT_EQ(item.RS->Pages.Texts[28].size(), 8u);
    EXPECT_FALSE(item.PV->PV_Created || item.HD384->HD384_Created || item.KEHE->KEHE_Created ||
                 item.RS->RS_Created || item.Created);
}

TEST(ItemRecords, KindKeysAndInstrumentLines) {
    EXPECT_EQ(StructItemKindKey(ikObject), "OBJECT");
    EXPECT_EQ(StructItemKindKey(ikLightningRod), "LIGHTNING_ROT");
    EXPECT_EQ(StructItemKindKey(ikFloor), "FLOR");
    EXPECT_EQ(StructItemKindKey(ikString), "STRING");
    // Kinds without a key, including 0, map to an empty string rather than failing.
    EXPECT_EQ(StructItemKindKey(ikMeasurement), "");
    EXPECT_EQ(StructItemKindKey(0), "");

    TInstrumentData id;
    // line(n) returns a pointer to the field for line n, in the order L1..L11.
    for (int n = 1; n <= 11; ++n) *id.line(n) = "L" + std::to_string(n);
    EXPECT_EQ(id.TypeCode, "L1");
    EXPECT_EQ(id.HardwareVersion, "L5");
    EXPECT_EQ(id.SerialNumber, "L7");
    EXPECT_EQ(id.UserData, "L9");
    EXPECT_EQ(id.DocVersion, "L10");
    EXPECT_EQ(id.CalibrationDate, "L11");
    // Numbers outside 1..11 give nullptr, so callers must check before writing.
    EXPECT_EQ(id.line(0), nullptr);
    EXPECT_EQ(id.line(12), nullptr);
    // Neither field is reached by any line number.
    EXPECT_TRUE(id.MarketVariant.empty() && id.RawIdentity.empty());
}
