// Reading a tester's identity, line form and binary form, on a scripted port.
#include <gtest/gtest.h>

#include "InstrumentTestSupport.h"

namespace quendral::instrument {
namespace {

using namespace std::string_literals;
using test::FakeRig;

// Frames a binary answer as the head, then a two-byte big-endian payload length, then the payload.
// A 7-byte payload gets length bytes 0x00 0x07.
std::string BinaryAnswer(const std::string& head, const std::string& payload) {
    std::string out = head;
    out += static_cast<char>((payload.size() >> 8) & 0xFF);
    out += static_cast<char>(payload.size() & 0xFF);
    return out + payload;
}

TEST(LineFormIdentity, EveryLineInItsField) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    rig.identity.RawIdentity = "kept";
    // Each answer line is "NN.value", where NN picks the field to fill, and a SER line closes the
    // answer.
    rig.port.OnWrite("MWH\r",
                     "01.65\r02.Name X\r03.QT 641\r04.2.10\r05.3.05-E\r06.six\r07.SN1\r"
                     "08.AB_CD\r09.a\tb\x1e\x1f\r10.1\r11.cal\r12.4\rSER\r");
    EXPECT_TRUE(ReadInstrumentIdentity(rig.link, rig.identity));
    TInstrumentData expected;
    // The line form never touches RawIdentity, so the value set before the read survives.
    expected.RawIdentity = "kept";
    expected.TypeCode = "65";
    expected.Name = "Name X";
    expected.Model = "QT 641";
    expected.FirmwareVersion = "2.10";
    expected.HardwareVersion = "3.05-E";
    expected.IdentityLine6 = "six";
    expected.SerialNumber = "SN1";
    expected.FirmData = "AB\rCD";      // "_" is a line break
    expected.UserData = "ab\x1e\x1f";  // TAB dropped, codes 30 and 31 kept
    expected.MarketVariant = "EU";     // from the hardware version
    expected.DocVersion = "1";
    expected.CalibrationDate = "cal";
    expected.ProtocolSubVersion = "4";
    EXPECT_EQ(rig.identity, expected);
    // The line form sends "MWH" ended by CR. The binary tests below expect it bare.
    EXPECT_EQ(rig.port.written.front().bytes, "MWH\r");
}

TEST(LineFormIdentity, OtherLinesAreIgnoredOnceTheAnswerBegan) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    rig.identity.Name = "previous tester";
    // Busy '%' lines are skipped. Once the first numbered line has arrived, an unknown number such
    // as 13 and a line without a number are dropped instead of failing the read.
    rig.port.OnWrite("MWH\r", "%\r01.\r%\r13.x\rZZZ\r03.M\rSER0\r");
    EXPECT_TRUE(ReadInstrumentIdentity(rig.link, rig.identity));
    EXPECT_EQ(rig.identity.TypeCode, "");  // "01." alone
    EXPECT_EQ(rig.identity.Model, "M");
    EXPECT_EQ(rig.identity.Name, "");  // the line form clears first
}

TEST(LineFormIdentity, ALineCutOffByTheTimeOutIsUsed) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    // No SER follows, so the read ends on time-out and returns false. Fields parsed so far still
    // stay, including the unfinished "03.QT 6".
    rig.port.OnWrite("MWH\r", "01.65\r03.QT 6");
    EXPECT_FALSE(ReadInstrumentIdentity(rig.link, rig.identity));
    EXPECT_EQ(rig.identity.TypeCode, "65");
    EXPECT_EQ(rig.identity.Model, "QT 6");
    // The virtual clock shows how long the read waited: the 1 ms reply delay set by OnWrite plus
    // two further spans of 1296 ms.
    EXPECT_EQ(rig.clock.nowMs(), 1 + 1296 + 1296);
}

TEST(LineFormIdentity, AnswersThatDoNotBeginAsAnIdentityFail) {
    struct Case {
        std::string answer;
        LinkError error;
    };
    // The read fails with DataFormat when SER comes before any numbered line, when the first line
    // is not numbered, or when the answer ends with a nonzero code. Silence fails with Timeout.
    const std::vector<Case> cases = {
        {"SER\r", LinkError::DataFormat},  // closed before it began
        {"XYZ\r01.65\r03.QT 640\rSER\r", LinkError::DataFormat},
        {"01.65\r03.QT 640\rSER3\r", LinkError::DataFormat},  // a refusal
        {"", LinkError::Timeout},                             // silence
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        FakeRig rig;
        ASSERT_TRUE(rig.link.OpenPort());
        rig.identity.HardwareVersion = "1.0-E";
        rig.identity.MarketVariant = "EU";
        // For the silent case no reply is scripted, so nothing at all arrives.
        if (!c.answer.empty()) rig.port.OnWrite("MWH\r", c.answer);
        EXPECT_FALSE(ReadInstrumentIdentity(rig.link, rig.identity));
        EXPECT_EQ(rig.link.LastError(), c.error);
        // Even with silence the identity is cleared first, so the hardware version and market
        // variant set before the read are gone.
        if (c.answer.empty()) {
            EXPECT_EQ(rig.identity.HardwareVersion, "");
            EXPECT_EQ(rig.identity.MarketVariant, "");
            EXPECT_EQ(rig.clock.nowMs(), 1296);
        }
    }
}

