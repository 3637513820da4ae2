// Inspection schedules (22 to 24, 30 to 32, 36 to 39), the single check of
// code 43, the visual inspection of code 16 and earth continuity (17); the
// builder's entry (empty raw lists, codes without a branch, appending).
#include "BuilderTestSupport.h"

namespace quendral {
namespace {

using testing_support::Build;
using testing_support::TableTexts;
using testing_support::TBuildCase;
using testing_support::TBuildOptions;
using testing_support::V;

// Builds with the given text table and a wrap width counted in characters. The width is 60 unless
// a test narrows it to force wrapping; the other options stay at their defaults.
std::vector<std::string> BuildWith(const TResultsData& r, const LanguageTexts& texts,
                                   std::size_t width = 60) {
    TBuildOptions options;
    options.Texts = &texts;
    options.WidthChars = width;
    return Build(r, options);
}

// Code 22 with variant 3 looks up VisualFS_14 and VisualFS_15 for its two answers and writes no
// headline. The style prefix "x4x" yields "#FB#L1" before the answer mark, and "x0x" yields no
// style code. The prefix itself is not printed.
TEST(ResultTextSchedules, LaterPartNumbersItemsOnWithoutHeadline) {
    const TableTexts texts({{"VisualFS_14", "x4xMain switch"}, {"VisualFS_15", "x0xLabels"}});
    TResultsData r;
    r.FunctCode = "22";
    r.Funct_FULSCHED.Status = 0;
    // The answers '1' and '2' become the marks #S348 and #S349, one item each, in the order given.
    r.Funct_FULSCHED.Answers = "12";
    r.Funct_FULSCHED.Variant = "3";
    EXPECT_EQ(BuildWith(r, texts),
              (std::vector<std::string>{"X#PR#FB#L1 #S348 Main switch", "X#PR #S349 Labels"}));
}

// Variant 1 of code 23 opens with a headline carrying "#FB" and the status tail, here
// "#CR#AR#K020" for Status 1, before items VisualDS_1 to VisualDS_3. Style digits 6, 7 and 8 give
// "#FB#FU", "#H9#FB" and "#H9". Answer '9' gives no mark, so "Wiring" follows the level code
// directly.
TEST(ResultTextSchedules, FirstPartHasTheBoldHeadline) {
    const TableTexts texts(
        {{"VisualDS_1", "x6xEarthing"}, {"VisualDS_2", "x7xBonding"}, {"VisualDS_3", "x8xWiring"}});
    TResultsData r;
    r.FunctCode = "23";
    r.Funct_DOMSCHED.Status = 1;
    r.Funct_DOMSCHED.Answers = "359";
    r.Funct_DOMSCHED.Variant = "1";
    EXPECT_EQ(BuildWith(r, texts), (std::vector<std::string>{
                                       "X#PR#FB#L1#K523#CR#AR#K020", "X#PR#FB#FU#L1 #S352 Earthing",
                                       "X#PR#H9#FB#L1 #S350 Bonding", "X#PR#H9#L1Wiring"}));
}

// Variant 2 of code 24 numbers its items from VisualFI_0. The text "**" yields an empty item after
// the mark. The missing VisualFI_1 falls back to its braced key, whose first three characters are
// cut off like a style prefix.
TEST(ResultTextSchedules, UnknownPartStartsAtZeroAndMissingTextsShowNoStyle) {
    // Braced keys are no style codes of three characters: "{Vi" selects nothing.
    const TableTexts texts({{"VisualFI_0", "**"}});
    TResultsData r;
    r.FunctCode = "24";
    r.Funct_FUNCTION.Answers = "14";
    r.Funct_FUNCTION.Variant = "2";
    EXPECT_EQ(BuildWith(r, texts),
              (std::vector<std::string>{"X#PR #S348 ", "X#PR #S351 sualFI_1}"}));
}

// Under code 30, style digit 8 gives "#H9#L2". At width 16 the item wraps onto two more lines;
// these repeat "#H9#L2" and start with three spaces where the first line has the mark.
TEST(ResultTextSchedules, KindBLevelTwoContinuesOnLevelTwo) {
    const TableTexts texts({{"Visual_02_8", "x8xA long item text that needs two lines"}});
    TResultsData r;
    r.FunctCode = "30";
    r.Funct_REBT_02.Answers = "1";
    r.Funct_REBT_02.Variant = "2";
    EXPECT_EQ(BuildWith(r, texts, 16),
              (std::vector<std::string>{"X#PR#H9#L2 #S348 A long", "X#PR#H9#L2   item text that",
                                        "X#PR#H9#L2   needs two lines"}));
}

// Status 5 gives the headline tail "#Cb#AR#K000". The "#FB#L1" item continues on lines that keep
// "#FB" but move to "#L2".
TEST(ResultTextSchedules, BoldItemContinuesOnLevelTwo) {
    const TableTexts texts({{"Visual_73_1", "x4xProtective conductors checked"}});
    TResultsData r;
    r.FunctCode = "31";
    r.Funct_REBT_73.Status = 5;
    r.Funct_REBT_73.Answers = "2";
    r.Funct_REBT_73.Variant = "1";
    EXPECT_EQ(BuildWith(r, texts, 25),
              (std::vector<std::string>{"X#PR#FB#L1#K531#Cb#AR#K000", "X#PR#FB#L1 #S349 Protective",
                                        "X#PR#FB#L2   conductors checked"}));
}

// An item with no level code continues with the bare "X#PR" prefix and the same three-space
// indent.
TEST(ResultTextSchedules, PrefixWithoutLevelContinuesUnchanged) {
    const TableTexts texts({{"Visual_75_8", "x0xAn item without any style at all"}});
    TResultsData r;
    r.FunctCode = "32";
    r.Funct_REBT_75.Answers = "5";
    r.Funct_REBT_75.Variant = "2";
    EXPECT_EQ(BuildWith(r, texts, 20),
              (std::vector<std::string>{"X#PR #S350 An item", "X#PR   without any style at",
                                        "X#PR   all"}));
}

// Kind C texts split style from text at '~'. "a10" gives "#FB#FU#L1", "x3" gives "#FB#L1", "x7"
// gives "#H9#FB#L1" and "x8" gives "#H9#L1", while "4" and "x9" give no style. A text without '~'
// is used whole. Each character of Answers picks the mark for the next item, so "A7C8916" covers
// Visual_DCR_1 to _7; '9' and '6' give no mark here.
TEST(ResultTextSchedules, KindCStyleNumbers) {
    const TableTexts texts({{"Visual_DCR_1", "a10~Underlined"},
                            {"Visual_DCR_2", "4~No style"},
                            {"Visual_DCR_3", "Whole text"},
                            {"Visual_DCR_4", "x3~Bold"},
                            {"Visual_DCR_5", "x7~Small bold"},
                            {"Visual_DCR_6", "x8~Small"},
                            {"Visual_DCR_7", "x9~Other"}});
    TResultsData r;
    r.FunctCode = "36";
    r.Funct_VISUAL_DCR.Status = 0;
    r.Funct_VISUAL_DCR.Answers = "A7C8916";
    r.Funct_VISUAL_DCR.Variant = "1";
    EXPECT_EQ(BuildWith(r, texts),
              (std::vector<std::string>{
                  "X#PR#FB#L1{Funct_Visual_DCR}#Cb#AR#K023", "X#PR#FB#FU#L1 #S365 Underlined",
                  "X#PR #S363 No style", "X#PR #S367 Whole text", "X#PR#FB#L1 #S364 Bold",
                  "X#PR#H9#FB#L1Small bold", "X#PR#H9#L1 #S348 Small", "X#PROther"}));
}

TEST(ResultTextSchedules, KindCPartsAndMissingText) {
    TResultsData r;
    r.FunctCode = "39";
    r.Funct_VISUAL_IPR.Answers = "B";
    // Variant 3 of code 39 reads its first item from Visual_IPR_93.
    r.Funct_VISUAL_IPR.Variant = "3";
    // A missing text under kind C is "**" as a whole.
    const TableTexts texts({{"Visual_IPR_93", "**"}});
    EXPECT_EQ(BuildWith(r, texts), (std::vector<std::string>{"X#PR #S366 **"}));
    // Empty answers under Status 6 leave only the headline, whose tail is "#Cb#AR" with no closing
    // K code.
    r.FunctCode = "37";
    r.Funct_VISUAL_DPR.Answers = "";
    r.Funct_VISUAL_DPR.Variant = "1";
    r.Funct_VISUAL_DPR.Status = 6;
    EXPECT_EQ(BuildWith(r, texts),
              (std::vector<std::string>{"X#PR#FB#L1{Funct_Visual_DPR}#Cb#AR"}));
    r.FunctCode = "38";
    r.Funct_VISUAL_ICR.Answers = "1";
    // Variant 5 of code 38 starts at Visual_ICR_59. As that key is missing, kind C prints the
    // braced key whole, with nothing cut off as in the code 24 case.
    r.Funct_VISUAL_ICR.Variant = "5";
    EXPECT_EQ(BuildWith(r, texts), (std::vector<std::string>{"X#PR #S348 {Visual_ICR_59}"}));
}

TEST(ResultTextSchedules, SingleCheckOfCode43) {
    TResultsData r;
    r.FunctCode = "43";
    // Status 6 adds nothing after "#K316: ", while Status 2 below adds "#CR#AR#K024".
    r.Funct_VISUAL_EAS.Status = 6;
    // The '#' in the answer is doubled on output.
    r.Funct_VISUAL_EAS.Answers = "OK #1";
    EXPECT_EQ(Build(r),
              (std::vector<std::string>{"X#PR#L1#K316: ", "X#PR#L2{Protect_10}: OK ##1"}));
    r.Funct_VISUAL_EAS.Status = 2;
    EXPECT_EQ(Build(r), (std::vector<std::string>{"X#PR#L1#K316: #CR#AR#K024",
                                                  "X#PR#L2{Protect_10}: OK ##1"}));
}

TEST(ResultTextVisual, AnswersAndItems) {
    TResultsData r;
    r.FunctCode = "16";
    // SubFunct 5 writes the #K555 kind after the title, then five items, Visual_G1 to G5, one per
    // character of G. Here '0' gives #S343, '1' gives #S344, '2' gives #S342 and 'x' gives no
    // mark.
    r.Funct_VISUAL.SubFunct = 5;
    r.Funct_VISUAL.Status = 0;
    r.Funct_VISUAL.G = "01x20";
    EXPECT_EQ(Build(r), (std::vector<std::string>{
                            "X#PR#L1#K316: #K555#Cb#AR#K023", "X#PR#L2 #S343 {Visual_G1}",
                            "X#PR#L2 #S344 {Visual_G2}", "X#PR#L2 {Visual_G3}",
                            "X#PR#L2 #S342 {Visual_G4}", "X#PR#L2 #S343 {Visual_G5}"}));
}

TEST(ResultTextVisual, SecondHalfReadsFromTheStartAndShortAnswers) {
    TResultsData r;
    r.FunctCode = "16";
    // SubFunct 11 covers Visual_G6 to G10 but takes its answers from the start of G. So the single
    // '2' marks G6, and the items with no answer get no mark.
    r.Funct_VISUAL.SubFunct = 11;
    r.Funct_VISUAL.Status = 1;
    r.Funct_VISUAL.G = "2";
    EXPECT_EQ(Build(r), (std::vector<std::string>{"X#PR#L1#K316: #K555#CR#AR#K020",
                                                  "X#PR#L2 #S342 {Visual_G6}",
                                                  "X#PR#L2 {Visual_G7}", "X#PR#L2 {Visual_G8}",
                                                  "X#PR#L2 {Visual_G9}", "X#PR#L2 {Visual_G10}"}));
    // SubFunct 6 reads E. Nine answers give a headline and nine items, Visual_E9 to Visual_E17,
    // each marked from E's characters read from the first.
    r.Funct_VISUAL.SubFunct = 6;
    r.Funct_VISUAL.E = "111111111";
    const std::vector<std::string> lines = Build(r);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1], "X#PR#L2 #S344 {Visual_E9}");
    EXPECT_EQ(lines[9], "X#PR#L2 #S344 {Visual_E17}");
}

