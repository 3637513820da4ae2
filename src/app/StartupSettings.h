#pragma once
// What the main window's creation reads before anything is shown: the
// language in use, its language file, code page and help file, and the logo
// paths of the print header and the protocols.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/IniFile.h"
#include "platform/ProgramPaths.h"
#include "platform/SettingsStore.h"

namespace quendral::app {

struct LanguageSetup {
    std::string languageName;            // section of the main INI file
    std::string languageFileName;        // "file" of that section
    std::filesystem::path languageFile;  // in the language folder
    std::filesystem::path helpFilePath;  // in the help folder
    int codePage = 0;                    // of the language's texts
    bool helpIndexOffered = false;       // the program's own help file, which has an index
};

// Reads "Language" from the settings; when it is missing, chooses English and
// writes "Language" = "ENGLISH" and "LangIndex" = 0 (write failures are not
// reported). The language file, help file and code page come from the
// language's section of the main INI file, with English defaults.
LanguageSetup ReadLanguageSetup(platform::SettingsStore& settings,
                                const std::optional<platform::IniFile>& mainIni,
                                const platform::ProgramPaths& paths);

// The folder of the help files.
std::filesystem::path HelpFolder(const platform::ProgramPaths& paths);

struct LogoPaths {
    std::string LogoImage;    // print header
    std::string LogoImage_P;  // PV report
    std::string LogoImage_H;  // HD384 certificate
    std::string LogoImage_K;  // KEHE certificate
};
// Each value that exists replaces the empty default.
LogoPaths ReadLogoPaths(const platform::SettingsStore& settings);

}  // namespace quendral::app
