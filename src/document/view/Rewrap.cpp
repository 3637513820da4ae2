/*
 * Finds which inspection list an item's records describe, and rebuilds an item's result text from
 * scratch. RebuildResultText keeps the lines the document stores and lets RecordProcessor decode
 * every "F" record again into ResText. It then drops re-added date lines and recounts the
 * headlines.
 */
#include "document/view/Rewrap.h"

#include <algorithm>

namespace quendral {

std::string_view InspectionListCode(const TStructItemData& item) {
    for (const auto& record : item.FP_String) {
        if (record.size() < 4) continue;
        // Characters three and four of a record carry the function code, so a record "ab22..."
        // yields "22". The returned view points at the literal in the list, not into the record.
        const std::string_view code = std::string_view(record).substr(2, 2);
        for (std::string_view c : {"22", "23", "36", "37", "38", "39"})
            if (code == c) return c;
    }
    return {};
}

InspectionListKeys InspectionListKeysOf(std::string_view code) {
    if (code == "22") return {"VisualFS_", 65};
    if (code == "23") return {"VisualDS_", 45};
    if (code == "36") return {"Visual_DCR_", 61};
    if (code == "37") return {"Visual_DPR_", 100};
    if (code == "38") return {"Visual_ICR_", 74};
    if (code == "39") return {"Visual_IPR_", 136};
    return {};
}

void RebuildResultText(TStructItemData& item, const TDocumentData& document,
                       RecordProcessor& records) {
    std::vector<std::string> kept;
    for (const auto& line : item.ResText) {
        const bool stored = line.starts_with("X#PN") || line.starts_with("X#PD") ||
                            line.starts_with("D") || line.starts_with("A");
        if (stored) kept.push_back(line);
    }
    const std::size_t storedCount = kept.size();
    item.ResText = kept;
    // The loop walks a copy because decodeRecord receives the item mutably.
    const std::vector<std::string> recordsCopy = item.FP_String;
    for (const auto& record : recordsCopy)
        if (!record.empty() && record.front() == 'F')
            records.decodeRecord(document, item, record, item.ProtVer, true);
    // A date line the build writes again is already among the kept lines.
    std::vector<std::string> result(
        item.ResText.begin(), item.ResText.begin() + static_cast<std::ptrdiff_t>(storedCount));
    // Lines from storedCount on are the ones added during the decode loop. If "X#PD 1" is both
    // kept and added again, only the kept one stays.
    for (std::size_t i = storedCount; i < item.ResText.size(); ++i) {
        const std::string& line = item.ResText[i];
        if (line.starts_with("X#PD") && std::find(kept.begin(), kept.end(), line) != kept.end())
            continue;
        result.push_back(line);
    }
    item.ResText = std::move(result);
    item.HeadlineCount = static_cast<std::int32_t>(
        std::count_if(item.ResText.begin(), item.ResText.end(),
                      [](const std::string& l) { return l.find("#L1") != std::string::npos; }));
}

}  // namespace quendral
