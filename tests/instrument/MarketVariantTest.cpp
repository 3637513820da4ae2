// The market variant a version suffix stands for.
#include <gtest/gtest.h>

#include "instrument/MarketVariant.h"

namespace quendral::instrument {
namespace {

struct Case {
    std::string version;
    std::string main;   // read from the tester
    std::string child;  // read from a document
};

TEST(MarketVariant, SuffixRules) {
    const std::vector<Case> cases = {
        {"1.20-E", "EU", "EU"},
        {"1.20-Ex", "EU", "EU"},
        {"1.20-E3", "EU", "EU"},
        {"1.20-E3b", "EU", "EU"},
        {"1.20-E5", "", ""},
        {"1.20-Eb", "", ""},
        {"3.1-ESP", "ESP", "ESP"},  // not "-E": no digit after it
        {"2.0-R", "RUSIJA", "RUSIJA"},
        {"2.0-K1", "Kastrel", "Kastrel"},
        {"2.0-H", "HUNGARIAN", "HUNGARIAN"},
        {"4.0-AUS", "AUS", "AUS"},
        {"4.0-Aus", "Aus", "Aus"},
        {"4.0-OSTx", "AVSTRIJA", "AVSTRIJA"},
        {"4.0-TRV", "Tarvesk", "Tarvesk"},
        {"4.0-KSW2", "KESWIN", "KESWIN"},
        {"2.0-QS2", "Quisset", "Quisset"},  // rule "-QS2"
        {"2.0-QS4", "Quisset", "Quisset"},  // rule "-QS", form c
        {"2.0-QS", "Quisset", "Quisset"},
        {"2.0-CH", "SVICA", "SVICA"},
        {"2.0-GD", "Gandor", "Gandor"},
        {"2.0-LM", "Lumtar", "Lumtar"},
        {"2.0-IT", "TAMREL", "TAMREL"},
        {"2.0-DE", "DE", "DE"},
        {"2.0-HV", "HULVERN", "HULVERN"},
        {"2.0-BR", "BRULEN", "BRULEN"},
        {"2.0-NZ", "NEWZELAND", "NEWZELAND"},
        {"1.3-AU1", "NEWZELAND", ""},  // only a tester says New Zealand this way
        {"1.3-AU1x", "NEWZELAND", ""},
        {"1.0-UK", "VORNELIX", "VORNELIX"},
        {"1.0 UK ", "VORNELIX", "VORNELIX"},
        {"1.0 UK  ", "VORNELIX", "VORNELIX"},
        {"1.0 UKx  ", "VORNELIX", "VORNELIX"},
        {"1.0-UKE2", "VORNELIX", "VORNELIX"},
        {"1.0-V", "VORNELIX", "VORNELIX"},
        {"1.0-VAND", "VANDRO", "VANDRO"},
        {"1.0-TUVO", "TUVO", "TUVO"},
        {"-E", "EU", "EU"},
        {"E", "", ""},  // shorter than the suffix
        {"E3", "", ""},
        {"", "", ""},
        {"1.20", "", ""},
        {"1.20-e", "", ""},  // case matters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(MarketVariantOf(c.version, MarketVariantTarget::Main), c.main);
        EXPECT_EQ(MarketVariantOf(c.version, MarketVariantTarget::Child), c.child);
    }
}

TEST(MarketVariant, SetMarketVariantByTarget) {
    TInstrumentData data;
    data.MarketVariant = "old";
    SetMarketVariant("1.3-AU1", "MAIN", data);
    EXPECT_EQ(data.MarketVariant, "NEWZELAND");
    SetMarketVariant("1.3-AU1", "CHILD", data);
    EXPECT_EQ(data.MarketVariant, "");
    data.MarketVariant = "old";
    SetMarketVariant("1.20-E", "main", data);  // any other target changes nothing
    EXPECT_EQ(data.MarketVariant, "old");
    SetMarketVariant("", "CHILD", data);  // an empty text clears it
    EXPECT_EQ(data.MarketVariant, "");
}

}  // namespace
}  // namespace quendral::instrument
