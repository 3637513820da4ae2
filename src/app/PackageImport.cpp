/*
 * Unpacks a document package into the document file beside it and that document's "_data"
 * attachment folder. inspect opens the archive, rejects unsafe entry names, finds the document
 * entry and the entries below the attachment folder, and checks encryption and total size,
 * recording a PackageProblem. extract runs only on a package whose problem is None. It first
 * unpacks everything into a staging folder beside the target and only then moves the attachments
 * and the document into place, so a failure while reading the archive leaves the target files
 * untouched.
 */
#include "app/PackageImport.h"

#include <stdlib.h>

#include <system_error>

#include "platform/IniFile.h"

namespace fs = std::filesystem;

namespace quendral::app {

// The document path is the package path minus its last character: "/w/plant.QDLX" gives the
// document "/w/plant.QDL" and the folder "/w/.plant.QDL_data".
PackageTargets PackageTargetsOf(const fs::path& package) {
    PackageTargets targets;
    std::string text = package.string();
    if (!text.empty()) text.pop_back();
    targets.document = text;
    targets.attachmentFolder =
        package.parent_path() / ("." + targets.document.filename().string() + "_data");
    return targets;
}

bool IsPackageFile(const fs::path& file) {
    const std::string ext = file.extension().string();
    return ext == ".QDLX" || ext == ".qdlx";
}

namespace {

// Backslashes become slashes, so names written with Windows separators split the same way.
std::string normalizedName(std::string_view name) {
    std::string text(name);
    for (char& c : text)
        if (c == '\\') c = '/';
    return text;
}

// The folder components of a normalized name, without empty and "." parts.
std::vector<std::string> components(std::string_view name) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The `<=` lets the part after the last slash be taken: "a//./b/" yields "a" and "b", with the
    // empty and "." parts dropped.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const auto part = name.substr(start, end - start);
        if (!part.empty() && part != ".") parts.emplace_back(part);
        start = end + 1;
    }
    return parts;
}

}  // namespace

// Rejects an empty name, control characters below 0x20, a leading slash or backslash, a drive
// prefix, any ".." part, and names that are only slashes and dots, such as "./".
bool IsSafeEntryName(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    const std::string text = normalizedName(name);
    if (text.front() == '/') return false;
    if (text.size() >= 2 && text[1] == ':') return false;  // "C:..." of a Windows path
    const auto parts = components(text);
    if (parts.empty()) return false;
    for (const auto& part : parts)
        if (part == "..") return false;
    return true;
}

DocumentPackage DocumentPackage::inspect(const fs::path& package) {
    DocumentPackage result;
    result.targets_ = PackageTargetsOf(package);
    std::string error;
    result.archive_ = platform::ZipArchive::open(package, &error);
    if (!result.archive_) {
        result.problem_ = PackageProblem::CannotOpen;
        result.detail_ = error;
        return result;
    }
    const std::string documentName = result.targets_.document.filename().string();
    const std::string folderName = result.targets_.attachmentFolder.filename().string();
    const platform::ZipEntry* caseInsensitiveDocument = nullptr;
    // One unsafe or symlink entry fails the whole package, even a directory or a file that would
    // not be extracted.
    for (const auto& entry : result.archive_->entries()) {
        if (!IsSafeEntryName(entry.name) || entry.isSymlink) {
            result.problem_ = PackageProblem::UnsafeEntry;
            result.detail_ = entry.name;
            return result;
        }
        if (entry.isDirectory) continue;
        const auto parts = components(normalizedName(entry.name));
        // Only a top-level entry can be the document; an entry of the same name inside a folder is
        // not taken as the document.
        if (parts.size() == 1 && parts[0] == documentName) {
            result.plan_.document = &entry;
        } else if (parts.size() == 1 && platform::equalsNoCase(parts[0], documentName)) {
            if (!caseInsensitiveDocument) caseInsensitiveDocument = &entry;
        } else if (parts.size() >= 2 &&
                   (parts[0] == folderName || platform::equalsNoCase(parts[0], folderName))) {
            fs::path inside;
            for (std::size_t i = 1; i < parts.size(); ++i)
                inside /= parts[i];
            result.plan_.attachments.emplace_back(&entry, inside);
        }
    }
    // Archivers on Windows may change the case of a name; take such a
    // document only when no entry has the exact name.
    if (!result.plan_.document) result.plan_.document = caseInsensitiveDocument;
    if (!result.plan_.document) {
        result.problem_ = PackageProblem::NoDocument;
        return result;
    }
    // Sizes are added as the loop goes, so the check fails at the first attachment that takes the
    // total past kMaxExtractedBytes; the document's encryption is checked only after all
    // attachments.
    std::uint64_t total = result.plan_.document->size;
    for (const auto& [entry, inside] : result.plan_.attachments) {
        if (entry->encrypted) {
            result.problem_ = PackageProblem::CannotOpen;
            result.detail_ = entry->name;
            return result;
        }
        total += entry->size;
        if (total > kMaxExtractedBytes) {
            result.problem_ = PackageProblem::TooLarge;
            return result;
        }
    }
    if (result.plan_.document->encrypted) {
        result.problem_ = PackageProblem::CannotOpen;
        result.detail_ = result.plan_.document->name;
        return result;
    }
    result.problem_ = PackageProblem::None;
    return result;
}

