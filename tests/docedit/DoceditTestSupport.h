#pragma once
// Helpers of the structure-editing tests: tree builders, language texts and a
// temporary folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "document/Document.h"
#include "model/LanguageTexts.h"

namespace quendral::test {

// An item of kind with name and ID as the last child of parent (nullptr: a
// top-level item); the document's last item ID follows the highest ID.
inline TreeItem* AddItem(Document& doc, TreeItem* parent, std::int32_t kind, std::string_view name,
                         std::int32_t id) {
    TStructItemData r;
    r.Type = kind;
    r.Name = std::string(name);
    r.ID = id;
    TreeItem* item =
        parent ? doc.tree.addLastChild(parent, TItemsData(r)) : doc.tree.addTopLevel(TItemsData(r));
    if (id > doc.data.LastItemID) doc.data.LastItemID = id;
    return item;
}

// A root named "All Items" with ID 0.
inline TreeItem* AddRoot(Document& doc) {
    return AddItem(doc, nullptr, 0, "All Items", 0);
}

// A chain of items of kind below parent, n deep; returns the deepest.
inline TreeItem* AddChain(Document& doc, TreeItem* parent, std::int32_t kind, int n,
                          std::int32_t& nextID) {
    TreeItem* item = parent;
    for (int i = 0; i < n; ++i)
        item = AddItem(doc, item, kind, "X" + std::to_string(nextID), nextID), ++nextID;
    return item;
}

inline LanguageFile EnglishTexts() {
    return LanguageFile::fromText(
        "[Language]\n"
        "AllItems_15=All Items\n"
        "NewStructure_25=New Structure\n"
        "msgDelItemConfirm_3=Delete the item\n"
        "labObject_15=Object\nlabBlock_15=Block\nlabLightRod_15=Lightning rod\n"
        "labMPE_15=MPE\nlabFuse_15=Fuse\nlabRCD_15=RCD\nlabElectrode_15=Electrode\n"
        "labConnectionEl_15=Connection El\nlabConnectionMPE_15=Connection MPE\n"
        "labEarthing_15=Earthing\nlabFloor_15=Floor\nlabRoom_15=Room\nlabTable_15=Table\n"
        "labConnection_15=Connection\nlabInverter_15=Inverter\nlabPanel_15=Panel\n"
        "labString_15=String\n");
}

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "docedit-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace quendral::test