TEST(ResultTextVisual, LongItemsWrapOnLevelTwo) {
    const TableTexts texts({{"Visual_CM1", "Connections of the main earthing terminal"}});
    TResultsData r;
    r.FunctCode = "16";
    r.Funct_VISUAL.SubFunct = 4;
    // Status 12 adds no tail to the headline "#K316: #K554". The list has six items: the first
    // wraps over three lines at width 22, then come Visual_CM2 to CM6, nine lines in all.
    r.Funct_VISUAL.Status = 12;
    r.Funct_VISUAL.CM = "1";
    const std::vector<std::string> lines = BuildWith(r, texts, 22);
    ASSERT_EQ(lines.size(), 1u + 3u + 5u);
    EXPECT_EQ(lines[0], "X#PR#L1#K316: #K554");
    EXPECT_EQ(lines[1], "X#PR#L2 #S344 Connections of");
    EXPECT_EQ(lines[2], "X#PR#L2   the main earthing");
    EXPECT_EQ(lines[3], "X#PR#L2   terminal");
    EXPECT_EQ(lines[4], "X#PR#L2 {Visual_CM2}");
}

TEST(ResultTextVisual, KindOutsideTheListsHasOnlyTheHeadline) {
    TResultsData r;
    r.FunctCode = "16";
    // SubFunct 12 has no item list, so only the headline is written, with no kind code after
    // "#K316: ". Status 5 still adds "#Cb#AR#K000".
    r.Funct_VISUAL.SubFunct = 12;
    r.Funct_VISUAL.Status = 5;
    EXPECT_EQ(Build(r), (std::vector<std::string>{"X#PR#L1#K316: #Cb#AR#K000"}));
}

