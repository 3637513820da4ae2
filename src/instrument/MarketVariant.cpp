#include "instrument/MarketVariant.h"

#include <algorithm>

namespace quendral::instrument {

namespace {

// How a suffix S may end a version text:
//  a  S at the very end
//  b  S followed by "x"
//  c  S followed by one of the digits 1 to 4
//  d  S followed by one of the digits 1 to 4 and one more character
enum Form : unsigned { kA = 1, kB = 2, kC = 4, kD = 8, kAll = kA | kB | kC | kD };

struct SuffixRule {
    std::string_view suffix;
    unsigned forms;
    std::string_view variant;
    bool mainOnly = false;
};

// Tried in this order; the first form that matches decides. Longer suffixes
// that share a beginning with a shorter one come where the firmware's own
// table put them ("-QS2" before "-QS"; "-E" before "-ESP" is harmless because
// "-ESP" never ends in a digit or "x" right after "-E").
constexpr SuffixRule kRules[] = {
    {"-E", kAll, "EU"},         {"-R", kAll, "RUSIJA"},
    {"-K", kAll, "Kastrel"},    {"-H", kAll, "HUNGARIAN"},
    {"-ESP", kAll, "ESP"},      {"-AUS", kAll, "AUS"},
    {"-Aus", kAll, "Aus"},      {"-OST", kAll, "AVSTRIJA"},
    {"-TRV", kAll, "Tarvesk"},  {"-KSW", kAll, "KESWIN"},
    {"-QS2", kAll, "Quisset"},  {"-QS3", kAll, "Quisset"},
    {"-QS", kAll, "Quisset"},   {"-CH", kAll, "SVICA"},
    {"-GD", kAll, "Gandor"},    {"-LM", kAll, "Lumtar"},
    {"-IT", kAll, "TAMREL"},    {"-DE", kAll, "DE"},
    {"-HV", kAll, "HULVERN"},   {"-BR", kAll, "BRULEN"},
    {"-NZ", kAll, "NEWZELAND"}, {"-AU1", kA | kB, "NEWZELAND", true},
    {"UK  ", kA, "VORNELIX"},   {"UK ", kA, "VORNELIX"},
    {"UKx  ", kA, "VORNELIX"},  {"-V", kAll, "VORNELIX"},
    {"-UKE", kAll, "VORNELIX"}, {"-UK", kAll, "VORNELIX"},
    {"-VAND", kAll, "VANDRO"},  {"-TUVO", kAll, "TUVO"},
};

// The `length` characters ending at 1-based position `end`; a window that
// would begin before the text begins at its first character and keeps its
// length, so a text shorter than the suffix never matches.
std::string_view Window(std::string_view text, long end, std::size_t length) {
    long begin = end - static_cast<long>(length) + 1;
    if (begin < 1) begin = 1;
    if (static_cast<std::size_t>(begin) > text.size()) return {};
    return text.substr(static_cast<std::size_t>(begin - 1), length);
}

bool DigitOneToFour(char c) {
    return c >= '1' && c <= '4';
}

bool Matches(std::string_view text, std::string_view s, unsigned form) {
    const long n = static_cast<long>(text.size());
    switch (form) {
        case kA:
            return Window(text, n, s.size()) == s;
        case kB: {
            const auto w = Window(text, n, s.size() + 1);
            return w.size() == s.size() + 1 && w.substr(0, s.size()) == s && w.back() == 'x';
        }
        case kC:
            return n >= 1 && Window(text, n - 1, s.size()) == s && DigitOneToFour(text[n - 1]);
        case kD:
            return n >= 2 && Window(text, n - 2, s.size()) == s && DigitOneToFour(text[n - 2]);
    }
    return false;
}

}  // namespace

std::string MarketVariantOf(std::string_view versionText, MarketVariantTarget target) {
    for (const auto& rule : kRules) {
        if (rule.mainOnly && target != MarketVariantTarget::Main) continue;
        for (unsigned form : {kA, kB, kC, kD})
            if ((rule.forms & form) != 0 && Matches(versionText, rule.suffix, form))
                return std::string(rule.variant);
    }
    return {};
}

void SetMarketVariant(std::string_view versionText, std::string_view target,
                      TInstrumentData& identity) {
    if (target == "MAIN")
        identity.MarketVariant = MarketVariantOf(versionText, MarketVariantTarget::Main);
    else if (target == "CHILD")
        identity.MarketVariant = MarketVariantOf(versionText, MarketVariantTarget::Child);
}

}  // namespace quendral::instrument
