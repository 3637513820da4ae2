#pragma once
// Every caption, hint and message is looked up by key in the language file of
// the language in use (section "Language"). Keys are matched whole.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quendral {

// Marks a language key kept in a table, so the key scanner of the tests finds
// it the same way as a key written in a GetLangText call.
constexpr std::string_view LK(std::string_view key) { return key; }

class LanguageTexts {
public:
    virtual ~LanguageTexts() = default;
    // The text of a key with its line breaks; "**" when the key is missing.
    virtual std::string GetLangText(std::string_view key) const = 0;
};

// The texts of one language file, read once when the language is chosen.
class LanguageFile : public LanguageTexts {
public:
    // The byte that stands for a line break inside a value (the section sign of
    // the ANSI code pages).
    static constexpr char kLineBreakMark = '\xA7';

    LanguageFile() = default;  // no file: every key reads "**"
    static LanguageFile fromText(std::string_view iniText);
    // A missing or unreadable file gives a LanguageFile that is not loaded.
    static LanguageFile load(const std::filesystem::path& file);

    bool loaded() const { return loaded_; }
    std::string GetLangText(std::string_view key) const override;

private:
    bool loaded_ = false;
    std::unordered_map<std::string, std::string> texts_;  // key lower-cased
};

// Gives "{key}" for every key: lets tests compare whole outputs without a
// language file.
class BracedKeyTexts : public LanguageTexts {
public:
    std::string GetLangText(std::string_view key) const override {
        return "{" + std::string(key) + "}";
    }
};

// Turns every line-break mark into a line feed, except one in the last
// position, which stays (a text that ends in the mark keeps it).
std::string restoreLineBreaks(std::string_view value);

}  // namespace quendral
