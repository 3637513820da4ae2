/*
 * Manages the hidden folder beside a document that holds its attachment files, each named with an
 * item ID between its first and second underscore. When items get new IDs, PlanAttachmentNames
 * maps each file of an old ID to a new name and drops renames that would collide.
 * RenameAttachments then applies that plan inside the folder, or CopyAttachments applies it into
 * another folder. AttachmentPath screens every name so it stays a single entry of the folder, and
 * renames go through RenameNoReplace, which refuses an existing target.
 */
#include "model/AttachmentFolder.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "model/Functions.h"

namespace fs = std::filesystem;

namespace quendral {

namespace {

// Renames without ever replacing an existing file.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
    // renameat2 with RENAME_NOREPLACE renames atomically and fails with EEXIST when the target
    // exists.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL and ENOSYS mean the kernel or file system lacks the flag, so the fallbacks below run.
    // Any other error is final.
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // File systems without the flag: a hard link fails on an existing name.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno == EEXIST) return false;
    std::error_code ec;
    // For file systems without hard links, the target is checked and then renamed. symlink_status
    // counts a dangling link as taken.
    if (fs::exists(fs::symlink_status(to, ec))) return false;
    fs::rename(from, to, ec);
    return !ec;
}

}  // namespace

fs::path AttachmentFolderOf(const fs::path& documentFile) {
    // For example, /home/a/report.x gives /home/a/.report.x_data.
    return documentFile.parent_path() / ("." + documentFile.filename().string() + "_data");
}

void DeleteFolderTree(const fs::path& folder) {
    std::error_code ec;
    // Errors are dropped, so a missing folder is not an error.
    fs::remove_all(folder, ec);
}

std::vector<std::string> ListFolderFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return names;
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code sec;
        // symlink_status does not follow links, so a link to a file is skipped. The names are
        // sorted so planning sees a fixed order.
        if (fs::is_regular_file(it->symlink_status(sec)) && !sec)
            names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Takes the text between the first and second underscore: "Probe_42_a.txt" gives 42. A name with
// fewer than two underscores, or text that TryStrToInt rejects, gives 0.
std::int32_t AttachmentItemID(std::string_view fileName) {
    const std::size_t first = fileName.find('_');
    if (first == std::string_view::npos) return 0;
    const std::size_t second = fileName.find('_', first + 1);
    if (second == std::string_view::npos) return 0;
    std::int32_t id = 0;
    return TryStrToInt(fileName.substr(first + 1, second - first - 1), id) ? id : 0;
}

std::vector<std::string> ListItemAttachments(std::int32_t itemID, const fs::path& folder) {
    std::vector<std::string> names = ListFolderFiles(folder);
    std::erase_if(names, [&](const std::string& n) { return AttachmentItemID(n) != itemID; });
    return names;
}

// Replacing '_' keeps the ID in the second field of the built name. For example, "a_b/c..d"
// becomes "a-b-c.-d": only the second dot of a pair is replaced.
std::string SafeAttachmentItemName(std::string_view itemName) {
    std::string safe;
    safe.reserve(itemName.size());
    for (char c : itemName) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '_' || c == '/' || c == '\\' || u < 0x20 || u == 0x7F ||
            (c == '.' && !safe.empty() && safe.back() == '.'))
            safe += '-';
        else
            safe += c;
    }
    return safe;
}

std::string BuildAttachmentName(std::string_view fileName, std::string_view newItemName,
                                std::int32_t newID) {
    // "Old_7_pic.jpg" with "New" and 9 gives "New_9_pic.jpg". "Old_7" has no second underscore and
    // gives "New_9_Old_7".
    std::string name = SafeAttachmentItemName(newItemName) + "_" + std::to_string(newID);
    const std::size_t first = fileName.find('_');
    const std::size_t second =
        first == std::string_view::npos ? first : fileName.find('_', first + 1);
    if (second == std::string_view::npos) return name + "_" + std::string(fileName);
    return name + std::string(fileName.substr(second));
}

std::optional<fs::path> AttachmentPath(const fs::path& folder, std::string_view fileName) {
    // Rejects names that would stand for the folder itself, its parent, a path below it, or that
    // would be cut off at a NUL.
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find('/') != std::string_view::npos ||
        fileName.find('\0') != std::string_view::npos)
        return std::nullopt;
    return folder / std::string(fileName);
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // equivalent only succeeds when both paths exist. Otherwise the absolute, weakly canonical
    // forms are compared, and the lexical forms only when that fails.
    if (fs::equivalent(a, b, ec) && !ec) return true;
    std::error_code ec1, ec2;
    const fs::path ca = fs::weakly_canonical(fs::absolute(a, ec1), ec1);
    const fs::path cb = fs::weakly_canonical(fs::absolute(b, ec2), ec2);
    if (ec1 || ec2) return a.lexically_normal() == b.lexically_normal();
    return ca == cb;
}

