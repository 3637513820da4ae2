/*
 * Keeps the per-kind default item names and their offered-name lists in step between three places:
 * the kind sections of the names file, one settings value per kind, and the StructureNames boxes.
 * LoadStructureNamesAtStart runs in a fixed order: read the file, make sure each section offers
 * the upper-cased language name, write it back only if its text changed, fill empty settings
 * values, then fill the lists from the file and the texts from the settings. StoreStructureNames
 * goes the other way. Both lean on StructureNamesFiles, which reads the user's copy when it exists
 * and otherwise the shipped file, and writes only the user's copy.
 */
#include "document/edit/StructureNames.h"

#include <algorithm>
#include <system_error>

#include "document/edit/ItemKinds.h"
#include "model/Functions.h"
#include "model/ItemRecords.h"

namespace quendral {

namespace {

std::string UpperDefaultName(std::int32_t kind, const LanguageTexts& texts) {
    // The file offers the upper-cased form, while InitStructNamesRegistry stores the language text
    // in its own case.
    return platform::upperAscii(LanguageDefaultName(kind, texts));
}

}  // namespace

bool HasStructureNameBox(std::int32_t kind) {
    return kind >= kFirstNamedKind && kind <= kLastNamedKind;
}

std::string LanguageDefaultName(std::int32_t kind, const LanguageTexts& texts) {
    const ItemKindInfo* info = FindItemKind(kind);
    if (!info || info->defaultNameKey.empty()) return {};
    return texts.GetLangText(info->defaultNameKey);
}

bool IsStorableItemName(std::string_view name) {
    if (name.empty() || name.front() == ';' || name.front() == '[') return false;
    if (name.front() == ' ' || name.front() == '\t' || name.back() == ' ' || name.back() == '\t')
        return false;
    return name.find_first_of("=\r\n") == std::string_view::npos;
}

StructureNames::Box* StructureNames::box(std::int32_t kind) {
    // boxes_ has kLastNamedKind + 1 entries, so kinds 1 to 17 index it directly and entry 0 is
    // never used. Any other kind gets nullptr, which every caller checks.
    return HasStructureNameBox(kind) ? &boxes_[static_cast<std::size_t>(kind)] : nullptr;
}

const StructureNames::Box* StructureNames::box(std::int32_t kind) const {
    return HasStructureNameBox(kind) ? &boxes_[static_cast<std::size_t>(kind)] : nullptr;
}

std::string StructureNames::defaultName(std::int32_t kind) const {
    const Box* b = box(kind);
    return b ? b->text : std::string();
}

void StructureNames::setDefaultName(std::int32_t kind, std::string_view name) {
    if (Box* b = box(kind)) b->text = std::string(name);
}

const std::vector<std::string>& StructureNames::offeredNames(std::int32_t kind) const {
    // A kind without a box gets this shared empty list, so the returned reference stays valid for
    // any kind.
    static const std::vector<std::string> none;
    const Box* b = box(kind);
    return b ? b->names : none;
}

void StructureNames::setOfferedNames(std::int32_t kind, std::vector<std::string> names) {
    if (Box* b = box(kind)) b->names = std::move(names);
}

bool StructureNames::mayAddName(std::int32_t kind) const {
    const Box* b = box(kind);
    if (!b || b->names.empty() || !IsStorableItemName(b->text)) return false;
    // The match is case-sensitive, so a text that differs from an offered name only in case may
    // still be added.
    return std::find(b->names.begin(), b->names.end(), b->text) == b->names.end();
}

bool StructureNames::addName(std::int32_t kind) {
    if (!mayAddName(kind)) return false;
    Box* b = box(kind);
    // The file's keys ignore case, so a name matching the text without regard to case is removed
    // first. For example, with the list {"Fuse", "X"} and the text "FUSE", the list becomes
    // {"FUSE", "X"}.
    std::erase_if(b->names,
                  [&](const std::string& n) { return platform::equalsNoCase(n, b->text); });
    b->names.insert(b->names.begin(), b->text);
    return true;
}

void EnsureStructureNamesIni(platform::IniFile& ini, const LanguageTexts& texts) {
    for (std::int32_t kind = kFirstNamedKind; kind <= kLastNamedKind; ++kind) {
        const std::string_view section = StructItemKindKey(kind);
        const std::string d = UpperDefaultName(kind, texts);
        const std::vector<std::string> names = ini.keys(section);
        // When the default name is empty or cannot be stored, an empty section stays empty.
        if (names.empty()) {
            if (!d.empty() && IsStorableItemName(d)) ini.writeString(section, d, "");
        } else if (std::find(names.begin(), names.end(), d) == names.end() &&
                   IsStorableItemName(d)) {
            // A key of other case would be the same key: it gives way.
            for (const auto& n : names)
                ini.deleteKey(section, n);
            // All old keys were deleted first, so d is written before them and lands in front.
            // Re-adding the old names then skips any that match d without regard to case.
            ini.writeString(section, d, "");
            for (const auto& n : names)
                if (!platform::equalsNoCase(n, d)) ini.writeString(section, n, "");
        }
    }
}

void InitStructNamesRegistry(platform::SettingsStore& settings, const LanguageTexts& texts) {
    for (std::int32_t kind = kFirstNamedKind; kind <= kLastNamedKind; ++kind) {
        const std::string_view key = StructItemKindKey(kind);
        // Only empty values are filled, so a default name the user chose survives each start.
        if (settings.readString(key).empty())
            settings.writeString(key, LanguageDefaultName(kind, texts));
    }
}

void FillStructNameCombos(StructureNames& names, const platform::IniFile& ini) {
    for (std::int32_t kind = kFirstNamedKind; kind <= kLastNamedKind; ++kind)
        names.setOfferedNames(kind, ini.keys(StructItemKindKey(kind)));
}

void LoadStructNamesFromRegistry(StructureNames& names, const platform::SettingsStore& settings) {
    for (std::int32_t kind = kFirstNamedKind; kind <= kLastNamedKind; ++kind)
        names.setDefaultName(kind, settings.readString(StructItemKindKey(kind)));
}

void SaveStructureNamesIni(const StructureNames& names, platform::IniFile& ini) {
    for (std::int32_t kind = kFirstNamedKind; kind <= kLastNamedKind; ++kind) {
        const std::string_view section = StructItemKindKey(kind);
        for (const auto& n : ini.keys(section))
            ini.deleteKey(section, n);
        for (const auto& n : names.offeredNames(kind))
            if (IsStorableItemName(n)) ini.writeString(section, n, "");
    }
}

void SaveStructNamesToRegistry(const StructureNames& names, platform::SettingsStore& settings) {
    for (std::int32_t kind = kFirstNamedKind; kind <= kLastNamedKind; ++kind)
        settings.writeString(StructItemKindKey(kind), names.defaultName(kind));
}

void DefaultStructNames(StructureNames& names, const LanguageTexts& texts) {
    for (std::int32_t kind = kFirstNamedKind; kind <= kLastNamedKind; ++kind)
        names.setDefaultName(kind, UpperDefaultName(kind, texts));
}

void ClearStructNamesRegistry(platform::SettingsStore& settings) {
    for (std::int32_t kind = kFirstNamedKind; kind <= kLastNamedKind; ++kind)
        settings.writeString(StructItemKindKey(kind), "");
}

platform::IniFile StructureNamesFiles::load() const {
    std::error_code ec;
    // A user copy that exists but fails to load falls through to the shipped file.
    if (!user.empty() && std::filesystem::exists(user, ec))
        if (auto ini = platform::IniFile::load(user)) return *ini;
    if (!shipped.empty())
        if (auto ini = platform::IniFile::load(shipped)) return *ini;
    return {};
}

bool StructureNamesFiles::save(const platform::IniFile& ini) const {
    if (user.empty()) return false;
    std::error_code ec;
    // Errors from creating the folder are ignored; any failure then shows up as ini.save returning
    // false.
    if (user.has_parent_path()) std::filesystem::create_directories(user.parent_path(), ec);
    return ini.save(user);
}

StructureNames LoadStructureNamesAtStart(const StructureNamesFiles& files,
                                         platform::SettingsStore& settings,
                                         const LanguageTexts& texts) {
    platform::IniFile ini = files.load();
    const std::string before = ini.toText();
    EnsureStructureNamesIni(ini, texts);
    // On a first run this writes the user's copy from the shipped file, but only when
    // EnsureStructureNamesIni changed something.
    if (ini.toText() != before) files.save(ini);
    InitStructNamesRegistry(settings, texts);
    StructureNames names;
    // Lists come before texts. Neither call touches what the other sets, so each box ends up with
    // the file's list and the settings' text.
    FillStructNameCombos(names, ini);
    LoadStructNamesFromRegistry(names, settings);
    return names;
}

void StoreStructureNames(const StructureNames& names, const StructureNamesFiles& files,
                         platform::SettingsStore& settings) {
    // The file is loaded first so that sections which SaveStructureNamesIni does not replace are
    // kept. The result of save is not checked.
    platform::IniFile ini = files.load();
    SaveStructureNamesIni(names, ini);
    files.save(ini);
    SaveStructNamesToRegistry(names, settings);
}

bool TakeOfferedNameAsDefault(StructureNames& names, std::int32_t kind, std::string_view name,
                              platform::SettingsStore& settings) {
    const auto& offered = names.offeredNames(kind);
    // Membership is case-sensitive, and a name that is refused changes nothing.
    if (std::find(offered.begin(), offered.end(), name) == offered.end()) return false;
    names.setDefaultName(kind, name);
    // All seventeen settings values are rewritten, not just this kind's.
    SaveStructNamesToRegistry(names, settings);
    return true;
}

std::string NextItemName(const TreeItem* parent, std::string_view base) {
    if (!parent) return std::string(base) + "1";
    std::int64_t max = 0;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        const std::string& name = parent->child(i)->record().Name;
        // The prefix test is case-sensitive, so "Fuse3" does not count toward the base "FUSE".
        if (name.size() < base.size() || name.compare(0, base.size(), base) != 0) continue;
        const std::string_view rest = std::string_view(name).substr(base.size());
        std::int32_t n = 0;
        // An exact "FUSE" (empty rest) or "FUSEX" is skipped, which has the same effect as
        // counting 0 because max starts at 0. Negative numbers cannot lower it either.
        if (rest.empty() || !TryStrToInt(rest, n)) continue;
        // max is 64-bit, so a child numbered INT32_MAX still gives max + 1 without overflow. For
        // FUSE1, FUSE2 and FUSE10, max is 10 and the result is FUSE11.
        max = std::max<std::int64_t>(max, n);
    }
    return std::string(base) + std::to_string(max + 1);
}

}  // namespace quendral
