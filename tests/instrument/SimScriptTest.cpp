// The simulated tester's script and its model table.
#include <gtest/gtest.h>

#include "instrument/ModelTable.h"
#include "simtester/SimScript.h"
#include "simtester/SimTester.h"

namespace quendral::simtester {
namespace {

// The automatic-search entry is skipped. Models downloading structure and results use code 50,
// memory models and QA770 a known code other than 50, other 'E' models one of 20, 24, 25 and 26,
// and the rest an empty code; the default identity repeats that code and the first reported model
// text.
TEST(SimScript, EveryModelHasItsTypeCode) {
    for (const auto& m : instrument::InstrumentModels()) {
        if (m.token == instrument::kAutoFindToken) continue;
        SCOPED_TRACE(std::string(m.token));
        const std::string code(SimTypeCode(m.token));
        if (m.download == instrument::DownloadPath::StructureAndResults) {
            EXPECT_EQ(code, "50");
        } else if (m.download == instrument::DownloadPath::Memory || m.token == "QA770") {
            EXPECT_TRUE(instrument::IsKnownTypeCode(code));
            EXPECT_NE(code, "50");
        } else if (m.linkMode == instrument::LinkMode::E) {
            EXPECT_TRUE(code == "20" || code == "24" || code == "25" || code == "26");
        } else {
            EXPECT_EQ(code, "");  // the binary tester
        }
        const auto id = DefaultIdentity(m.token);
        EXPECT_EQ(id.typeCode, code);
        if (!m.reported.empty()) {
            EXPECT_EQ(id.model, m.reported.front().text);
        }
    }
}

TEST(SimScript, ParsesAScript) {
    SimScript script;
    std::string error;
    ASSERT_TRUE(ParseSimScript(R"(# a tester with two records
model=QT552
[identity]
03=QT 552
07=987
[item]
id=1
pid=-1
bid=-1
kind=1
name=Object 1
[record]
P;1;0;0;!
F;4;1;0;230;
[record]
P;2;0;0;
)",
                               script, error))
        << error;
    EXPECT_EQ(script.modelToken, "QT552");
    SimIdentity expected = DefaultIdentity("QT552");
    expected.serial = "987";
    EXPECT_EQ(script.identity.serial, "987");
    EXPECT_EQ(script.identity.model, "QT 552");
    EXPECT_EQ(script.identity.typeCode, "24");
    EXPECT_EQ(script.identity.firmware, expected.firmware);
    ASSERT_EQ(script.items.size(), 1u);
    EXPECT_EQ(script.items[0].id, 1);
    EXPECT_EQ(script.items[0].parentId, -1);
    EXPECT_EQ(script.items[0].kind, 1);
    EXPECT_EQ(script.items[0].name, "Object 1");
    ASSERT_EQ(script.records.size(), 2u);
    EXPECT_EQ(script.records[0].lines, (std::vector<std::string>{"P;1;0;0;!", "F;4;1;0;230;"}));
    // A line ending in '!' gets the four characters shown appended on the wire; a line without it
    // is sent unchanged.
    EXPECT_EQ(SimTester::RecordLineOnWire("123456789;!"), "123456789;!906E");
    EXPECT_EQ(SimTester::RecordLineOnWire("P;2;0;0;"), "P;2;0;0;");
}

// Each error names the 1-based line where parsing stopped: unknown models, sections and keys, a
// value that is not a number, an identity line outside 01 to 12 and a line without '=' all fail.
TEST(SimScript, Errors) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"model=QT999\n", "line 1: unknown model QT999"},
        {"\n[tester]\n", "line 2: unknown section [tester]"},
        {"[identity]\n13=x\n", "line 2: identity lines are numbered 01 to 12"},
        {"[item]\nid=one\n", "line 2: not a number: one"},
        {"[item]\ncolour=red\n", "line 2: unknown item key colour"},
        {"speed=9600\n", "line 1: unknown key speed"},
        {"[identity]\njust text\n", "line 2: expected key=value"},
    };
    for (const auto& c : cases) {
        SimScript script;
        std::string error;
        EXPECT_FALSE(ParseSimScript(c.text, script, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace quendral::simtester
