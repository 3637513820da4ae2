/*
 * Adapts the result decoder to the reader's RecordProcessor interface. Every call decodes one
 * record into the single reused results_ buffer, and decodeRecord builds that measurement's text
 * from it before the next call overwrites it. MarkupNameReader makes item-naming lambdas apart
 * from the processor.
 */
#include "document/ResultRecordProcessor.h"

#include "results/ResultDecoder.h"
#include "results/text/BuildResultText.h"

namespace quendral {

ResultRecordProcessor::ResultRecordProcessor(const LanguageTexts& texts, const LineWrapper& wrapper)
    : texts_(texts), wrapper_(wrapper), results_(std::make_unique<TResultsData>()) {}

ResultRecordProcessor::~ResultRecordProcessor() = default;

std::optional<std::string> ResultRecordProcessor::functionCode(std::string_view record,
                                                               std::int32_t protVer) {
    // Decodes with an empty market variant and no graph target, since only the function code is
    // read back.
    const TDecodeOutcome out = DecodeResultRecord(record, protVer, {}, texts_, *results_);
    if (!out.Decoded) return std::nullopt;
    return results_->FunctCode;
}

bool ResultRecordProcessor::decodeRecord(const TDocumentData& document, TStructItemData& item,
                                         std::string_view record, std::int32_t protVer,
                                         bool buildText) {
    // One variant steers both the decode and the text build, so they agree for the item.
    const std::string_view variant = document.InstrumentData.MarketVariant;
    const TDecodeOutcome out =
        DecodeResultRecord(record, protVer, variant, texts_, *results_, &item.SolarGraph);
    if (out.Decoded && buildText) {
        const TResultTextContext context{texts_, wrapper_, variant, item.FP_String.size(),
                                         &item.SolarGraph};
        BuildResultText(*results_, context, item.ResText);
    }
    // Reported whether or not text was built.
    return out.UnknownContent;
}

ResultLineNameReader MarkupNameReader(const LanguageTexts& texts, const NumberedTexts& numbered) {
    return [&texts, &numbered](std::string_view line) -> std::optional<std::string> {
        const TParsedResultLine parsed = ParseResultText(line, MarkupMode::Write, texts, numbered);
        // A line of any other part code is not a name line; a name line without segments names the
        // item with an empty string.
        if (parsed.PartCode != 'N') return std::nullopt;
        return parsed.Segments.empty() ? std::string() : parsed.Segments.front().Text;
    };
}

}  // namespace quendral
