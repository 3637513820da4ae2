#pragma once
// Reading and writing zip archives through libzip. Reading never trusts the
// archive: entry names are reported as stored (UTF-8), together with what an
// extractor needs to refuse an entry (links, encryption), and extraction
// writes one entry to one file, checking its length.
//
// Programs that use this layer link libzip (pkg-config "libzip").
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendral::platform {

struct ZipEntry {
    std::uint64_t index = 0;
    std::string name;          // as stored, converted to UTF-8
    std::uint64_t size = 0;    // uncompressed bytes, as the archive declares them
    bool isDirectory = false;  // the name ends with "/"
    bool isSymlink = false;    // made on a Unix system from a symbolic link
    bool encrypted = false;
};

class ZipArchive {
  public:
    ~ZipArchive();
    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;

    // Opens an archive for reading, checking its directory for consistency;
    // nullopt with a reason when it cannot be opened or is damaged.
    static std::optional<ZipArchive> open(const std::filesystem::path& file, std::string* error);

    const std::vector<ZipEntry>& entries() const { return entries_; }

    // Writes the entry's bytes to a new file `target` (which must not exist;
    // links are not followed). Fails, removing what was written, when the
    // entry is a folder, a link or encrypted, when its data is damaged, or
    // when it holds more bytes than it declares.
    bool extractTo(const ZipEntry& entry, const std::filesystem::path& target,
                   std::string* error) const;
    // The entry's bytes in memory, with the same checks; nullopt on failure or
    // when the entry declares more than `maxBytes`.
    std::optional<std::string> readEntry(const ZipEntry& entry, std::uint64_t maxBytes) const;

  private:
    struct Handle;
    explicit ZipArchive(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> handle_;
    std::vector<ZipEntry> entries_;
};

// One entry of an archive to write.
struct ZipWriterEntry {
    std::string name;      // stored as given, folders separated by "/"
    std::string data;      // file content; for a link, the link's target
    bool symlink = false;  // stored with the Unix attributes of a symbolic link
    bool store = false;    // kept uncompressed
};

// Writes a new archive with the given entries (replacing an existing file);
// false with a reason on failure.
bool WriteZipArchive(const std::filesystem::path& file, const std::vector<ZipWriterEntry>& entries,
                     std::string* error);

}  // namespace quendral::platform
