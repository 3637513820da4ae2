// Every language key the program's code names literally must have an English
// text, or the user sees "**" in its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "model/LanguageTexts.h"
#include "platform/FileOps.h"
#include "platform/IniFile.h"

namespace fs = std::filesystem;

namespace {

// Collects every literal language key from .cpp and .h files under root. A missing root yields an
// empty set instead of an error.
std::set<std::string> keysUsedIn(const fs::path& root) {
    // GetLangText("key"), GetLangText(lang, "key") and LK("key").
    static const std::regex call(R"re(\b(?:GetLangText\s*\((?:[^"()]*,)?\s*|LK\s*\(\s*)"([^"\\]+)")re");
    std::set<std::string> keys;
    if (!fs::exists(root)) return keys;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const auto text = quendral::platform::readFileBytes(entry.path());
        // Files that cannot be read are skipped silently.
        if (!text) continue;
        for (std::sregex_iterator it(text->begin(), text->end(), call), end; it != end; ++it)
            keys.insert((*it)[1].str());
    }
    return keys;
}

}  // namespace

TEST(LanguageKeys, ScannerFindsTheForms) {
    const fs::path dir = fs::temp_directory_path() / "quendral-keyscan";
    fs::create_directories(dir);
    {
        std::string code =
            "auto a = lang.GetLangText(\"msgOne_35\");\n"
            "auto b = GetLangText(lang, \"msgTwo_35\");\n"
            "constexpr auto c = LK(\"Unit_V\");\n"
            "auto d = lang.GetLangText(key);\n";
        std::ofstream(dir / "sample.cpp") << code;
    }
    EXPECT_EQ(keysUsedIn(dir), (std::set<std::string>{"msgOne_35", "msgTwo_35", "Unit_V"}));
    fs::remove_all(dir);
}

TEST(LanguageKeys, EveryKeyInTheCodeHasAnEnglishText) {
    // QUENDRAL_SOURCE_DIR must be defined by the build as the source tree root.
    const fs::path source(QUENDRAL_SOURCE_DIR);
    const auto english = quendral::platform::IniFile::load(source / "resources/lang/English.ini");
    ASSERT_TRUE(english.has_value()) << "resources/lang/English.ini is missing";
    std::set<std::string> missing;
    for (const char* folder : {"src", "tools"})
        for (const auto& key : keysUsedIn(source / folder))
            if (!english->valueExists("Language", key)) missing.insert(key);
    std::string list;
    for (const auto& key : missing) list += "  " + key + "\n";
    EXPECT_TRUE(missing.empty()) << "Keys without an English text:\n" << list;
}
