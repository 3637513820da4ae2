#pragma once
// Helpers shared by the decoder tests: decode a record into a fresh result,
// build the expected result of a code, and name the records that differ.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/LanguageTexts.h"
#include "results/ResultDecoder.h"
#include "results/ResultUnits.h"
#include "results/ResultsData.h"

namespace quendral {

inline void PrintTo(const TResultValue& v, std::ostream* os) {
    *os << "{\"" << v.Value << "\", \"" << v.Unit << "\"}";
}

inline void PrintTo(const TDecodeOutcome& o, std::ostream* os) {
    *os << "{Decoded " << o.Decoded << ", UnknownContent " << o.UnknownContent << "}";
}

}  // namespace quendral

namespace quendral::testing {

inline const BracedKeyTexts& Texts() {
    static const BracedKeyTexts texts;
    return texts;
}

struct Decoded {
    TResultsData R;
    TDecodeOutcome Out;
};

inline Decoded Decode(std::string_view record, std::int32_t protVer = 0,
                      std::string_view market = "", TGraphData_Solar* curve = nullptr) {
    Decoded d;
    d.Out = DecodeResultRecord(record, protVer, market, Texts(), d.R, curve);
    return d;
}

// What a record of `code` decodes to before any field: blank values, no
// verdict, the code's fixed units.
inline TResultsData Blank(std::string_view code) {
    TResultsData r;
    r.FunctCode = std::string(code);
    SetResultUnits(LayoutFunctionCode(code), r, Texts());
    return r;
}

#define QD_RECORDS(X)                                                                              \
    X(FunctCode)                                                                                   \
    X(Funct_VOLT) X(Funct_ISO) X(Funct_CONT) X(Funct_ZLINE) X(Funct_ZLOOP) X(Funct_RCD)            \
        X(Funct_EARTH) X(Funct_CURRENT) X(Funct_SENSOR) X(Funct_IMD) X(Funct_ISFL) X(Funct_VISUAL) \
            X(Funct_ERTCONT) X(Funct_POLAR) X(Funct_CorrCONN) X(Funct_FOLTLOOP) X(Funct_FULSCHED)  \
                X(Funct_DOMSCHED) X(Funct_FUNCTION) X(Funct_RING) X(Funct_CONTAT)                  \
                    X(Funct_VARISTOR) X(Funct_LOOP_Re) X(Funct_REBT_02) X(Funct_REBT_73)           \
                        X(Funct_REBT_75) X(Funct_TCH_VOLT) X(Funct_INC_NEUTR) X(Funct_VISUAL_DCR)  \
                            X(Funct_VISUAL_DPR) X(Funct_VISUAL_ICR) X(Funct_VISUAL_IPR)            \
                                X(Funct_RPE) X(Funct_Zs) X(Funct_VISUAL_EAS) X(Funct_SOCKET)       \
                                    X(Funct_POWER) X(Funct_SOLAR) X(Funct_UIf) X(Funct_VOLT_TO)    \
                                        X(Funct_ISO_TO) X(Funct_DIAGN_TO) X(Funct_STEPV_TO)        \
                                            X(Funct_WITHST_TO) X(Funct_HV_MT) X(Funct_dU_MT)       \
                                                X(Funct_R10A_MT) X(Funct_MOhm_MT) X(Funct_dt_MT)   \
                                                    X(Funct_CONTVOLT) X(Funct_STEPVOLT)            \
                                                        X(Funct_RES_MICRO) X(Funct_VOLT_MICRO)

// The names of the members of TResultsData that differ; empty when equal.
inline std::string DifferingRecords(const TResultsData& a, const TResultsData& b) {
    std::string names;
#define QD_COMPARE(m) \
    if (!(a.m == b.m)) names += std::string(names.empty() ? "" : " ") + #m;
    QD_RECORDS(QD_COMPARE)
#undef QD_COMPARE
    return names;
}

inline TResultValue V(std::string value, std::string unit) {
    return TResultValue{std::move(value), std::move(unit)};
}

// One decoding case: a record, its context, and the changes from Blank(code)
// that it must give. The whole result is compared.
struct DecodeCase {
    std::string Name;
    std::string Record;
    std::int32_t ProtVer = 0;
    std::string Market;
    std::function<void(TResultsData&)> Expect;
    bool Unknown = false;
};

inline void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.Name;
}

inline void CheckCase(const DecodeCase& c) {
    SCOPED_TRACE(c.Name + ": " + c.Record);
    const Decoded got = Decode(c.Record, c.ProtVer, c.Market);
    const std::size_t semi = c.Record.find(';', 2);
    TResultsData want = Blank(std::string_view(c.Record).substr(2, semi - 2));
    if (c.Expect) c.Expect(want);
    EXPECT_TRUE(got.Out.Decoded);
    EXPECT_EQ(got.Out.UnknownContent, c.Unknown);
    EXPECT_EQ(DifferingRecords(got.R, want), "");
}

}  // namespace quendral::testing
