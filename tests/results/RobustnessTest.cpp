// Random, truncated and hostile records (fixed seed): the decoder never
// crashes, never reads or allocates beyond the record, and gives the same
// result whatever it decoded before.
#include <gtest/gtest.h>

#include <random>

#include "DecodeTestSupport.h"

namespace quendral::testing {
namespace {

// Builds the list once, on the first call, by asking IsKnownFunctionCode about every number from 0
// to 399. Later calls return the same vector.
const std::vector<std::string>& KnownCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> v;
        for (int n = 0; n < 400; ++n)
            if (IsKnownFunctionCode(std::to_string(n))) v.push_back(std::to_string(n));
        return v;
    }();
    return codes;
}

std::string RandomField(std::mt19937& rng) {
    // The pieces mix digits, dashes, signs, unit suffixes, int32 extremes and oversized numbers.
    // "3" appears twice, so it is drawn twice as often as any other piece.
    static const std::vector<std::string> pieces = {"0",
                                                    "1",
                                                    "2",
                                                    "3",
                                                    "4",
                                                    "5",
                                                    "9",
                                                    "10",
                                                    "18",
                                                    "20",
                                                    "98",
                                                    "255",
                                                    "-",
                                                    "---",
                                                    "1.5k",
                                                    ">999M",
                                                    "<0,01",
                                                    "#S272#S272#S272",
                                                    "#S272#S272#S272#S272",
                                                    "16A",
                                                    "x",
                                                    "",
                                                    " ",
                                                    "-2147483648",
                                                    "2147483647",
                                                    "99999999999999",
                                                    "1e308",
                                                    "3",
                                                    "6",
                                                    "00",
                                                    "!",
                                                    "\xB0"};
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::string f = pieces[pick(rng)];
    // One draw in eight appends 0 to 5 arbitrary bytes. std::string holds a zero byte like any
    // other, so the decoder sees it inside the record.
    if (rng() % 8 == 0) {
        // Bytes of any value, the zero byte included.
        const std::size_t n = rng() % 6;
        for (std::size_t i = 0; i < n; ++i)
            f.push_back(static_cast<char>(rng() % 256));
    }
    return f;
}

std::string RandomRecord(std::mt19937& rng) {
    const auto& codes = KnownCodes();
    std::string rec = "F;";
    // One record in twenty takes any number below 400 as its code, known or not. The rest pick a
    // known code, so most records reach a code's field reader.
    rec += rng() % 20 == 0 ? std::to_string(rng() % 400) : codes[rng() % codes.size()];
    rec += ';';
    // Gives 0 to 69 fields after the code, so a record may stop before, at or past each count
    // field.
    const std::size_t fields = rng() % 70;
    // i counts fields after the code, and F and the code are fields 1 and 2, so i values of 4, 34
    // and 37 are fields 7, 37 and 40. Half the time those fields get a full 32-bit draw cast to
    // int32, negative values included.
    for (std::size_t i = 0; i < fields; ++i) {
        // Counts of curves, harmonics and scopes sit in fields 7, 37 and 40.
        if ((i == 4 || i == 34 || i == 37) && rng() % 2 == 0)
            rec += std::to_string(static_cast<std::int32_t>(rng()));
        else
            rec += RandomField(rng);
        rec += ';';
    }
    // A quarter of the records end with a "!" piece that no ';' closes.
    if (rng() % 4 == 0) rec += "!" + RandomField(rng);
    return rec;
}