const std::vector<TBuildCase> kEarthContinuity = {
    {"Code17FastWithFuse",
     "17",
     [](TResultsData& r) {
         auto& f = r.Funct_ERTCONT;
         // SubFunct 4 titles the test "#K557-Fast". FuseType "Fuse" is written as {text585} rather
         // than as sent. The detail rows below text562 are indented by two spaces, with LimRe
         // under the label Re_lim.
         f.SubFunct = 4;
         f.Status = 0;
         f.System = 1;
         f.R = V("0.1", "#S258");
         f.FuseType = "Fuse";
         f.CrossSect = V("2.5", "mm2");
         f.Fuse_I = V("16", "A");
         f.LimRe = V("3", "#S258");
     },
     {"X#PR#L1#K317: #K557-Fast#Cb#AR#K023", "X#PR#L2R: 0.1#S258", "X#PR#L3R+: ", "X#PR#L3R-: ",
      "X#PL#L3{text561}: {text585}", "X#PL#L3{text562}: ", "X#PL#L3  {text563}: 2.5mm2",
      "X#PL#L3  {text564}: 16A", "X#PL#L3  Re_lim: 3#S258", "X#PR#L3{System_7} {Unit_SYS-TN/TT}"}},
    {"Code17NoCharacteristic",
     "17",
     [](TResultsData& r) {
         auto& f = r.Funct_ERTCONT;
         // With no FuseType the fuse rows are left out, while the empty R, R+ and R- rows stay.
         // System 2 names Unit_SYS-IT.
         f.SubFunct = 2;
         f.Status = 1;
         f.System = 2;
     },
     {"X#PR#L1#K317: #K557#CR#AR#K020",
      "X#PR#L2R: ", "X#PR#L3R+: ", "X#PR#L3R-: ", "X#PR#L3{System_7} {Unit_SYS-IT}"}},
    {"Code17BreakerCharacteristic",
     "17",
     [](TResultsData& r) {
         auto& f = r.Funct_ERTCONT;
         f.SubFunct = 2;
         f.Status = 0;
         // Another FuseType, here "B", is printed as sent, and every fuse row follows, empty or
         // not. Without a System set, no system row is written.
         f.FuseType = "B";
     },
     {"X#PR#L1#K317: #K557#Cb#AR#K023",
      "X#PR#L2R: ", "X#PR#L3R+: ", "X#PR#L3R-: ", "X#PL#L3{text561}: B",
      "X#PL#L3{text562}: ", "X#PL#L3  {text563}: ", "X#PL#L3  {text564}: ", "X#PL#L3  Re_lim: "}},
    {"Code17HighCurrentWithoutLimit",
     "17",
     [](TResultsData& r) {
         auto& f = r.Funct_ERTCONT;
         f.SubFunct = 0;
         f.Status = 0;
         // At 200 mA the R, R+ and R- rows are written. Lim "-" leaves out the limit row, while
         // the test current appears under text560.
         f.Itest = V("200", "mA");
         f.R = V("0.2", "#S258");
         f.Lim = V("-", "");
     },
     {"X#PR#L1#K317: #K555#Cb#AR#K023", "X#PR#L2R: 0.2#S258",
      "X#PR#L3R+: ", "X#PR#L3R-: ", "X#PL#L3{text560}: 200mA"}},
    {"Code17OtherTestCurrent",
     "17",
     [](TResultsData& r) {
         auto& f = r.Funct_ERTCONT;
         f.SubFunct = 0;
         f.Status = 0;
         // At 10 mA the R, R+ and R- rows are left out entirely, unlike the 200 mA case above, and
         // Lim appears under text559.
         f.Itest = V("10", "mA");
         f.Lim = V("2", "#S258");
     },
     {"X#PR#L1#K317: #K555#Cb#AR#K023", "X#PL#L3{text560}: 10mA", "X#PL#L3{text559}: 2#S258"}},
    {"Code17LowCurrent",
     "17",
     [](TResultsData& r) {
         auto& f = r.Funct_ERTCONT;
         // SubFunct 3 gives the "#K558" kind with no test current row.
         f.SubFunct = 3;
         f.Status = 0;
         f.Lim = V("2", "#S258");
     },
     {"X#PR#L1#K317: #K558#Cb#AR#K023",
      "X#PR#L2R: ", "X#PR#L3R+: ", "X#PR#L3R-: ", "X#PL#L3{text559}: 2#S258"}},
};

