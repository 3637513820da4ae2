/*
 * Keeps an INI file as an ordered list of sections, each an ordered list of key/value pairs, with
 * names compared case-insensitively over ASCII letters. parse builds the list from text and keeps
 * the first of any duplicate keys. The read methods search the list linearly, and the write
 * methods change it in memory. toText and save turn it back into CRLF text, written atomically.
 * Comments and lines parse ignores do not survive a round trip.
 */
#include "platform/IniFile.h"

#include <charconv>

#include "platform/FileOps.h"

namespace quendral::platform {

namespace {

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Also strips a trailing carriage return, so CRLF files parse like LF ones.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

IniFile IniFile::parse(std::string_view text) {
    IniFile ini;
    Section* current = nullptr;
    std::size_t pos = 0;
    // The <= lets the last line be read when it has no newline. Text ending in '\n' gives one
    // empty final line, which is skipped.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trim(text.substr(pos, end - pos));
        // When the last line has no newline, end + 1 passes the size and ends the loop.
        pos = end + 1;
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            std::size_t close = line.find(']');
            if (close == std::string_view::npos) continue;
            // Text after ']' is ignored, so "[Main] x" names the section Main.
            std::string_view name = trim(line.substr(1, close - 1));
            // A header that repeats an earlier section, in any case, reopens it, so its keys join
            // the first section's keys.
            current = ini.findSection(name);
            if (!current) {
                ini.sections_.push_back(Section{std::string(name), {}});
                current = &ini.sections_.back();
            }
            continue;
        }
        // Key lines that come before the first section header are dropped.
        if (!current) continue;
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string_view key = trim(line.substr(0, eq));
        std::string_view value = trim(line.substr(eq + 1));
        // The profile API drops one pair of quotes around a value.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        // A line such as "=x" has an empty key and is dropped.
        if (key.empty()) continue;
        bool found = false;
        for (Entry& e : current->entries)
            if (equalsNoCase(e.key, key)) {
                found = true;  // the first occurrence wins, as with the profile API
                break;
            }
        if (!found) current->entries.push_back(Entry{std::string(key), std::string(value)});
    }
    return ini;
}

std::optional<IniFile> IniFile::load(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    return parse(*bytes);
}

const IniFile::Section* IniFile::findSection(std::string_view name) const {
    for (const Section& s : sections_)
        if (equalsNoCase(s.name, name)) return &s;
    return nullptr;
}

IniFile::Section* IniFile::findSection(std::string_view name) {
    for (Section& s : sections_)
        if (equalsNoCase(s.name, name)) return &s;
    return nullptr;
}

// Converts the found pointer to bool; on a const object this calls the const overload.
bool IniFile::sectionExists(std::string_view section) const { return findSection(section); }

bool IniFile::valueExists(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    if (!s) return false;
    for (const Entry& e : s->entries)
        if (equalsNoCase(e.key, key)) return true;
    return false;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    // Both a stored value and the default are cut to kMaxValueLength bytes.
    const Section* s = findSection(section);
    if (s)
        for (const Entry& e : s->entries)
            if (equalsNoCase(e.key, key)) return e.value.substr(0, kMaxValueLength);
    return std::string(defaultValue.substr(0, kMaxValueLength));
}

long IniFile::readInteger(std::string_view section, std::string_view key, long defaultValue) const {
    // A missing key reads as empty, which gives the default.
    std::string text = readString(section, key, "");
    // Values stored through writeString are not trimmed, so blanks are removed here before
    // parsing.
    std::string_view v = trim(text);
    long value = 0;
    // Accepts only a whole decimal number with an optional leading minus. "+5", "12abc" and values
    // out of the range of long all give the default.
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec != std::errc() || ptr != v.data() + v.size() || v.empty()) return defaultValue;
    return value;
}

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> names;
    for (const Section& s : sections_) names.push_back(s.name);
    return names;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::vector<std::string> names;
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries) names.push_back(e.key);
    return names;
}

// A new section or key is appended at the end, keeping file order. An existing key keeps its place
// and the spelling of its name.
void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    Section* s = findSection(section);
    if (!s) {
        sections_.push_back(Section{std::string(section), {}});
        s = &sections_.back();
    }
    for (Entry& e : s->entries)
        if (equalsNoCase(e.key, key)) {
            e.value = std::string(value);
            return;
        }
    s->entries.push_back(Entry{std::string(key), std::string(value)});
}

void IniFile::eraseSection(std::string_view section) {
    // Removes every section matching the name; parse and writeString keep at most one section per
    // name anyway.
    std::erase_if(sections_, [&](const Section& s) { return equalsNoCase(s.name, section); });
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
    if (Section* s = findSection(section))
        std::erase_if(s->entries, [&](const Entry& e) { return equalsNoCase(e.key, key); });
}

// Writes CRLF line ends and a blank line after each section. Values go out as stored, without the
// quotes parse removed.
std::string IniFile::toText() const {
    std::string out;
    for (const Section& s : sections_) {
        out += '[';
        out += s.name;
        out += "]\r\n";
        for (const Entry& e : s.entries) {
            out += e.key;
            out += '=';
            out += e.value;
            out += "\r\n";
        }
        out += "\r\n";
    }
    return out;
}

bool IniFile::save(const std::filesystem::path& path) const {
    return writeFileAtomically(path, toText());
}

}  // namespace quendral::platform
