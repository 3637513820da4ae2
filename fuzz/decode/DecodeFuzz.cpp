// Feeds arbitrary bytes to the raw record decoder. The first byte chooses the
// layout version and whether there is a curve item; the rest is the record
// (prefixed with "F;" half of the time so that most inputs reach a layout).
// Checks, besides the sanitizers: a second decode into a used result gives
// the same as into a fresh one, and arrays never outgrow the record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/LanguageTexts.h"
#include "results/ResultDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t control = data[0];
    std::string record(reinterpret_cast<const char*>(data + 1), size - 1);
    if (control & 0x10) record.insert(0, "F;");
    const std::int32_t protVer = (control & 0x07) - 1;
    const char* market = (control & 0x08) ? "Aus" : "EU";

    static const quendral::BracedKeyTexts texts;
    static quendral::TResultsData used;
    static quendral::TGraphData_Solar usedCurve;
    quendral::TResultsData fresh;
    quendral::TGraphData_Solar curve;
    const bool withCurve = (control & 0x20) != 0;
    const auto a = quendral::DecodeResultRecord(record, protVer, market, texts, fresh,
                                                withCurve ? &curve : nullptr);
    const auto b = quendral::DecodeResultRecord(record, protVer, market, texts, used,
                                                withCurve ? &usedCurve : nullptr);
    if (!(a == b)) std::abort();
    if (a.Decoded && !(fresh == used)) std::abort();
    if (curve.Points.size() > record.size() ||
        curve.PointCount != static_cast<std::int32_t>(curve.Points.size()))
        std::abort();
    if (fresh.Funct_POWER.Harmonics.size() > record.size() ||
        fresh.Funct_POWER.Scope.size() > record.size())
        std::abort();
    return 0;
}
