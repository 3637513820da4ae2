#pragma once
// The fixed unit texts of each function code's values. The decoder writes them
// at every decode, before the fields are read, so an SI prefix from one record
// never stays in front of the next record's unit.
#include "model/LanguageTexts.h"
#include "results/ResultsData.h"

namespace quendral {

// Writes the units of the record that `code` fills (the lower code of a pair:
// 1 for "101"). Units are plain texts ("V", "A", "Hz", ...), the ohm sign's
// symbol code "#S258", the degree sign of the ANSI code page, or the language
// texts of "Unit_A", "Unit_V", "Unit_Hz", "Unit_W", "Unit_VAR", "Unit_VA",
// looked up at every call. Codes without units (the inspection lists, the
// machine tester, unknown codes) change nothing.
void SetResultUnits(int code, TResultsData& results, const LanguageTexts& texts);

}  // namespace quendral
