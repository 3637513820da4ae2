#pragma once
// The product constants fixed when the main window is created. The settings
// that the Windows program kept under a registry key named after the product
// key live in the per-user settings file here; the key stays the product's
// name for anything that needs one.
#include <string_view>

namespace quendral::app {

// Caption of the main window and the About box. The two trailing blanks are
// part of the title users have always seen.
inline constexpr std::string_view kApplicationTitle = "Quendral - PRO  ";
inline constexpr std::string_view kProductKey = "Quendral - PRO_EU";
inline constexpr std::string_view kProgramVersion = "4.36";
inline constexpr std::string_view kMainIniFileName = "Quendral_Main.ini";
inline constexpr std::string_view kDefaultLanguageName = "ENGLISH";
inline constexpr std::string_view kDefaultLanguageFileName = "English.ini";
// The help is an HTML file opened with the desktop's viewer. Help > Index is
// offered only for the program's own help files (the two names below), whose
// index is the anchor "index".
inline constexpr std::string_view kDefaultHelpFileName = "Quendral HELP.html";
inline constexpr std::string_view kSpanishHelpFileName = "Quendral HELP - ENG_ESP.html";
inline constexpr std::string_view kHelpIndexAnchor = "index";
inline constexpr int kDefaultCodePage = 1252;

// Pause of the start-up wait window after the protocol forms are made.
inline constexpr int kStartupWaitPauseMs = 3000;

// File dialog filters.
inline constexpr std::string_view kOpenFilter = "Quendral Files (*.QDL *.PQD *.qdl *.pqd)";
inline constexpr std::string_view kSaveAsFilter = "Quendral Files (*.QDL *.qdl)";
inline constexpr std::string_view kImportFilter = "Quendral Files (*.PQD *.QDLX *.pqd *.qdlx)";
inline constexpr std::string_view kDocumentExtension = ".QDL";

// Twelve fixed feature switches of this build: flags 1, 2 and 6 are on.
struct BuildFeatureFlags {
    bool flag[12] = {};
    static constexpr BuildFeatureFlags thisBuild() {
        BuildFeatureFlags f;
        f.flag[1] = true;
        f.flag[2] = true;
        f.flag[5] = f.flag[0] && f.flag[1];
        f.flag[6] = f.flag[2] && f.flag[1];
        return f;
    }
};

}  // namespace quendral::app
