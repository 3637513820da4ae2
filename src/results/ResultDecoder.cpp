#include "results/ResultDecoder.h"

#include <algorithm>
#include <array>

#include "results/RecordFamilies.h"
#include "results/ResultUnits.h"

namespace quendral {

namespace {

using namespace decode;

// One function code: its text, the code whose units it gets (0: none), and
// its layout with the optional hooks around the fields.
struct CodeEntry {
    std::string_view Code;
    int UnitsCode;
    FieldDecoder Fields;
    RecordHook Begin = nullptr;
    RecordHook End = nullptr;
};

// The function-code dispatch: every code the decoder knows, once. Codes n and
// 100 + n of a pair share a layout and the units of n.
constexpr std::array kCodes = {
    // voltage, insulation, continuity
    CodeEntry{"1", 1, VOLT_1},
    CodeEntry{"101", 1, VOLT_1},
    CodeEntry{"51", 51, VOLT_51},
    CodeEntry{"2", 2, ISO_2},
    CodeEntry{"102", 2, ISO_2},
    CodeEntry{"18", 18, ISO_18},
    CodeEntry{"55", 55, ISO_55},
    CodeEntry{"116", 116, ISO_116},
    CodeEntry{"3", 3, CONT_3},
    CodeEntry{"103", 3, CONT_3},
    CodeEntry{"56", 56, CONT_56},
    // impedance and RCD
    CodeEntry{"4", 4, ZLINE_4},
    CodeEntry{"104", 4, ZLINE_4},
    CodeEntry{"52", 52, ZLINE_52, ZLINE_52_Begin},
    CodeEntry{"5", 5, ZLOOP_5},
    CodeEntry{"105", 5, ZLOOP_5},
    CodeEntry{"53", 53, ZLOOP_53, ZLOOP_53_Begin},
    CodeEntry{"6", 6, RCD_6},
    CodeEntry{"106", 6, RCD_6},
    CodeEntry{"54", 54, RCD_54, RCD_54_Begin},
    // earth, current, sensor, IMD, ISFL and their neighbours
    CodeEntry{"8", 8, EARTH_8},
    CodeEntry{"108", 8, EARTH_8},
    CodeEntry{"57", 57, EARTH_57},
    CodeEntry{"73", 73, EARTH_73},
    CodeEntry{"9", 9, CURRENT_9},
    CodeEntry{"109", 9, CURRENT_9},
    CodeEntry{"58", 58, CURRENT_58},
    CodeEntry{"13", 13, SENSOR_13},
    CodeEntry{"113", 13, SENSOR_13},
    CodeEntry{"14", 14, IMD_14},
    CodeEntry{"114", 14, IMD_14},
    CodeEntry{"69", 69, IMD_69},
    CodeEntry{"15", 15, ISFL_15},
    CodeEntry{"115", 15, ISFL_15},
    CodeEntry{"68", 68, ISFL_68},
    CodeEntry{"17", 17, ERTCONT_17},
    CodeEntry{"19", 19, POLAR_19},
    CodeEntry{"26", 26, POLAR_26},
    CodeEntry{"20", 20, CorrCONN_20},
    CodeEntry{"21", 21, FOLTLOOP_21},
    CodeEntry{"29", 29, LOOP_Re_29},
    CodeEntry{"40", 40, RPE_40},
    CodeEntry{"42", 42, Zs_42},
    // inspection and schedules: no units
    CodeEntry{"16", 0, VISUAL_16},
    CodeEntry{"22", 0, FULSCHED_22},
    CodeEntry{"23", 0, DOMSCHED_23},
    CodeEntry{"24", 0, FUNCTION_24},
    CodeEntry{"30", 0, REBT_02_30},
    CodeEntry{"31", 0, REBT_73_31},
    CodeEntry{"32", 0, REBT_75_32},
    CodeEntry{"36", 0, VISUAL_DCR_36},
    CodeEntry{"37", 0, VISUAL_DPR_37},
    CodeEntry{"38", 0, VISUAL_ICR_38},
    CodeEntry{"39", 0, VISUAL_IPR_39},
    CodeEntry{"43", 0, VISUAL_EAS_43},
    // PV, power, U-I-f
    CodeEntry{"65", 65, POWER_65},
    CodeEntry{"66", 66, SOLAR_66, nullptr, SOLAR_66_End},
    CodeEntry{"67", 67, UIf_67},
    // insulation tester, machine tester (no units: the texts carry them)
    CodeEntry{"201", 201, VOLT_TO_201},
    CodeEntry{"202", 202, ISO_TO_202},
    CodeEntry{"204", 204, DIAGN_TO_204},
    CodeEntry{"206", 206, STEPV_TO_206},
    CodeEntry{"207", 207, WITHST_TO_207},
    CodeEntry{"301", 0, HV_MT_301},
    CodeEntry{"302", 0, dU_MT_302},
    CodeEntry{"303", 0, R10A_MT_303},
    CodeEntry{"304", 0, MOhm_MT_304},
    CodeEntry{"305", 0, dt_MT_305},
    // other special records
    CodeEntry{"25", 25, RING_25},
    CodeEntry{"125", 25, RING_25},
    CodeEntry{"61", 61, RING_61},
    CodeEntry{"63", 63, RING_63},
    CodeEntry{"27", 27, CONTAT_27},
    CodeEntry{"127", 27, CONTAT_27},
    CodeEntry{"62", 62, CONTAT_62},
    CodeEntry{"28", 28, VARISTOR_28},
    CodeEntry{"41", 41, VARISTOR_41},
    CodeEntry{"33", 33, TCH_VOLT_33},
    CodeEntry{"35", 35, INC_NEUTR_35},
    CodeEntry{"64", 64, SOCKET_64},
    CodeEntry{"71", 71, CONTVOLT_71},
    CodeEntry{"72", 72, STEPVOLT_72},
    CodeEntry{"80", 80, RES_MICRO_80},
    CodeEntry{"81", 81, VOLT_MICRO_81},
};
static_assert(kCodes.size() == 84);

const CodeEntry* FindCode(std::string_view code) {
    // Codes are one to three characters; anything longer is no code.
    if (code.empty() || code.size() > 3) return nullptr;
    const auto it = std::find_if(kCodes.begin(), kCodes.end(),
                                 [code](const CodeEntry& e) { return e.Code == code; });
    return it == kCodes.end() ? nullptr : &*it;
}

// The low code of a pair, as a number ("101" -> 1).
int LayoutCodeOf(const CodeEntry& e) {
    int n = 0;
    for (char c : e.Code)
        n = n * 10 + (c - '0');
    if (n > 100 && n < 200 && n != 116) n -= 100;
    return n;
}

void ResetResults(TResultsData& results) {
    // Copying from a blank record keeps the buffers of the strings and arrays,
    // so decoding one record after another allocates little.
    static const TResultsData kBlank{};
    results = kBlank;
}

}  // namespace

bool IsKnownFunctionCode(std::string_view code) {
    return FindCode(code) != nullptr;
}

int LayoutFunctionCode(std::string_view code) {
    const CodeEntry* e = FindCode(code);
    return e ? LayoutCodeOf(*e) : 0;
}

TDecodeOutcome DecodeResultRecord(std::string_view record, std::int32_t protVer,
                                  std::string_view marketVariant, const LanguageTexts& texts,
                                  TResultsData& results, TGraphData_Solar* curve) {
    TDecodeOutcome outcome;
    if (record.empty() || record.front() != 'F') return outcome;
    outcome.Decoded = true;

    // The fields end at the first ";!"; its ";" still closes the last field.
    if (const auto end = record.find(";!"); end != std::string_view::npos)
        record = record.substr(0, end + 1);

    ResetResults(results);

    // The second character is the ";" after "F" in every record the testers
    // send; it is skipped unread.
    if (record.size() < 2) return outcome;
    const std::string_view afterF = record.substr(2);
    const auto codeEnd = afterF.find(';');
    if (codeEnd == std::string_view::npos) return outcome;
    const std::string_view code = afterF.substr(0, codeEnd);

    const CodeEntry* entry = FindCode(code);
    if (entry == nullptr) {
        outcome.UnknownContent = true;
        return outcome;
    }
    results.FunctCode.assign(code);
    if (entry->UnitsCode != 0) SetResultUnits(entry->UnitsCode, results, texts);

    const std::string_view fields = afterF.substr(codeEnd + 1);
    const std::size_t lastField =
        2 + static_cast<std::size_t>(std::count(fields.begin(), fields.end(), ';'));
    RecordDecoder d(results, code, protVer, marketVariant, curve, lastField);
    if (entry->Begin) entry->Begin(d);

    std::size_t field = 2;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i] != ';') continue;
        ++field;
        const std::string_view text = fields.substr(start, i - start);
        start = i + 1;
        switch (entry->Fields(d, field, text)) {
            case FieldUse::Stored:
            case FieldUse::Ignored:
                break;
            case FieldUse::Surplus:
                d.Flag();
                break;
            case FieldUse::Unplaced:
                if (!text.empty()) d.Flag();
                break;
        }
    }
    if (entry->End) entry->End(d);

    outcome.UnknownContent = d.Unknown;
    return outcome;
}

}  // namespace quendral
