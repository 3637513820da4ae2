// The decoding frame shared by every code: record form, cut at ";!", code
// dispatch, reset between records, prefix tails, status and System mappings.
#include <gtest/gtest.h>

#include "DecodeTestSupport.h"
#include "results/RecordDecoder.h"

namespace quendral::testing {
namespace {

// Expected result of the worked record F;1;0;0;1;0;0;230;229;1;50;, read from f3 on: sub-function
// 0, status 0, System 1, then Uln, Ulpe, Unpe and Freq from f8 to f11.
TResultsData VoltWorkedCase() {
    TResultsData r = Blank("1");
    r.Funct_VOLT.Status = 0;
    r.Funct_VOLT.System = 1;
    r.Funct_VOLT.SubFunct = 0;
    r.Funct_VOLT.Uln.Value = "230";
    r.Funct_VOLT.Ulpe.Value = "229";
    r.Funct_VOLT.Unpe.Value = "1";
    r.Funct_VOLT.Freq.Value = "50";
    return r;
}

TEST(DecodeFrame, WorkedVoltageRecord) {
    const Decoded d = Decode("F;1;0;0;1;0;0;230;229;1;50;");
    // The first flag says the text was a result record, the second is UnknownContent.
    EXPECT_EQ(d.Out, (TDecodeOutcome{true, false}));
    EXPECT_EQ(DifferingRecords(d.R, VoltWorkedCase()), "");
}

TEST(DecodeFrame, ChecksumTailAndTextAfterLastSemicolonAreNotRead) {
    // Reading stops at ;! and at the last semicolon, so a checksum, trailing text, or further
    // fields after ! leave the worked result unchanged.
    for (const char* rec : {"F;1;0;0;1;0;0;230;229;1;50;!1A2B", "F;1;0;0;1;0;0;230;229;1;50;xyz",
                            "F;1;0;0;1;0;0;230;229;1;50;!;77;88;"}) {
        SCOPED_TRACE(rec);
        const Decoded d = Decode(rec);
        EXPECT_EQ(d.Out, (TDecodeOutcome{true, false}));
        EXPECT_EQ(DifferingRecords(d.R, VoltWorkedCase()), "");
    }
}

TEST(DecodeFrame, NonRecordLeavesResultsExactlyAsTheyWere) {
    BracedKeyTexts texts;
    TResultsData r;
    DecodeResultRecord("F;1;0;0;1;0;0;230;229;1;50;", 0, "", texts, r);
    const TResultsData before = r;
    // Only text whose first character is an uppercase F is a record; anything else returns both
    // flags false and leaves r equal to the copy.
    for (const char* rec : {"", "X;1;0;0;1;", "f;1;0;", " F;1;"}) {
        SCOPED_TRACE(rec);
        EXPECT_EQ(DecodeResultRecord(rec, 0, "", texts, r), (TDecodeOutcome{false, false}));
        EXPECT_TRUE(r == before);
    }
}

TEST(DecodeFrame, UnknownCodeEmptiesEverythingAndIsUnknownContent) {
    BracedKeyTexts texts;
    TResultsData r;
    DecodeResultRecord("F;1;0;0;1;0;0;230;229;1;50;", 0, "", texts, r);
    // Codes are compared as text; none of these is known.
    for (const char* rec : {"F;77;1;", "F;01;0;0;1;", "F;;1;", "F;1 ;0;", "F;1010;0;"}) {
        SCOPED_TRACE(rec);
        // Each text is still a record, so the first flag is true, and the earlier values and
        // FunctCode are all reset to a default TResultsData.
        EXPECT_EQ(DecodeResultRecord(rec, 0, "", texts, r), (TDecodeOutcome{true, true}));
        EXPECT_EQ(DifferingRecords(r, TResultsData{}), "");
    }
}

TEST(DecodeFrame, RecordWithoutFieldsEmptiesEverythingWithoutUnknownContent) {
    BracedKeyTexts texts;
    TResultsData r;
    DecodeResultRecord("F;1;0;0;1;0;0;230;229;1;50;", 0, "", texts, r);
    // A field counts only when a semicolon closes it, so F;1 and F;1! carry no code; the results
    // are emptied but nothing is reported unknown.
    for (const char* rec : {"F;1", "F", "F;", "F;1!"}) {
        SCOPED_TRACE(rec);
        EXPECT_EQ(DecodeResultRecord(rec, 0, "", texts, r), (TDecodeOutcome{true, false}));
        EXPECT_EQ(DifferingRecords(r, TResultsData{}), "");
    }
}

TEST(DecodeFrame, SecondCharacterIsSkippedUnread) {
    // The character after F is not checked, so F: decodes like F; and fields start at the third
    // character.
    const Decoded d = Decode("F:1;0;0;1;0;0;230;229;1;50;");
    EXPECT_EQ(DifferingRecords(d.R, VoltWorkedCase()), "");
}

TEST(DecodeFrame, PairsShareLayoutAndUnitsOfTheLowerCode) {
    // Code 101 decodes with the layout of 1 but keeps 101 as its FunctCode.
    const Decoded d = Decode("F;101;0;0;1;0;0;230;229;1;50;");
    TResultsData want = VoltWorkedCase();
    want.FunctCode = "101";
    EXPECT_EQ(DifferingRecords(d.R, want), "");
    // Codes above 100 map to the lower code where that pair exists, 116 stays as it is, and the
    // unknown 7 gives 0.
    EXPECT_EQ(LayoutFunctionCode("101"), 1);
    EXPECT_EQ(LayoutFunctionCode("125"), 25);
    EXPECT_EQ(LayoutFunctionCode("116"), 116);
    EXPECT_EQ(LayoutFunctionCode("7"), 0);
    EXPECT_FALSE(IsKnownFunctionCode("01"));
    EXPECT_FALSE(IsKnownFunctionCode("34"));
    EXPECT_TRUE(IsKnownFunctionCode("305"));
}

TEST(DecodeFrame, EveryKnownCodeAndNoOther) {
    int known = 0;
    // Only the decimal spellings 0 to 999 are tried, so the count of 84 covers that range; the
    // listed codes lie between known ones and each must be rejected.
    for (int n = 0; n < 1000; ++n)
        if (IsKnownFunctionCode(std::to_string(n))) ++known;
    EXPECT_EQ(known, 84);
    for (const char* code :
         {"7",   "10",  "11",  "12",  "34",  "44",  "50",  "59",  "60",  "70",  "74",  "79", "82",
          "100", "107", "110", "117", "126", "128", "200", "203", "205", "208", "300", "306"})
        EXPECT_FALSE(IsKnownFunctionCode(code)) << code;
}

TEST(DecodeFrame, FewerFieldsLeaveTheRestBlank) {
    // A record that ends after its status sets only FunctCode and Status, leaving the rest as
    // Blank gives it, with no unknown content.
    const Decoded d = Decode("F;1;0;2;");
    TResultsData want = Blank("1");
    want.Funct_VOLT.Status = 2;
    EXPECT_EQ(d.Out, (TDecodeOutcome{true, false}));
    EXPECT_EQ(DifferingRecords(d.R, want), "");
}

TEST(DecodeFrame, SurplusFieldIsUnknownContentAfterTheOthersAreDecoded) {
    // The extra 9 after Freq raises the flag, yet every field before it is decoded as in the
    // worked case.
    const Decoded d = Decode("F;1;0;0;1;0;0;230;229;1;50;9;");
    EXPECT_EQ(d.Out, (TDecodeOutcome{true, true}));
    EXPECT_EQ(DifferingRecords(d.R, VoltWorkedCase()), "");
}

TEST(DecodeFrame, EmptyEnumerationIsUnknownEmptyValueIsStored) {
    const Decoded d = Decode("F;1;0;0;;0;0;;229;1;50;");
    TResultsData want = Blank("1");
    want.Funct_VOLT.Status = 0;
    // The empty System field is no system, so the voltages are those of
    // another supply.
    want.Funct_VOLT.U1pe.Value = "229";
    want.Funct_VOLT.U2pe.Value = "1";
    want.Funct_VOLT.Freq.Value = "50";
    // The empty System field is an unmapped enumeration and raises the flag, while the empty Uln
    // field is simply stored empty.
    EXPECT_EQ(d.Out, (TDecodeOutcome{true, true}));
    EXPECT_EQ(DifferingRecords(d.R, want), "");
}

// Nothing of one record survives into the next: not the values, not the units
// a prefix changed, not the header bytes, not the verdict.
TEST(DecodeFrame, NoStateLeaksFromOneRecordToTheNext) {
    BracedKeyTexts texts;
    const std::vector<std::string> records = {
        "F;2;20;1;500;1M;2.5M;500;",
        "F;16;0;0;12321;",
        "F;22;0;1;ABC;2;",
        "F;66;5;0;1;2;3;4;5;6;7;8;9;10;",
        "F;65;3;0;230;1;2;8;9;",
        "F;201;1;2;5kV;50;12:00;01.01.2024;",
        "F;301;1.2mA;x;5kV;3mA;5kV;",
        "F;4;0;1;B;16A;0.4s;50;0.5k;460;",
        "F;17;0;0;1;5;1;2;3;1;",
        "F;80;2;4;1;2;3;4;5;",
    };
    for (const std::string& first : records) {
        // Every ordered pair, a record followed by itself included, decodes the second record both
        // into results already filled by the first and into fresh results; outcomes and contents
        // must match.
        for (const std::string& second : records) {
            SCOPED_TRACE(first + " then " + second);
            TResultsData afterFirst;
            DecodeResultRecord(first, 2, "", texts, afterFirst);
            TResultsData fresh;
            const TDecodeOutcome o1 = DecodeResultRecord(second, 2, "", texts, fresh);
            const TDecodeOutcome o2 = DecodeResultRecord(second, 2, "", texts, afterFirst);
            EXPECT_EQ(o1, o2);
            EXPECT_EQ(DifferingRecords(afterFirst, fresh), "");
        }
    }
}

TEST(DecodeFrame, UnknownStatusGivesNoVerdictNotTheEarlierPass) {
    BracedKeyTexts texts;
    TResultsData r;
    // Status text 0 under code 51 gives rsPass; status 7 has no mapping, so Status has to drop to
    // rsNoVerdict instead of keeping rsPass.
    DecodeResultRecord("F;51;0;0;1;0;230;229;1;50;", 0, "", texts, r);
    ASSERT_EQ(r.Funct_VOLT.Status, rsPass);
    const TDecodeOutcome o = DecodeResultRecord("F;51;0;7;1;0;230;229;1;50;", 0, "", texts, r);
    EXPECT_TRUE(o.UnknownContent);
    EXPECT_EQ(r.Funct_VOLT.Status, rsNoVerdict);
    // A record that ends before its status has no verdict either.
    DecodeResultRecord("F;51;0;", 0, "", texts, r);
    EXPECT_EQ(r.Funct_VOLT.Status, rsNoVerdict);
}

TEST(DecodeFrame, StatusMappingsOfEachGeneration) {
    // Each row is a record prefix, the status text placed in f4, and the expected Status, where -1
    // means rsNoVerdict plus unknown content. The six codes each use a different mapping: 41 maps
    // 1 to 5 and 2 to 1, 204 maps 0 to 3, and 25 maps 255 to 3.
    const std::vector<std::tuple<std::string, std::string, int>> cases = {
        // direct
        {"F;29;0;", "0", 0},
        {"F;29;0;", "3", 3},
        {"F;29;0;", "6", 6},
        {"F;29;0;", "7", -1},
        {"F;29;0;", "255", -1},
        // ring: direct and 255
        {"F;25;0;", "255", 3},
        {"F;25;0;", "5", 5},
        // standard
        {"F;41;0;", "0", 0},
        {"F;41;0;", "1", 5},
        {"F;41;0;", "2", 1},
        {"F;41;0;", "3", 2},
        {"F;41;0;", "4", -1},
        {"F;41;0;", "", -1},
        // micro-ohmmeter
        {"F;81;0;", "4", 9},
        {"F;81;0;", "5", 10},
        {"F;81;0;", "9", -1},
        // insulation tester, standard family
        {"F;201;0;", "0", 0},
        {"F;201;0;", "9", 11},
        {"F;201;0;", "4", -1},
        // insulation tester, own family
        {"F;204;0;", "0", 3},
        {"F;204;0;", "1", 0},
        {"F;204;0;", "2", 1},
        {"F;204;0;", "3", 2},
        {"F;204;0;", "9", 11},
        {"F;204;0;", "5", -1},
    };
    for (const auto& [prefix, text, status] : cases) {
        const std::string rec = prefix + text + ";";
        SCOPED_TRACE(rec);
        const Decoded d = Decode(rec);
        std::uint8_t got = 0;
        // The code is cut from between the first two semicolons, so F;29;0; gives 29.
        const std::string code = prefix.substr(2, prefix.find(';', 2) - 2);
        if (code == "29") got = d.R.Funct_LOOP_Re.Status;
        if (code == "25") got = d.R.Funct_RING.Status;
        if (code == "41") got = d.R.Funct_VARISTOR.Status;
        if (code == "81") got = d.R.Funct_VOLT_MICRO.Status;
        if (code == "201") got = d.R.Funct_VOLT_TO.Status;
        if (code == "204") got = d.R.Funct_DIAGN_TO.Status;
        EXPECT_EQ(got, status < 0 ? rsNoVerdict : status);
        EXPECT_EQ(d.Out.UnknownContent, status < 0);
    }
}

TEST(DecodeFrame, SystemMapping) {
    // System text 0 to 5 maps to itself and 255 to 6; 6, an empty field and 01 leave System at 0
    // and raise the flag.
    const std::vector<std::tuple<std::string, int>> cases = {
        {"0", 0}, {"1", 1},   {"2", 2},  {"3", 3}, {"4", 4},
        {"5", 5}, {"255", 6}, {"6", -1}, {"", -1}, {"01", -1}};
    for (const auto& [text, system] : cases) {
        SCOPED_TRACE(text);
        const Decoded d = Decode("F;29;0;0;1.5;" + text + ";");
        EXPECT_EQ(d.R.Funct_LOOP_Re.System, system < 0 ? 0 : system);
        EXPECT_EQ(d.Out.UnknownContent, system < 0);
    }
}

TEST(DecodeFrame, SplitTailCases) {
    using decode::SplitTail;
    // Each row is text, value and tail. The tail runs from the first letter to the end, so 1e5
    // splits into 1 and e5 and the space in 12.5 k stays with the value; the two texts starting
    // with # stay whole even though they contain letters.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"1.23k", "1.23", "k"},
        {">999M", ">999", "M"},
        {"OK", "", "OK"},
        {"12.5 k", "12.5 ", "k"},
        {"#S272#S272#S272", "#S272#S272#S272", ""},
        {"#S258x", "#S258x", ""},
        {"", "", ""},
        {"<0,01", "<0,01", ""},
        {"=-5.0mA", "=-5.0", "mA"},
        {"1e5", "1", "e5"},
    };
    for (const auto& [text, value, tail] : cases) {
        SCOPED_TRACE(text);
        const auto split = SplitTail(text);
        EXPECT_EQ(split.Value, value);
        EXPECT_EQ(split.Tail, tail);
    }
}

TEST(DecodeFrame, PrefixGoesInFrontOfTheUnitAndIsGoneAtTheNextDecode) {
    BracedKeyTexts texts;
    TResultsData r;
    // The M prefixes go in front of the unit text; decoding the same record without prefixes into
    // the same results must show the plain unit, with no M left from before.
    DecodeResultRecord("F;2;0;0;500;1M;2.5M;500;", 0, "", texts, r);
    EXPECT_EQ(r.Funct_ISO.Rln, V("2.5", "M#S258"));
    EXPECT_EQ(r.Funct_ISO.Lim, V("1", "M#S258"));
    DecodeResultRecord("F;2;0;0;500;1;2.5;500;", 0, "", texts, r);
    EXPECT_EQ(r.Funct_ISO.Rln, V("2.5", "#S258"));
    EXPECT_EQ(r.Funct_ISO.Lim, V("1", "#S258"));
}

TEST(DecodeFrame, UnitsFollowTheLanguageTexts) {
    // The override returns each key behind a changeable prefix, so the units show which text keys
    // are used and that each decode looks them up again; the A in 16A does not stay in the value
    // or the unit.
    struct Texts : LanguageTexts {
        std::string Prefix;
        std::string GetLangText(std::string_view key) const override {
            return Prefix + std::string(key);
        }
    } texts;
    TResultsData r;
    texts.Prefix = "en:";
    DecodeResultRecord("F;3;5;0;16A;50;", 0, "", texts, r);
    EXPECT_EQ(r.Funct_CONT.Fuse_I, V("16", "en:Unit_A"));
    EXPECT_EQ(r.Funct_CONT.Uc, V("50", "en:Unit_V"));
    texts.Prefix = "de:";
    // Same record and same results object after the prefix change: both units must follow the new
    // texts.
    DecodeResultRecord("F;3;5;0;16A;50;", 0, "", texts, r);
    EXPECT_EQ(r.Funct_CONT.Fuse_I, V("16", "de:Unit_A"));
    EXPECT_EQ(r.Funct_CONT.Uc, V("50", "de:Unit_V"));
}

}  // namespace
}  // namespace quendral::testing
