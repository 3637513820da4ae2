#pragma once
// The attachment folder of a document: the folder "." + the document's file
// name + "_data" beside the document, whose files are named
// item name + "_" + item ID + "_" + rest (Kitchen_12_photo.jpg). The program
// never makes attachment files; it lists, copies, renames and deletes them.
//
// Every path is built through AttachmentPath, so no file name can lead out of
// its folder, and item names are made safe before they become part of a file
// name. Failures are not reported: a file that cannot be moved stays as it is.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

// C:\Tests\Plant.QDL -> C:\Tests\.Plant.QDL_data
std::filesystem::path AttachmentFolderOf(const std::filesystem::path& documentFile);

// Deletes the folder with everything in it; symbolic links are removed, never
// followed. Failures are ignored.
void DeleteFolderTree(const std::filesystem::path& folder);

// Names of the regular files of the folder (no sub-folders, no links), in
// byte order; empty when the folder cannot be read.
std::vector<std::string> ListFolderFiles(const std::filesystem::path& folder);

// The item ID between the first and the second "_"; 0 when there is none.
std::int32_t AttachmentItemID(std::string_view fileName);

// The folder's files whose item ID is itemID.
std::vector<std::string> ListItemAttachments(std::int32_t itemID,
                                             const std::filesystem::path& folder);

// The item-name part of a file name: "_" (which would end the name early),
// "/", "\", control characters and the second dot of ".." become "-".
std::string SafeAttachmentItemName(std::string_view itemName);

// The file name rebuilt for a new item name (made safe) and ID: the part from
// the second "_" on stays. A name with fewer than two "_" keeps itself whole
// as the rest.
std::string BuildAttachmentName(std::string_view fileName, std::string_view newItemName,
                                std::int32_t newID);

// folder / fileName, or nullopt when the name is not a plain name inside the
// folder (empty, ".", "..", or holding "/" or the character 0).
std::optional<std::filesystem::path> AttachmentPath(const std::filesystem::path& folder,
                                                    std::string_view fileName);

// True when both paths name the same folder (also when spelled differently).
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

// One item whose attachment files follow it to a new ID.
struct AttachmentOwner {
    std::int32_t oldID = 0;
    std::int32_t newID = 0;
    std::string itemName;
};

struct AttachmentRename {
    std::string from;
    std::string to;
    bool operator==(const AttachmentRename&) const = default;
};

// The whole mapping of the folder's files to their new names, computed before
// anything is renamed. Each file goes with the first owner (in owner order)
// whose old ID it carries; files of no owner are not in the plan. When two
// files would get one name, or (inPlace) a name held by a file that stays, the
// later file keeps its old name, so no file ever replaces another.
std::vector<AttachmentRename> PlanAttachmentNames(const std::vector<std::string>& files,
                                                  const std::vector<AttachmentOwner>& owners,
                                                  bool inPlace);

// Renames the plan's files in place in two phases, first all to temporary
// names and then to their new names, so swapped names never meet. File
// permissions are not touched.
void RenameAttachments(const std::filesystem::path& folder,
                       const std::vector<AttachmentRename>& plan);

// Copies the plan's files from one folder into another (made when missing),
// under their new names; an existing file of the name is replaced.
void CopyAttachments(const std::filesystem::path& fromFolder, const std::filesystem::path& toFolder,
                     const std::vector<AttachmentRename>& plan);

}  // namespace quendral
