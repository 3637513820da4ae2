#pragma once
// Small file operations shared by every writer: whole-file reads and atomic
// replacement, so a failed save never leaves a half-written file in place.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quendral::platform {

// Reads a whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// Writes bytes to a temporary file in the target's folder, flushes it to disk
// and renames it over the target. On any failure the target is untouched, the
// temporary file is removed and false is returned.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quendral::platform
