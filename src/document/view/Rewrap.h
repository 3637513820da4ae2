#pragma once
// Inspection lists are wrapped to the width of the results column; when the
// width changes their result text is built again.
#include <string_view>

#include "document/RecordProcessor.h"
#include "model/ItemRecords.h"

namespace quendral {

// The function code of the first inspection-list record of an item ("22",
// "23", "36" to "39"), or empty when the item has none.
std::string_view InspectionListCode(const TStructItemData& item);

// Language key prefix and count of an inspection list: "VisualFS_" 65 (22),
// "VisualDS_" 45 (23), "Visual_DCR_" 61 (36), "Visual_DPR_" 100 (37),
// "Visual_ICR_" 74 (38), "Visual_IPR_" 136 (39).
struct InspectionListKeys {
    std::string_view Prefix;
    int Count = 0;
};
InspectionListKeys InspectionListKeysOf(std::string_view code);

// Builds the item's result text again from its stored lines and its records:
// the lines the document file keeps ("X#PN", "D", "A" and date lines) stay,
// every built line is dropped and built anew, so no line is doubled. Updates
// the headline count.
void RebuildResultText(TStructItemData& item, const TDocumentData& document,
                       RecordProcessor& records);

}  // namespace quendral
