// Framing helpers of the link: result lines, busy lines, numbered requests
// and CRC-16/X-25 line tails.
#include <gtest/gtest.h>

#include "instrument/SerialLink.h"

namespace quendral::instrument {
namespace {

TEST(Framing, ResultLines) {
    struct Case {
        std::string line;
        bool ser;
        bool done;
        std::string code;
    };
    // A result line must start with upper-case "SER" at its first character. The text after it is
    // the code. An empty code or "0" marks the answer as done. Any other code, such as "2" or
    // "99", is still a SER line but not a done one.
    for (const auto& c : std::vector<Case>{{"SER", true, true, ""},
                                           {"SER0", true, true, "0"},
                                           {"SER2", true, false, "2"},
                                           {"SER99", true, false, "99"},
                                           {"SE", false, false, ""},
                                           {"XSER", false, false, ""},
                                           {"ser", false, false, ""}}) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(IsSerLine(c.line), c.ser);
        EXPECT_EQ(IsSerDoneLine(c.line), c.done);
        EXPECT_EQ(SerResultCode(c.line), c.code);
    }
    // A busy line is any line whose first character is '%', whatever follows it; an empty line is
    // not busy.
    EXPECT_TRUE(IsBusyLine("%"));
    EXPECT_TRUE(IsBusyLine("%busy"));
    EXPECT_FALSE(IsBusyLine(""));
    EXPECT_FALSE(IsBusyLine("S%"));
}

TEST(Framing, NumberedRequestsByGeneration) {
    // Generation 3 joins the command and the number with ';'. Generations 2 and 1 put the number
    // on its own CR-ended line. Generation 0 yields an empty command.
    EXPECT_EQ(NumberedCommand("MR1", 12, 3), "MR1;12\r");
    EXPECT_EQ(NumberedCommand("MR1", 12, 2), "MR1\r12\r");
    EXPECT_EQ(NumberedCommand("MN1", 7, 1), "MN1\r7\r");
    EXPECT_EQ(NumberedCommand("MR1", 12, 0), "");
}

TEST(Framing, Crc16X25Tails) {
    // "123456789" is the check string of CRC-16/X-25: 906E.
    EXPECT_EQ(AppendCrc16X25Tail("123456789"), "123456789;!906E");
    struct Case {
        std::string line;
        bool present;
        bool valid;
        std::string body;
    };
    // Hex digits compare case-insensitively. A tail that is empty, too long or followed by a space
    // is present but invalid. With no ";!" after a non-empty body, nothing is present and the body
    // is the whole line.
    const std::vector<Case> cases = {
        {"123456789;!906E", true, true, "123456789"},
        {"123456789;!906e", true, true, "123456789"},
        {"123456789;!906F", true, false, "123456789"},
        {"123456789;!", true, false, "123456789"},
        {"123456789;!906E ", true, false, "123456789"},
        {"123456789;!0906E", true, false, "123456789"},
        {"123456789", false, false, "123456789"},
        {";!906E", false, false, ";!906E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto tail = CheckCrc16X25Tail(c.line);
        EXPECT_EQ(tail.present, c.present);
        EXPECT_EQ(tail.valid, c.valid);
        EXPECT_EQ(tail.body, c.body);
    }
    // A tail of fewer digits is the same number.
    const std::string text = "F;1;";
    const std::string full = AppendCrc16X25Tail(text);
    // Keeps only the digits after ";!", then strips leading zeros while at least one digit is
    // left.
    std::string digits = full.substr(full.find(";!") + 2);
    while (digits.size() > 1 && digits[0] == '0')
        digits.erase(0, 1);
    EXPECT_TRUE(CheckCrc16X25Tail(text + ";!" + digits).valid);
    // The bytes combine big-endian: 1 × 65536 + 2 × 256 + 3.
    EXPECT_EQ(Combine3Bytes(1, 2, 3), 65536 + 512 + 3);
}

}  // namespace
}  // namespace quendral::instrument
