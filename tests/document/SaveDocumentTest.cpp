// Writing documents: the exact text, failed saves, and the attachment files
// that follow the new item numbers.
#include <gtest/gtest.h>
#include <unistd.h>

#include "TestSupport.h"
#include "document/DocumentFile.h"
#include "model/AttachmentFolder.h"

namespace fs = std::filesystem;

namespace quendral {
namespace {

using test::FakeRecordProcessor;
using test::Item;
using test::Lines;

// Compares the whole saved text byte for byte. Items are renumbered 1..5 in tree order whatever ID
// they held. PID is the new ID of the parent, or -1 under the root. BID is the new ID of the
// preceding sibling, or -1 for a first child. So Room gets BID -1, Blk gets 2 (Room), and R2 gets
// 1 (Obj).
TEST(SaveDocument, WholeTextOfASmallDocument) {
    Document doc;
    // The code page is written back verbatim as the second header line.
    doc.codePage = 1251;
    auto& id = doc.data.InstrumentData;
    id.TypeCode = "25";
    id.Name = "Tester";
    id.SerialNumber = "SN 42";
    // Line breaks inside a field must not split the line. A CR LF pair is written as the bytes
    // 0x12 0x11 and a lone LF as 0x11, as the expected "8:" and "9:" lines show.
    id.FirmData = "Firm\r\nStreet";
    id.UserData = "U1\nU2";
    id.CalibrationDate = "01.01.2024";
    id.MarketVariant = "EU";  // never stored
    // Only non-empty fields get a numbered line: Operator1 is "1:", TestSite1 is "3:", TestSite3
    // is "7:". $HeaderInstrData% repeats Name, SerialNumber and FirmData under the keys 1, 3 and
    // 4.
    doc.data.OperatorData.Operator1 = "Op";
    doc.data.OperatorData.TestSite1 = "Site";
    doc.data.OperatorData.TestSite3 = "Site 3";
    // Comment list 0 goes to $ReportComments% and list k to $ReportComments_k%. An empty string
    // stays an empty line, and empty lists still produce their section with its separator.
    doc.data.FileProtData.Comments[0] = {"c"};
    doc.data.FileProtData.Comments[3] = {"", "d"};
    // The root "All" writes no record; its children count as having no parent.
    TreeItem* root = doc.tree.createRoot("All");
    TreeItem* obj = doc.tree.addLastChild(root, Item(ikObject, "Obj", 40));
    TreeItem* blk = doc.tree.addLastChild(obj, Item(ikBlock, "Blk", 7));
    // Added as the first child, Room comes before Blk in tree order and so gets ID 2.
    doc.tree.addFirstChild(obj, Item(ikRoom, "Room", 3));
    TItemsData m = Item(ikMeasurement, "M", 99);
    m.Data.ProtVer = 2;
    // For a measurement, "X#PR" result lines are left out of the file, while the name line and the
    // "A;" and "D;" lines are kept.
    m.Data.ResText = {"X#PNM", "X#PR#L1made again", "A;1;0;1;", "D;kept;"};
    // Only the "F;" record appears in the expected text; the "G;" record is not written.
    m.Data.FP_String = {"F;1;a;", "G;1;dropped;"};
    m.Data.GraphString = "g;1;";
    doc.tree.addLastChild(blk, m);
    TItemsData r = Item(ikRoom, "R2", 5);
    // For this room no ProtVer line is written, its "A;" line and records are dropped, and its
    // "X#PR" line is kept, the opposite of the measurement above.
    r.Data.ProtVer = 1;
    r.Data.ResText = {"X#PRkept", "A;not kept;"};
    r.Data.FP_String = {"F;1;a;"};  // only measurement items store records
    doc.tree.addLastChild(root, r);

    // The version-35 layout: four blank lines after the code page, every section closed by
    // "------" and a blank line, and every item closed by ten dashes followed by its new ID.
    const std::string expected = Lines({"Version: 35",
                                        "CodePage: 1251",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "$InstrumentData%",
                                        "1: 25",
                                        "2: Tester",
                                        "7: SN 42",
                                        "8: Firm\x12\x11Street",
                                        "9: U1\x11U2",
                                        "11: 01.01.2024",
                                        "------",
                                        "",
                                        "$HeaderOperator%",
                                        "1: Op",
                                        "3: Site",
                                        "7: Site 3",
                                        "------",
                                        "",
                                        "$HeaderInstrData%",
                                        "1: Tester",
                                        "3: SN 42",
                                        "4: Firm\x12\x11Street",
                                        "------",
                                        "",
                                        "$EndTableData%",
                                        "$ReportComments%",
                                        "c",
                                        "------",
                                        "",
                                        "$ReportComments_1%",
                                        "------",
                                        "",
                                        "$ReportComments_2%",
                                        "------",
                                        "",
                                        "$ReportComments_3%",
                                        "",
                                        "d",
                                        "------",
                                        "",
                                        "$ReportComments_4%",
                                        "------",
                                        "",
                                        "$StructureItems%",
                                        "ID: 1",
                                        "PID: -1",
                                        "BID: -1",
                                        "Name: Obj",
                                        "Type: 1",
                                        "----------1",
                                        "ID: 2",
                                        "PID: 1",
                                        "BID: -1",
                                        "Name: Room",
                                        "Type: 12",
                                        "----------2",
                                        "ID: 3",
                                        "PID: 1",
                                        "BID: 2",
                                        "Name: Blk",
                                        "Type: 2",
                                        "----------3",
                                        "ID: 4",
                                        "PID: 3",
                                        "BID: -1",
                                        "Name: M",
                                        "Type: 23",
                                        "ProtVer: 2",
                                        "ResText: X#PNM",
                                        "ResText: A;1;0;1;",
                                        "ResText: D;kept;",
                                        "FP_String: F;1;a;",
                                        "GraphString: g;1;",
                                        "----------4",
                                        "ID: 5",
                                        "PID: -1",
                                        "BID: 1",
                                        "Name: R2",
                                        "Type: 12",
                                        "ResText: X#PRkept",
                                        "----------5"});
    // No record processor is passed, so the text depends on the document alone.
    EXPECT_EQ(BuildDocumentText(doc), expected);
}

// Whether the "X#PD" date lines of a measurement are saved depends on the function codes of its
// records. Codes 201, 202, 204, 206 and 207 drop them; 1, 22 and 203 keep them. A first record
// that cannot be decoded drops them; a later undecodable one does not change the result.
TEST(SaveDocument, DateLinesOfMeasurementsAreStoredUnlessTheDecoderMakesThem) {
    struct Case {
        std::string firstRecord;
        bool stored;
    };
    const Case cases[] = {
        {"F;1;x;", true},
        {"F;22;x;", true},
        {"F;201;x;", false},
        {"F;202;2;", false},
        {"F;204;x;", false},
        {"F;206;x;", false},
        {"F;207;x;", false},
        {"F;203;x;", true},
        // A first record that cannot be decoded stores no date line.
        {"F1", false},
        // A later record of the insulation tester makes date lines too.
        {"F;1;x;\nF;202;2;", false},
        {"F;1;x;\nF1", true},
    };
    for (const auto& c : cases) {
        Document doc;
        TreeItem* root = doc.tree.createRoot("All");
        TItemsData m = Item(ikMeasurement, "M", 1);
        m.Data.ResText = {"X#PD01.02.2010  10:20:30", "X#PNname", "X#PD second"};
        // A case with a newline holds both records. Otherwise "F;1;y;" is added as a second
        // record, and code 1 never drops the dates.
        const auto split = c.firstRecord.find('\n');
        if (split == std::string::npos)
            m.Data.FP_String = {c.firstRecord, "F;1;y;"};
        else
            m.Data.FP_String = {c.firstRecord.substr(0, split), c.firstRecord.substr(split + 1)};
        doc.tree.addLastChild(root, m);
        FakeRecordProcessor records;
        const std::string withDecoder = BuildDocumentText(doc, &records);
        // The same decision must come out with and without a processor, so the codes are read from
        // the records by the save code itself.
        const std::string withoutDecoder = BuildDocumentText(doc);
        const std::string dates =
            "ResText: X#PD01.02.2010  10:20:30\r\nResText: X#PNname\r\n"
            "ResText: X#PD second\r\n";
        const std::string noDates = "ResText: X#PNname\r\n";
        // When stored, both date lines stay in their places around the name line; otherwise only
        // the name line remains.
        EXPECT_NE(withDecoder.find(c.stored ? dates : noDates), std::string::npos) << c.firstRecord;
        EXPECT_EQ(withDecoder.find("X#PD") != std::string::npos, c.stored) << c.firstRecord;
        // Two records give at most two code queries, however many ResText lines there are.
        EXPECT_LE(records.codeQueries, 2) << c.firstRecord;  // not once per line
        EXPECT_EQ(withoutDecoder, withDecoder) << c.firstRecord;
    }
}

// The floor-plan bitmap is written as hex, two characters per byte and 64 bytes per line. So 65
// bytes give one line of 128 characters and one of 2. No bytes give no Picture block at all.
TEST(SaveDocument, PictureBlockLines) {
    struct Case {
        std::size_t bytes;
        std::vector<std::size_t> lineLengths;
    };
    const Case cases[] = {{0, {}}, {1, {2}}, {64, {128}}, {65, {128, 2}}, {128, {128, 128}}};
    for (const auto& c : cases) {
        Document doc;
        TreeItem* root = doc.tree.createRoot("All");
        TItemsData rod = Item(ikLightningRod, "Rod", 1);
        rod.Data.Created = true;
        rod.Data.ShowIndex = 1;
        for (std::size_t i = 0; i < c.bytes; ++i)
            rod.Data.ProtocolData.FloorPlanBmp.push_back(static_cast<std::uint8_t>(255 - i));
        doc.tree.addLastChild(root, rod);
        const std::string text = BuildDocumentText(doc);
        const auto start = text.find("Picture:\r\n");
        if (c.lineLengths.empty()) {
            EXPECT_EQ(start, std::string::npos);
            continue;
        }
        ASSERT_NE(start, std::string::npos);
        // Skips the 10 characters of "Picture:\r\n" to reach the first hex line.
        std::size_t pos = start + 10;
        for (std::size_t len : c.lineLengths) {
            const auto end = text.find("\r\n", pos);
            EXPECT_EQ(end - pos, len);
            pos = end + 2;
        }
        // The hex lines are followed directly by the closing "PictureEnd" line.
        EXPECT_EQ(text.substr(pos, 12), "PictureEnd\r\n");
        EXPECT_EQ(text.substr(start + 10, 2), "FF");
    }
}

// An object with Created and Used set keeps its edit fields even without a protocol number.
// Loading the text and saving it again must give the same bytes.
TEST(SaveDocument, AGeneralBlockWithoutAProtocolNumberIsKept) {
    Document doc;
    TreeItem* root = doc.tree.createRoot("All");
    TItemsData o = Item(ikObject, "O", 1);
    o.Data.Created = true;
    o.Data.Used = true;
    o.Data.ProtocolData.O_Edits[0] = "kept";
    doc.tree.addLastChild(root, o);
    const std::string text = BuildDocumentText(doc);
    // Each O_Edits value is written followed by ";" and the byte 0x14.
    EXPECT_NE(text.find("O_Edits: kept;\x14"), std::string::npos);
    EXPECT_NE(text.find("\r\nShowIndex: 0\r\nCreated: True\r\nUsed: True\r\n"), std::string::npos);
    Document back;
    ASSERT_TRUE(LoadDocument(back, text).ok);
    EXPECT_TRUE(back.tree.itemAt(1)->record().Created);
    EXPECT_EQ(back.tree.itemAt(1)->record().ProtocolData.O_Edits[0], "kept");
    // A round trip through LoadDocument must reproduce the text exactly.
    EXPECT_EQ(BuildDocumentText(back), text);
}

// A document in folder/Plant.QDL with five items and attachment files.
struct AttachedDocument {
    // Members are set up in declaration order, so tmp exists before file and folder are derived
    // from it.
    test::TempFolder tmp;
    fs::path file = tmp / "Plant.QDL";
    fs::path folder = AttachmentFolderOf(file);
    Document doc;

