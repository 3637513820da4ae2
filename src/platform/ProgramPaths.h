#pragma once
// Where the program finds its read-only resources and keeps its per-user data.
// The Windows program kept both beside its executable; here the resources are a
// read-only folder and what the program writes goes to the user's data folder.
#include <filesystem>
#include <string>

namespace quendral::platform {

struct ProgramPaths {
    // Read-only: "Quendral_Main.ini", "StructureNames.ini", lang/, page pictures, help.
    std::filesystem::path resourceDir;
    // Writable, per user: "Results", "TestResults", "PDF_Report" live under it.
    std::filesystem::path dataDir;
    // Writable, per user: the settings file.
    std::filesystem::path configDir;

    std::filesystem::path languageDir() const { return resourceDir / "lang"; }
    std::filesystem::path mainIniFile() const { return resourceDir / "Quendral_Main.ini"; }
    std::filesystem::path structureNamesFile() const { return resourceDir / "StructureNames.ini"; }
    std::filesystem::path resultsDir() const { return dataDir / "Results"; }
    std::filesystem::path testResultsDir() const { return dataDir / "TestResults"; }
    std::filesystem::path pdfReportDir() const { return dataDir / "PDF_Report"; }
    std::filesystem::path settingsFile() const { return configDir / "settings.conf"; }

    // Resources: $QUENDRAL_RESOURCES, else "resources" beside the executable
    // (build tree), else "../share/quendral" from the executable (installed tree).
    // Data: $XDG_DATA_HOME/Quendral or ~/.local/share/Quendral.
    // Config: $XDG_CONFIG_HOME/Quendral or ~/.config/Quendral.
    static ProgramPaths discover();
    // Creates the writable folders; false when one cannot be made.
    bool createWritableFolders() const;
};

// Folder of the running executable (from /proc/self/exe).
std::filesystem::path executableDir();

}  // namespace quendral::platform