QUENDRAL_BUILD_TABLE(EarthContinuityCases, kEarthContinuity);

TEST(ResultTextEntry, ItemWithoutRawRecordsGetsNoLines) {
    TResultsData r;
    r.FunctCode = "29";
    r.Funct_LOOP_Re.Status = 0;
    testing_support::TBuildOptions options;
    // With RawRecords 0 nothing is written, though code 29 does write lines when records are
    // present, as the append test below shows.
    options.RawRecords = 0;
    EXPECT_TRUE(Build(r, options).empty());
}

TEST(ResultTextEntry, CodesWithoutBranchWriteNothing) {
    // Codes are matched exactly: the empty code, "01" with a leading zero and "1 " with a trailing
    // space all give no lines and report no branch.
    for (const char* code : {"7", "10", "34", "203", "", "01", "1 ", "999"}) {
        TResultsData r;
        r.FunctCode = code;
        EXPECT_TRUE(Build(r).empty()) << code;
        EXPECT_FALSE(HasResultTextBranch(code)) << code;
    }
    int branches = 0;
    // Counting codes 0 to 399 in their plain decimal form finds 84 with a branch; each bool result
    // adds 0 or 1.
    for (int code = 0; code < 400; ++code)
        branches += HasResultTextBranch(std::to_string(code));
    EXPECT_EQ(branches, 84);
}

