#pragma once
// Helpers of the document tests: a stand-in record processor, a temporary
// folder, and small builders.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "document/Document.h"
#include "document/RecordProcessor.h"
#include "platform/FileOps.h"

namespace quendral::test {

// Decodes "F;code;a;b;..." by hand: the code is the second field, and the
// result text of a record is a headline naming the code and one line with
// the third field. Code 999 is content the decoder does not know; a record
// without a second ";" cannot be decoded.
class FakeRecordProcessor : public RecordProcessor {
  public:
    std::optional<std::string> functionCode(std::string_view record, std::int32_t) override {
        ++codeQueries;
        return codeOf(record);
    }
    bool decodeRecord(const TDocumentData& document, TStructItemData& item, std::string_view record,
                      std::int32_t protVer, bool buildText) override {
        decoded.push_back(std::string(record) + "@" + std::to_string(protVer) + "/" +
                          document.InstrumentData.MarketVariant);
        const auto code = codeOf(record);
        if (!code) return false;
        if (buildText) {
            item.ResText.push_back("X#PR#L1Funct " + *code);
            item.ResText.push_back("X#PR#L2Value " + field(record, 2));
        }
        return *code == "999";
    }

    static std::optional<std::string> codeOf(std::string_view record) {
        if (record.substr(0, 2) != "F;") return std::nullopt;
        const auto end = record.find(';', 2);
        if (end == std::string_view::npos) return std::nullopt;
        return std::string(record.substr(2, end - 2));
    }
    static std::string field(std::string_view record, int n) {
        std::size_t pos = 0;
        for (int i = 0; i < n; ++i) {
            pos = record.find(';', pos);
            if (pos == std::string_view::npos) return {};
            ++pos;
        }
        const auto end = record.find(';', pos);
        return std::string(record.substr(pos, end == std::string_view::npos ? end : end - pos));
    }

    int codeQueries = 0;
    std::vector<std::string> decoded;
};

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("quendral-doc-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    ASSERT_TRUE(platform::writeFileAtomically(path, bytes)) << path;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    return platform::readFileBytes(path).value_or("<missing>");
}

// Lines joined with CR LF, each ended by it.
inline std::string Lines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

inline TItemsData Item(std::int32_t kind, std::string name, std::int32_t id = 0,
                       std::int32_t pid = -1, std::int32_t bid = -1) {
    TItemsData d;
    d.Data.Type = kind;
    d.Data.Name = std::move(name);
    d.Data.ID = id;
    d.Data.PID = pid;
    d.Data.BID = bid;
    return d;
}

// Names of the tree in tree order, each indented by two blanks per level.
inline std::string Outline(const ItemTree& tree) {
    std::string out;
    tree.forEachInTreeOrder([&](const TreeItem* item) {
        out += std::string(2 * static_cast<std::size_t>(item->level()), ' ') + item->record().Name +
               "\n";
    });
    return out;
}

}  // namespace quendral::test

namespace quendral::test {

// The header of a document text of the given version, up to and including
// "$StructureItems%", with every section empty.
inline std::string HeaderText(int version) {
    std::string h = Lines({"Version: " + std::to_string(version), "CodePage: 1252", "", "", "", "",
                           "$InstrumentData%", "------", "", "$HeaderOperator%", "------", "",
                           "$HeaderInstrData%", "------", "", "$EndTableData%"});
    // Only the versions that have comment sections carry them.
    const bool comments = version == 3 || version == 7 || version == 8 || version == 9 ||
                          version == 12 || version == 15 || version == 20 || version == 25 ||
                          (version >= 30 && version <= 36) || version == 40;
    if (comments) h += Lines({"$ReportComments%", "------", ""});
    if (version == 35 || version == 36)
        for (int i = 1; i <= 4; ++i)
            h += Lines({"$ReportComments_" + std::to_string(i) + "%", "------", ""});
    h += Lines({"$StructureItems%"});
    return h;
}

}  // namespace quendral::test