    AttachedDocument() {
        // Old content on disk shows whether a save replaced the file or left it alone.
        test::WriteFile(file, "old document\r\n");
        fs::create_directories(folder);
        // In tree order the IDs are 1, 2, 5, 4, 3: the third and fifth swap.
        TreeItem* root = doc.tree.createRoot("All");
        // IDs 5 and 3 are out of tree order on purpose. Saving renumbers C from 5 to 3 and E from
        // 3 to 5, so their attachment names must be swapped without one clobbering the other.
        TreeItem* a = doc.tree.addLastChild(root, Item(ikObject, "A", 1));
        doc.tree.addLastChild(a, Item(ikBlock, "B", 2));
        doc.tree.addLastChild(a, Item(ikBlock, "C", 5));
        doc.tree.addLastChild(a, Item(ikBlock, "D", 4));
        doc.tree.addLastChild(root, Item(ikObject, "E", 3));
        // Attachment names are "<item name>_<ID>_<rest>". Other_77 matches no item, B has none,
        // and C has two files. Each file holds its own original name as content, so a rename can
        // be traced.
        for (std::string_view n : {"A_1_x.txt", "C_5_plan.pdf", "E_3_photo.jpg", "D_4_r.txt",
                                   "Other_77_y.txt", "C_5_second.pdf"})
            test::WriteFile(folder / n, n);
        // A read-only file checks that renaming keeps its permissions.
        fs::permissions(folder / "E_3_photo.jpg", fs::perms::owner_read);
        doc.data.FileName = file;
        doc.data.SavedToFile = true;
        doc.data.HasAttachmentFolder = true;
        doc.data.Modified = true;
        // Marks the document as saved to file with an attachment folder, with unsaved changes and
        // 5 as the last item ID.
        doc.data.LastItemID = 5;
    }

