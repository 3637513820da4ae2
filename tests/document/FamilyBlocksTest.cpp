// The PV, HD384, KEHE and RS blocks of an item block.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "document/DocumentFile.h"

namespace quendral {
namespace {

using test::HeaderText;
using test::Lines;

// Checks how the PV, HD384, KEHE and RS blocks of an item are written into a document's text and
// read back from it. OneItem builds a one-item document, ItemBlocks cuts the item lines out of the
// built text, Load reads text back with the shared kTexts, First picks the item with ID 1 and Keys
// lists the line keys. Writing tests compare the item lines to exact expected strings or key
// lists, then round-trip the built text through Load. Reading tests load hand-written lines after
// HeaderText(35) and check where each value lands.
const BracedKeyTexts kTexts;

// Concatenates n copies of s, so an n of zero gives an empty string; Rep(";\x14", 3) is three
// empty fields.
std::string Rep(std::string_view s, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i)
        out += s;
    return out;
}

// A document of one item under the root.
Document OneItem(TStructItemData rec) {
    Document doc;
    doc.tree.createRoot("{AllItems_15}");
    // Forcing ID 1 lets First find the item and makes every expected block start with "ID: 1"; rec
    // is a by-value copy, so the caller's record keeps its own ID.
    rec.ID = 1;
    TItemsData d;
    d.Data = std::move(rec);
    doc.tree.addLastChild(doc.tree.root(), std::move(d));
    return doc;
}

// The item blocks of a document's text.
std::string ItemBlocks(const Document& doc) {
    // Returns everything after the "$StructureItems%" line; tests compare that remainder whole, so
    // it must hold only the item lines.
    const std::string text = BuildDocumentText(doc);
    const std::string marker = "$StructureItems%\r\n";
    return text.substr(text.find(marker) + marker.size());
}

// A failed load is recorded as a test failure with its error text, but the document is still
// returned; the result is copied out only when a pointer is given.
Document Load(const std::string& text, LoadResult* result = nullptr) {
    Document doc;
    LoadOptions o;
    o.texts = &kTexts;
    const LoadResult r = LoadDocument(doc, text, o);
    EXPECT_TRUE(r.ok) << r.errorText;
    if (result) *result = r;
    return doc;
}

// Precondition: the document has an item at 1, since the returned pointer is dereferenced straight
// away.
const TStructItemData& First(const Document& doc) {
    return doc.tree.itemAt(1)->record();
}

// The keys of a text's lines, in order.
std::vector<std::string> Keys(const std::string& text) {
    std::vector<std::string> keys;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find("\r\n", pos);
        const std::string line = text.substr(pos, end - pos);
        // A line without a colon, such as "----------1", is kept whole because find gives npos.
        keys.push_back(line.substr(0, line.find(':')));
        pos = end + 2;
    }
    return keys;
}

TEST(FamilyBlocks, PVTextWithALineBreakStaysOnOneLine) {
    TStructItemData inv;
    inv.Type = ikInverter;
    inv.Name = "Inv";
    inv.PV.edit().PV_Created = true;
    // Page indexes start at 1, so Texts[1] is written as EditBox_PV_P1. The "\r\n" is written as
    // the two bytes 0x12 0x11 so the field stays on one line, and Load turns them back into
    // "\r\n".
    inv.PV.edit().Pages.Texts[1][0] = "line1\r\nline2";
    // Flag 35 of page 2 is the 36th check box, so CheckBox_PV_P2 holds 35 zeros and then "1".
    inv.PV.edit().Pages.Flags[2][35] = true;
    const Document doc = OneItem(inv);
    // The inverter's four PV pages have edit boxes of 20, 9, 5 and 16 fields and check boxes of 7,
    // 36, 30 and 4; every field ends with ";" and 0x14.
    const std::string expected = Lines(
        {"ID: 1", "PID: -1", "BID: -1", "Name: Inv", "Type: 15",
         "EditBox_PV_P1: line1\x12\x11line2;\x14" + Rep(";\x14", 19),
         "CheckBox_PV_P1: " + Rep("0;\x14", 7), "EditBox_PV_P2: " + Rep(";\x14", 9),
         "CheckBox_PV_P2: " + Rep("0;\x14", 35) + "1;\x14", "EditBox_PV_P3: " + Rep(";\x14", 5),
         "CheckBox_PV_P3: " + Rep("0;\x14", 30), "EditBox_PV_P4: " + Rep(";\x14", 16),
         "CheckBox_PV_P4: " + Rep("0;\x14", 4), "PV_Created: True", "----------1"});
    EXPECT_EQ(ItemBlocks(doc), expected);

    const Document back = Load(BuildDocumentText(doc));
    EXPECT_EQ(First(back).PV->Pages.Texts[1][0], "line1\r\nline2");
    // The whole PV block, not only the one text, must survive the round trip.
    EXPECT_EQ(First(back).PV, inv.PV);
}

