/*
 * Stores named values either in memory or in a text file, with names matched by their lower-cased
 * key while the spelling last written is kept beside the value. The file holds one value per line:
 * the escaped name, a tab, a kind letter (s, i or b), a tab and the body. FileSettingsStore keeps
 * nothing between calls. Each operation loads and decodes the whole file, and each change rewrites
 * the whole file through encode.
 */
#include "platform/SettingsStore.h"

#include <charconv>
#include <system_error>

#include "platform/FileOps.h"

namespace quendral::platform {

// Only ASCII A to Z are lowered; other bytes stay as they are, so non-ASCII letters of different
// case give different keys.
std::string settingKey(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

// A value of another kind gives the default; for example, an integer stored under the name makes
// readString return defaultValue.
std::string SettingsStore::readString(std::string_view name, std::string_view defaultValue) const {
    auto v = read(name);
    if (v)
        if (const auto* s = std::get_if<std::string>(&*v)) return *s;
    return std::string(defaultValue);
}

std::int64_t SettingsStore::readInteger(std::string_view name, std::int64_t defaultValue) const {
    auto v = read(name);
    if (v)
        if (const auto* i = std::get_if<std::int64_t>(&*v)) return *i;
    return defaultValue;
}

SettingBytes SettingsStore::readBytes(std::string_view name) const {
    auto v = read(name);
    if (v)
        if (const auto* b = std::get_if<SettingBytes>(&*v)) return *b;
    return {};
}

std::optional<SettingValue> MemorySettingsStore::read(std::string_view name) const {
    auto it = values_.find(settingKey(name));
    if (it == values_.end()) return std::nullopt;
    return it->second.second;
}

bool MemorySettingsStore::write(std::string_view name, const SettingValue& value) {
    // The key holds one entry, so writing "Port" and then "PORT" leaves a single value, now named
    // "PORT".
    values_[settingKey(name)] = {std::string(name), value};
    return true;
}

bool MemorySettingsStore::remove(std::string_view name) {
    // Removing a name that is not there still succeeds.
    values_.erase(settingKey(name));
    return true;
}

namespace {

const char kHex[] = "0123456789ABCDEF";

// Names and string values may hold any byte; everything outside printable
// ASCII, the backslash and the tab is written as \xHH so one value is one line.
std::string escape(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        // For example, a line feed (0x0A) becomes "\x0A": the high nibble 0 gives '0' and the low
        // nibble 10 gives 'A'.
        if (c < 0x20 || c == 0x7F || c >= 0x80 || c == '\\') {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // An escape needs all four characters "\xHH"; a short one such as "\x4" at the end makes
        // the whole text invalid.
        if (i + 3 >= text.size() || text[i + 1] != 'x') return std::nullopt;
        int hi = hexDigit(text[i + 2]), lo = hexDigit(text[i + 3]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Lower-case hex digits are accepted here, even though escape writes upper case.
        out += static_cast<char>(hi * 16 + lo);
        i += 3;
    }
    return out;
}

}  // namespace

std::string FileSettingsStore::encode(const Values& values) {
    // Decode skips this header because it starts with '#'.
    std::string out = "# Quendral settings\n";
    // Lines come out in the order of their lower-cased keys, so the same values always give the
    // same text.
    for (const auto& [key, entry] : values) {
        const auto& [name, value] = entry;
        out += escape(name);
        if (const auto* s = std::get_if<std::string>(&value)) {
            out += "\ts\t";
            out += escape(*s);
        } else if (const auto* i = std::get_if<std::int64_t>(&value)) {
            out += "\ti\t";
            out += std::to_string(*i);
        } else {
            out += "\tb\t";
            // Each byte becomes two upper-case hex digits with no separator; empty bytes give an
            // empty body.
            for (std::uint8_t b : std::get<SettingBytes>(value)) {
                out += kHex[b >> 4];
                out += kHex[b & 15];
            }
        }
        out += '\n';
    }
    return out;
}

FileSettingsStore::Values FileSettingsStore::decode(std::string_view text) {
    Values values;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // When there is no final line feed, end is the text size, so the last line is still read
        // and the loop stops.
        pos = end + 1;
        if (line.empty() || line.front() == '#') continue;
        std::size_t t1 = line.find('\t');
        if (t1 == std::string_view::npos) continue;
        std::size_t t2 = line.find('\t', t1 + 1);
        // The kind must be exactly one character between the two tabs; "name\tss\tx" is skipped.
        if (t2 == std::string_view::npos || t2 != t1 + 2) continue;
        auto name = unescape(line.substr(0, t1));
        // A line whose name is badly escaped or empty is skipped.
        if (!name || name->empty()) continue;
        char kind = line[t1 + 1];
        std::string_view body = line.substr(t2 + 1);
        SettingValue value;
        if (kind == 's') {
            auto s = unescape(body);
            if (!s) continue;
            value = *s;
        } else if (kind == 'i') {
            std::int64_t i = 0;
            auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), i);
            // Rejects an empty body, trailing text such as "12x" and numbers outside the int64
            // range.
            if (ec != std::errc() || ptr != body.data() + body.size() || body.empty()) continue;
            value = i;
        } else if (kind == 'b') {
            // An odd number of hex digits cannot form whole bytes, so the line is skipped.
            if (body.size() % 2 != 0) continue;
            SettingBytes bytes;
            bool ok = true;
            for (std::size_t i = 0; i < body.size(); i += 2) {
                int hi = hexDigit(body[i]), lo = hexDigit(body[i + 1]);
                if (hi < 0 || lo < 0) {
                    ok = false;
                    break;
                }
                bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
            }
            if (!ok) continue;
            value = std::move(bytes);
        } else {
            continue;
        }
        // When two lines have the same name in any case, the later line wins.
        values[settingKey(*name)] = {*name, std::move(value)};
    }
    return values;
}

FileSettingsStore::Values FileSettingsStore::loadValues() const {
    auto text = readFileBytes(file_);
    // When readFileBytes gives no text, for example because the file does not exist yet, the store
    // reads as empty.
    if (!text) return {};
    return decode(*text);
}

bool FileSettingsStore::storeValues(const Values& values) const {
    std::error_code ec;
    // The folder is created first and its error is ignored; a failure then shows in the result of
    // writeFileAtomically.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    return writeFileAtomically(file_, encode(values));
}

std::optional<SettingValue> FileSettingsStore::read(std::string_view name) const {
    Values values = loadValues();
    auto it = values.find(settingKey(name));
    if (it == values.end()) return std::nullopt;
    return it->second.second;
}

// Loading first keeps the values that other stores have written to the file before the rewrite.
bool FileSettingsStore::write(std::string_view name, const SettingValue& value) {
    Values values = loadValues();
    values[settingKey(name)] = {std::string(name), value};
    return storeValues(values);
}

bool FileSettingsStore::remove(std::string_view name) {
    Values values = loadValues();
    // A name that is not there leaves the file untouched.
    if (values.erase(settingKey(name)) == 0) return true;
    return storeValues(values);
}

}  // namespace quendral::platform