    // Names and contents of the files of a folder.
    static std::vector<std::string> Files(const fs::path& f) {
        // Each entry is "name=content", in the order ListFolderFiles returns.
        std::vector<std::string> out;
        for (const auto& n : ListFolderFiles(f))
            out.push_back(n + "=" + test::ReadFile(f / n));
        return out;
    }
};

// Renames C to "C new_1". Its files become "C new-1_3_..." (the underscore of the name turns into
// a hyphen, and the ID becomes the new 3). E's file moves from 3 to 5, A and D keep their names,
// and Other_77 is not touched.
TEST(SaveDocument, SavingInPlaceRenamesEachAttachmentOnce) {
    AttachedDocument d;
    d.doc.tree.itemAt(3)->record().Name = "C new_1";
    const SaveResult r = SaveDocument(d.doc, d.file);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(
        AttachedDocument::Files(d.folder),
        (std::vector<std::string>{"A_1_x.txt=A_1_x.txt", "C new-1_3_plan.pdf=C_5_plan.pdf",
                                  "C new-1_3_second.pdf=C_5_second.pdf", "D_4_r.txt=D_4_r.txt",
                                  "E_5_photo.jpg=E_3_photo.jpg", "Other_77_y.txt=Other_77_y.txt"}));
    // File permissions are left as they were.
    EXPECT_EQ(fs::status(d.folder / "E_5_photo.jpg").permissions(), fs::perms::owner_read);
    std::vector<std::int32_t> ids;
    d.doc.tree.forEachInTreeOrder([&](const TreeItem* i) { ids.push_back(i->record().ID); });
    // The root gets ID 0 and the items 1..5 in tree order.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
    // A successful save clears the Modified flag.
    EXPECT_FALSE(d.doc.data.Modified);
    const std::string text = test::ReadFile(d.file);
    for (int k = 1; k <= 5; ++k)
        EXPECT_NE(text.find("----------" + std::to_string(k) + "\r\n"), std::string::npos);
    // E is now item 5, a root child whose preceding sibling A has ID 1.
    EXPECT_NE(text.find("ID: 5\r\nPID: -1\r\nBID: 1\r\nName: E\r\n"), std::string::npos);

    // Loading it again marks the owners by their new numbers.
    Document back;
    // FileName is set before loading so the attachment folder next to the file can be looked up.
    back.data.FileName = d.file;
    ASSERT_TRUE(LoadDocument(back, text).ok);
    std::vector<AttachmentMarker> markers;
    back.tree.forEachInTreeOrder([&](const TreeItem* i) { markers.push_back(i->marker); });
    using M = AttachmentMarker;
    // In tree order: root, A, B, C, D, E. Only B has no file under its new name and number, so it
    // alone is OwnsNot.
    EXPECT_EQ(markers, (std::vector<M>{M::None, M::Owns, M::OwnsNot, M::Owns, M::Owns, M::Owns}));
}

// Save-as to another folder copies the attachments of the items under their new numbers and leaves
// out Other_77, which belongs to no item. It first clears the target's older attachment folder,
// subfolders included. The source folder and the old file stay as they were, and the document now
// points at the target.
TEST(SaveDocument, SaveAsCopiesAttachmentsAndReplacesAnOlderFolder) {
    AttachedDocument d;
    test::TempFolder other;
    const fs::path target = other / "Copy.QDL";
    const fs::path targetFolder = AttachmentFolderOf(target);
    fs::create_directories(targetFolder / "deep");
    test::WriteFile(targetFolder / "Stale_1_old.txt", "stale");
    test::WriteFile(targetFolder / "deep" / "x", "stale");
    const auto before = AttachedDocument::Files(d.folder);

    ASSERT_TRUE(SaveDocument(d.doc, target).ok);
    // C keeps its name here, so only its number changes: C_5 becomes C_3.
    EXPECT_EQ(AttachedDocument::Files(targetFolder),
              (std::vector<std::string>{"A_1_x.txt=A_1_x.txt", "C_3_plan.pdf=C_5_plan.pdf",
                                        "C_3_second.pdf=C_5_second.pdf", "D_4_r.txt=D_4_r.txt",
                                        "E_5_photo.jpg=E_3_photo.jpg"}));
    EXPECT_FALSE(fs::exists(targetFolder / "deep"));
    EXPECT_EQ(AttachedDocument::Files(d.folder), before);  // the old folder is untouched
    EXPECT_EQ(test::ReadFile(d.file), "old document\r\n");
    EXPECT_EQ(d.doc.data.FileName, target);
    EXPECT_TRUE(d.doc.data.HasAttachmentFolder);
}

// With no attachments to copy, the target's older folder is still removed, and the document
// records that it has none.
TEST(SaveDocument, SaveAsWithoutAttachmentsStillRemovesTheTargetsOlderFolder) {
    test::TempFolder tmp;
    Document doc;
    doc.tree.createRoot("All");
    const fs::path target = tmp / "New.QDL";
    const fs::path stale = AttachmentFolderOf(target);
    fs::create_directories(stale);
    test::WriteFile(stale / "X_1_x.jpg", "belongs to an older document");
    ASSERT_TRUE(SaveDocument(doc, target).ok);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(doc.data.HasAttachmentFolder);
}

// A write hook leaves half the text in a temporary file, removes it and reports failure. The save
// must then change nothing: old file, attachments, Modified flag, file name and IDs all stay. The
// loop checks this for the same file and for a new one.
TEST(SaveDocument, AFailedWriteChangesNothing) {
    AttachedDocument d;
    const auto filesBefore = AttachedDocument::Files(d.folder);
    int calls = 0;
    SaveOptions options;
    // A full disk: part of the text reaches a temporary file, then the write fails.
    options.writeFile = [&](const fs::path& target, std::string_view bytes) {
        ++calls;
        const fs::path temp = target.parent_path() / ".Plant.QDL.partial";
        test::WriteFile(temp, bytes.substr(0, bytes.size() / 2));
        fs::remove(temp);
        return false;
    };
    test::TempFolder other;
    for (const fs::path& target : {d.file, other / "Copy.QDL"}) {
        const SaveResult r = SaveDocument(d.doc, target, options);
        EXPECT_FALSE(r.ok);
        // Failures report "msgWriteError_35" as their message key.
        EXPECT_EQ(r.messageKey, "msgWriteError_35");
        EXPECT_EQ(test::ReadFile(d.file), "old document\r\n");
        EXPECT_EQ(AttachedDocument::Files(d.folder), filesBefore);
        EXPECT_TRUE(d.doc.data.Modified);
        EXPECT_EQ(d.doc.data.FileName, d.file);
        std::vector<std::int32_t> ids;
        d.doc.tree.forEachInTreeOrder([&](const TreeItem* i) { ids.push_back(i->record().ID); });
        // The IDs are not renumbered when the write fails; they stay 1, 2, 5, 4, 3 under root 0.
        EXPECT_EQ(ids, (std::vector<std::int32_t>{0, 1, 2, 5, 4, 3}));
    }
    // One call per save: the hook is not retried.
    EXPECT_EQ(calls, 2);
    // No ".Copy.QDL_data" folder remains in the other folder after the failed save-as.
    EXPECT_FALSE(fs::exists(other / ".Copy.QDL_data"));
}

TEST(SaveDocument, AReadOnlyFolderKeepsTheOldFile) {
    // The superuser can write into a folder without write permission, which would defeat this
    // test.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    test::TempFolder tmp;
    const fs::path file = tmp / "Plant.QDL";
    test::WriteFile(file, "old bytes");
    // Taking away write permission from the folder means no file can be created or replaced in it.
    fs::permissions(tmp.path(), fs::perms::owner_read | fs::perms::owner_exec);
    Document doc;
    doc.tree.createRoot("All");
    doc.data.Modified = true;
    const SaveResult r = SaveDocument(doc, file);
    // Write permission is given back straight after the call, before any check, so the folder can
    // be removed afterwards.
    fs::permissions(tmp.path(), fs::perms::owner_all);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messageKey, "msgWriteError_35");
    EXPECT_EQ(test::ReadFile(file), "old bytes");
    EXPECT_TRUE(doc.data.Modified);
}

// A target whose parent folder does not exist fails with the same message key instead of creating
// the folder.
TEST(SaveDocument, AMissingFolderFailsTheSave) {
    test::TempFolder tmp;
    Document doc;
    doc.tree.createRoot("All");
    const SaveResult r = SaveDocument(doc, tmp / "no such folder" / "X.QDL");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messageKey, "msgWriteError_35");
}

}  // namespace
}  // namespace quendral
