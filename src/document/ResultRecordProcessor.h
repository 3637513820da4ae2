#pragma once
// The record processor of the program: the record decoder and the
// result-text builder, with the language and the line wrapper in use.
#include <memory>

#include "document/RecordProcessor.h"
#include "model/LanguageTexts.h"
#include "model/LogImport.h"
#include "results/ResultsData.h"
#include "results/text/LineWrapper.h"
#include "results/text/ResultMarkup.h"

namespace quendral {

class ResultRecordProcessor : public RecordProcessor {
  public:
    // Both must outlive the processor.
    ResultRecordProcessor(const LanguageTexts& texts, const LineWrapper& wrapper);
    ~ResultRecordProcessor() override;

    std::optional<std::string> functionCode(std::string_view record, std::int32_t protVer) override;
    bool decodeRecord(const TDocumentData& document, TStructItemData& item, std::string_view record,
                      std::int32_t protVer, bool buildText) override;

  private:
    const LanguageTexts& texts_;
    const LineWrapper& wrapper_;
    // One decoded measurement, reused: a build reads it right after its decode.
    std::unique_ptr<TResultsData> results_;
};

// Names a measurement item from its "#PN" line the way the markup interpreter
// reads it (mode "Write"): the text of the first segment when the line's
// part code is "N". The readers keep references to texts and numbered.
ResultLineNameReader MarkupNameReader(const LanguageTexts& texts, const NumberedTexts& numbered);

}  // namespace quendral
