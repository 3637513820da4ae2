#pragma once
// Shared by the builder tests: a case table of one decoded measurement and the
// whole line list it must give, built with braced language keys ("{key}") and
// the fixed-width wrapper.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "results/text/BuildResultText.h"

namespace quendral::testing_support {

inline TResultValue V(std::string value, std::string unit = "") {
    return TResultValue{std::move(value), std::move(unit)};
}

// "{key}" for every key, except the texts a case sets on purpose (inspection
// items with their style codes, a long mode text).
class TableTexts : public LanguageTexts {
  public:
    TableTexts() = default;
    TableTexts(std::initializer_list<std::map<std::string, std::string>::value_type> texts)
        : texts_(texts) {}
    std::string GetLangText(std::string_view key) const override {
        auto it = texts_.find(std::string(key));
        return it == texts_.end() ? "{" + std::string(key) + "}" : it->second;
    }

  private:
    std::map<std::string, std::string> texts_;
};

struct TBuildOptions {
    std::string Variant = "EU";
    std::size_t WidthChars = 60;
    const TGraphData_Solar* Curve = nullptr;
    std::size_t RawRecords = 1;
    const LanguageTexts* Texts = nullptr;  // nullptr: braced keys
};

inline std::vector<std::string> Build(const TResultsData& results,
                                      const TBuildOptions& options = {}) {
    static const TableTexts braced;
    const FixedWidthWrapper wrapper(options.WidthChars);
    const TResultTextContext context{options.Texts ? *options.Texts : braced, wrapper,
                                     options.Variant, options.RawRecords, options.Curve};
    std::vector<std::string> lines;
    BuildResultText(results, context, lines);
    return lines;
}

// One row of a builder table.
struct TBuildCase {
    std::string Name;
    std::string Code;
    std::function<void(TResultsData&)> Fill;
    std::vector<std::string> Lines;
    std::string Variant = "EU";
};

inline void PrintTo(const TBuildCase& c, std::ostream* os) {
    *os << c.Name;
}

inline std::vector<std::string> BuildCase(const TBuildCase& c) {
    TResultsData results;
    results.FunctCode = c.Code;
    if (c.Fill) c.Fill(results);
    TBuildOptions options;
    options.Variant = c.Variant;
    return Build(results, options);
}

inline std::string CaseName(const ::testing::TestParamInfo<TBuildCase>& info) {
    return info.param.Name;
}

}  // namespace quendral::testing_support

// Declares a parameterised builder table: a suite name and a vector of cases.
#define QUENDRAL_BUILD_TABLE(Suite, cases)                                                     \
    class Suite : public ::testing::TestWithParam<::quendral::testing_support::TBuildCase> {}; \
    TEST_P(Suite, GivesTheWholeLineList) {                                                     \
        EXPECT_EQ(::quendral::testing_support::BuildCase(GetParam()), GetParam().Lines);       \
    }                                                                                          \
    INSTANTIATE_TEST_SUITE_P(ResultText, Suite, ::testing::ValuesIn(cases),                    \
                             ::quendral::testing_support::CaseName)
