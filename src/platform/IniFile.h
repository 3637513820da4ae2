#pragma once
// INI files as the Windows profile API treats them: section and key names are
// matched without regard to case (ASCII letters only), keys keep the order of
// the file, and values are bytes of the file's code page.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendral::platform {

class IniFile {
public:
    // Longest value a read returns; longer values are cut (the profile API's buffer).
    static constexpr std::size_t kMaxValueLength = 2047;

    IniFile() = default;
    // Parses the text of an INI file. Never fails: lines that are neither a
    // section, a key nor a comment are ignored.
    static IniFile parse(std::string_view text);
    // Reads the file; a missing or unreadable file gives nullopt.
    static std::optional<IniFile> load(const std::filesystem::path& path);

    bool sectionExists(std::string_view section) const;
    bool valueExists(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    long readInteger(std::string_view section, std::string_view key, long defaultValue) const;
    // Section names in file order.
    std::vector<std::string> sections() const;
    // Key names of a section in file order (empty when the section is missing).
    std::vector<std::string> keys(std::string_view section) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void eraseSection(std::string_view section);
    void deleteKey(std::string_view section, std::string_view key);

    std::string toText() const;
    // Writes the whole file atomically (temporary file in the same folder, then rename).
    bool save(const std::filesystem::path& path) const;

private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    const Section* findSection(std::string_view name) const;
    Section* findSection(std::string_view name);
    std::vector<Section> sections_;
};

// ASCII-only case-insensitive comparison, as the profile API matches names.
bool equalsNoCase(std::string_view a, std::string_view b);
// Upper-cases a to z only; every other byte stays as it is.
std::string upperAscii(std::string_view text);

}  // namespace quendral::platform