namespace {

// Moves every file below `from` into the same place below `to`, replacing
// files of the same name.
bool mergeFolder(const fs::path& from, const fs::path& to, std::string* error) {
    std::error_code ec;
    fs::create_directories(to, ec);
    if (ec || fs::is_symlink(to) || !fs::is_directory(to)) {
        if (error) *error = "cannot use folder " + to.string();
        return false;
    }
    // Subfolders are merged recursively; everything else, links included, is renamed into place,
    // which replaces an existing file of the same name.
    for (const auto& item : fs::directory_iterator(from, ec)) {
        const fs::path target = to / item.path().filename();
        if (item.is_directory(ec) && !item.is_symlink(ec)) {
            if (!mergeFolder(item.path(), target, error)) return false;
        } else {
            fs::rename(item.path(), target, ec);
            if (ec) {
                if (error) *error = target.string() + ": " + ec.message();
                return false;
            }
        }
    }
    // An error from the iteration or from the type checks ends the merge with false and no
    // message.
    return !ec;
}

class StagingFolder {
  public:
    // mkdtemp replaces the X's with a unique name and creates the folder; when it fails, path_
    // stays empty, which extract tests.
    explicit StagingFolder(const fs::path& parent) {
        std::string pattern = (parent / ".quendral-import-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    // Removes the staging folder and anything left in it on every return of extract, so staged
    // files that were not moved are dropped.
    ~StagingFolder() {
        if (!path_.empty()) {
            std::error_code ec;
            fs::remove_all(path_, ec);
        }
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

}  // namespace

bool DocumentPackage::extract(bool replaceAttachments, std::string* error) const {
    if (problem_ != PackageProblem::None || !archive_ || !plan_.document) {
        if (error) *error = "package not usable";
        return false;
    }
    const fs::path folder = targets_.document.parent_path();
    // The staging folder sits in the target's own folder, so the final renames stay on one file
    // system; a bare file name is staged in the current folder.
    StagingFolder staging(folder.empty() ? fs::path(".") : folder);
    if (staging.path().empty()) {
        if (error) *error = "cannot create a folder in " + folder.string();
        return false;
    }
    const fs::path stagedDocument = staging.path() / "document";
    if (!archive_->extractTo(*plan_.document, stagedDocument, error)) return false;
    const fs::path stagedFolder = staging.path() / "attachments";
    std::error_code ec;
    for (const auto& [entry, inside] : plan_.attachments) {
        const fs::path target = stagedFolder / inside;
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            if (error) *error = target.parent_path().string() + ": " + ec.message();
            return false;
        }
        // A later entry of the same name replaces an earlier one, as unpacking
        // over existing files does.
        if (fs::is_regular_file(target, ec)) fs::remove(target, ec);
        if (!archive_->extractTo(*entry, target, error)) return false;
    }
    // Everything is read; now change the target folder.
    const fs::path& attachments = targets_.attachmentFolder;
    // With replaceAttachments the existing folder is deleted first, so the staged folder is
    // renamed as a whole instead of merged.
    if (replaceAttachments) fs::remove_all(attachments, ec);
    const bool attachmentsExist = fs::exists(fs::symlink_status(attachments, ec));
    if (attachmentsExist && (fs::is_symlink(attachments, ec) || !fs::is_directory(attachments))) {
        // A link or a file in place of the folder would take the files elsewhere.
        if (error) *error = attachments.string() + " is not a folder";
        return false;
    }
    // When nothing was staged, the package had no attachments and any existing folder is left as
    // it is.
    if (fs::exists(stagedFolder, ec)) {
        if (!attachmentsExist) {
            fs::rename(stagedFolder, attachments, ec);
            if (ec) {
                if (error) *error = attachments.string() + ": " + ec.message();
                return false;
            }
        } else if (!mergeFolder(stagedFolder, attachments, error)) {
            return false;
        }
    }
    // The document is moved last, so it appears only after its attachments are in place; the
    // rename replaces an existing document of that name.
    fs::rename(stagedDocument, targets_.document, ec);
    if (ec) {
        if (error) *error = targets_.document.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace quendral::app
