// Fuzzes the document reader with the real record decoder and result-text
// builder behind it. Beyond "never crashes, never hangs": a document the
// writer made always reads back without error, and its text is stable from
// the second save on (the first save may drop what the file held in no
// form the writer keeps).
//
//   fuzz_docfile corpus/ -max_len=20000
// Seed the corpus with the fixtures of tests/document/fixtures.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document/DocumentFile.h"
#include "document/ResultRecordProcessor.h"

using namespace quendral;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const LanguageFile texts;
    static const FixedWidthWrapper wrapper(40);
    static ResultRecordProcessor records(texts, wrapper);
    LoadOptions options;
    options.records = &records;
    options.texts = &texts;
    options.marketVariant = [](std::string_view v) { return std::string(v.substr(0, 3)); };

    Document first;
    LoadDocument(first, std::string_view(reinterpret_cast<const char*>(data), size), options);
    const std::string t1 = BuildDocumentText(first, &records);

    Document second;
    if (!LoadDocument(second, t1, options).ok) __builtin_trap();
    const std::string t2 = BuildDocumentText(second, &records);

    Document third;
    if (!LoadDocument(third, t2, options).ok) __builtin_trap();
    if (BuildDocumentText(third, &records) != t2) __builtin_trap();
    return 0;
}
