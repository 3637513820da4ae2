/*
 * Turns the stored settings and the main INI file into the language setup and logo paths that the
 * main window reads before anything is shown. ReadLanguageSetup settles the language name first
 * because every later INI lookup uses it as the section name. When there is no main INI file, each
 * INI value falls back to its built-in default.
 */
#include "app/StartupSettings.h"

#include "app/ProductConstants.h"

namespace quendral::app {

std::filesystem::path HelpFolder(const platform::ProgramPaths& paths) {
    return paths.resourceDir / "help";
}

LanguageSetup ReadLanguageSetup(platform::SettingsStore& settings,
                                const std::optional<platform::IniFile>& mainIni,
                                const platform::ProgramPaths& paths) {
    LanguageSetup setup;
    const auto stored = settings.read("Language");
    // A "Language" value that exists but is not a string counts as missing, so English is chosen
    // and written back over it.
    const auto* storedName = stored ? std::get_if<std::string>(&*stored) : nullptr;
    if (storedName) {
        setup.languageName = *storedName;
    } else {
        setup.languageName = std::string(kDefaultLanguageName);
        settings.writeString("Language", kDefaultLanguageName);
        settings.writeInteger("LangIndex", 0);
    }
    const auto iniValue = [&](std::string_view key, std::string_view fallback) {
        return mainIni ? mainIni->readString(setup.languageName, key, fallback)
                       : std::string(fallback);
    };
    setup.languageFileName = iniValue("file", kDefaultLanguageFileName);
    setup.languageFile = paths.languageDir() / setup.languageFileName;
    // The default language's help file is always the program's own.
    const std::string helpFile =
        storedName ? iniValue("helpfile", kDefaultHelpFileName) : std::string(kDefaultHelpFileName);
    setup.helpFilePath = HelpFolder(paths) / helpFile;
    // Only the two known help file names offer the index; any other name from the INI section
    // turns it off.
    setup.helpIndexOffered = helpFile == kDefaultHelpFileName || helpFile == kSpanishHelpFileName;
    const long codePage =
        mainIni ? mainIni->readInteger(setup.languageName, "codepage", kDefaultCodePage)
                : kDefaultCodePage;
    // A code page outside 1 to 65535, such as 0 or a negative INI value, falls back to the default
    // code page.
    setup.codePage =
        codePage > 0 && codePage < 65536 ? static_cast<int>(codePage) : kDefaultCodePage;
    return setup;
}

LogoPaths ReadLogoPaths(const platform::SettingsStore& settings) {
    LogoPaths logos;
    logos.LogoImage_P = settings.readString("LogoImage_P");
    logos.LogoImage_H = settings.readString("LogoImage_H");
    logos.LogoImage_K = settings.readString("LogoImage_K");
    logos.LogoImage = settings.readString("LogoImage");
    return logos;
}

}  // namespace quendral::app
