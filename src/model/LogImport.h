#pragma once
// Import of an instrument log (".PQD"): the text record of one download
// exchange, with the instrument's identity answer (">>MWH<<"), its structure
// answer (">>MST<<") and its results answer (">>MRA<<"). The log becomes
// document text of version 3, in the form a download writes, which the
// ordinary document reader then loads.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/ItemRecords.h"
#include "model/LanguageTexts.h"

namespace quendral {

// The name a result line gives its measurement item: the text of the line's
// first segment when the line's part code ends as "N" (the markup
// interpreter's reading of a "#PN" line), nullopt otherwise.
using ResultLineNameReader = std::function<std::optional<std::string>(std::string_view line)>;

struct LogImportResult {
    // False when the log could not be read; messageKey then names the message
    // to show ("msgWriteError_35") and documentText is empty.
    bool ok = true;
    std::string messageKey;
    // Version-3 document text, lines ended by CR LF.
    std::string documentText;
    // The identity the log's identity lines give, starting from an empty one.
    // It belongs to the imported document only, never to the instrument of
    // the main window.
    TInstrumentData identity;
};

// Converts log text. Result items are named by nameOf (unset: every result
// item is named by the language text "Result_10").
LogImportResult ImportInstrumentLog(std::string_view logText, const LanguageTexts& texts,
                                    const ResultLineNameReader& nameOf);
LogImportResult ImportInstrumentLogFile(const std::filesystem::path& log,
                                        const LanguageTexts& texts,
                                        const ResultLineNameReader& nameOf);

// A raw record of the inspection-list codes 22 to 24 and 30 to 32 split into
// one record per piece of its data field; any other record as it is.
std::vector<std::string> SplitLogRecord(std::string_view record);

}  // namespace quendral