TEST(LineFormIdentity, AnAnswerWithoutEndIsCutShort) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    // 501 numbered lines and no SER: the read must stop by itself and report Protocol, not
    // Timeout.
    std::string endless = "01.65\r";
    for (int i = 0; i < 500; ++i)
        endless += "05.x\r";
    rig.port.OnWrite("MWH\r", endless);
    EXPECT_FALSE(ReadInstrumentIdentity(rig.link, rig.identity));
    EXPECT_EQ(rig.link.LastError(), LinkError::Protocol);
}

TEST(BinaryIdentity, PayloadFieldsAndMarketVariant) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    // The binary read receives into this buffer; its size caps the payload length that is
    // accepted.
    rig.link.AllocateReceiveBuffer(1000);
    rig.identity.SerialNumber = "kept";
    rig.identity.UserData = "kept too";
    // The first payload byte is the type code, given in decimal (0x33 gives "51"). The second byte
    // is skipped. Then name, model and firmware each end at a CR or a NUL.
    rig.port.OnWrite("MWH", BinaryAnswer("SWH",
                                         "\x33"
                                         "xN1\rM1\0"
                                         "1.20-E\r"s));
    EXPECT_TRUE(ReadInstrumentIdentityBinary(rig.link, rig.identity, false, "QT550"));
    EXPECT_EQ(rig.identity.TypeCode, "51");
    EXPECT_EQ(rig.identity.Name, "N1");
    EXPECT_EQ(rig.identity.Model, "M1");
    EXPECT_EQ(rig.identity.FirmwareVersion, "1.20-E");
    // Here the market variant is derived from the firmware version "1.20-E".
    EXPECT_EQ(rig.identity.MarketVariant, "EU");
    // Unlike the line form, the binary form leaves the fields it does not read unchanged.
    EXPECT_EQ(rig.identity.SerialNumber, "kept");
    EXPECT_EQ(rig.identity.UserData, "kept too");
    // With withHardwareVersion false, no MHW request is written.
    EXPECT_EQ(rig.port.WriteTimes("MHW").size(), 0u);
}

TEST(BinaryIdentity, EmptyFieldsCountAndTextAfterTheLastEndIsIgnored) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    rig.link.AllocateReceiveBuffer(1000);
    rig.identity.SerialNumber = "kept";
    // 0xC8 gives type code "200". The empty field between two CRs still takes its slot, so "F"
    // lands in FirmwareVersion. "tail", which has no end, is dropped.
    rig.port.OnWrite("MWH", BinaryAnswer("SWH", "\xc8\x00N\r\rF\rtail"s));
    EXPECT_TRUE(ReadInstrumentIdentityBinary(rig.link, rig.identity, false, ""));
    EXPECT_EQ(rig.identity.TypeCode, "200");
    EXPECT_EQ(rig.identity.Name, "N");
    EXPECT_EQ(rig.identity.Model, "");
    EXPECT_EQ(rig.identity.FirmwareVersion, "F");
    EXPECT_EQ(rig.identity.SerialNumber, "kept");
}

TEST(BinaryIdentity, HardwareVersionExchange) {
    struct Case {
        std::string token;
        std::string firmware;
        bool withHardwareVersion;
        bool asked;
    };
    // Whether MHW is sent depends on both the token and the firmware text, as these cases list.
    // With withHardwareVersion false it is not sent.
    const std::vector<Case> cases = {
        {"QT550", "V1.10", true, true},    {"QT550", "1.05", true, false},
        {"PD650", "v.2.0", true, true},    {"QT552", "1.2.3", true, false},
        {"QT710", "2.0", true, false},  // insulation testers have none
        {"QT550", "1.20-E", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token + " " + c.firmware);
        FakeRig rig;
        ASSERT_TRUE(rig.link.OpenPort());
        rig.link.AllocateReceiveBuffer(1000);
        rig.identity.HardwareVersion = "before";
        rig.port.OnWrite("MWH", BinaryAnswer("SWH", "\x18\x00N\rM\r"s + c.firmware + "\r"));
        // The hardware version ends at the NUL, so "junk" is not kept.
        rig.port.OnWrite("MHW", BinaryAnswer("SHW", "HW 2.0-E\0junk"s));
        EXPECT_TRUE(
            ReadInstrumentIdentityBinary(rig.link, rig.identity, c.withHardwareVersion, c.token));
        EXPECT_EQ(rig.port.WriteTimes("MHW").size(), c.asked ? 1u : 0u);
        EXPECT_EQ(rig.identity.HardwareVersion, c.asked ? "HW 2.0-E" : "before");
    }
}

