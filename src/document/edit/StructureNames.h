#pragma once
// Default item names: every kind from OBJECT to STRING has a list of offered
// names ("StructureNames.ini", one section per kind whose keys are the names)
// and one current default name (a settings value per kind). While the program
// runs, the current default names are the texts of the Structure Names
// dialog's boxes; StructureNames holds those boxes without the widgets.
//
// Since the resource folder is read-only, the lists the user edits are kept
// in a copy of "StructureNames.ini" in the user's configuration folder, made
// from the shipped file at the first write.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "document/ItemTree.h"
#include "model/LanguageTexts.h"
#include "platform/IniFile.h"
#include "platform/SettingsStore.h"

namespace quendral {

inline constexpr std::int32_t kFirstNamedKind = 1;  // OBJECT
inline constexpr std::int32_t kLastNamedKind = 17;  // STRING

// Whether the kind has a box (a default name and a list): kinds 1 to 17.
bool HasStructureNameBox(std::int32_t kind);

// The language default name of a kind (its label's text), as the language
// file has it.
std::string LanguageDefaultName(std::int32_t kind, const LanguageTexts& texts);

// Whether a name can be kept as a key of "StructureNames.ini": not empty, no
// "=", no line break, no blank at either end, not starting with ";" or "[".
bool IsStorableItemName(std::string_view name);

class StructureNames {
  public:
    // The box's text: the kind's current default name (empty without a box).
    std::string defaultName(std::int32_t kind) const;
    void setDefaultName(std::int32_t kind, std::string_view name);
    // The box's list: the offered names in order.
    const std::vector<std::string>& offeredNames(std::int32_t kind) const;
    void setOfferedNames(std::int32_t kind, std::vector<std::string> names);

    // Add Name is enabled while the box's text differs (case-sensitive) from
    // every offered name and the list is not empty, and the name can be kept
    // in the file.
    bool mayAddName(std::int32_t kind) const;
    // Puts the box's text in front of its list. An offered name that differs
    // only in case goes, since the file cannot keep both.
    bool addName(std::int32_t kind);

  private:
    struct Box {
        std::string text;
        std::vector<std::string> names;
    };
    Box* box(std::int32_t kind);
    const Box* box(std::int32_t kind) const;
    std::array<Box, kLastNamedKind + 1> boxes_;
};

// Makes every kind section offer the upper-cased language default name: as
// the only name of an empty section, or in front of the old names.
void EnsureStructureNamesIni(platform::IniFile& ini, const LanguageTexts& texts);
// Writes the language default name (its own case) into every empty or missing
// kind value.
void InitStructNamesRegistry(platform::SettingsStore& settings, const LanguageTexts& texts);
// Fills every box's list from its section (texts stay).
void FillStructNameCombos(StructureNames& names, const platform::IniFile& ini);
// Sets every box's text from its settings value.
void LoadStructNamesFromRegistry(StructureNames& names, const platform::SettingsStore& settings);
// Replaces every kind section by its box's list (names the file cannot hold
// are left out).
void SaveStructureNamesIni(const StructureNames& names, platform::IniFile& ini);
// Writes every box's text into its settings value.
void SaveStructNamesToRegistry(const StructureNames& names, platform::SettingsStore& settings);
// Every box's text := the upper-cased language default name; nothing stored.
void DefaultStructNames(StructureNames& names, const LanguageTexts& texts);
// The empty text into all seventeen values (a language change takes effect
// at the next start).
void ClearStructNamesRegistry(platform::SettingsStore& settings);

// Where the lists are read from and written to.
struct StructureNamesFiles {
    std::filesystem::path shipped;  // the resource folder's "StructureNames.ini"
    std::filesystem::path user;     // the user's copy

    // The user's copy when it exists, else the shipped file, else empty.
    platform::IniFile load() const;
    // Writes the user's copy.
    bool save(const platform::IniFile& ini) const;
};

// The start of a run, in the dialog's order: the file offers the default
// names, the settings hold them, the boxes show both. The file is written
// only when it changed.
StructureNames LoadStructureNamesAtStart(const StructureNamesFiles& files,
                                         platform::SettingsStore& settings,
                                         const LanguageTexts& texts);

// The dialog's OK: the lists into the file, the texts into the settings.
void StoreStructureNames(const StructureNames& names, const StructureNamesFiles& files,
                         platform::SettingsStore& settings);

// The name box of the document window: a name the user picks or types that
// is one of the offered names of the item's kind becomes that kind's default
// name and is stored. True when it did.
bool TakeOfferedNameAsDefault(StructureNames& names, std::int32_t kind, std::string_view name,
                              platform::SettingsStore& settings);

// The default name of a new child of parent: base followed by one more than
// the largest number that follows base in the names of parent's children that
// begin with it (case-sensitive; a rest that is not a number counts 0).
// Without a parent: base + "1". FUSE1, FUSE2 and FUSE10 give FUSE11.
std::string NextItemName(const TreeItem* parent, std::string_view base);

}  // namespace quendral
