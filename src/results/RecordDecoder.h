#pragma once
// Inside of the decoder: the state one record is decoded with, and the field
// forms every record family uses. Not for callers outside src/results/.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "results/ResultValue.h"
#include "results/ResultsData.h"

namespace quendral::decode {

// What a block did with one field.
enum class FieldUse : std::uint8_t {
    Stored,    // the field went where the layout says
    Ignored,   // the layout reads past this field
    Surplus,   // the layout has no such field: unknown content
    Unplaced,  // its place depends on a selector the record did not give in a known
               // form: dropped, and unknown content when it carried text
};

// One enumeration entry: the field text and the byte it stands for.
struct TextCode {
    std::string_view Text;
    std::uint8_t Value;
};
using TextCodes = std::initializer_list<TextCode>;

std::optional<std::uint8_t> FindTextCode(std::string_view text, TextCodes codes);

// The status mappings of the instrument generations.
enum class StatusKind : std::uint8_t {
    Direct,          // "0".."6" as they are
    Ring,            // direct, and "255" -> 3
    Standard,        // "0" pass, "1" no verdict, "2" fail, "3" third verdict
    Micro,           // standard, and "4" -> 9, "5" -> 10 (out of range)
    StandardTester,  // standard, and "9" -> 11
    Tester,          // "0" -> 3, "1" pass, "2" fail, "3" third, "9" -> 11
};

// The prefix tail of a value field: the text from the first character that
// cannot belong to a number (blank, ",", "-", ".", digits, "<", "=", ">").
// Texts that are empty or begin with "#S" (symbol codes, the no-value mark)
// have no tail.
struct ValueAndTail {
    std::string_view Value;
    std::string_view Tail;
};
ValueAndTail SplitTail(std::string_view text);

// A whole decimal number of digits only ("03" is 3); nullopt for anything else.
std::optional<std::int32_t> DecimalNumber(std::string_view text);

class RecordDecoder {
  public:
    RecordDecoder(TResultsData& results, std::string_view code, std::int32_t protVer,
                  std::string_view marketVariant, TGraphData_Solar* curve, std::size_t lastField)
        : R(results),
          Code(code),
          ProtVer(protVer),
          MarketVariant(marketVariant),
          Curve(curve),
          LastField(lastField) {}

    TResultsData& R;
    const std::string_view Code;           // the code text of the record
    const std::int32_t ProtVer;            // layout version of the item's records
    const std::string_view MarketVariant;  // compared whole and case-sensitive
    TGraphData_Solar* const Curve;         // the item's PV curve; null: write none
    const std::size_t LastField;           // number of the record's last field
    bool Unknown = false;                  // the record held something the decoder does not know
    bool Unrouted = false;                 // a selector field held a text its layout does not know
    // The PV curve of the record: the number of its count field (0 until it is
    // read) and the number of points that follow it.
    std::size_t CurveCountField = 0;
    std::size_t CurvePoints = 0;

    // Fields whose number lies after `field`.
    std::size_t FieldsAfter(std::size_t field) const {
        return LastField > field ? LastField - field : 0;
    }

    void Flag() { Unknown = true; }

    // The market variants whose testers send an impedance limit where others
    // send a short-circuit current limit ("AUS" is not one of them).
    bool ImpedanceLimitVariant() const {
        return MarketVariant == "VORNELIX" || MarketVariant == "Aus" ||
               MarketVariant == "NEWZELAND";
    }

    // A status text the mapping does not know gives no verdict, never the
    // verdict of an earlier record.
    void SetStatus(std::uint8_t& status, std::string_view text, StatusKind kind);
    // "0".."5" and "255"; any other text keeps the byte and is unknown content.
    void SetSystem(std::uint8_t& system, std::string_view text);
    // A byte that steers later fields. An unknown text keeps the byte, marks
    // the record unrouted and, unless quiet, is unknown content.
    bool SetSelector(std::uint8_t& byte, std::string_view text, TextCodes codes,
                     bool quiet = false);
    // A plain enumeration byte that steers nothing.
    bool SetByte(std::uint8_t& byte, std::string_view text, TextCodes codes);

    // Field forms.
    static void Raw(TResultValue& value, std::string_view text) { value.Value.assign(text); }
    static void Text(std::string& target, std::string_view text) { target.assign(text); }
    // The prefix tail goes in front of the unit ("k" and "#S258" give "k#S258").
    static void Prefix(TResultValue& value, std::string_view text);
    // The prefix tail is cut from the value and dropped.
    static void PrefixDropTail(TResultValue& value, std::string_view text);
    // A field that starts with "-" is the not-measured mark "-".
    static void Dash(TResultValue& value, std::string_view text);
    static void PrefixDash(TResultValue& value, std::string_view text);
};

// A block of the dispatch table: called once per field, in order.
using FieldDecoder = FieldUse (*)(RecordDecoder& d, std::size_t field, std::string_view text);
// Called before the first field and after the last one.
using RecordHook = void (*)(RecordDecoder& d);

}  // namespace quendral::decode
