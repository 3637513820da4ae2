#pragma once
// The per-user settings of the program: one flat set of named values, each a
// string, an integer or bytes. Names are matched without regard to case. A
// missing value reads as the caller's default (a missing string reads empty).
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quendral::platform {

using SettingBytes = std::vector<std::uint8_t>;
using SettingValue = std::variant<std::string, std::int64_t, SettingBytes>;

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::optional<SettingValue> read(std::string_view name) const = 0;
    virtual bool write(std::string_view name, const SettingValue& value) = 0;
    virtual bool remove(std::string_view name) = 0;

    bool exists(std::string_view name) const { return read(name).has_value(); }
    // A value of another kind counts as missing.
    std::string readString(std::string_view name, std::string_view defaultValue = {}) const;
    std::int64_t readInteger(std::string_view name, std::int64_t defaultValue) const;
    SettingBytes readBytes(std::string_view name) const;
    bool writeString(std::string_view name, std::string_view value) {
        return write(name, SettingValue(std::string(value)));
    }
    bool writeInteger(std::string_view name, std::int64_t value) {
        return write(name, SettingValue(value));
    }
    bool writeBytes(std::string_view name, const SettingBytes& value) {
        return write(name, SettingValue(value));
    }
};

// Lower-cased name, the key of the maps below.
std::string settingKey(std::string_view name);

// Settings in memory, for tests.
class MemorySettingsStore : public SettingsStore {
public:
    std::optional<SettingValue> read(std::string_view name) const override;
    bool write(std::string_view name, const SettingValue& value) override;
    bool remove(std::string_view name) override;

private:
    std::map<std::string, std::pair<std::string, SettingValue>> values_;
};

// Settings in one file. Like a registry key it is opened per operation: every
// read reads the file and every write rewrites it atomically, so two stores on
// one file never lose each other's values.
class FileSettingsStore : public SettingsStore {
public:
    explicit FileSettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

    std::optional<SettingValue> read(std::string_view name) const override;
    bool write(std::string_view name, const SettingValue& value) override;
    bool remove(std::string_view name) override;

    const std::filesystem::path& file() const { return file_; }

    // The file's text for a set of values, and back; malformed lines are skipped.
    using Values = std::map<std::string, std::pair<std::string, SettingValue>>;
    static std::string encode(const Values& values);
    static Values decode(std::string_view text);

private:
    Values loadValues() const;
    bool storeValues(const Values& values) const;
    std::filesystem::path file_;
};

}  // namespace quendral::platform