TEST(ResultTextEntry, AppendsAndNeverClears) {
    TResultsData r;
    r.FunctCode = "29";
    r.Funct_LOOP_Re.Status = 1;
    r.Funct_LOOP_Re.Re = V("3", "#S258");
    const TableTexts texts;
    const FixedWidthWrapper wrapper(60);
    // The context is built directly from a text table, a 60-character wrapper and further fixed
    // values, without going through the Build helper.
    const TResultTextContext context{texts, wrapper, "EU", 2, nullptr};
    // A line already present stays first. Each call adds its two lines after what is there, so two
    // calls give the pair twice.
    std::vector<std::string> lines = {"X#PD01.02.2024  10:00:00"};
    BuildResultText(r, context, lines);
    BuildResultText(r, context, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"X#PD01.02.2024  10:00:00",
                                               "X#PR#L1#K529: #CR#AR#K020", "X#PR#L2Re: 3#S258",
                                               "X#PR#L1#K529: #CR#AR#K020", "X#PR#L2Re: 3#S258"}));
}

// A long polarity mode text continues on level 2 under the text after the title.
TEST(ResultTextEntry, PolarityModeTextWraps) {
    // The title keeps #K319 even though text319 is in the table. The text566 entry shown for
    // Answer 1 follows the title and wraps at width 30, and R is labelled Rln.
    const TableTexts texts({{"text319", "Polarity"}, {"text566", "line and neutral swapped here"}});
    TResultsData r;
    r.FunctCode = "19";
    r.Funct_POLAR.SubFunct = 1;
    r.Funct_POLAR.Status = 0;
    r.Funct_POLAR.Answer = 1;
    r.Funct_POLAR.R = V("0.1", "#S258");
    EXPECT_EQ(BuildWith(r, texts, 30),
              (std::vector<std::string>{"X#PR#L1#K319: line and neutral#Cb#AR#K023",
                                        "X#PR#L2        swapped here", "X#PR#L2Rln: 0.1#S258"}));
}

}  // namespace
}  // namespace quendral
