// Document packages: which entries are extracted, where they go, and how a
// hostile or damaged package is refused without touching the folder.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/PackageImport.h"
#include "platform/ZipArchive.h"

namespace fs = std::filesystem;

namespace quendral::app {
namespace {

using test::ListTree;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;
using Strings = std::vector<std::string>;

// A failed ASSERT here returns only from this helper, so the calling test keeps running after it.
void MakeZip(const fs::path& file, const std::vector<platform::ZipWriterEntry>& entries) {
    std::string error;
    ASSERT_TRUE(platform::WriteZipArchive(file, entries, &error)) << error;
}

TEST(PackageNames, TargetsAndExtension) {
    // Both targets come from the package's stem and folder: "/work/Tests/Plant.QDLX" yields the
    // document Plant.QDL and the hidden attachment folder ".Plant.QDL_data" in that same folder.
    const auto t = PackageTargetsOf("/work/Tests/Plant.QDLX");
    EXPECT_EQ(t.document, fs::path("/work/Tests/Plant.QDL"));
    EXPECT_EQ(t.attachmentFolder, fs::path("/work/Tests/.Plant.QDL_data"));
    // The extension is accepted in all upper or all lower case only; a mixed spelling such as
    // .Qdlx is refused, and so is the plain document extension.
    EXPECT_TRUE(IsPackageFile("a/b.QDLX"));
    EXPECT_TRUE(IsPackageFile("a/b.qdlx"));
    EXPECT_FALSE(IsPackageFile("a/b.Qdlx"));
    EXPECT_FALSE(IsPackageFile("a/b.QDL"));
}

TEST(PackageNames, SafeEntryNames) {
    struct Case {
        const char* name;
        bool safe;
    };
    // Both "/" and "\" act as separators, so "..\evil" and "\evil" are refused like their
    // forward-slash forms. Drive prefixes, the empty name, a bare "./", a newline and any ".."
    // component are refused, while "." components pass.
    const Case cases[] = {
        {"Plant.QDL", true},
        {".Plant.QDL_data/photo.jpg", true},
        {".Plant.QDL_data\\photo.jpg", true},
        {"./Plant.QDL", true},
        {"a/./b", true},
        {"../Plant.QDL", false},
        {".Plant.QDL_data/../../evil", false},
        {"..\\evil", false},
        {"/etc/passwd", false},
        {"\\evil", false},
        {"C:/evil", false},
        {"C:evil", false},
        {"", false},
        {"./", false},
        {"a\nb", false},
        {"..", false},
        {"...", true},  // an odd but harmless name
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSafeEntryName(c.name), c.safe) << c.name;
}

TEST(PackageImport, ExtractsOnlyTheDocumentAndItsAttachments) {
    TempDir dir;
    MakeZip(dir / "Plant.QDLX", {{"Plant.QDL", "document bytes"},
                                 {".Plant.QDL_data/Kitchen_3_photo.jpg", "jpeg"},
                                 {".Plant.QDL_data/plans/floor.png", "png"},
                                 {"Other.QDL", "not this"},
                                 {"notes/readme.txt", "nor this"},
                                 {".Plant.QDL_data/", ""}});
    const auto package = DocumentPackage::inspect(dir / "Plant.QDLX");
    ASSERT_EQ(package.problem(), PackageProblem::None) << package.detail();
    std::string error;
    // With false, attachments already in the folder are kept; the replace case is covered by the
    // next test.
    ASSERT_TRUE(package.extract(false, &error)) << error;
    EXPECT_EQ(ListTree(dir.path()),
              (Strings{".Plant.QDL_data/Kitchen_3_photo.jpg", ".Plant.QDL_data/plans/floor.png",
                       "Plant.QDL", "Plant.QDLX"}));
    EXPECT_EQ(ReadFile(dir / "Plant.QDL"), "document bytes");
    EXPECT_EQ(ReadFile(dir / ".Plant.QDL_data/Kitchen_3_photo.jpg"), "jpeg");
}

TEST(PackageImport, ReplaceDeletesTheOldAttachmentsElseFilesAreOverwritten) {
    // Both passes start from the same folder. Same-named files are overwritten either way, and
    // only with replace true does Old_1_kept.jpg, which the package lacks, disappear.
    for (const bool replace : {false, true}) {
        TempDir dir;
        WriteFile(dir / "Plant.QDL", "old document");
        WriteFile(dir / ".Plant.QDL_data/Old_1_kept.jpg", "old");
        WriteFile(dir / ".Plant.QDL_data/Kitchen_3_photo.jpg", "old photo");
        MakeZip(dir / "Plant.QDLX",
                {{"Plant.QDL", "new document"}, {".Plant.QDL_data/Kitchen_3_photo.jpg", "new"}});
        const auto package = DocumentPackage::inspect(dir / "Plant.QDLX");
        ASSERT_EQ(package.problem(), PackageProblem::None);
        // A null error pointer must be accepted.
        ASSERT_TRUE(package.extract(replace, nullptr));
        EXPECT_EQ(ReadFile(dir / "Plant.QDL"), "new document");
        EXPECT_EQ(ReadFile(dir / ".Plant.QDL_data/Kitchen_3_photo.jpg"), "new");
        EXPECT_EQ(fs::exists(dir / ".Plant.QDL_data/Old_1_kept.jpg"), !replace) << replace;
    }
}

TEST(PackageImport, TheDocumentNameMayDifferInCase) {
    TempDir dir;
    // Entry names match the package name without regard to case, but the files are written under
    // the package's own spelling, Plant.QDL and .Plant.QDL_data.
    MakeZip(dir / "Plant.QDLX", {{"PLANT.qdl", "doc"}, {".plant.qdl_data/a_1_b.jpg", "a"}});
    const auto package = DocumentPackage::inspect(dir / "Plant.QDLX");
    ASSERT_EQ(package.problem(), PackageProblem::None);
    ASSERT_TRUE(package.extract(false, nullptr));
    EXPECT_EQ(ListTree(dir.path()),
              (Strings{".Plant.QDL_data/a_1_b.jpg", "Plant.QDL", "Plant.QDLX"}));
}

TEST(PackageImport, UnsafeEntriesRefuseThePackageAndWriteNothing) {
    // Each package holds one bad entry: an escape by "..", an absolute path, or an entry whose
    // third field is true, used once for an attachment and once for the document itself.
    const std::vector<std::vector<platform::ZipWriterEntry>> packages = {
        {{"Plant.QDL", "doc"}, {".Plant.QDL_data/../../escaped.txt", "x"}},
        {{"Plant.QDL", "doc"}, {"../escaped.txt", "x"}},
        {{"Plant.QDL", "doc"}, {"/tmp/escaped.txt", "x"}},
        {{"Plant.QDL", "doc"}, {".Plant.QDL_data/link", "/etc/passwd", true}},
        {{"Plant.QDL", "/etc/passwd", true}},
    };
    for (std::size_t i = 0; i < packages.size(); ++i) {
        TempDir dir;
        // The package sits one folder down, so an entry escaping by one ".." would land in dir and
        // show up in its listing.
        fs::create_directories(dir / "inner");
        MakeZip(dir / "inner/Plant.QDLX", packages[i]);
        const auto package = DocumentPackage::inspect(dir / "inner/Plant.QDLX");
        EXPECT_EQ(package.problem(), PackageProblem::UnsafeEntry) << i;
        EXPECT_FALSE(package.extract(false, nullptr)) << i;
        // The listing proves the whole package was refused: not even its harmless Plant.QDL entry
        // was written.
        EXPECT_EQ(ListTree(dir.path()), (Strings{"inner/Plant.QDLX"})) << i;
    }
}

TEST(PackageImport, NoDocumentAndDamagedPackages) {
    TempDir dir;
    MakeZip(dir / "Plant.QDLX", {{"Other.QDL", "doc"}, {".Plant.QDL_data/a_1_b.jpg", "a"}});
    EXPECT_EQ(DocumentPackage::inspect(dir / "Plant.QDLX").problem(), PackageProblem::NoDocument);

    WriteFile(dir / "Text.QDLX", "this is not a zip archive");
    EXPECT_EQ(DocumentPackage::inspect(dir / "Text.QDLX").problem(), PackageProblem::CannotOpen);
    EXPECT_EQ(DocumentPackage::inspect(dir / "Missing.QDLX").problem(), PackageProblem::CannotOpen);
}

TEST(PackageImport, DamagedDataChangesNothingInTheFolder) {
    TempDir dir;
    WriteFile(dir / "Plant.QDL", "old document");
    WriteFile(dir / ".Plant.QDL_data/Old_1_a.jpg", "old");
    // Stored uncompressed data is easy to damage: change the photo's bytes
    // so its checksum no longer fits.
    const std::string photo(4000, 'p');
    MakeZip(dir / "Plant.QDLX", {{".Plant.QDL_data/B_2_b.jpg", photo, false, true},
                                 {"Plant.QDL", "new document", false, true}});
    // The text "new document" occurs as the stored, uncompressed data of the document entry, so
    // find lands on it, and flipping its first letter breaks that entry's checksum.
    std::string bytes = ReadFile(dir / "Plant.QDLX");
    const auto at = bytes.find("new document");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 'N';
    WriteFile(dir / "Plant.QDLX", bytes);
    const auto package = DocumentPackage::inspect(dir / "Plant.QDLX");
    // inspect still reports no problem, so the damage only shows while extracting.
    ASSERT_EQ(package.problem(), PackageProblem::None);
    std::string error;
    // Replace is true and the undamaged photo comes first in the archive, yet the old attachment
    // stays and the photo is not written: the folder is left exactly as it was.
    EXPECT_FALSE(package.extract(true, &error));
    EXPECT_EQ(ReadFile(dir / "Plant.QDL"), "old document");
    EXPECT_EQ(ListTree(dir.path()),
              (Strings{".Plant.QDL_data/Old_1_a.jpg", "Plant.QDL", "Plant.QDLX"}));
}

TEST(PackageImport, AnAttachmentFolderThatIsALinkIsNotWrittenThrough) {
    TempDir dir;
    TempDir elsewhere;
    // The attachment folder is a directory link into a second temporary folder.
    fs::create_directory_symlink(elsewhere.path(), dir / ".Plant.QDL_data");
    MakeZip(dir / "Plant.QDLX", {{"Plant.QDL", "doc"}, {".Plant.QDL_data/a_1_b.jpg", "a"}});
    const auto package = DocumentPackage::inspect(dir / "Plant.QDLX");
    ASSERT_EQ(package.problem(), PackageProblem::None);
    // The refusal comes before any file is written: the linked folder stays empty, and Plant.QDL
    // is not created either.
    EXPECT_FALSE(package.extract(false, nullptr));
    EXPECT_TRUE(ListTree(elsewhere.path()).empty());
    EXPECT_FALSE(fs::exists(dir / "Plant.QDL"));
}

}  // namespace
}  // namespace quendral::app
