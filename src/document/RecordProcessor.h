#pragma once
// What the document reader and writer need of result decoding: the function
// code of a raw record, and the decoding of a record into its measurement item
// with the result lines of that measurement. The real processor calls the
// record decoder and the result-text builder; tests use a simple stand-in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/ItemRecords.h"

namespace quendral {

class RecordProcessor {
  public:
    virtual ~RecordProcessor() = default;

    // The function code text that decoding `record` with the layout version
    // `protVer` gives ("202" for "F;202;..."); nullopt when it cannot be decoded.
    virtual std::optional<std::string> functionCode(std::string_view record,
                                                    std::int32_t protVer) = 0;

    // Decodes `record` with `protVer` for an item of `document` (a PV curve
    // record leaves its points in item.SolarGraph) and, when buildText is set,
    // appends the result lines of that one measurement to item.ResText; lines
    // already there stay. Returns true when the record held content the decoder
    // does not know (the open command then tells the user).
    virtual bool decodeRecord(const TDocumentData& document, TStructItemData& item,
                              std::string_view record, std::int32_t protVer, bool buildText) = 0;
};

}  // namespace quendral
