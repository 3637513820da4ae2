/*
 * Turns the text of an instrument log into version-3 document text by reading its three answer
 * blocks in order with one line reader. Identity lines fill result.identity, and each structure
 * item becomes an ID/PID/BID/Name/Type entry. Each result block becomes a type-23 item under its
 * parent. Empty header sections come first. When an expected marker or line is missing, the text
 * built so far is returned with ok still true.
 */
#include "model/LogImport.h"

#include <array>
#include <utility>
#include <vector>

#include "model/Functions.h"
#include "platform/FileOps.h"
#include "platform/TextLines.h"

namespace quendral {

namespace {

constexpr std::string_view kCRLF = "\r\n";

using LogLines = platform::TextLineReader;

bool Contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

void Line(std::string& out, std::string_view text) {
    out += text;
    out += kCRLF;
}

// Identity values "08." and "09." carry several lines: the tester writes "_"
// for a line break and may leave control characters.
std::string MultiLineIdentityValue(std::string_view value) {
    std::string out;
    for (char c : value) {
        // Bytes below 30 are dropped, CR and LF included; bytes of 128 and up survive because of
        // the unsigned cast. "A_B" becomes "A\rB".
        if (static_cast<unsigned char>(c) < 30) continue;
        out += c == '_' ? '\r' : c;
    }
    return out;
}

// Pieces of the data field, as (first character from 1, length).
struct Piece {
    std::size_t first, length;
};
const std::vector<Piece>* PiecesOfCode(std::string_view code) {
    // Each table's pieces follow one another without gaps; for code 22 they are characters 1 to 8,
    // 9 to 13, 14 to 29, 30 to 58 and 59 to 74.
    static const std::vector<Piece> k22{{1, 8}, {9, 5}, {14, 16}, {30, 29}, {59, 16}};
    static const std::vector<Piece> k23{{1, 7}, {8, 3}, {11, 8}, {19, 29}, {48, 13}};
    static const std::vector<Piece> k24{{1, 2}};
    static const std::vector<Piece> k30{{1, 7},   {8, 7},  {15, 3}, {18, 2},
                                        {20, 11}, {31, 5}, {36, 5}, {41, 2}};
    static const std::vector<Piece> k31{{1, 7},  {8, 5},  {13, 2}, {15, 11},
                                        {26, 5}, {31, 5}, {36, 2}};
    static const std::vector<Piece> k32{{1, 7},  {8, 4},  {12, 2}, {14, 8},
                                        {22, 3}, {25, 5}, {30, 2}};
    if (code == "22") return &k22;
    if (code == "23") return &k23;
    if (code == "24") return &k24;
    if (code == "30") return &k30;
    if (code == "31") return &k31;
    if (code == "32") return &k32;
    return nullptr;
}

}  // namespace

std::vector<std::string> SplitLogRecord(std::string_view record) {
    // Only the two characters after "F;" are compared, as the log reader
    // always did: a three-digit code beginning with 30 splits as 30.
    const auto* pieces = record.size() >= 4 ? PiecesOfCode(record.substr(2, 2)) : nullptr;
    // A record shorter than four characters, or with a code outside the tables, comes back whole.
    if (!pieces) return {std::string(record)};
    // Head: up to and including the fourth ";"; data: up to the fifth.
    std::size_t pos = 0;
    std::array<std::size_t, 5> semis{};
    for (std::size_t n = 0; n < 5; ++n) {
        pos = record.find(';', pos);
        if (pos == std::string_view::npos) {
            // Without a fifth field there is nothing to split.
            return {std::string(record)};
        }
        semis[n] = pos++;
    }
    // Traced for "F;24;x;y;AB;z": the semicolons stand at 1, 4, 6, 8 and 11. The head is
    // "F;24;x;y;", the data is "AB", and the one output is "F;24;x;y;AB;1;". Text after the fifth
    // ';' is not kept.
    const std::string_view head = record.substr(0, semis[3] + 1);
    const std::string_view data = record.substr(semis[3] + 1, semis[4] - semis[3] - 1);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < pieces->size(); ++i) {
        const Piece p = (*pieces)[i];
        const std::string_view piece =
            p.first - 1 < data.size() ? data.substr(p.first - 1, p.length) : std::string_view{};
        out.push_back(std::string(head) + std::string(piece) + ";" + std::to_string(i + 1) + ";");
    }
    return out;
}

