/*
 * Works out the program's three folders: read-only resources, per-user data and per-user
 * configuration. Resources come from an environment variable or from the first of three folders
 * near the executable that holds the main ini. Data and configuration follow the XDG variables and
 * fall back to folders under the home folder.
 */
#include "platform/ProgramPaths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace quendral::platform {

std::filesystem::path executableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the working directory stands in for the executable's folder.
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

namespace {

std::filesystem::path envPath(const char* name) {
    const char* v = std::getenv(name);
    if (v && *v) return std::filesystem::path(v);
    return {};
}

std::filesystem::path homeDir() {
    auto home = envPath("HOME");
    if (!home.empty()) return home;
    // An unset or empty HOME falls back to the system's temporary folder.
    return std::filesystem::temp_directory_path();
}

}  // namespace

ProgramPaths ProgramPaths::discover() {
    ProgramPaths p;
    std::error_code ec;
    if (auto env = envPath("QUENDRAL_RESOURCES"); !env.empty()) {
        p.resourceDir = env;
    } else {
        const auto exeDir = executableDir();
        const std::filesystem::path candidates[] = {
            exeDir / "resources",
            exeDir.parent_path() / "resources",
            exeDir.parent_path() / "share" / "quendral",
        };
        // When no candidate holds the main ini, the folder beside the executable is kept, so the
        // result is never empty.
        p.resourceDir = candidates[0];
        for (const auto& c : candidates)
            if (std::filesystem::exists(c / "Quendral_Main.ini", ec)) {
                p.resourceDir = c;
                break;
            }
    }
    auto data = envPath("XDG_DATA_HOME");
    // With XDG_DATA_HOME unset and HOME set to /h, this gives /h/.local/share/Quendral.
    p.dataDir = (data.empty() ? homeDir() / ".local" / "share" : data) / "Quendral";
    auto config = envPath("XDG_CONFIG_HOME");
    p.configDir = (config.empty() ? homeDir() / ".config" : config) / "Quendral";
    return p;
}

bool ProgramPaths::createWritableFolders() const {
    std::error_code ec;
    for (const auto& dir : {resultsDir(), testResultsDir(), pdfReportDir(), configDir}) {
        std::filesystem::create_directories(dir, ec);
        if (ec) return false;
    }
    return true;
}

}  // namespace quendral::platform