TEST(BinaryIdentity, TesterWithoutHardwareVersionCommand) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    rig.link.AllocateReceiveBuffer(1000);
    rig.identity.HardwareVersion = "before";
    // Only MWH has a scripted reply; MHW goes unanswered.
    rig.port.OnWrite("MWH", BinaryAnswer("SWH", "\x18\x00N\rM\r1.50\r"s));
    EXPECT_TRUE(ReadInstrumentIdentityBinary(rig.link, rig.identity, true, "QT550"));
    // The unanswered MHW is written twice. The read still succeeds and keeps the old hardware
    // version.
    EXPECT_EQ(rig.port.WriteTimes("MHW").size(), 2u);
    EXPECT_EQ(rig.identity.HardwareVersion, "before");
}

TEST(BinaryIdentity, PayloadsThatDoNotHoldAnIdentityFail) {
    // These payloads lack a name, model or firmware field, or their last field has no end. Each
    // fails with DataFormat before any field is stored, and MHW is never sent.
    for (const std::string& payload : {"\x33"s, "\x33\x00"s, "\x33\x00N1\r"s, "\x33\x00N1M1"s}) {
        SCOPED_TRACE(payload.size());
        FakeRig rig;
        ASSERT_TRUE(rig.link.OpenPort());
        rig.link.AllocateReceiveBuffer(1000);
        rig.identity.Model = "previous";
        rig.port.OnWrite("MWH", BinaryAnswer("SWH", payload));
        EXPECT_FALSE(ReadInstrumentIdentityBinary(rig.link, rig.identity, true, "QT550"));
        EXPECT_EQ(rig.link.LastError(), LinkError::DataFormat);
        EXPECT_EQ(rig.identity.Model, "previous");
        // Exactly one information box is shown, built from the msgCommunFail_35 text key and the
        // error number.
        EXPECT_EQ(rig.progress.messages, std::vector<std::string>{"{msgCommunFail_35}   Error #3"});
        EXPECT_EQ(rig.port.WriteTimes("MHW").size(), 0u);
    }
}

TEST(BinaryIdentity, AFailedIdentityIsNotTurnedIntoSuccessByTheHardwareVersion) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    rig.link.AllocateReceiveBuffer(1000);
    rig.identity.FirmwareVersion = "1.50";  // from an earlier tester
    // Only MHW is scripted, so MWH gets no reply. A FirmwareVersion left from an earlier tester
    // must not make the read succeed.
    rig.port.OnWrite("MHW", BinaryAnswer("SHW", "HW\r"));
    EXPECT_FALSE(ReadInstrumentIdentityBinary(rig.link, rig.identity, true, "QT550"));
    EXPECT_EQ(rig.port.WriteTimes("MHW").size(), 0u);
    EXPECT_EQ(rig.progress.messages, std::vector<std::string>{"{msgCommunFail_35}   Error #2C"});
}

TEST(BinaryIdentity, AnnouncedLengthBeyondTheBuffer) {
    FakeRig rig;
    ASSERT_TRUE(rig.link.OpenPort());
    rig.link.AllocateReceiveBuffer(100);  // as auto-identification has it
    // The payload is 2 + 300 + 3 = 305 bytes, more than the 100-byte buffer. The read fails with
    // Protocol before storing a name.
    rig.port.OnWrite("MWH", BinaryAnswer("SWH", "\x18\x00"s + std::string(300, 'N') + "\rM\r"));
    EXPECT_FALSE(ReadInstrumentIdentityBinary(rig.link, rig.identity, false, ""));
    EXPECT_EQ(rig.link.LastError(), LinkError::Protocol);
    EXPECT_EQ(rig.identity.Name, "");
}

TEST(IdentityMatchesModel, TypeCodeAndReportedText) {
    struct Case {
        std::string typeCode;
        std::string model;
        std::string token;
        bool matches;
    };
    // A match needs a type code the table knows and a model text exactly equal to one of the
    // token's accepted texts; case and trailing spaces count.
    const std::vector<Case> cases = {
        {"65", "QT 641", "QT640", true},
        {"65", "NB 850", "QT640", true},  // a reseller's name for it
        {"50", "QT 540", "QT540", true},
        {"86", "Tarvesk VK466BT", "VK466", true},
        {"99", "QT 640", "QT640", false},  // unknown type code
        {"", "QT 640", "QT640", false},
        {"65", "qt 640", "QT640", false},  // exact
        {"65", "QT 640 ", "QT640", false},
        {"65", "QT 640", "QT610", false},
        {"51", "QT 550", "QT550", false},  // link mode 'E' models are checked elsewhere
        {"80", "QA 770", "QA770", false},
        {"65", "QT 640", "AutoFind", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model + " / " + c.token);
        TInstrumentData data;
        data.TypeCode = c.typeCode;
        data.Model = c.model;
        EXPECT_EQ(IdentityMatchesModel(data, c.token), c.matches);
    }
}

}  // namespace
}  // namespace quendral::instrument