LogImportResult ImportInstrumentLog(std::string_view logText, const LanguageTexts& texts,
                                    const ResultLineNameReader& nameOf) {
    LogImportResult result;
    std::string& out = result.documentText;
    Line(out, "Version: 3");
    Line(out, "");
    for (std::string_view section : {"$InstrumentData%", "$HeaderOperator%", "$HeaderInstrData%",
                                     "$EndTableData%", "$ReportComments%"}) {
        Line(out, section);
        Line(out, "------");
        Line(out, "");
    }
    Line(out, "$StructureItems%");

    LogLines log(logText);
    std::string_view line;

    // Identity block.
    if (!log.skipTo(">>MWH<<")) return result;
    while (log.next(line) && !Contains(line, ">>>SER")) {
        // Only lines beginning with two digits and a dot count: "07.AB12" sets SerialNumber to
        // "AB12". Numbers that line() rejects, such as 00 or 12, are skipped.
        if (line.size() < 3 || line[2] != '.') continue;
        std::int32_t n = 0;
        if (line[0] < '0' || line[0] > '9' || line[1] < '0' || line[1] > '9') continue;
        n = (line[0] - '0') * 10 + (line[1] - '0');
        std::string* field = result.identity.line(n);
        if (!field) continue;
        const std::string_view value = line.substr(3);
        *field = n == 8 || n == 9 ? MultiLineIdentityValue(value) : std::string(value);
    }

    // Structure block.
    if (!log.skipTo(">>MST<<")) return result;
    // Items with an empty ID line are numbered 10000, 10001 and so on, in log order.
    std::int32_t withoutID = 10000;
    for (std::int32_t k = 0;; ++k) {
        std::string_view idLine;
        if (!log.next(idLine) || Contains(idLine, ">>>SER")) break;
        // An item needs at least one line after its ID line; missing later
        // lines count as empty.
        std::array<std::string_view, 4> rest{};
        bool any = false;
        for (auto& r : rest) {
            if (!log.next(r)) break;
            any = true;
        }
        if (!any) break;
        const std::int32_t id = idLine.empty() ? withoutID++ : HexToInt(idLine);
        auto link = [](std::string_view text) {
            // An empty or "FFFF" link becomes -1.
            if (text.empty() || text == "FFFF") return -1;
            return HexToInt(text);
        };
        // Only the first two characters of the fourth line carry the kind; an empty line reads as
        // 0 and, like any value outside 1 to 42, becomes ikUnknownInstrumentItem.
        std::int32_t kind = HexToInt(rest[3].substr(0, 2));
        if (kind < 1 || kind > 42) kind = ikUnknownInstrumentItem;
        Line(out, "ID: " + std::to_string(id));
        Line(out, "PID: " + std::to_string(link(rest[0])));
        Line(out, "BID: " + std::to_string(link(rest[1])));
        out += "Name: ";
        Line(out, rest[2]);
        Line(out, "Type: " + std::to_string(kind));
        Line(out, "----------" + std::to_string(k));
        // Each item must be followed by a ">+<" line; when skipTo fails, the items written so far
        // are all the text holds.
        if (!log.skipTo(">+<")) return result;
    }

    // Results block.
    if (!log.skipTo(">>MRA<<")) return result;
    std::int32_t resultID = 5000;
    for (;;) {
        std::string_view head;
        do {
            if (!log.next(head)) return result;
        } while (head.empty());
        if (head == ">P---<") break;
        // The head's first character is skipped and the rest is read as hex, so a head "P1A" names
        // parent 26.
        const std::int32_t parent = HexToInt(head.substr(1));
        std::vector<std::string> lines;
        bool complete = false;
        while (log.next(line)) {
            if (line == ">-<") {
                complete = true;
                break;
            }
            if (line.empty()) continue;
            // Only X, D and F lines are kept, F records split into pieces first; every other line
            // is dropped.
            if (line[0] == 'X' || line[0] == 'D') {
                lines.emplace_back(line);
            } else if (line[0] == 'F') {
                for (auto& record : SplitLogRecord(line))
                    lines.push_back(std::move(record));
            }
        }
        // A block that ends without ">-<" is not written, and the import stops there.
        if (!complete) return result;

        std::string name = texts.GetLangText("Result_10");
        // Only the first line holding "#PN" is consulted; when nameOf is unset or gives nullopt,
        // the language text stays the name.
        for (const auto& l : lines) {
            if (!Contains(l, "#PN")) continue;
            if (nameOf)
                if (auto n = nameOf(l)) name = std::move(*n);
            break;
        }
        Line(out, "ID: " + std::to_string(resultID));
        Line(out, "PID: " + std::to_string(parent));
        out += "Name: ";
        Line(out, name);
        Line(out, "Type: 23");
        for (const auto& l : lines) {
            // Lines from F records go to FP_String, and X and D lines go to ResText.
            out += l[0] == 'F' ? "FP_String: " : "ResText: ";
            Line(out, l);
        }
        Line(out, "----------" + std::to_string(resultID));
        ++resultID;
        if (!log.skipTo(">+<")) return result;
    }
    return result;
}

LogImportResult ImportInstrumentLogFile(const std::filesystem::path& log,
                                        const LanguageTexts& texts,
                                        const ResultLineNameReader& nameOf) {
    const auto bytes = platform::readFileBytes(log);
    // Only a failed read sets ok to false; a log that converts only partly still reports ok.
    if (!bytes) {
        LogImportResult failed;
        failed.ok = false;
        failed.messageKey = LK("msgWriteError_35");
        return failed;
    }
    return ImportInstrumentLog(*bytes, texts, nameOf);
}

}  // namespace quendral
