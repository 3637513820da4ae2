// Documents built in memory save and load back to the same model, and their
// text is the same on a second save.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestSupport.h"
#include "document/DocumentFile.h"
#include "document/GraphString.h"

namespace quendral {
namespace {

using test::FakeRecordProcessor;

const BracedKeyTexts kTexts;

// Text i of a list: some empty, some with a line break or a ";" inside.
template <class Texts>
void Fill(Texts& texts, const std::string& tag) {
    // Cycles through five kinds of text by i % 5. Each list then holds a tagged text, an empty
    // one, one with CR LF, one with a ";" that the value-list splitter must keep inside the value,
    // and one with bytes above 127.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        switch (i % 5) {
            case 0:
                texts[i] = tag + "." + std::to_string(i);
                break;
            case 1:
                texts[i] = "";
                break;
            case 2:
                texts[i] = tag + " line\r\nnext";
                break;
            case 3:
                texts[i] = tag + ";" + std::to_string(i) + "; mid";
                break;
            default:
                texts[i] = "\xE4\xF6 " + tag;
                break;  // bytes of the code page
        }
    }
}

template <class Flags>
void FillFlags(Flags& flags, std::size_t seed) {
    // A flag is set where (i + seed) % 3 == 0; with seed 1 that is flags 2, 5, 8 and so on, so
    // each seed gives a different pattern.
    for (std::size_t i = 0; i < flags.size(); ++i)
        flags[i] = (i + seed) % 3 == 0;
}

// Only the pages the item's kind stores (all of them when none are named).
template <std::size_t N>
void FillPages(TPagedValues<N>& pages, const std::string& tag,
               std::initializer_list<std::size_t> only = {}) {
    // Pages run from 0 to N inclusive, N + 1 pages in all.
    for (std::size_t p = 0; p <= N; ++p) {
        // With a non-empty list, pages not named in it keep their defaults.
        if (only.size() && std::find(only.begin(), only.end(), p) == only.end()) continue;
        Fill(pages.Texts[p], tag + "p" + std::to_string(p));
        FillFlags(pages.Flags[p], p);
    }
}

template <class Row>
std::vector<Row> Rows(std::size_t n, const std::string& tag) {
    std::vector<Row> rows(n);
    for (std::size_t r = 0; r < n; ++r) {
        Fill(rows[r].Cols, tag + "r" + std::to_string(r));
        // ItemNumber is set, to 10 + r, only for row types that have that member.
        if constexpr (requires { rows[r].ItemNumber; })
            rows[r].ItemNumber = static_cast<std::int32_t>(10 + r);
    }
    return rows;
}

template <std::size_t F>
void FillGreek(TProtocolData_GreekPages<F>& g, const std::string& tag, std::size_t copies) {
    FillPages(g.Pages, tag);
    for (std::size_t i = 0; i < g.P3Devices.size(); ++i)
        Fill(g.P3Devices[i].Texts, tag + "d" + std::to_string(i));
    // The number of P4 copies matches AddedPages_HD384 and AddedPages_KEHE in RichDocument, 3 and
    // 2.
    g.P4.resize(copies);
    for (std::size_t j = 0; j < copies; ++j) {
        Fill(g.P4[j].Texts, tag + "c" + std::to_string(j));
        for (std::size_t i = 0; i < g.P4[j].Devices.size(); ++i)
            Fill(g.P4[j].Devices[i].Texts, tag + "c" + std::to_string(j) + "d" + std::to_string(i));
    }
    g.FuseRCDRows = Rows<TFuseRCD_PrVal_Greek>(2, tag);
}

TItemsData Rec(std::int32_t kind, const std::string& name) {
    TItemsData d;
    d.Data.Type = kind;
    d.Data.Name = name;
    return d;
}

// Measurement item: its stored lines, then the lines its records make.
TItemsData Measurement(std::int32_t kind, const std::string& name, std::vector<std::string> stored,
                       std::vector<std::string> records, std::int32_t protVer) {
    TItemsData d = Rec(kind, name);
    auto& r = d.Data;
    r.ResText = std::move(stored);
    r.FP_String = std::move(records);
    r.ProtVer = protVer;
    // Each record is decoded with a fake processor and an empty document, so the item carries
    // whatever decoding its records sets.
    FakeRecordProcessor fake;
    TDocumentData none;
    for (const auto& rec : r.FP_String)
        fake.decodeRecord(none, r, rec, protVer, true);
    // HeadlineCount and ManualStatus are derived from the stored lines here, because
    // ExpectSameDocument compares the whole record with the loaded one.
    for (const auto& l : r.ResText)
        if (l.find("#L1") != std::string::npos) ++r.HeadlineCount;
    for (const auto& l : r.ResText)
        if (l.rfind("A;", 0) == 0) r.ManualStatus = isFail;  // the "A;..;2;" lines below
    return d;
}

