#pragma once
// The languages the Language dialog offers and the storing of the user's
// choice. A choice takes effect at the next start.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/IniFile.h"
#include "platform/SettingsStore.h"

namespace quendral::app {

struct LanguageList {
    std::vector<std::string> sectionNames;  // language names, in list order
    std::vector<std::string> displayNames;  // "dispname" of each; empty when builtIn
    // The current language is not in the main INI file (or there is none): the
    // list is the single built-in English entry, captioned by the language file.
    bool builtIn = false;
};

// Every section of the main INI file after the first is a language; a
// language whose "file" is not in the language folder is left out.
LanguageList BuildLanguageList(const std::optional<platform::IniFile>& mainIni,
                               std::string_view languageName,
                               const std::filesystem::path& languageDir);

// The entry selected when the dialog is made: "LangIndex" when stored, else 0;
// an index beyond the list selects the last entry; -1 for an empty list.
int InitialLanguageIndex(const platform::SettingsStore& settings, std::size_t count);

// Stores the language at `selectedIndex` when it differs from the stored
// choice and returns its name; nullopt when nothing changed. An empty list or
// no selection changes nothing. When "LangIndex" is missing, the stored
// "Language" decides whether the choice is a change.
std::optional<std::string> StoreLanguageChoice(platform::SettingsStore& settings,
                                               const LanguageList& list, int selectedIndex);

}  // namespace quendral::app
