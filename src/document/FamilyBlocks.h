#pragma once
// The blocks of the protocol families PV, HD384, KEHE and RS inside an item
// block of the document file: which item kinds carry which lines, the values
// in order, and the versions whose readers take them.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/ItemRecords.h"

namespace quendral::docfile {

bool VersionHasPVBlocks(std::int32_t version);
bool VersionHasGreekBlocks(std::int32_t version);  // HD384 and KEHE
bool VersionHasRSBlocks(std::int32_t version);

// Appends the lines of every family whose Created flag is set, in the order
// PV, HD384, KEHE, RS; the item's kind chooses the page lines.
void WriteFamilyBlocks(std::string& out, const TStructItemData& item);

// Takes one key line of a family that this version reads. False when the key
// is not such a line (or belongs to another item kind): the line is skipped.
// A protocol number that is not a whole number throws ConversionError.
bool ReadFamilyLine(std::string_view key, std::string_view value, std::int32_t version,
                    TStructItemData& item, TDocumentData& document);

}  // namespace quendral::docfile