// A document with every item kind, every protocol block and every header section.
Document RichDocument() {
    Document doc;
    // Code page 1250 goes with the byte-valued texts of Fill, and the reloaded document must
    // report the same code page.
    doc.codePage = 1250;
    auto& id = doc.data.InstrumentData;
    for (int n = 1; n <= 11; ++n)
        *id.line(n) = "id" + std::to_string(n);
    // A CR LF and a bare LF in the identity texts must both come through the round trip.
    id.FirmData = "Firm Ltd.\r\nMain Street 1\r\nTown";
    id.UserData = "User\nsecond line";
    auto& op = doc.data.OperatorData;
    op = {"Op 1", "Op 2", "Op 3", "Site 1", "Site\r\n2", "Site 3", "Footer"};
    auto& comments = doc.data.FileProtData.Comments;
    // Only comment lists 0, 2 and 4 are filled, with an empty text inside list 0.
    comments[0] = {"General comment", "", "second\nline"};
    comments[2] = {"only list 2"};
    comments[4] = {"a", "b"};

    ItemTree& t = doc.tree;
    TreeItem* root = t.createRoot("{AllItems_15}");

    TItemsData objData = Rec(ikObject, "Plant");
    auto& o = objData.Data;
    o.Created = true;
    o.ShowIndex = 1;
    o.Used = true;
    Fill(o.ProtocolData.O_Edits, "obj");
    o.PV.edit().PV_Created = true;
    o.PV_ShowIndex = 3;
    // The object's PV block fills only page 5; the board's fills page 6 and the inverter's pages 1
    // to 4.
    FillPages(o.PV.edit().Pages, "pv", {5});
    o.HD384.edit().HD384_Created = true;
    o.HD384_ShowIndex = 4;
    FillGreek(o.HD384.edit(), "hd", 3);
    o.KEHE.edit().KEHE_Created = true;
    o.KEHE_ShowIndex = 5;
    FillGreek(o.KEHE.edit(), "ke", 2);
    // Equal to the P4 copies that FillGreek makes above.
    doc.data.AddedPages_HD384 = 3;
    doc.data.AddedPages_KEHE = 2;
    TreeItem* obj = t.addLastChild(root, objData);

    TItemsData blkData = Rec(ikBlock, "Board\r\nA");
    auto& b = blkData.Data;
    b.Created = true;
    b.ShowIndex = 2;
    Fill(b.ProtocolData.B_Edits, "blk");
    FillFlags(b.ProtocolData.B_Checks, 1);
    b.ProtocolData.BlockRows = Rows<TBlock_MPE_FR_PrVal>(4, "br");
    // Each block row gets a different RowKind, from 0 to 3.
    for (std::size_t i = 0; i < 4; ++i)
        b.ProtocolData.BlockRows[i].RowKind = static_cast<std::uint8_t>(i);
    b.PV.edit().PV_Created = true;
    FillPages(b.PV.edit().Pages, "pvb", {6});
    b.PV.edit().FuseRCDRows = Rows<TFuseRCD_PrVal_PV>(3, "pvr");
    b.RS.edit().RS_Created = true;
    b.RS_ShowIndex = 9;
    FillPages(b.RS.edit().Pages, "rs");
    for (std::size_t l = 0; l < b.RS->Instruments.size(); ++l)
        for (std::size_t i = 0; i < b.RS->Instruments[l].size(); ++i)
            Fill(b.RS.edit().Instruments[l][i].Texts, "in" + std::to_string(l) + "." + std::to_string(i));
    for (std::size_t i = 0; i < b.RS->Equipment.size(); ++i)
        Fill(b.RS.edit().Equipment[i].Texts, "eq" + std::to_string(i));
    b.RS.edit().EarthRows = Rows<TProt2_Earth_PrVal_RS>(2, "e");
    b.RS.edit().LowOhmRows = Rows<TProt3_LowOhm_PrVal_RS>(1, "l");
    b.RS.edit().IsoRows = Rows<TProt4_ISO_PrVal_RS>(3, "i");
    b.RS.edit().LineLoopRows = Rows<TProt5_LineLop_PrVal_RS>(2, "ll");
    b.RS.edit().OtherRows = Rows<TProt6_Other_PrVal_RS>(1, "o");
    b.RS.edit().RCDRows = Rows<TProt7_RCD_PrVal_RS>(2, "rcd");
    TreeItem* blk = t.addLastChild(obj, blkData);

    TItemsData fuseData = Rec(ikFuse, "F1");
    fuseData.Data.Created = true;
    fuseData.Data.ShowIndex = 6;
    fuseData.Data.ProtocolData.BlockRows = Rows<TBlock_MPE_FR_PrVal>(1, "fr");
    TreeItem* fuse = t.addLastChild(blk, fuseData);
    // Two records at protocol version 3 and an "A;" stored line, so ManualStatus becomes isFail.
    t.addLastChild(fuse, Measurement(ikMeasurement, "Loop",
                                     {"X#PNLoop L1", "A;3;2;1;", "X#PD01.02.2010  10:20:30"},
                                     {"F;5;0.31;", "F;6;12;"}, 3));
    TItemsData rcdData = Rec(ikRCD, "RCD 30mA");
    rcdData.Data.Created = true;
    rcdData.Data.ShowIndex = 7;
    TreeItem* rcd = t.addLastChild(blk, rcdData);
    // The insulation tester rebuilds its date line from the record.
    TItemsData iso = Measurement(ikMeasurementCurve, "Iso", {"X#PNIso"}, {"F;202;2;x;"}, 0);
    iso.Data.GraphString =
        "202;01.02.2010 10:20:30;10G;1k;5G;2;1000;500;250;1;02:00;00:05;01:00;1;2;1M;500;00:10;"
        ">5G;1k;00:20;";
    // GraphData is parsed from the same string: point count 2, with two whole triples.
    ParseGraphString_TO(iso.Data.GraphString, iso.Data.GraphData);
    t.addLastChild(rcd, iso);

    TItemsData rodData = Rec(ikLightningRod, "Rod");
    auto& rod = rodData.Data;
    rod.Created = true;
    rod.ShowIndex = 8;
    Fill(rod.ProtocolData.S_Edits, "rod");
    Fill(rod.ProtocolData.T_Edits, "t");
    FillFlags(rod.ProtocolData.S_Checks, 2);
    // 200 bytes of i * 7 cut to 8 bits, so the values wrap: i = 37 gives 259, stored as 3.
    for (int i = 0; i < 200; ++i)
        rod.ProtocolData.FloorPlanBmp.push_back(static_cast<std::uint8_t>(i * 7));
    rod.ProtocolData.RodRows = Rows<TLightnRod_PrVal>(2, "rr");
    rod.ProtocolData.RodRows[1].RowKind = rkLightnRod;
    t.addLastChild(obj, rodData);

    TItemsData mpeData = Rec(ikMPE, "MPE");
    mpeData.Data.Created = true;
    mpeData.Data.ShowIndex = 10;
    Fill(mpeData.Data.ProtocolData.B_Edits, "mpe");
    t.addLastChild(obj, mpeData);

    TItemsData invData = Rec(ikInverter, "Inverter");
    invData.Data.PV.edit().PV_Created = true;
    FillPages(invData.Data.PV.edit().Pages, "inv", {1, 2, 3, 4});
    invData.Data.PV.edit().StringRows = Rows<TString_PrVal_PV>(2, "s");
    TreeItem* inv = t.addLastChild(obj, invData);
    t.addLastChild(inv, Rec(ikString, "String 1"));
    t.addLastChild(inv, Rec(ikPanel, "Panel 1"));

    // Every other kind, with a measurement that keeps only its own lines.
    TreeItem* room = nullptr;
    // One top-level item per listed kind number; the item of kind ikRoom is kept so it can hold a
    // measurement.
    for (std::int32_t kind : {7,  8,  9,  10, 11, 12, 13, 14, 16, 17, 22, 30, 31, 32, 33,
                              34, 35, 36, 37, 38, 39, 40, 41, 42, 44, 45, 46, 47, 0}) {
        TreeItem* item = t.addLastChild(root, Rec(kind, "kind " + std::to_string(kind)));
        if (kind == ikRoom) room = item;
    }
    // Its "#L1" line gives a HeadlineCount of 1 through Measurement.
    t.addLastChild(room,
                   Measurement(ikMeasurement, "Visual", {"X#PNVisual", "X#PR#L1Text"}, {}, 0));

    // IDs 1, 2, 3 ... in tree order, as a load gives them.
    std::int32_t k = 0;
    // First pass: every item is marked expanded, and every item but the root is numbered 1, 2, 3
    // in tree order.
    t.forEachInTreeOrder([&](TreeItem* item) {
        item->expanded = true;
        if (item == root) return;
        auto& r = item->record();
        r.ID = ++k;
    });
    // Second pass: PID is -1 directly under the root and the parent's ID otherwise; BID is the
    // previous sibling's ID, or -1 for a first child.
    t.forEachInTreeOrder([&](TreeItem* item) {
        if (item == root) return;
        auto& r = item->record();
        TreeItem* p = item->parent();
        r.PID = p == root ? -1 : p->record().ID;
        r.BID = item->prevSibling() ? item->prevSibling()->record().ID : -1;
    });
    // The last ID given, k, is also the highest.
    doc.data.LastItemID = k;
    return doc;
}

