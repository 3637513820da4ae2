#pragma once
// Import of a document package (".QDLX"): a zip archive holding a document
// whose name is the package's name without its last character (Plant.QDLX
// holds Plant.QDL) and, optionally, that document's attachment folder
// (.Plant.QDL_data). Only those entries are extracted, into the package's
// folder. A package that names anything outside its folder (absolute paths,
// "..", drive letters) or holds links is refused as a whole, and extraction
// goes through a staging folder so a damaged package changes nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ZipArchive.h"

namespace quendral::app {

// Where a package's document and attachment folder land.
struct PackageTargets {
    std::filesystem::path document;          // D: the package's path without its last character
    std::filesystem::path attachmentFolder;  // A: folder of the package + "." + D's name + "_data"
};
PackageTargets PackageTargetsOf(const std::filesystem::path& package);

// Whether the package's extension is ".QDLX" in upper or lower case.
bool IsPackageFile(const std::filesystem::path& file);

// An entry name that stays inside the folder it is extracted to: relative,
// without "..", without a drive letter, without control characters. "\" counts
// as a folder separator, as some Windows archivers write it.
bool IsSafeEntryName(std::string_view name);

enum class PackageProblem {
    None,
    CannotOpen,   // not a zip archive, damaged directory, encrypted document
    UnsafeEntry,  // an entry that would land outside the folder, or a link
    TooLarge,     // declares more than any document package holds
    NoDocument,   // no entry named like the package's document
};

struct PackagePlan {
    const platform::ZipEntry* document = nullptr;
    // Attachment entries with their path inside the attachment folder.
    std::vector<std::pair<const platform::ZipEntry*, std::filesystem::path>> attachments;
};

class DocumentPackage {
  public:
    // Largest total of the extracted entries; a package with protocols and
    // photos stays far below it.
    static constexpr std::uint64_t kMaxExtractedBytes = 4ull << 30;

    // Opens the package and decides what to extract.
    static DocumentPackage inspect(const std::filesystem::path& package);

    PackageProblem problem() const { return problem_; }
    const std::string& detail() const { return detail_; }
    const PackageTargets& targets() const { return targets_; }
    const PackagePlan& plan() const { return plan_; }

    // Extracts the document and its attachment files. With
    // `replaceAttachments` the existing attachment folder is deleted first;
    // otherwise extracted files replace files of the same name and other files
    // stay. Nothing in the target folder changes when reading the package fails.
    bool extract(bool replaceAttachments, std::string* error) const;

  private:
    std::optional<platform::ZipArchive> archive_;
    PackageTargets targets_;
    PackagePlan plan_;
    PackageProblem problem_ = PackageProblem::CannotOpen;
    std::string detail_;
};

}  // namespace quendral::app