TEST(FamilyBlocks, ABlockWithoutItsCreatedFlagWritesNothing) {
    TStructItemData obj;
    obj.Type = ikObject;
    obj.Name = "O";
    obj.PV_ShowIndex = 5;
    obj.PV.edit().Pages.Texts[5][0] = "lost";
    obj.HD384_ShowIndex = 2;
    obj.RS_ShowIndex = 3;
    const Document doc = OneItem(obj);
    // Without a Created flag, no line of PV, HD384 or RS is written, not even their show indexes.
    EXPECT_EQ(ItemBlocks(doc),
              Lines({"ID: 1", "PID: -1", "BID: -1", "Name: O", "Type: 1", "----------1"}));
    const Document back = Load(BuildDocumentText(doc));
    // Because nothing was written, loading gives back the default show index and an empty page
    // text.
    EXPECT_EQ(First(back).PV_ShowIndex, 0);
    EXPECT_EQ(First(back).PV->Pages.Texts[5][0], "");
}

TEST(FamilyBlocks, GreekPageFourCopiesAreWrittenAsPairs) {
    TStructItemData obj;
    obj.Type = ikObject;
    obj.Name = "O";
    obj.HD384.edit().HD384_Created = true;
    obj.HD384_ShowIndex = 7;
    // Three page-four copies: copy 2 gets text 48 and copy 1 gets text 19 of device 35.
    obj.HD384.edit().P4.resize(3);
    obj.HD384.edit().P4[2].Texts[48] = "last";
    obj.HD384.edit().P4[1].Devices[35].Texts[19] = "dev";
    obj.HD384.edit().FuseRCDRows.resize(1);
    obj.HD384.edit().FuseRCDRows[0].ItemNumber = 4;
    obj.KEHE.edit().KEHE_Created = true;
    obj.KEHE.edit().P4.resize(1);
    const Document doc = OneItem(obj);
    const std::string blocks = ItemBlocks(doc);
    // Each page-four copy n is written as an EditBox_..._P4n line followed by its
    // DeviceArr_..._P4n line, counting n from 0. HD384 page 2 carries a row line that KEHE lacks.
    // HD384_ShowIndex is written because it is set, while KEHE has none.
    EXPECT_EQ(Keys(blocks), (std::vector<std::string>{"ID",
                                                      "PID",
                                                      "BID",
                                                      "Name",
                                                      "Type",
                                                      "EditBox_HD384_P1",
                                                      "CheckBox_HD384_P1",
                                                      "EditBox_HD384_P2",
                                                      "ArrProtVals_HD384_P120",
                                                      "EditBox_HD384_P3",
                                                      "CheckBox_HD384_P3",
                                                      "DeviceArr_HD384_P3",
                                                      "EditBox_HD384_P40",
                                                      "DeviceArr_HD384_P40",
                                                      "EditBox_HD384_P41",
                                                      "DeviceArr_HD384_P41",
                                                      "EditBox_HD384_P42",
                                                      "DeviceArr_HD384_P42",
                                                      "EditBox_HD384_P5",
                                                      "CheckBox_HD384_P5",
                                                      "HD384_ShowIndex",
                                                      "HD384_Created",
                                                      "EditBox_KEHE_P1",
                                                      "CheckBox_KEHE_P1",
                                                      "EditBox_KEHE_P2",
                                                      "EditBox_KEHE_P3",
                                                      "CheckBox_KEHE_P3",
                                                      "DeviceArr_KEHE_P3",
                                                      "EditBox_KEHE_P40",
                                                      "DeviceArr_KEHE_P40",
                                                      "EditBox_KEHE_P5",
                                                      "CheckBox_KEHE_P5",
                                                      "KEHE_Created",
                                                      "----------1"}));
    // KEHE page 1 has 47 check boxes and HD384 page 1 has 55.
    EXPECT_NE(blocks.find("CheckBox_KEHE_P1: " + Rep("0;\x14", 47) + "\r\n"), std::string::npos);
    EXPECT_NE(blocks.find("CheckBox_HD384_P1: " + Rep("0;\x14", 55) + "\r\n"), std::string::npos);
    // The one fuse row is written as 15 empty columns followed by its item number 4.
    EXPECT_NE(blocks.find("ArrProtVals_HD384_P120: " + Rep(";\x14", 15) + "4;\x14\r\n"),
              std::string::npos);

    const Document back = Load(BuildDocumentText(doc));
    EXPECT_EQ(First(back).HD384, obj.HD384);
    EXPECT_EQ(First(back).KEHE, obj.KEHE);
    EXPECT_EQ(First(back).HD384_ShowIndex, 7);
    // Loading counts the page-four copies into the document-wide AddedPages fields: 3 for HD384
    // and 1 for KEHE.
    EXPECT_EQ(back.data.AddedPages_HD384, 3);
    EXPECT_EQ(back.data.AddedPages_KEHE, 1);
}