// Compares the header data and the outline, then each pair of items in tree order by record,
// expanded flag and marker; a record that differs is reported with its position and name.
void ExpectSameDocument(const Document& a, const Document& b) {
    EXPECT_EQ(a.codePage, b.codePage);
    EXPECT_EQ(a.data.InstrumentData, b.data.InstrumentData);
    EXPECT_EQ(a.data.OperatorData, b.data.OperatorData);
    EXPECT_EQ(a.data.FileProtData, b.data.FileProtData);
    EXPECT_EQ(a.data.AddedPages_HD384, b.data.AddedPages_HD384);
    EXPECT_EQ(a.data.AddedPages_KEHE, b.data.AddedPages_KEHE);
    EXPECT_EQ(a.data.LastItemID, b.data.LastItemID);
    EXPECT_EQ(test::Outline(a.tree), test::Outline(b.tree));
    const auto ia = a.tree.treeOrder(), ib = b.tree.treeOrder();
    ASSERT_EQ(ia.size(), ib.size());
    for (std::size_t i = 0; i < ia.size(); ++i) {
        EXPECT_TRUE(ia[i]->record() == ib[i]->record())
            << "item " << i << " " << ia[i]->record().Name;
        EXPECT_EQ(ia[i]->expanded, ib[i]->expanded);
        EXPECT_EQ(ia[i]->marker, ib[i]->marker);
    }
}

