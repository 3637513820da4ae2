#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "parmix/parmix.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string tenDigits(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.9e", value);
    return text;
}

std::string exactText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a (%.17g)", value, value);
    return text;
}

// Bitwise comparison: tells -0 from +0 and checks infinities exactly.
::testing::AssertionResult sameBits(double expected, double actual) {
    if (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "expected " << exactText(expected) << ", got " << exactText(actual);
}

// The worked example of a typical crystalline module: slope 0.35 ohm at open
// circuit, 30.5 V / 8.2 A at maximum power, 37.5 V open circuit, 8.7 A short circuit.
TEST(parmix, WorkedExampleToTenSignificantDigits) {
    EXPECT_EQ(tenDigits(B(0.35, 30.5, 8.2, 37.5, 8.7)), "2.157850730e+00");
    EXPECT_EQ(tenDigits(Rs(0.35, 30.5, 8.2, 37.5, 8.7)), "1.019711804e-01");
    EXPECT_EQ(tenDigits(A(0.35, 30.5, 8.2, 37.5, 8.7)), "2.467031222e-07");
}

// Expected result of one export: exact bits, or any NaN (its sign and payload
// are not defined by IEEE 754 and differ between platforms).
struct Expected {
    bool isNaN;
    double value;
};

constexpr Expected exactly(double value) { return {false, value}; }
constexpr Expected anyNaN() { return {true, 0.0}; }

::testing::AssertionResult matches(const Expected& expected, double actual) {
    if (expected.isNaN) {
        if (std::isnan(actual)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "expected NaN, got " << exactText(actual);
    }
    return sameBits(expected.value, actual);
}

struct SpecialCase {
    const char* name;
    double p1, p2, p3, p4, p5;
    Expected b, rs, a;
};

void PrintTo(const SpecialCase& c, std::ostream* out) { *out << c.name; }

// Arguments outside the model are evaluated as written; each row states what
// IEEE 754 double arithmetic gives with exceptions masked.
const SpecialCase kSpecialCases[] = {
    // p3 = p5: ln(0) = -inf, so B is a zero whose sign is opposite to N, the
    // exponent of A is an infinity and Rs comes back as p1 itself.
    {"CurrentsEqualPositiveN", 1.0, 30.0, 8.0, 37.0, 8.0, exactly(-0.0), exactly(1.0),
     exactly(kInf)},
    {"CurrentsEqualNegativeN", 0.35, 30.5, 8.7, 37.5, 8.7, exactly(0.0), exactly(0.35),
     exactly(0.0)},
    {"CurrentsEqualUnroundedSlope", 0.1, 40.0, 3.3, 37.5, 3.3, exactly(-0.0), exactly(0.1),
     exactly(kInf)},
    {"CurrentsEqualNegative", 0.35, 30.5, -2.0, 37.5, -2.0, exactly(0.0), exactly(0.35),
     exactly(-0.0)},
    // -0 - (-0) is +0: numerically equal to p1, not the same bits.
    {"CurrentsEqualNegativeZeroSlope", -0.0, 40.0, 3.0, 37.5, 3.0, exactly(-0.0), exactly(0.0),
     exactly(kInf)},
    // An infinite N makes B infinity over infinity.
    {"CurrentsEqualInfiniteSlope", kInf, 30.0, 8.0, 37.0, 8.0, anyNaN(), anyNaN(), anyNaN()},

    // Current ratio above 1: logarithm of a negative number.
    {"CurrentAboveShortCircuit", 0.35, 30.5, 9.0, 37.5, 8.7, anyNaN(), anyNaN(), anyNaN()},
    {"NegativeCurrentsRatioAboveOne", 0.35, 30.5, -9.0, 37.5, -8.7, anyNaN(), anyNaN(), anyNaN()},
    {"InfiniteCurrentAtMaxPower", 0.35, 30.5, kInf, 37.5, 8.7, anyNaN(), anyNaN(), anyNaN()},

    // p3 = 0: the denominator is +0 (also for a negative p5, where t is -0),
    // B takes the sign of N and A is p5.
    {"ZeroCurrentBelowOpenCircuit", 0.35, 30.5, 0.0, 37.5, 8.7, exactly(-kInf), exactly(kInf),
     exactly(8.7)},
    {"ZeroCurrentAboveOpenCircuit", 0.35, 40.0, 0.0, 37.5, 8.7, exactly(kInf), exactly(-kInf),
     exactly(8.7)},
    {"ZeroCurrentNegativeShortCircuit", 0.35, 30.5, 0.0, 37.5, -8.7, exactly(-kInf), exactly(-kInf),
     exactly(-8.7)},

    // p5 = 0: the ratio is infinite or 0/0; nothing traps.
    {"ZeroShortCircuit", 0.35, 30.5, 8.2, 37.5, 0.0, anyNaN(), anyNaN(), anyNaN()},
    {"NegativeZeroShortCircuit", 0.35, 30.5, 8.2, 37.5, -0.0, anyNaN(), anyNaN(), anyNaN()},
    {"ZeroCurrents", 0.35, 30.5, 0.0, 37.5, 0.0, anyNaN(), anyNaN(), anyNaN()},

    // NaN arguments propagate.
    {"NaNSlope", kNaN, 30.5, 8.2, 37.5, 8.7, anyNaN(), anyNaN(), anyNaN()},
    {"NaNOpenCircuitVoltage", 0.35, 30.5, 8.2, kNaN, 8.7, anyNaN(), anyNaN(), anyNaN()},

    // Infinite arguments with an otherwise ordinary curve (denominator < 0).
    {"InfiniteOpenCircuitVoltage", 0.35, 30.5, 8.2, kInf, 8.7, exactly(kInf), exactly(-kInf),
     anyNaN()},
    {"InfiniteSlope", kInf, 30.5, 8.2, 37.5, 8.7, exactly(-kInf), exactly(kInf), exactly(8.7)},
    {"InfiniteShortCircuit", 0.35, 30.5, 8.2, 37.5, kInf, exactly(-kInf), anyNaN(), exactly(kInf)},
};

class SpecialCases : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialCases, GiveTheIeeeResult) {
    const SpecialCase& c = GetParam();
    EXPECT_TRUE(matches(c.b, B(c.p1, c.p2, c.p3, c.p4, c.p5))) << "B";
    EXPECT_TRUE(matches(c.rs, Rs(c.p1, c.p2, c.p3, c.p4, c.p5))) << "Rs";
    EXPECT_TRUE(matches(c.a, A(c.p1, c.p2, c.p3, c.p4, c.p5))) << "A";
}

INSTANTIATE_TEST_SUITE_P(parmix, SpecialCases, ::testing::ValuesIn(kSpecialCases),
                         [](const ::testing::TestParamInfo<SpecialCase>& info) {
                             return std::string(info.param.name);
                         });

// p3 = p5 with a finite N: Rs is p1 to the last bit, whatever p1 is.
TEST(parmix, EqualCurrentsGiveTheSlopeAsSeriesResistance) {
    const double slopes[] = {0.35, 0.1, 1.0 / 3.0, 2.0e-3, 47.25, -0.6, 1e-300};
    const double currents[] = {8.7, 0.3, 1.0 / 7.0, 12.0, -5.5};
    for (double p1 : slopes) {
        for (double current : currents) {
            SCOPED_TRACE("p1 " + exactText(p1) + ", p3 = p5 = " + exactText(current));
            EXPECT_TRUE(sameBits(p1, Rs(p1, 30.5, current, 37.5, current)));
        }
    }
}

struct Arguments {
    double p1, p2, p3, p4, p5;
};

struct Results {
    double b, rs, a;
};

// Each step stored in a volatile so this reference is rounded step by step,
// as the library must be.
Results stepByStep(const Arguments& p) {
    volatile double difference = p.p2 - p.p4;
    volatile double product = p.p3 * p.p1;
    volatile double n = difference + product;
    volatile double t = p.p3 / p.p5;
    volatile double oneMinusT = 1.0 - t;
    volatile double logarithm = std::log(oneMinusT);
    volatile double d = logarithm + t;
    volatile double b = n / d;
    volatile double ratio = b / p.p5;
    volatile double rs = p.p1 - ratio;
    volatile double exponent = -p.p4 / b;
    volatile double power = std::exp(exponent);
    volatile double a = p.p5 * power;
    return {b, rs, a};
}

std::vector<Arguments> curveSamples() {
    std::vector<Arguments> samples;
    for (double p1 : {0.35, 0.21, 1.7, 0.048})
        for (double p2 : {30.5, 17.3, 612.4})
            for (double p3 : {8.2, 5.07, 0.93})
                for (double p4 : {37.5, 21.9, 741.0})
                    for (double p5 : {8.7, 9.31, 11.02}) samples.push_back({p1, p2, p3, p4, p5});
    // A small current ratio, where ln(1 - t) + t cancels almost completely.
    for (double p3 : {1e-9, 3.3e-7, 2.5e-4, 0.011}) samples.push_back({0.35, 30.5, p3, 37.5, 8.7});
    return samples;
}

bool anyDiffers(const std::vector<Arguments>& samples, double (*library)(const Arguments&),
                double (*variant)(const Arguments&)) {
    for (const Arguments& p : samples) {
        if (std::bit_cast<std::uint64_t>(library(p)) != std::bit_cast<std::uint64_t>(variant(p)))
            return true;
    }
    return false;
}

// Every result is one fixed sequence of double roundings. The second half
// checks that the samples would catch the plausible rewrites of the formulas
// (fused multiply-add, log1p, regrouped divisions), so the comparison has teeth.
TEST(parmix, FollowsTheFixedOrderOfOperations) {
    const std::vector<Arguments> samples = curveSamples();
    for (const Arguments& p : samples) {
        SCOPED_TRACE(exactText(p.p1) + " " + exactText(p.p2) + " " + exactText(p.p3) + " " +
                     exactText(p.p4) + " " + exactText(p.p5));
        const Results expected = stepByStep(p);
        EXPECT_TRUE(sameBits(expected.b, B(p.p1, p.p2, p.p3, p.p4, p.p5))) << "B";
        EXPECT_TRUE(sameBits(expected.rs, Rs(p.p1, p.p2, p.p3, p.p4, p.p5))) << "Rs";
        EXPECT_TRUE(sameBits(expected.a, A(p.p1, p.p2, p.p3, p.p4, p.p5))) << "A";
    }

    auto libraryB = [](const Arguments& p) { return B(p.p1, p.p2, p.p3, p.p4, p.p5); };
    auto libraryRs = [](const Arguments& p) { return Rs(p.p1, p.p2, p.p3, p.p4, p.p5); };
    auto libraryA = [](const Arguments& p) { return A(p.p1, p.p2, p.p3, p.p4, p.p5); };
    auto fusedB = [](const Arguments& p) {
        const double t = p.p3 / p.p5;
        return std::fma(p.p3, p.p1, p.p2 - p.p4) / (std::log(1.0 - t) + t);
    };
    auto regroupedB = [](const Arguments& p) {
        const double t = p.p3 / p.p5;
        return (p.p2 - (p.p4 - p.p3 * p.p1)) / (std::log(1.0 - t) + t);
    };
    auto log1pB = [](const Arguments& p) {
        const double t = p.p3 / p.p5;
        return ((p.p2 - p.p4) + p.p3 * p.p1) / (std::log1p(-t) + t);
    };
    auto oneDivisionRs = [](const Arguments& p) {
        const double t = p.p3 / p.p5;
        return p.p1 - ((p.p2 - p.p4) + p.p3 * p.p1) / ((std::log(1.0 - t) + t) * p.p5);
    };
    auto reciprocalA = [](const Arguments& p) { return p.p5 / std::exp(p.p4 / stepByStep(p).b); };
    EXPECT_TRUE(anyDiffers(samples, libraryB, fusedB));
    EXPECT_TRUE(anyDiffers(samples, libraryB, regroupedB));
    EXPECT_TRUE(anyDiffers(samples, libraryB, log1pB));
    EXPECT_TRUE(anyDiffers(samples, libraryRs, oneDivisionRs));
    EXPECT_TRUE(anyDiffers(samples, libraryA, reciprocalA));
}

}  // namespace
