/*
 * Reads and writes zip archives through libzip. open lists the entire central directory once into
 * ZipEntry records, marking folders, Unix symbolic links and encrypted entries. extractTo and
 * readEntry both stream an entry through readChunks, which refuses those kinds and holds the data
 * to its declared size; the only difference is whether the sink is a new file or a string.
 * WriteZipArchive builds a new archive from in-memory entries and sets Unix attributes to match
 * them. Handle owns the libzip archive, so moving a ZipArchive moves the open archive with it.
 */
#include "platform/ZipArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace quendral::platform {

namespace {

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Turns a zip_open error code into text through a temporary zip_error_t, which is released before
// returning.
std::string zipErrorText(int code) {
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    std::string text = zip_error_strerror(&err);
    zip_error_fini(&err);
    return text;
}

// The standard Unix file-type mask and the symbolic-link type, in octal as in st_mode.
constexpr std::uint32_t kUnixFileTypeMask = 0170000;
constexpr std::uint32_t kUnixSymlink = 0120000;

}  // namespace

struct ZipArchive::Handle {
    zip_t* archive = nullptr;
    ~Handle() {
        // The archive is only read, so it is closed with zip_discard, which writes nothing.
        if (archive) zip_discard(archive);
    }
};

ZipArchive::ZipArchive(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
ZipArchive::~ZipArchive() = default;
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;

std::optional<ZipArchive> ZipArchive::open(const std::filesystem::path& file, std::string* error) {
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        setError(error, zipErrorText(code));
        return std::nullopt;
    }
    auto handle = std::make_unique<Handle>();
    handle->archive = archive;
    // Wrapping the handle before the loop lets an early return below release the archive.
    ZipArchive result(std::move(handle));
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        zip_stat_init(&st);
        // An entry without a readable name makes the whole open fail; it is not skipped.
        if (zip_stat_index(archive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            setError(error, "unreadable entry " + std::to_string(i));
            return std::nullopt;
        }
        ZipEntry entry;
        entry.index = index;
        entry.name = st.name;
        // An unknown size counts as 0, so readChunks then refuses any entry that holds data.
        entry.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        entry.isDirectory = !entry.name.empty() && entry.name.back() == '/';
        entry.encrypted =
            (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX)
            entry.isSymlink = ((attributes >> 16) & kUnixFileTypeMask) == kUnixSymlink;
        result.entries_.push_back(std::move(entry));
    }
    return result;
}

namespace {

// Reads an entry chunk by chunk into `sink`; false on damaged data or when the
// entry holds more than it declares. libzip checks the CRC at the end.
template <typename Sink>
bool readChunks(zip_t* archive, const ZipEntry& entry, Sink&& sink, std::string* error) {
    if (entry.isDirectory || entry.isSymlink || entry.encrypted) {
        setError(error, "not a plain file: " + entry.name);
        return false;
    }
    zip_file_t* file = zip_fopen_index(archive, entry.index, 0);
    if (!file) {
        setError(error, zip_strerror(archive));
        return false;
    }
    char buffer[64 * 1024];
    std::uint64_t total = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n < 0) {
            setError(error, zip_file_strerror(file));
            ok = false;
            break;
        }
        if (n == 0) break;
        total += static_cast<std::uint64_t>(n);
        // The check comes before the sink, so no byte beyond the declared size is written. For
        // example, if 10 bytes are declared and a 12-byte chunk arrives, the total of 12 fails
        // before anything is passed on.
        if (total > entry.size) {
            setError(error, "entry longer than declared: " + entry.name);
            ok = false;
            break;
        }
        if (!sink(buffer, static_cast<std::size_t>(n))) {
            setError(error, "cannot write " + entry.name);
            ok = false;
            break;
        }
    }
    zip_fclose(file);
    // A short entry also fails: 8 bytes read where 10 are declared.
    if (ok && total != entry.size) {
        setError(error, "entry shorter than declared: " + entry.name);
        ok = false;
    }
    return ok;
}

}  // namespace

bool ZipArchive::extractTo(const ZipEntry& entry, const std::filesystem::path& target,
                           std::string* error) const {
    // O_EXCL fails when the target already exists, and O_NOFOLLOW fails when it is a symbolic
    // link. The umask trims the 0666 mode.
    const int fd =
        ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        setError(error, target.string() + ": " + std::strerror(errno));
        return false;
    }
    auto write = [fd](const char* data, std::size_t size) {
        // Loops because write may take only part of the data, and retries after a signal
        // interrupts it.
        while (size > 0) {
            const ssize_t n = ::write(fd, data, size);
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    };
    bool ok = readChunks(handle_->archive, entry, write, error);
    // The fsync and close results count even after a successful read; any failure removes the
    // partial file.
    if (::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        std::error_code ec;
        std::filesystem::remove(target, ec);
    }
    return ok;
}

std::optional<std::string> ZipArchive::readEntry(const ZipEntry& entry,
                                                 std::uint64_t maxBytes) const {
    // The declared size is checked up front, and readChunks refuses data beyond it, so the string
    // never grows past maxBytes.
    if (entry.size > maxBytes) return std::nullopt;
    std::string bytes;
    auto append = [&bytes](const char* data, std::size_t size) {
        bytes.append(data, size);
        return true;
    };
    // The reason for a failure is dropped; callers see only nullopt.
    if (!readChunks(handle_->archive, entry, append, nullptr)) return std::nullopt;
    return bytes;
}

bool WriteZipArchive(const std::filesystem::path& file, const std::vector<ZipWriterEntry>& entries,
                     std::string* error) {
    int code = 0;
    // ZIP_TRUNCATE starts from an empty archive; libzip writes the file only in zip_close.
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        setError(error, zipErrorText(code));
        return false;
    }
    for (const auto& entry : entries) {
        zip_int64_t index = -1;
        const bool folder = !entry.name.empty() && entry.name.back() == '/';
        // A name ending in "/" becomes a folder, and the data of that entry is not used.
        if (!folder) {
            // libzip keeps a pointer to the buffer until the archive is closed;
            // the entries outlive the close below.
            zip_source_t* source =
                zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
            if (source) {
                // ZIP_FL_OVERWRITE lets a later entry with the same name replace an earlier one.
                // When adding fails, the source still belongs to the caller and is freed here.
                index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_OVERWRITE);
                if (index < 0) zip_source_free(source);
            }
        } else {
            index = zip_dir_add(archive, entry.name.c_str(), 0);
        }
        if (index < 0) {
            setError(error, zip_strerror(archive));
            // Abandons the unfinished archive instead of writing it.
            zip_discard(archive);
            return false;
        }
        if (entry.store)
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        // The type bits are those of a link (0120000), a folder (0040000) or a regular file
        // (0100000). They are shifted into the upper 16 bits, where open reads them back.
        const zip_uint32_t mode = entry.symlink ? (kUnixSymlink | 0777)
                                  : folder      ? (0040000 | 0755)
                                                : (0100000 | 0644);
        zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                         ZIP_OPSYS_UNIX, mode << 16);
    }
    // All entries are compressed and written here; if that fails, the archive is still open and
    // must be discarded.
    if (zip_close(archive) != 0) {
        setError(error, zip_strerror(archive));
        zip_discard(archive);
        return false;
    }
    return true;
}

}  // namespace quendral::platform
