#pragma once
// Small conversions shared by the document file, the instrument link, result
// decoding and the protocols. Texts are bytes of an ANSI code page.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quendral {

// A text that is not a number where one was required. The message is the one
// users have always seen for it ("'x' is not a valid floating point value").
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// CRC-16/X-25 (reflected 0x1021, initial 0xFFFF, final XOR 0xFFFF), the
// checksum of the serial protocol's line tails.
std::uint16_t Crc16X25(std::string_view text);

// Upper-case hexadecimal without a fixed width but at least two digits:
// 0 -> "00", 10 -> "0A", 256 -> "100". Negative values give "00".
std::string IntToHex2(std::int64_t value);

// Hexadecimal text to a number; characters that are not hex digits count as 0
// and the result wraps in 32 bits, as the instruments' logs rely on.
std::int32_t HexToInt(std::string_view text);

// A number written with "." or "," as the decimal mark, whatever the locale.
// Throws ConversionError on anything else (empty, letters, two marks).
double StrToFloatAnySep(std::string_view text);

// Decimal whole number (optional blanks around, optional sign). Throws
// ConversionError ("'x' is not a valid integer value") on anything else,
// including numbers outside 32 bits.
std::int32_t StrToInt(std::string_view text);
// The same without the exception: nullopt-like failure as false.
bool TryStrToInt(std::string_view text, std::int32_t& value);

// The two nibbles of a byte as characters '0' + nibble: 0x59 -> "59", 0xAF -> ":?".
std::string ByteToDigitPair(std::uint8_t byte);

}  // namespace quendral