TEST(FamilyBlocks, GroupListsEndEachGroupWithADoubleSemicolon) {
    TStructItemData blk;
    blk.Type = ikBlock;
    blk.Name = "B";
    blk.RS.edit().RS_Created = true;
    // Instruments[0] is a list of groups of nine texts; here group 1 gets its first, second and
    // ninth texts.
    blk.RS.edit().Instruments[0][1].Texts = {"a", "b", "", "", "", "", "", "", "i"};
    const Document doc = OneItem(blk);
    const std::string blocks = ItemBlocks(doc);
    // An empty group is eight empty fields and then a ninth field that ends with ";;" to close the
    // group.
    const std::string empty = Rep(";\x14", 8) + ";;\x14";
    // InstrVals_RS_P13 holds five groups: empty group 0, then group 1 with "a", "b" and "i;;" as
    // its ninth text, then three empty groups.
    EXPECT_NE(blocks.find("\r\nInstrVals_RS_P13: " + empty +
                          "a;\x14"
                          "b;\x14" +
                          Rep(";\x14", 6) + "i;;\x14" + Rep(empty, 3) + "\r\n"),
              std::string::npos);
    EXPECT_NE(blocks.find("\r\nInstrVals_RS_P16: " + Rep(empty, 5) + "\r\n"), std::string::npos);
    // Equipment lists close each of their 23 groups after ten texts rather than nine.
    EXPECT_NE(blocks.find("\r\nEquipVals_RS_P29: " + Rep(Rep(";\x14", 9) + ";;\x14", 23) + "\r\n"),
              std::string::npos);
    const Document back = Load(BuildDocumentText(doc));
    EXPECT_EQ(First(back).RS, blk.RS);
}

