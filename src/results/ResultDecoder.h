#pragma once
// Decoding of one raw measurement record into the values of its measuring
// function.
//
// How to use it
// -------------
//   quendral::TResultsData results;   // keep one and reuse it: decoding reuses its buffers
//   bool unknownContent = false;      // collect over a document, report once
//   for (const std::string& rec : item.FP_String) {
//       const quendral::TDecodeOutcome out = quendral::DecodeResultRecord(
//           rec, item.ProtVer, document.InstrumentData.MarketVariant, texts, results,
//           &item.SolarGraph);        // or nullptr when there is no owning item
//       unknownContent = unknownContent || out.UnknownContent;
//       if (!out.Decoded) continue;   // not an "F" record: results left as they were
//       // read results.FunctCode and the record of that code now, before the next decode
//   }
//
// A raw record is "F;" + code + ";" + fields, each ended by ";". A ";!" ends
// the fields (on the serial line a checksum follows it); text after the last
// ";" is never read. The code is compared as text ("1" and "01" differ), and
// codes n and 100 + n of the pairs 1 to 6, 8, 9, 13 to 15, 25 and 27 share one
// layout. Decoding never rejects a record: what it cannot read only sets
// UnknownContent in the outcome.
//
// Before an "F" record is decoded, every value, text, unit and header byte of
// `results` is reset (status bytes to rsNoVerdict, the others to 0), and
// FunctCode to empty; FunctCode then holds the code text when the decoder
// knows the code. The fixed units of the code are written from `texts` at
// every decode, so they follow the language in use.
//
// The PV curve record (code 66, I-U curve) also replaces the curve in `curve`
// (points, maxima and axis maxima). Without a curve the record is decoded all
// the same and no curve is written.
//
// The function keeps no state between calls and may run on any thread, one
// `results` and one `curve` per thread.
#include <cstdint>
#include <string_view>

#include "model/LanguageTexts.h"
#include "results/ResultValue.h"
#include "results/ResultsData.h"

namespace quendral {

struct TDecodeOutcome {
    // The record began with "F" and was decoded into `results` (possibly with
    // nothing in it); false leaves `results` exactly as it was.
    bool Decoded = false;
    // The record had a code, a field or an enumeration text that the decoder
    // does not know, or a count that did not fit the record.
    bool UnknownContent = false;

    bool operator==(const TDecodeOutcome&) const = default;
};

// `protVer` is the ProtVer of the measurement item that holds the record
// (0 and 1 act alike); `marketVariant` is the document's market variant,
// compared whole and case-sensitive.
TDecodeOutcome DecodeResultRecord(std::string_view record, std::int32_t protVer,
                                  std::string_view marketVariant, const LanguageTexts& texts,
                                  TResultsData& results, TGraphData_Solar* curve = nullptr);

// Whether a function code text is one the decoder knows.
bool IsKnownFunctionCode(std::string_view code);

// The code whose layout and units a code shares: "101" -> 1, "116" -> 116;
// 0 for an unknown code.
int LayoutFunctionCode(std::string_view code);

}  // namespace quendral
