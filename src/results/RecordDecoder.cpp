/*
 * Implements the helpers that the record-family decoders call for each field: text-to-byte lookup,
 * splitting a value from its unit-prefix tail, strict decimal parsing, and the RecordDecoder
 * setters and field forms. Each setter writes the mapped byte and reports text it does not know
 * through Flag, which becomes the record's unknown-content result. SetSelector also sets Unrouted,
 * so later fields that depend on the selector are dropped. The field forms only assign strings and
 * never flag.
 */
#include "results/RecordDecoder.h"

namespace quendral::decode {

std::optional<std::uint8_t> FindTextCode(std::string_view text, TextCodes codes) {
    // A linear scan where the first match wins. Comparison is exact, so " 1" and "01" do not match
    // "1".
    for (const TextCode& c : codes)
        if (c.Text == text) return c.Value;
    return std::nullopt;
}

ValueAndTail SplitTail(std::string_view text) {
    // A "#S" text is kept whole as the value; for example, "#S258" is not split at "#".
    if (text.empty() || text.starts_with("#S")) return {text, {}};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool numberChar = c == ' ' || c == ',' || c == '-' || c == '.' ||
                                (c >= '0' && c <= '9') || c == '<' || c == '=' || c == '>';
        // For example, "12.5 k" gives the value "12.5 " and the tail "k". A text "k" gives an
        // empty value and the tail "k".
        if (!numberChar) return {text.substr(0, i), text.substr(i)};
    }
    // A text made only of number characters has no tail.
    return {text, {}};
}

std::optional<std::int32_t> DecimalNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // The check runs after each digit in 64-bit arithmetic, so the value never exceeds
        // INT32_MAX * 10 + 9 and cannot overflow. For example, "2147483648" fails on its last
        // digit.
        if (value > INT32_MAX) return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

void RecordDecoder::SetStatus(std::uint8_t& status, std::string_view text, StatusKind kind) {
    std::optional<std::uint8_t> v;
    switch (kind) {
        case StatusKind::Direct:
        case StatusKind::Ring:
            v = FindTextCode(
                text, {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}});
            // Only Ring accepts "255", and maps it to 3.
            if (!v && kind == StatusKind::Ring && text == "255") v = 3;
            break;
        case StatusKind::Standard:
        case StatusKind::Micro:
        case StatusKind::StandardTester:
            v = FindTextCode(text,
                             {{"0", rsPass}, {"1", rsNoVerdict}, {"2", rsFail}, {"3", rsThird}});
            // Micro adds "4" and "5". StandardTester adds "9"; for the other standard kinds "9" is
            // unknown.
            if (!v && kind == StatusKind::Micro)
                v = FindTextCode(text, {{"4", rsMicroHigh}, {"5", rsMicroLow}});
            if (!v && kind == StatusKind::StandardTester && text == "9") v = rsTesterNine;
            break;
        case StatusKind::Tester:
            v = FindTextCode(text, {{"0", rsDirect3},
                                    {"1", rsPass},
                                    {"2", rsFail},
                                    {"3", rsThird},
                                    {"9", rsTesterNine}});
            break;
    }
    if (v) {
        status = *v;
    } else {
        // Any unmatched text, including an empty one, writes rsNoVerdict and flags the record.
        status = rsNoVerdict;
        Flag();
    }
}

void RecordDecoder::SetSystem(std::uint8_t& system, std::string_view text) {
    const auto v = FindTextCode(text, {{"0", sysNone},
                                       {"1", sysTNTT},
                                       {"2", sysIT},
                                       {"3", sysRV55},
                                       {"4", sysRV63},
                                       {"5", sysPP230},
                                       {"255", sysHidden}});
    // No table entry is empty, so an empty system text also flags the record.
    if (v)
        system = *v;
    else
        Flag();
}

bool RecordDecoder::SetSelector(std::uint8_t& byte, std::string_view text, TextCodes codes,
                                bool quiet) {
    const auto v = FindTextCode(text, codes);
    if (v) {
        byte = *v;
        return true;
    }
    // Unrouted is never cleared during a record, so every later field that depends on the selector
    // stays unplaced.
    Unrouted = true;
    if (!quiet) Flag();
    return false;
}

bool RecordDecoder::SetByte(std::uint8_t& byte, std::string_view text, TextCodes codes) {
    const auto v = FindTextCode(text, codes);
    if (v) {
        byte = *v;
        return true;
    }
    // Unlike SetSelector, this leaves Unrouted unchanged.
    Flag();
    return false;
}

void RecordDecoder::Prefix(TResultValue& value, std::string_view text) {
    const ValueAndTail split = SplitTail(text);
    // The tail is inserted in front of whatever unit is already there. For example, the text
    // "1.2k" on the unit "#S258" gives the value "1.2" and the unit "k#S258".
    if (!split.Tail.empty()) value.Unit.insert(0, split.Tail);
    value.Value.assign(split.Value);
}

void RecordDecoder::PrefixDropTail(TResultValue& value, std::string_view text) {
    // The Unit is left unchanged.
    value.Value.assign(SplitTail(text).Value);
}

void RecordDecoder::Dash(TResultValue& value, std::string_view text) {
    // Any text starting with "-", such as "-0.5", becomes the bare mark "-".
    if (text.starts_with('-'))
        value.Value = "-";
    else
        value.Value.assign(text);
}

void RecordDecoder::PrefixDash(TResultValue& value, std::string_view text) {
    const ValueAndTail split = SplitTail(text);
    if (!split.Tail.empty()) value.Unit.insert(0, split.Tail);
    // The text is split first, so "-k" gives the tail "k" for the unit and the value "-".
    Dash(value, split.Value);
}

}  // namespace quendral::decode