TEST(FamilyBlocks, AGroupTextCannotEndWithASemicolonBeforeTheGroupsEnd) {
    TStructItemData blk;
    blk.Type = ikBlock;
    blk.Name = "B";
    blk.RS.edit().RS_Created = true;
    blk.RS.edit().Instruments[0][0].Texts = {"a;", "b;;", "", "", "", "", "", "", "end;"};
    const Document doc = OneItem(blk);
    const Document back = Load(BuildDocumentText(doc));
    // The first eight texts lose their trailing semicolons, and "b;;" loses both of its own. The
    // ninth text keeps its semicolon, and the next group stays empty instead of taking a stray
    // group end.
    EXPECT_EQ(First(back).RS->Instruments[0][0].Texts,
              (std::array<std::string, 9>{"a", "b", "", "", "", "", "", "", "end;"}));
    EXPECT_EQ(First(back).RS->Instruments[0][1], TInstruments_PrVal_RS{});
    // The original and the loaded record build equal texts, so the written text carries no trace
    // of the dropped semicolons.
    EXPECT_EQ(BuildDocumentText(back), BuildDocumentText(doc));
}

TEST(FamilyBlocks, GroupListsIgnoreGroupsAndTextsBeyondTheirCounts) {
    std::string groups;
    // Seven groups of eleven texts, each group closed by "end;;", against a list that keeps five
    // groups of nine.
    for (int g = 0; g < 7; ++g) {
        for (int t = 0; t < 11; ++t)
            groups += "g" + std::to_string(g) + "t" + std::to_string(t) + ";\x14";
        groups += "end;;\x14";
    }
    const Document doc =
        Load(HeaderText(35) +
             Lines({"ID: 1", "Name: B", "Type: 2", "InstrVals_RS_P13: " + groups, "----------1"}));
    const auto& list = First(doc).RS->Instruments[0];
    // Texts 9 and 10 of a group must not spill into the next group, and groups 5 and 6 are
    // dropped.
    for (int g = 0; g < 5; ++g)
        for (int t = 0; t < 9; ++t)
            EXPECT_EQ(list[static_cast<std::size_t>(g)].Texts[static_cast<std::size_t>(t)],
                      "g" + std::to_string(g) + "t" + std::to_string(t));
}

TEST(FamilyBlocks, RSBlockOnAnItemThatIsNotABlock) {
    TStructItemData obj;
    obj.Type = ikObject;
    obj.Name = "O";
    obj.RS.edit().RS_Created = true;
    obj.RS_ShowIndex = 3;
    obj.RS.edit().Pages.Texts[1][0] = "not written";
    // On an item that is not a block, RS writes only its show index and its Created flag; the page
    // text set above is left out.
    EXPECT_EQ(ItemBlocks(OneItem(obj)),
              Lines({"ID: 1", "PID: -1", "BID: -1", "Name: O", "Type: 1", "RS_ShowIndex: 3",
                     "RS_Created: True", "----------1"}));
}

TEST(FamilyBlocks, PageKeysAreComparedWhole) {
    const Document doc =
        Load(HeaderText(35) +
             Lines({"ID: 1", "Name: B", "Type: 2", "EditBox_RS_P20: twenty;\x14",
                    "EditBox_RS_P2: two;\x14", "EditBox_RS_P10: ten;\x14",
                    "EditBox_RS_P1: one;\x14", "EditBox_RS_P11: eleven;\x14",
                    "EditBox_RS_P12: none;\x14", "EditBox_RS_P02: zero-two;\x14", "----------1"}));
    const auto& pages = First(doc).RS->Pages.Texts;
    EXPECT_EQ(pages[20][0], "twenty");
    // P02 comes after P2, so if it were read as page 2 this would hold "zero-two".
    EXPECT_EQ(pages[2][0], "two");
    EXPECT_EQ(pages[10][0], "ten");
    EXPECT_EQ(pages[1][0], "one");
    EXPECT_EQ(pages[11][0], "eleven");
    // The P12 line fills no page, so page 12 stays empty.
    EXPECT_TRUE(pages[12].empty());
}

