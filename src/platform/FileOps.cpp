/*
 * Reads whole files and replaces files atomically. New bytes go to a hidden temporary file with a
 * random name beside the target; they are written in full and synced, given the target's
 * permissions, then renamed over it.
 */
#include "platform/FileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <system_error>

namespace quendral::platform {

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Reading to the end of the file is expected, so only bad() counts as a read error.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

namespace {

bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write may store fewer bytes than asked, so the loop advances by what it wrote and
        // retries a call interrupted by a signal.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string uniqueSuffix() {
    static std::mt19937_64 rng{std::random_device{}()};
    std::ostringstream s;
    s << std::hex << rng();
    return s.str();
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::filesystem::path temp =
        folder / ("." + path.filename().string() + ".tmp-" + uniqueSuffix());
    // O_EXCL makes open fail rather than reuse an existing file that happens to have the same
    // random name.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close runs even after a failed write, so the descriptor is always released; a failing close
    // also fails the save.
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        // Keep the permissions of the file being replaced.
        std::error_code ec;
        auto status = std::filesystem::status(path, ec);
        if (!ec && std::filesystem::exists(status))
            std::filesystem::permissions(temp, status.permissions(), ec);
        // A rename within one folder replaces the target in one step, so readers see either the
        // old file or the new one.
        ok = ::rename(temp.c_str(), path.c_str()) == 0;
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace quendral::platform
