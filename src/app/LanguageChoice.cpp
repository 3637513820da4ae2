/*
 * Turns the main INI file into the list of languages the Language dialog offers and picks the
 * entry checked when the dialog opens. It also writes a changed choice to the settings under
 * "LangIndex" and "Language". The three functions share only the LanguageList and those two keys;
 * list positions are what gets stored as the index.
 */
#include "app/LanguageChoice.h"

#include <system_error>

#include "app/ProductConstants.h"

namespace quendral::app {

LanguageList BuildLanguageList(const std::optional<platform::IniFile>& mainIni,
                               std::string_view languageName,
                               const std::filesystem::path& languageDir) {
    LanguageList list;
    // No INI file, or one without a section for the current language, gives one built-in entry
    // whose display name is empty.
    if (!mainIni || !mainIni->sectionExists(languageName)) {
        list.builtIn = true;
        list.sectionNames.emplace_back(kDefaultLanguageName);
        list.displayNames.emplace_back();
        return list;
    }
    auto sections = mainIni->sections();
    // Starts at 1, so the first section is never a language. For sections [A, B, C] where C's file
    // is absent, the list is just {B}, and list positions no longer match section positions.
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const std::string file = mainIni->readString(sections[i], "file", "");
        // The error code keeps is_regular_file from throwing; any error counts as an absent file
        // and skips the entry.
        std::error_code ec;
        if (file.empty() || !std::filesystem::is_regular_file(languageDir / file, ec)) continue;
        list.sectionNames.push_back(sections[i]);
        list.displayNames.push_back(mainIni->readString(sections[i], "dispname", ""));
    }
    return list;
}

int InitialLanguageIndex(const platform::SettingsStore& settings, std::size_t count) {
    if (count == 0) return -1;
    // Clamped into the list: a stored 7 with 3 entries gives 2, and a stored -4 gives 0.
    std::int64_t index = settings.readInteger("LangIndex", 0);
    if (index < 0) index = 0;
    if (index >= static_cast<std::int64_t>(count)) index = static_cast<std::int64_t>(count) - 1;
    return static_cast<int>(index);
}

std::optional<std::string> StoreLanguageChoice(platform::SettingsStore& settings,
                                               const LanguageList& list, int selectedIndex) {
    if (selectedIndex < 0 || static_cast<std::size_t>(selectedIndex) >= list.sectionNames.size())
        return std::nullopt;
    const std::string& chosen = list.sectionNames[static_cast<std::size_t>(selectedIndex)];
    const auto storedIndex = settings.read("LangIndex");
    // Only an integer-valued "LangIndex" is compared by index. A value of another type falls back
    // to comparing the stored "Language" with the chosen name, ignoring case.
    const auto* index = storedIndex ? std::get_if<std::int64_t>(&*storedIndex) : nullptr;
    // For example, stored index 2 with entry 2 selected gives nullopt, and nothing is written.
    const bool unchanged = index ? *index == selectedIndex
                                 : platform::equalsNoCase(settings.readString("Language"), chosen);
    if (unchanged) return std::nullopt;
    // Both keys are written together, so the index read back at the next start and the stored name
    // agree.
    settings.writeInteger("LangIndex", selectedIndex);
    settings.writeString("Language", chosen);
    return chosen;
}

}  // namespace quendral::app