TEST(FamilyBlocks, PageLinesOnlyForTheirItemKind) {
    // Item 1 is an object and item 2 is a block. Page lines are read only on some kinds, while
    // show index and Created lines are read on the object regardless.
    const Document doc = Load(
        HeaderText(35) +
        Lines({"ID: 1", "Name: O", "Type: 1", "EditBox_PV_P1: inv;\x14", "EditBox_PV_P5: obj;\x14",
               "EditBox_RS_P1: rs;\x14", "EditBox_HD384_P1: hd;\x14", "PV_ShowIndex: 2",
               "RS_ShowIndex: 4", "RS_Created: True", "----------1", "ID: 2", "Name: B", "Type: 2",
               "EditBox_HD384_P1: hd;\x14", "HD384_Created: True", "----------2"}));
    const auto& obj = First(doc);
    // PV page 1 is not read on an object, but PV page 5 is.
    EXPECT_EQ(obj.PV->Pages.Texts[1][0], "");
    EXPECT_EQ(obj.PV->Pages.Texts[5][0], "obj");
    // RS page 1 is dropped on the object while HD384 page 1 is read there. On the block, HD384
    // page 1 is dropped but HD384_Created is still set.
    EXPECT_EQ(obj.RS->Pages.Texts[1][0], "");
    EXPECT_EQ(obj.HD384->Pages.Texts[1][0], "hd");
    EXPECT_EQ(obj.PV_ShowIndex, 2);
    EXPECT_EQ(obj.RS_ShowIndex, 4);
    EXPECT_TRUE(obj.RS->RS_Created);
    const auto& blk = doc.tree.itemAt(2)->record();
    EXPECT_EQ(blk.HD384->Pages.Texts[1][0], "");
    EXPECT_TRUE(blk.HD384->HD384_Created);
}

TEST(FamilyBlocks, RowsLandAtTheEndOfTheirTableWhateverTheirNumber) {
    const Document doc =
        Load(HeaderText(35) + Lines({"ID: 1", "Name: B", "Type: 2",
                                     "ArrProtVals_PV_P65: a;\x14" + Rep(";\x14", 19) +
                                         "12;\x14"
                                         "x;\x14"
                                         "y;\x14",
                                     "ArrProtVals_PV_P60: b;\x14" + Rep(";\x14", 19) + "n;\x14",
                                     "ArrProtVals_RS_P2699: r;\x14", "----------1"}));
    const auto& blk = First(doc);
    ASSERT_EQ(blk.PV->FuseRCDRows.size(), 2u);
    EXPECT_EQ(blk.PV->FuseRCDRows[0].Cols[0], "a");
    EXPECT_EQ(blk.PV->FuseRCDRows[0].ItemNumber, 12);
    EXPECT_EQ(blk.PV->FuseRCDRows[1].Cols[0], "b");
    EXPECT_EQ(blk.PV->FuseRCDRows[1].ItemNumber, 0);  // not a number: 0
    // The RS row line goes to RCDRows, as one row from one line.
    ASSERT_EQ(blk.RS->RCDRows.size(), 1u);
    EXPECT_EQ(blk.RS->RCDRows[0].Cols[0], "r");
}

TEST(FamilyBlocks, PageFourLinesOutOfOrder) {
    LoadResult r;
    const Document doc =
        Load(HeaderText(35) + Lines({"ID: 1", "Name: O", "Type: 1",
                                     // A device line before its copy's text line: ignored.
                                     "DeviceArr_HD384_P40: x;;\x14",
                                     // A copy number past the next copy: ignored.
                                     "EditBox_HD384_P45: far;\x14", "EditBox_HD384_P40: c0;\x14",
                                     "DeviceArr_HD384_P40: d0;;\x14", "EditBox_HD384_P41: c1;\x14",
                                     "----------1"}),
             &r);
    // P40 makes copy 0, and the device line after it fills device 0 of that copy; P41 then makes
    // copy 1. These lines are read on an object that has no HD384_Created line.
    const auto& hd = First(doc).HD384.value();
    ASSERT_EQ(hd.P4.size(), 2u);
    EXPECT_EQ(hd.P4[0].Texts[0], "c0");
    EXPECT_EQ(hd.P4[0].Devices[0].Texts[0], "d0");
    EXPECT_EQ(hd.P4[1].Texts[0], "c1");
    // AddedPages_HD384 counts the two copies made.
    EXPECT_EQ(doc.data.AddedPages_HD384, 2);
}

}  // namespace
}  // namespace quendral
