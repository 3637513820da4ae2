#pragma once
// Testers sold for a country or by a reseller carry a suffix at the end of
// their version text (1.20-E, 2.05-AUS). The market variant is the word that
// suffix stands for; result decoding and result text choose limits and labels
// by it. Case matters: "AUS" and "Aus" are different variants.
#include <string>
#include <string_view>

#include "model/ItemRecords.h"

namespace quendral::instrument {

// Where the variant goes: the main window's identity (after identifying a
// tester) or a document's identity (when a document is read). They differ in
// one rule: "-AU1" is a New Zealand tester only when read from the tester.
enum class MarketVariantTarget { Main, Child };

// The variant of a version text; empty when no suffix is recognised.
std::string MarketVariantOf(std::string_view versionText, MarketVariantTarget target);

// Sets identity.MarketVariant from versionText for the target "MAIN" or
// "CHILD" (the identity passed is that target's). Any other target text
// changes nothing.
void SetMarketVariant(std::string_view versionText, std::string_view target,
                      TInstrumentData& identity);

}  // namespace quendral::instrument
