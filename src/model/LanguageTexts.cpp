/*
 * Loads the "Language" section of a language file into a map keyed by the settingKey form of each
 * key. Lookups go through the same form, and line-break marks become line feeds on every read.
 */
#include "model/LanguageTexts.h"

#include "platform/FileOps.h"
#include "platform/IniFile.h"
#include "platform/SettingsStore.h"

namespace quendral {

std::string restoreLineBreaks(std::string_view value) {
    std::string text(value);
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == LanguageFile::kLineBreakMark) text[i] = '\n';
    return text;
}

LanguageFile LanguageFile::fromText(std::string_view iniText) {
    const platform::IniFile ini = platform::IniFile::parse(iniText);
    LanguageFile file;
    // Set even when the section holds no keys, so any parsed text counts as loaded; only a failed
    // read in load leaves it false.
    file.loaded_ = true;
    for (const std::string& key : ini.keys("Language"))
        file.texts_.emplace(platform::settingKey(key), ini.readString("Language", key, ""));
    return file;
}

LanguageFile LanguageFile::load(const std::filesystem::path& path) {
    auto bytes = platform::readFileBytes(path);
    if (!bytes) return LanguageFile();
    return fromText(*bytes);
}

std::string LanguageFile::GetLangText(std::string_view key) const {
    auto it = texts_.find(platform::settingKey(key));
    // A missing key returns the marker directly, without line-break restoring.
    if (it == texts_.end()) return "**";
    return restoreLineBreaks(it->second);
}

}  // namespace quendral