// Saves, loads and compares, then saves again: the second text must equal the first byte for byte,
// and the load must report version 35.
TEST(RoundTrip, EveryKindEveryBlockEveryHeaderSection) {
    const Document original = RichDocument();
    FakeRecordProcessor records;
    const std::string first = BuildDocumentText(original, &records);

    Document loaded;
    LoadOptions options;
    options.records = &records;
    options.texts = &kTexts;
    const LoadResult r = LoadDocument(loaded, first, options);
    ASSERT_TRUE(r.ok) << r.errorText;
    EXPECT_EQ(r.version, 35);
    ExpectSameDocument(original, loaded);

    const std::string second = BuildDocumentText(loaded, &records);
    EXPECT_EQ(first, second);
}

TEST(RoundTrip, ThroughFilesWithSaveAndLoad) {
    test::TempFolder folder;
    Document original = RichDocument();
    FakeRecordProcessor records;
    SaveOptions save;
    save.records = &records;
    const auto file = folder / "Plant.QDL";
    // A successful save clears Modified, sets SavedToFile and stores the file name.
    ASSERT_TRUE(SaveDocument(original, file, save).ok);
    EXPECT_FALSE(original.data.Modified);
    EXPECT_TRUE(original.data.SavedToFile);
    EXPECT_EQ(original.data.FileName, file);
    const std::string bytes = test::ReadFile(file);
    // The file holds exactly the built document text.
    EXPECT_EQ(bytes, BuildDocumentText(original, &records));

    Document loaded;
    loaded.data.FileName = file;
    LoadOptions options;
    options.records = &records;
    options.texts = &kTexts;
    ASSERT_TRUE(LoadDocument(loaded, bytes, options).ok);
    loaded.data.FileName = original.data.FileName;
    ExpectSameDocument(original, loaded);

    const auto again = folder / "Again.QDL";
    ASSERT_TRUE(SaveDocument(loaded, again, save).ok);
    // Saved under another name, the loaded document gives the same bytes, so the file name is not
    // part of the written text.
    EXPECT_EQ(test::ReadFile(again), bytes);
}

}  // namespace
}  // namespace quendral