// Decodes rec into a fresh record, into dirty (which holds whatever the previous call left) and
// into a fresh record without a curve. All three must agree, so a decode may depend only on rec,
// protVer and the texts.
void CheckOne(const std::string& rec, std::int32_t protVer, TResultsData& dirty,
              TGraphData_Solar& dirtyCurve) {
    static const BracedKeyTexts texts;
    TResultsData fresh;
    TGraphData_Solar freshCurve;
    // Snapshot kept for the branch where the record does not decode.
    const TResultsData before = dirty;
    const TDecodeOutcome a = DecodeResultRecord(rec, protVer, "Aus", texts, fresh, &freshCurve);
    const TDecodeOutcome b = DecodeResultRecord(rec, protVer, "Aus", texts, dirty, &dirtyCurve);
    ASSERT_EQ(a, b) << rec;
    // When the record decodes, nothing from the earlier contents of dirty may survive.
    if (b.Decoded) {
        ASSERT_TRUE(fresh == dirty) << rec << " differs in " << DifferingRecords(fresh, dirty);
    } else {
        // Not a record: the earlier decode stands.
        ASSERT_TRUE(before == dirty) << rec;
        // A failed decode must also leave an untouched record at its default.
        ASSERT_TRUE(fresh == TResultsData{}) << rec;
    }
    // A curve decoded over an older one is the same as a fresh one, unless the
    // record had no count field (then the old curve stays).
    if (!(freshCurve == TGraphData_Solar{})) {
        ASSERT_TRUE(freshCurve == dirtyCurve) << rec;
    }
    // The point count must match the points held, and no list may be longer than the record's byte
    // count. This bounds allocation by input size, whatever count the record claims.
    ASSERT_EQ(freshCurve.PointCount, static_cast<std::int32_t>(freshCurve.Points.size()));
    ASSERT_LE(freshCurve.Points.size(), rec.size());
    ASSERT_LE(fresh.Funct_POWER.Harmonics.size(), rec.size());
    ASSERT_LE(fresh.Funct_POWER.Scope.size(), rec.size());
    // Decoding without a curve gives the same measurement.
    TResultsData noCurve;
    const TDecodeOutcome c = DecodeResultRecord(rec, protVer, "Aus", texts, noCurve, nullptr);
    ASSERT_EQ(a, c) << rec;
    ASSERT_TRUE(fresh == noCurve) << rec;
}

TEST(DecodeRobustness, RandomRecords) {
    // The fixed seed draws the same records on every run, so a failing record comes back on rerun.
    // rng() % 6 - 1 gives protocol versions -1 to 4.
    std::mt19937 rng(20240611);
    TResultsData dirty;
    TGraphData_Solar dirtyCurve;
    for (int i = 0; i < 40000; ++i) {
        const std::string rec = RandomRecord(rng);
        CheckOne(rec, static_cast<std::int32_t>(rng() % 6) - 1, dirty, dirtyCurve);
        // An ASSERT inside CheckOne returns only from CheckOne, so the loop checks for a fatal
        // failure itself and stops at the first failing record.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST(DecodeRobustness, EveryTruncationOfLongRecords) {
    std::mt19937 rng(7);
    TResultsData dirty;
    TGraphData_Solar dirtyCurve;
    std::vector<std::string> records = {
        "F;66;5;0;1;2;3;4;5;6;7;8;9;10;1;2;a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s;t;3;1;2;3;4;5;"
        "6;7;8;9;10;11;12;13;14;15;16;17;18;!ABCD",
        "F;65;3;0;1;2;5;1;2;3;4;5;6;7;8;9;10;",
        "F;65;6;0;1;2;4;1k;2k;3k;4k;5m;6m;7m;8m;",
        "F;54;3;0;30m;A;50;1m;2m;3m;4m;5m;6m;7m;8m;9m;10m;11;12;13;",
        "F;4;2;0;C;20;5;100;0.1;2k;0.1;0.05;1;2;3;4;5;;2;",
    };
    // 200 random records from a separate seed join the five fixed ones.
    for (int i = 0; i < 200; ++i)
        records.push_back(RandomRecord(rng));
    for (const std::string& rec : records) {
        // Each record is cut at every length from 0 up to its full size, the empty string
        // included. Each prefix is decoded under versions 0, 2 and 3, and dirty carries over
        // through all of them.
        for (std::size_t len = 0; len <= rec.size(); ++len) {
            for (std::int32_t protVer : {0, 2, 3}) {
                CheckOne(rec.substr(0, len), protVer, dirty, dirtyCurve);
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
}

TEST(DecodeRobustness, HugeCountsAllocateNoMoreThanTheRecordHolds) {
    // Field 7 claims 2147483647, 99999999 or a negative count, while the records hold at most two
    // values after it. So at most one harmonic and no scope entry may be kept, and the content
    // must be flagged unknown.
    for (const char* rec : {"F;65;3;0;1;2;2147483647;1;", "F;65;6;0;1;2;99999999;",
                            "F;65;3;0;1;2;-2147483648;1;2;"}) {
        const Decoded d = Decode(rec);
        EXPECT_TRUE(d.Out.UnknownContent) << rec;
        EXPECT_LE(d.R.Funct_POWER.Harmonics.size(), 1u) << rec;
        EXPECT_TRUE(d.R.Funct_POWER.Scope.empty()) << rec;
    }
}

}  // namespace
}  // namespace quendral::testing
