/*
 * Exercises the graph-string parser and its helpers. Dates become a count of days from 30 December
 * 1899, with the time as a fraction of a day. The insulation-tester form is one ";" list of header
 * fields, a point count and value triples with unit prefixes and mm:ss times. The general form is
 * sections split by character 20: a ";" header first, then one point per section. A failed parse
 * resets the whole graph to its default, except a bad point count, which keeps the header read so
 * far.
 */
#include "document/GraphString.h"

#include <gtest/gtest.h>

namespace quendral {
namespace {

double Date(int y, int mo, int d, int h, int mi, int s) {
    double v = 0;
    EXPECT_TRUE(EncodeDateTime(y, mo, d, h, mi, s, v));
    return v;
}

TEST(GraphString, DateValuesCountDaysFrom1899) {
    EXPECT_DOUBLE_EQ(Date(1899, 12, 30, 0, 0, 0), 0.0);
    // 40210 whole days up to 1 February 2010, plus 0.5 for noon.
    EXPECT_DOUBLE_EQ(Date(2010, 2, 1, 12, 0, 0), 40210.5);
    double v;
    EXPECT_FALSE(EncodeDateTime(2023, 2, 29, 0, 0, 0, v));
    EXPECT_TRUE(EncodeDateTime(2024, 2, 29, 0, 0, 0, v));
    EXPECT_FALSE(EncodeDateTime(2024, 13, 1, 0, 0, 0, v));
    EXPECT_FALSE(EncodeDateTime(2024, 1, 1, 24, 0, 0, v));
}

// Field order, as the expected values show: mode, start, RMax, RMin, RLimit, R scale code, UMax,
// UMin, UThird, U scale code, TEnd, TStart, TThird, T scale code, point count 3, then triples of
// R, U and time. Code 2 reads as LOG and 1 as LIN, ">5G" as 5e9, "2,5k" as 2500 and "02:00" as 120
// seconds.
TEST(GraphString, InsulationTesterFormat) {
    const std::string s =
        "202;01.02.2010 10:20:30;10G;1k;5G;2;1000;500;250;1;02:00;00:05;01:00;1;"
        "3;1.5M;500;00:10;>5G;1k;00:20;2,5k;0.5k;01:30;";
    TGraphData g;
    EXPECT_TRUE(ParseGraphString_TO(s, g));
    TGraphData expected;
    expected.Mode = 202;
    expected.StartTime = Date(2010, 2, 1, 10, 20, 30);
    expected.RMax = 10e9;
    expected.RMin = 1e3;
    expected.RLimit = 5e9;
    expected.RScale = "LOG";
    expected.UMax = 1000;
    expected.UMin = 500;
    expected.UThird = 250;
    expected.UScale = "LIN";
    expected.TEnd = 120;
    expected.TStart = 5;
    expected.TThird = 60;
    expected.TScale = "LIN";
    // Points hold U, R, time, so the text "1.5M;500;00:10" gives {500, 1.5e6, 10}.
    expected.Points = {{500, 1.5e6, 10}, {1000, 5e9, 20}, {500, 2500, 90}};
    EXPECT_EQ(g, expected);
}

TEST(GraphString, InsulationTesterPointCountIsClampedOrEmpty) {
    const std::string head = "202;01.02.2010 10:20:30;1;1;1;1;1;1;1;1;00:00;00:00;00:00;1;";
    TGraphData g;
    // The count 999999999 is cut to the two whole triples present; the trailing "3k" has no U and
    // no time.
    EXPECT_TRUE(ParseGraphString_TO(head + "999999999;1k;100;00:01;2k;200;00:02;3k;", g));
    EXPECT_EQ(g.Points.size(), 2u);  // only the whole points present
    TGraphData h;
    // An unreadable count fails, yet the header fields already read stay set.
    EXPECT_FALSE(ParseGraphString_TO(head + "x;1k;100;00:01;", h));
    EXPECT_TRUE(h.Points.empty());
    EXPECT_EQ(h.Mode, 202);
    TGraphData n;
    EXPECT_FALSE(ParseGraphString_TO(head + "-4;1k;100;00:01;", n));
    EXPECT_TRUE(n.Points.empty());
}

// Dates need a two-digit day and month, and 31 February is rejected; the pre-filled Mode and
// points show that each failure resets the whole structure.
TEST(GraphString, MalformedDateGivesEmptyGraphData) {
    for (const std::string s :
         {"202;1.2.2010 10:20:30;1;1;1;1;1;1;1;1;00:00;00:00;00:00;1;1;1;1;00:01;",
          "202;31.02.2010 10:20:30;1;", "202;", "garbage"}) {
        TGraphData g;
        g.Mode = 7;
        g.Points.resize(3);
        EXPECT_FALSE(ParseGraphString_TO(s, g)) << s;
        EXPECT_EQ(g, TGraphData{}) << s;
    }
    TGraphData g;
    g.Mode = 7;
    EXPECT_FALSE(
        ParseGraphString("2;1002;1;1;\x14skip\x14"
                         "1;2;3;\x14",
                         g));
    EXPECT_EQ(g, TGraphData{});
}

TEST(GraphString, GeneralFormat) {
    // The header date "100201102030" is yymmddhhmmss for 2010-02-01 10:20:30. Fields after the T
    // scale code and the whole second section are ignored, "499,5" takes a decimal comma, and the
    // unreadable "x" of the last point reads as an R of 0.
    const std::string s =
        "3;100201102030;2000000;1000;1e9;2;500;250;100;1;60;0;30;2;extra\x14"
        "ignored;part\x14"
        "1000;500;0;\x14"
        "2e6;499,5;1.5;\x14"
        "x;1;2;\x14";
    TGraphData g;
    g.UMin = 7;  // a header number that is not there keeps its value
    EXPECT_TRUE(ParseGraphString(s, g));
    TGraphData expected;
    expected.Mode = 3;
    expected.StartTime = Date(2010, 2, 1, 10, 20, 30);
    expected.RMax = 2e6;
    expected.RMin = 1000;
    expected.RLimit = 1e9;
    expected.RScale = "LOG";
    expected.UMax = 500;
    expected.UMin = 250;
    expected.UThird = 100;
    expected.UScale = "LIN";
    expected.TEnd = 60;
    expected.TStart = 0;
    expected.TThird = 30;
    expected.TScale = "LOG";
    expected.Points = {{500, 1000, 0}, {499.5, 2e6, 1.5}, {1, 0, 2}};
    EXPECT_EQ(g, expected);

    TGraphData h;
    h.UMin = 7;
    // Scale code 9 gives an empty scale name, and the parse reports failure.
    EXPECT_FALSE(ParseGraphString("3;100201102030;1;1;1;9;x\x14", h));
    EXPECT_EQ(h.UMax, 0);  // "x" cannot be read: unchanged
    EXPECT_EQ(h.RScale, "");
    EXPECT_EQ(h.UMin, 7);
}

TEST(GraphString, Conversions) {
    EXPECT_DOUBLE_EQ(PrefixedValueToFloat("2.5M"), 2.5e6);
    EXPECT_DOUBLE_EQ(PrefixedValueToFloat("1,5k"), 1500);
    EXPECT_DOUBLE_EQ(PrefixedValueToFloat("3T"), 3e12);
    EXPECT_DOUBLE_EQ(PrefixedValueToFloat("42"), 42);
    EXPECT_DOUBLE_EQ(PrefixedValueToFloat("abc"), 0);
    EXPECT_DOUBLE_EQ(MinSecToSeconds("02:30"), 150);
    EXPECT_DOUBLE_EQ(MinSecToSeconds("xx:30"), 30);
    EXPECT_DOUBLE_EQ(MinSecToSeconds(""), 0);
    EXPECT_EQ(SecondsToHMS(0), "00:00:00");
    EXPECT_EQ(SecondsToHMS(3725), "01:02:05");
    // Hours do not wrap at 24.
    EXPECT_EQ(SecondsToHMS(100 * 3600), "100:00:00");
}

TEST(GraphString, ResistanceScaleAndPrefix) {
    TGraphData g;
    g.RMax = 1e9;
    g.Points = {{0, 200e3, 0}, {0, 300e3, 1}};
    EXPECT_EQ(ResistanceDisplayScale(g), (ResistanceScale{1e-3, "k"}));
    g.RMax = 0.5;
    g.Points = {{0, 500, 0}};
    EXPECT_EQ(ResistanceDisplayScale(g), (ResistanceScale{1, ""}));
    // A prefix whose axis maximum stays below 1 steps down.
    g.RMax = 900;
    g.Points = {{0, 5e6, 0}};
    EXPECT_EQ(ResistanceDisplayScale(g), (ResistanceScale{1e-3, "k"}));
    // Only readings above the range: the middle of the range decides.
    g.RMin = 2e9;
    g.RMax = 4e9;
    g.Points = {{0, 1e37, 0}, {0, 1e37, 1}};
    // Both readings lie above RMax, so the middle of 2e9 and 4e9, which is 3e9, picks "G".
    EXPECT_EQ(ResistanceDisplayScale(g), (ResistanceScale{1e-9, "G"}));
    g.Points = {{0, 1e37, 0}};
    // With a single reading above the range, the scale stays at 1 with no prefix.
    EXPECT_EQ(ResistanceDisplayScale(g), (ResistanceScale{1, ""}));
}

}  // namespace
}  // namespace quendral