std::vector<AttachmentRename> PlanAttachmentNames(const std::vector<std::string>& files,
                                                  const std::vector<AttachmentOwner>& owners,
                                                  bool inPlace) {
    // Files by the ID they carry, in listing order.
    std::unordered_map<std::int32_t, std::vector<const std::string*>> byID;
    for (const auto& f : files) {
        // Names that AttachmentPath refuses are never planned, and ID 0 means no ID.
        if (!AttachmentPath(".", f)) continue;
        const std::int32_t id = AttachmentItemID(f);
        if (id != 0) byID[id].push_back(&f);
    }
    std::vector<AttachmentRename> plan;
    std::unordered_set<std::string> planned;
    // The planned set keeps a file listed twice from being planned twice, and a later owner with
    // the same oldID finds its entry already erased.
    for (const auto& owner : owners) {
        auto it = byID.find(owner.oldID);
        if (it == byID.end()) continue;
        for (const std::string* f : it->second)
            if (planned.insert(*f).second)
                plan.push_back({*f, BuildAttachmentName(*f, owner.itemName, owner.newID)});
        byID.erase(it);  // the first owner of an ID takes its files
    }

    // Names that stay taken whatever happens: in place, the files no owner moves.
    std::set<std::string> fixed;
    // When copying into another folder, the unmoved files are not there, so they block nothing.
    if (inPlace)
        for (const auto& f : files)
            if (!planned.count(f)) fixed.insert(f);

    // Settle collisions: a file that keeps its name wins its name, otherwise
    // the earlier file wins; a loser keeps its old name. A file that returns
    // to its old name may push out another one, so repeat until settled.
    for (bool changed = true; changed;) {
        changed = false;
        std::unordered_map<std::string, std::size_t> winner;
        for (std::size_t i = 0; i < plan.size(); ++i)
            if (plan[i].from == plan[i].to) winner.emplace(plan[i].to, i);
        for (std::size_t i = 0; i < plan.size(); ++i) {
            auto& e = plan[i];
            if (e.from == e.to) continue;
            const bool blocked =
                fixed.count(e.to) || e.to.size() > 255 || !winner.emplace(e.to, i).second;
            if (blocked) {
                e.to = e.from;
                changed = true;
            }
        }
    }
    return plan;
}

void RenameAttachments(const fs::path& folder, const std::vector<AttachmentRename>& plan) {
    struct Move {
        fs::path from, temp, to;
        bool parked = false;
    };
    std::vector<Move> moves;
    // Temporary names carry the process ID and a counter, and any name already present is skipped.
    const std::string tag = ".qdl-rename-" + std::to_string(::getpid()) + "-";
    std::size_t n = 0;
    for (const auto& e : plan) {
        if (e.from == e.to) continue;
        auto from = AttachmentPath(folder, e.from);
        auto to = AttachmentPath(folder, e.to);
        if (!from || !to) continue;
        Move m{*from, {}, *to};
        std::error_code ec;
        do
            m.temp = folder / (tag + std::to_string(n++));
        while (fs::exists(fs::symlink_status(m.temp, ec)));
        moves.push_back(std::move(m));
    }
    // Every file is parked first, so swaps and chains such as A to B with B to A never meet a
    // target that is still occupied.
    for (auto& m : moves)
        m.parked = RenameNoReplace(m.from, m.temp);
    for (auto& m : moves) {
        if (!m.parked) continue;
        // When the target is taken, the file goes back under its old name.
        if (!RenameNoReplace(m.temp, m.to)) RenameNoReplace(m.temp, m.from);
    }
}

void CopyAttachments(const fs::path& fromFolder, const fs::path& toFolder,
                     const std::vector<AttachmentRename>& plan) {
    // An empty plan creates no folder.
    if (plan.empty()) return;
    std::error_code ec;
    fs::create_directories(toFolder, ec);
    for (const auto& e : plan) {
        auto from = AttachmentPath(fromFolder, e.from);
        auto to = AttachmentPath(toFolder, e.to);
        if (!from || !to) continue;
        // Entries that keep their name are copied too, and a failed copy is skipped without
        // stopping the rest.
        fs::copy_file(*from, *to, fs::copy_options::overwrite_existing, ec);
    }
}

}  // namespace quendral
