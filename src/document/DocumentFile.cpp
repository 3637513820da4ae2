/*
 * Reads and writes the line-based document text. The text holds a header of version, code page,
 * instrument, operator and comment sections, then one key/value block per structure item, each
 * ending in a dashed line. Reader walks the text once through a LineReader and fills the
 * Document's records and tree. It throws EndOfText to stop cleanly at the end of the text, and a
 * ConversionError marks the load failed. In either case finish then rebuilds the tree, the
 * attachment markers and LastItemID. For saving, items are numbered 1 upward in tree order and the
 * whole text is built. SaveDocument writes it, moves the attachments to the new numbers, and only
 * then renumbers the records.
 */
#include "document/DocumentFile.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "document/FamilyBlocks.h"
#include "document/FileText.h"
#include "document/GraphString.h"
#include "model/AttachmentFolder.h"
#include "model/Functions.h"
#include "platform/FileOps.h"

namespace quendral {

using namespace docfile;

namespace {

// ---- Shared rules ------------------------------------------------------------

// Columns of a Block/MPE row in the order the file holds them (columns
// counted from 1): two pairs of columns were stored swapped, and old files
// keep that order.
constexpr std::array<std::size_t, 18> kBlockRowFileColumns{1,  2,  3,  4,  5,  6,  7,  9,  8,
                                                           10, 11, 12, 13, 16, 14, 15, 17, 18};

// These words are indexed directly by row kind, from rkBlock to rkRCD, both when reading and when
// writing a row.
constexpr std::string_view kBlockRowKindWords[] = {"", "rtBlock", "rtFuse", "rtRCD"};
constexpr std::string_view kRodRowKindWord = "trLigRod";

// A section ends at an exact six-dash line. An item ends at a line that starts with ten dashes,
// which the writer follows with the item's number.
constexpr std::string_view kSectionEnd = "------";
constexpr std::string_view kItemEnd = "----------";

// In version-1 texts this section is missing, and the operator and instrument header lines are
// read by position instead of by number.
bool VersionHasInstrumentSection(std::int32_t v) {
    return v >= 2;
}
// On reading, any version not listed here skips these comment lists.
bool VersionHasComments(std::int32_t v) {
    return v == 3 || v == 7 || v == 8 || v == 9 || v == 12 || v == 15 || v == 20 || v == 25 ||
           (v >= 30 && v <= 36) || v == 40;
}
bool VersionHasFurtherComments(std::int32_t v) {
    return v == 35 || v == 36;
}
bool VersionHasGeneralBlock(std::int32_t v) {
    return v == 3 || v == 9 || v == 30 || (v >= 32 && v <= 36);
}
bool VersionHasShowIndexOnly(std::int32_t v) {
    return v == 7 || v == 12 || v == 31;
}
// Downloads have always written graph strings into their version-3 texts, and
// the writer keeps them in version 35; older readers skip the key.
bool VersionHasGraphString(std::int32_t v) {
    return v == 3 || v == 15 || v == 25 || v == 35;
}

// This also works for a prefix longer than s, because substr clamps the length.
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Field n (from 1) of the operator section's numbered lines.
std::string* OperatorLine(TOperatorData& op, int n) {
    // The numbers 1 to 7 fix the file layout for both reading and writing. Any other number gives
    // null, which the version-2 reader skips.
    switch (n) {
        case 1:
            return &op.Operator1;
        case 2:
            return &op.Operator2;
        case 3:
            return &op.TestSite1;
        case 4:
            return &op.TestSite2;
        case 5:
            return &op.Footer;
        case 6:
            return &op.Operator3;
        case 7:
            return &op.TestSite3;
        default:
            return nullptr;
    }
}

// Field n (from 1) of the instrument header: name, model, serial number, firm data.
std::string* InstrumentHeaderLine(TInstrumentData& id, int n) {
    // The numbers 1 to 4 fix the layout of the header section for both reading and writing.
    switch (n) {
        case 1:
            return &id.Name;
        case 2:
            return &id.Model;
        case 3:
            return &id.SerialNumber;
        case 4:
            return &id.FirmData;
        default:
            return nullptr;
    }
}

// A function-local static LanguageFile serves when the options carry no texts, so the reference
// texts_ is always bound.
const LanguageTexts& TextsOf(const LoadOptions& options) {
    static const LanguageFile kNoTexts;
    return options.texts ? *options.texts : kNoTexts;
}

// The function code of a raw record by its second field, for saving without
// a decoder.
std::optional<std::string> CodeOfRecordField(std::string_view record) {
    // For example, "F;201;..." gives "201". A record without a leading "F;" or without a second
    // ';' gives nullopt.
    if (!StartsWith(record, "F;")) return std::nullopt;
    const std::size_t end = record.find(';', 2);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(record.substr(2, end - 2));
}

// Result lines of an item whose date lines the decoder makes again.
bool CodeRebuildsDateLine(const std::string& code) {
    // In WriteResultLines, any of these codes stops an item's "X#PD" lines from being stored.
    return code == "201" || code == "202" || code == "204" || code == "206" || code == "207";
}

// "D;dd;mm;yyyy;hh;nn;ss;" -> "X#PDdd.mm.yyyy  hh:nn:ss"; nullopt for a line
// without its six fields.
std::optional<std::string> DateResultLine(std::string_view line) {
    // The six fields start after "D;" and each must end in ';'. They come out as day, month and
    // year joined by dots, then two spaces, then the time joined by colons.
    std::array<std::string_view, 6> f;
    std::size_t pos = 2;
    for (auto& field : f) {
        const std::size_t end = line.find(';', pos);
        if (end == std::string_view::npos) return std::nullopt;
        field = line.substr(pos, end - pos);
        pos = end + 1;
    }
    std::string out = "X#PD";
    out.append(f[0]).append(".").append(f[1]).append(".").append(f[2]).append("  ");
    out.append(f[3]).append(":").append(f[4]).append(":").append(f[5]);
    return out;
}

// The verdict of an auto-sequence line "A;count;verdict;kind;..." as manual status.
void ApplyAutoSequenceVerdict(std::string_view line, std::uint8_t& manualStatus) {
    // Skips two ';' to reach the third field. In "A;5;2;..." the verdict is "2", which sets
    // isFail. A verdict outside 0 to 3, or a line with fewer than two ';', leaves the status
    // unchanged.
    std::size_t pos = 0;
    for (int field = 0; field < 2; ++field) {
        pos = line.find(';', pos);
        if (pos == std::string_view::npos) return;
        ++pos;
    }
    const std::size_t end = line.find(';', pos);
    const std::string_view verdict =
        line.substr(pos, end == std::string_view::npos ? end : end - pos);
    if (verdict == "0")
        manualStatus = isPass;
    else if (verdict == "1")
        manualStatus = kNoManualStatus;
    else if (verdict == "2")
        manualStatus = isFail;
    else if (verdict == "3")
        manualStatus = isManualOnly;
}

// The -1 for a non-hex character is what lets IsHexLine reject a line.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool IsHexLine(std::string_view line) {
    // An empty line is not hexadecimal, so readPicture stops at it and leaves it to be read
    // normally.
    if (line.empty()) return false;
    return std::all_of(line.begin(), line.end(), [](char c) { return HexDigit(c) >= 0; });
}

// ---- Reader --------------------------------------------------------------------

// A section search ran into the end of the text: the load ends there.
struct EndOfText {};

// Fills one Document from one text in a single forward pass. The pass only rewinds on a version-1
// text and when it steps back over a line it peeked at.
class Reader {
  public:
    Reader(Document& doc, std::string_view text, const LoadOptions& options)
        : doc_(doc), lines_(text), options_(options), texts_(TextsOf(options)) {}

    LoadResult run() {
        // EndOfText ends reading quietly and leaves result_.ok as it is, so everything read so far
        // stays. A ConversionError marks the result failed. finish runs on the partial document in
        // both cases.
        try {
            readHeader();
            readItems();
        } catch (const EndOfText&) {
        } catch (const ConversionError& e) {
            result_.ok = false;
            result_.errorText = e.what();
        }
        finish();
        // The version is reported even for a failed load.
        result_.version = version_;
        return result_;
    }

  private:
    bool next(std::string_view& line) { return lines_.next(line); }

    enum class Found { Section, Other };
    // Reads up to the section line or the stop line; at the end of the text
    // the whole load ends.
    Found findSection(std::string_view section, std::string_view stop = kSectionEnd) {
        std::string_view line;
        while (next(line)) {
            if (line == section) return Found::Section;
            if (line == stop) return Found::Other;
        }
        // The throw unwinds straight to run, where the end of the text counts as a normal stop.
        throw EndOfText{};
    }

    void readHeader() {
        std::string_view line;
        // Version: the first line that is not empty; a text without it is a
        // version-1 text, read again from its start.
        bool found = false;
        while (next(line)) {
            if (line.empty()) continue;
            found = true;
            break;
        }
        if (!found) throw EndOfText{};
        if (StartsWith(line, "Version")) {
            // Takes everything after the first nine characters, the length of "Version: ". For
            // example, "Version: 35" gives 35. A line of nine or fewer characters parses an empty
            // view.
            version_ = StrToInt(line.size() > 9 ? line.substr(9) : std::string_view{});
        } else {
            version_ = 1;
            // Rewinds, so a version-1 text is read from its first line.
            lines_.seek(0);
        }
        // Code page: kept for writing back, when it is a number.
        if (!next(line)) throw EndOfText{};
        // The line after the version is consumed whether or not it is a CodePage line. "CodePage:
        // 1252" parses from the eleventh character. A value that is not a number, or is zero or
        // less, keeps the document's current code page.
        if (StartsWith(line, "CodePage")) {
            std::int32_t cp = 0;
            if (line.size() > 10 && TryStrToInt(line.substr(10), cp) && cp > 0) doc_.codePage = cp;
        }

        auto& id = doc_.data.InstrumentData;
        if (VersionHasInstrumentSection(version_)) {
            // The search also ends at a six-dash line, in which case the instrument section is
            // skipped and its fields stay empty.
            if (findSection("$InstrumentData%") == Found::Section) readInstrumentSection();
            // For these type codes the market variant is derived from the firmware version, and
            // for all others from the hardware version.
            const bool firmwareSelects = id.TypeCode == "20" || id.TypeCode == "24" ||
                                         id.TypeCode == "25" || id.TypeCode == "26";
            if (options_.marketVariant)
                id.MarketVariant = options_.marketVariant(firmwareSelects ? id.FirmwareVersion
                                                                          : id.HardwareVersion);
        }

        if (findSection("$HeaderOperator%", "****") == Found::Section) readOperatorSection();
        if (findSection("$HeaderInstrData%") == Found::Section) readInstrumentHeader();

        // From version 2 on, every line up to $EndTableData% is skipped, and then every line up to
        // the next "$...%" line. Running out of lines before $EndTableData% ends the load.
        if (version_ >= 2) {
            do {
                if (!next(line)) throw EndOfText{};
            } while (line != "$EndTableData%");
            // Skip to the next section line, which the next search reads.
            for (;;) {
                const std::size_t at = lines_.position();
                if (!next(line)) break;
                if (line.size() >= 2 && line.front() == '$' && line.back() == '%') {
                    // Stepping back leaves the section line for the next section search to read.
                    lines_.seek(at);
                    break;
                }
            }
        }

        auto& comments = doc_.data.FileProtData.Comments;
        if (VersionHasComments(version_)) readComments("$ReportComments%", comments[0]);
        // Versions 35 and 36 add the lists numbered 1 to 4, each stored at the index of its
        // number.
        if (VersionHasFurtherComments(version_))
            for (int i = 1; i <= 4; ++i)
                readComments("$ReportComments_" + std::to_string(i) + "%",
                             comments[static_cast<std::size_t>(i)]);
    }

    void readInstrumentSection() {
        auto& id = doc_.data.InstrumentData;
        std::string_view line;
        while (next(line) && line != kSectionEnd) {
            if (line.empty() || line[0] < '0' || line[0] > '9') continue;
            // The keys "10" and "11" are checked first because they share the leading '1' with
            // "1:". Their text starts at the fifth character. Lines starting with '0', or with '1'
            // followed by another digit, are ignored.
            if (StartsWith(line, "10") || StartsWith(line, "11")) {
                *id.line(line[1] == '0' ? 10 : 11) =
                    UnescapeLineBreaks(line.size() > 4 ? line.substr(4) : std::string_view{});
            } else if (StartsWith(line, "1:")) {
                id.TypeCode = UnescapeLineBreaks(line.size() > 3 ? line.substr(3) : "");
            } else if (line[0] >= '2') {
                *id.line(line[0] - '0') =
                    UnescapeLineBreaks(line.size() > 3 ? line.substr(3) : std::string_view{});
            }
        }
    }

    void readOperatorSection() {
        auto& op = doc_.data.OperatorData;
        std::string_view line;
        if (version_ < 2) {
            static constexpr int kTurns[] = {1, 2, 3, 4, 5};
            // Version-1 lines are unnumbered and taken in turn as fields 1 to 5, so a sixth line
            // overwrites field 1 again.
            for (std::size_t i = 0; next(line) && line != kSectionEnd; ++i)
                *OperatorLine(op, kTurns[i % 5]) = std::string(line);
            return;
        }
        while (next(line) && line != kSectionEnd) {
            // Only the first character is the field number, and the text starts after "n: ". A
            // number outside 1 to 7 is skipped.
            const std::int32_t n = StrToInt(line.substr(0, 1));
            if (std::string* field = OperatorLine(op, n))
                *field = UnescapeLineBreaks(line.size() > 3 ? line.substr(3) : std::string_view{});
        }
    }

    void readInstrumentHeader() {
        auto& id = doc_.data.InstrumentData;
        std::string_view line;
        if (version_ < 2) {
            // In version 1, the lines in turn are name, model, serial number and firm data,
            // repeating every four lines.
            for (std::size_t i = 0; next(line) && line != kSectionEnd; ++i)
                *InstrumentHeaderLine(id, static_cast<int>(i % 4) + 1) = std::string(line);
            return;
        }
        while (next(line)) {
            // The version-2 header has no end line of its own. The first line that does not start
            // with a digit ends it and is consumed.
            if (line.empty() || line[0] < '0' || line[0] > '9') break;
            if (std::string* field = InstrumentHeaderLine(id, line[0] - '0'))
                *field = UnescapeLineBreaks(line.size() > 3 ? line.substr(3) : std::string_view{});
        }
    }

    // The lines after the line that ended the search are taken either way.
    void readComments(const std::string& section, std::vector<std::string>& list) {
        findSection(section);
        std::string_view line;
        while (next(line) && line != kSectionEnd)
            list.push_back(UnescapeLineBreaks(line));
    }

    void readItems() {
        // Without a $StructureItems% line the tree is left as it was, and finish works on it.
        if (findSection("$StructureItems%") != Found::Section) return;
        doc_.tree.clear();
        // Items are added flat at top level here, and finish later calls RebuildTreeFromList on
        // them.
        doc_.tree.createRoot(texts_.GetLangText("AllItems_15"));
        for (;;) {
            // Read straight into a new item; it goes again when no block was
            // left, when it is an empty measurement item, or when a malformed
            // number ends the load inside it.
            TreeItem* item = doc_.tree.addEmptyTopLevel();
            TStructItemData& rec = item->record();
            bool kept = false;
            try {
                kept = readItem(rec) && !(IsMeasurementKind(rec.Type) && rec.ResText.empty() &&
                                          rec.FP_String.empty());
            } catch (...) {
                // The half-read item is removed before rethrowing, so only complete items reach
                // finish.
                doc_.tree.remove(item);
                throw;
            }
            if (kept)
                addItem(item);
            else
                doc_.tree.remove(item);
            // Checked after each block so the loop stops once the text is used up. A block read at
            // the very end that sets neither ID nor Type is dropped because readItem returns
            // false.
            if (lines_.atEnd()) break;
        }
    }

    void addItem(TreeItem* item) {
        loaded_.push_back(item);
        TStructItemData& r = item->record();
        // Records are decoded only when a record processor is given, and result text is built only
        // for measurement items. A true return from decodeRecord marks the load as having unknown
        // content.
        if (options_.records) {
            const bool buildText = IsMeasurementKind(r.Type);
            // The records are copied first: decoding may not see its own list change.
            const std::vector<std::string> records = r.FP_String;
            for (const auto& record : records)
                if (StartsWith(record, "F") &&
                    options_.records->decodeRecord(doc_.data, r, record, r.ProtVer, buildText))
                    result_.unknownContent = true;
        }
        if (!r.FP_String.empty()) {
            // The graph string goes to the insulation-tester parser when IsInsulationTesterGraph
            // accepts the first record, and to the general parser otherwise. Items without records
            // keep their GraphData untouched.
            if (IsInsulationTesterGraph(r.FP_String.front()))
                ParseGraphString_TO(r.GraphString, r.GraphData);
            else
                ParseGraphString(r.GraphString, r.GraphData);
        }
        // Counts the result lines that contain "#L1" anywhere.
        r.HeadlineCount = static_cast<std::int32_t>(
            std::count_if(r.ResText.begin(), r.ResText.end(),
                          [](const std::string& l) { return l.find("#L1") != std::string::npos; }));
    }

    // Reads one item block into rec; false when no block was left.
    bool readItem(TStructItemData& rec) {
        // -1 marks ID and Type as unset. A block that sets neither of them counts as no block, the
        // same as the end of the text.
        rec.ID = rec.PID = rec.BID = rec.Type = -1;
        std::string_view line;
        while (next(line)) {
            // The item end line carries the item number after the dashes, so only its prefix is
            // compared.
            if (StartsWith(line, kItemEnd)) break;
            if (line.empty()) continue;
            const KeyLine k = SplitKeyLine(line);
            takeItemLine(k.key, k.value, rec);
        }
        return !(rec.ID == -1 && rec.Type == -1);
    }

    void takeItemLine(std::string_view key, std::string_view value, TStructItemData& rec) {
        // General-block keys are tried only in versions that have that block, and a lone ShowIndex
        // only in versions 7, 12 and 31. Every key left over goes to the family readers.
        if (key == "ID")
            rec.ID = StrToInt(value);
        else if (key == "PID")
            rec.PID = StrToInt(value);
        else if (key == "BID")
            rec.BID = StrToInt(value);
        else if (key == "Name")
            rec.Name = UnescapeLineBreaks(value);
        else if (key == "Type")
            rec.Type = StrToInt(value);
        else if (key == "ProtVer")
            rec.ProtVer = StrToInt(value);
        else if (key == "ResText")
            takeResultLine(UnescapeLineBreaks(value), rec);
        else if (key == "FP_String") {
            // Only raw records ("F;" + code ...) are kept: nothing else is decoded or written.
            if (IsMeasurementKind(rec.Type) && StartsWith(value, "F"))
                rec.FP_String.push_back(UnescapeLineBreaks(value));
        } else if (key == "GraphString") {
            // Graph strings in any other version are dropped.
            if (VersionHasGraphString(version_)) rec.GraphString = UnescapeLineBreaks(value);
        } else if (VersionHasGeneralBlock(version_) && takeGeneralLine(key, value, rec)) {
        } else if (VersionHasShowIndexOnly(version_) && key == "ShowIndex") {
            rec.ShowIndex = StrToInt(value);
        } else {
            ReadFamilyLine(key, value, version_, rec, doc_.data);
        }
    }

    void takeResultLine(std::string line, TStructItemData& rec) {
        // Date lines are stored in their display form, and a malformed one is kept as it came.
        // Auto-sequence lines set the manual status and are stored as well.
        if (StartsWith(line, "D;")) {
            if (auto date = DateResultLine(line)) line = std::move(*date);
        } else if (StartsWith(line, "A;")) {
            ApplyAutoSequenceVerdict(line, rec.ManualStatus);
        }
        if (!line.empty()) rec.ResText.push_back(std::move(line));
    }

    // Returns false only for a key it does not know, so the family readers can try it. A known key
    // for another item kind is consumed and ignored.
    bool takeGeneralLine(std::string_view key, std::string_view value, TStructItemData& rec) {
        auto& pd = rec.ProtocolData;
        const std::int32_t kind = rec.Type;
        if (key == "O_Edits") {
            if (kind == ikObject) ApplyTextValues(SplitValueList(value), pd.O_Edits);
        } else if (key == "B_Edits") {
            if (kind == ikBlock || kind == ikMPE)
                ApplyTextValues(SplitValueList(value), pd.B_Edits);
        } else if (key == "B_Checks") {
            if (kind == ikBlock || kind == ikMPE)
                ApplyFlagValues(SplitValueList(value), pd.B_Checks);
        } else if (key == "S_Edits") {
            if (kind == ikLightningRod) ApplyTextValues(SplitValueList(value), pd.S_Edits);
        } else if (key == "T_Edits") {
            if (kind == ikLightningRod) ApplyTextValues(SplitValueList(value), pd.T_Edits);
        } else if (key == "S_Checks") {
            if (kind == ikLightningRod) ApplyFlagValues(SplitValueList(value), pd.S_Checks);
        } else if (key == "Picture") {
            // The value on the Picture line is ignored; the bytes follow on the lines after it.
            if (kind == ikLightningRod) readPicture(pd.FloorPlanBmp);
        } else if (key == "ProArrVals") {
            // readRowLine tells rod rows from block rows by the item's Type.
            if (kind >= ikBlock && kind <= ikRCD) readRowLine(value, rec);
        } else if (key == "ShowIndex") {
            rec.ShowIndex = StrToInt(value);
        } else if (key == "Created") {
            // A value other than True or False leaves the flag as it was.
            if (value == "True")
                rec.Created = true;
            else if (value == "False")
                rec.Created = false;
        } else if (key == "Used") {
            if (value == "True")
                rec.Used = true;
            else if (value == "False")
                rec.Used = false;
        } else {
            return false;
        }
        return true;
    }

    void readRowLine(std::string_view value, TStructItemData& rec) {
        const auto values = SplitValueList(value);
        auto& pd = rec.ProtocolData;
        if (rec.Type == ikLightningRod) {
            TLightnRod_PrVal& row = pd.RodRows.emplace_back();
            ApplyTextValues(values, row.Cols);
            // In a rod row, the tenth value is the item number and the eleventh is the kind word.
            if (values.size() > 9) row.ItemNumber = StrToInt(values[9]);
            if (values.size() > 10 && values[10] == kRodRowKindWord) row.RowKind = rkLightnRod;
            return;
        }
        TBlock_MPE_FR_PrVal& row = pd.BlockRows.emplace_back();
        // Value i goes to column kBlockRowFileColumns[i]. For example, the eighth value (index 7)
        // lands in column 9, which undoes the swapped order. Missing values leave their columns as
        // they were.
        for (std::size_t i = 0; i < kBlockRowFileColumns.size() && i < values.size(); ++i)
            row.Cols[kBlockRowFileColumns[i] - 1] = UnescapeLineBreaks(values[i]);
        if (values.size() > 18) row.ItemNumber = StrToInt(values[18]);
        // The twentieth value is matched against the kind words. An unknown word leaves RowKind as
        // the new row had it.
        if (values.size() > 19)
            for (std::uint8_t k = rkBlock; k <= rkRCD; ++k)
                if (values[19] == kBlockRowKindWords[k]) row.RowKind = k;
    }

    // The picture block's hexadecimal lines up to "PictureEnd". A block whose
    // end line is missing ends at the first line that is not hexadecimal,
    // which is then read as the line it is.
    void readPicture(std::vector<std::uint8_t>& bytes) {
        bytes.clear();
        std::string_view line;
        for (;;) {
            const std::size_t at = lines_.position();
            if (!next(line) || line == "PictureEnd") return;
            if (!IsHexLine(line)) {
                lines_.seek(at);
                return;
            }
            // Each byte comes from two hex digits. A line of odd length drops its last digit.
            for (std::size_t i = 0; i + 1 < line.size(); i += 2)
                bytes.push_back(
                    static_cast<std::uint8_t>(HexDigit(line[i]) * 16 + HexDigit(line[i + 1])));
        }
    }

    void finish() {
        TreeItem* root = doc_.tree.root();
        // With no root, because no structure section was read, only LastItemID is reset.
        if (!root) {
            doc_.data.LastItemID = 0;
            return;
        }
        // Attachment markers: the first item read with a file's ID owns it.
        doc_.data.HasAttachmentFolder = false;
        if (!doc_.data.FileName.empty()) {
            const auto files = ListFolderFiles(AttachmentFolderOf(doc_.data.FileName));
            if (!files.empty()) {
                doc_.data.HasAttachmentFolder = true;
                // emplace keeps the first item with a given ID. For example, items read with IDs
                // 4, 7, 4 and a file for ID 4 mark only the first of the two items with ID 4.
                std::unordered_map<std::int32_t, TreeItem*> firstWithID;
                for (TreeItem* item : loaded_)
                    firstWithID.emplace(item->record().ID, item);
                for (const auto& f : files)
                    if (auto it = firstWithID.find(AttachmentItemID(f)); it != firstWithID.end())
                        it->second->marker = AttachmentMarker::Owns;
                // All other loaded items are marked OwnsNot, so while the folder has files every
                // loaded item is either Owns or OwnsNot.
                for (TreeItem* item : loaded_)
                    if (item->marker != AttachmentMarker::Owns)
                        item->marker = AttachmentMarker::OwnsNot;
            }
        }
        // This runs after the markers are set, on the items that readItems added flat.
        doc_.tree.RebuildTreeFromList(texts_.GetLangText("UnKnown_15"));

        // The editor picture is read from the file named Picture in the results folder, when a
        // results folder is given.
        if (!options_.resultsFolder.empty())
            result_.editorPicture = platform::readFileBytes(options_.resultsFolder / "Picture");

        // Every item in tree order, including the root, starts expanded.
        doc_.tree.forEachInTreeOrder([](TreeItem* item) { item->expanded = true; });
        // Above every ID the document holds, so a new item never repeats one.
        doc_.data.LastItemID =
            std::max(static_cast<std::int32_t>(doc_.tree.count() - 1), doc_.tree.highestID());
    }

    Document& doc_;
    LineReader lines_;
    // options_ and doc_ are held by reference. LoadDocument builds the reader and runs it in one
    // expression, so both outlive it.
    const LoadOptions& options_;
    const LanguageTexts& texts_;
    // Set by readHeader, and 1 for a text without a Version line.
    std::int32_t version_ = 0;
    std::vector<TreeItem*> loaded_;  // in file order
    LoadResult result_;
};

// ---- Writer --------------------------------------------------------------------

void Line(std::string& out, std::string_view text) {
    // Every written line ends in kLineEnd.
    out += text;
    out += kLineEnd;
}

void KeyValueLine(std::string& out, std::string_view key, std::string_view value) {
    out += key;
    out += ": ";
    out += value;
    out += kLineEnd;
}

void NumberedLine(std::string& out, int n, const std::string& value) {
    // An empty field writes no line, so on reading the field keeps whatever value it had before
    // the load.
    if (value.empty()) return;
    KeyValueLine(out, std::to_string(n), EscapeLineBreaks(value));
}

void SectionEnd(std::string& out) {
    // A section ends with the dash line followed by one blank line.
    Line(out, kSectionEnd);
    Line(out, "");
}

void WriteHeader(std::string& out, const Document& doc) {
    // The current version is always written, whatever version the document was loaded from.
    Line(out, "Version: " + std::to_string(kDocumentFileVersion));
    Line(out, "CodePage: " + std::to_string(doc.codePage));
    for (int i = 0; i < 4; ++i)
        Line(out, "");

    const auto& id = doc.data.InstrumentData;
    Line(out, "$InstrumentData%");
    for (int n = 1; n <= 11; ++n)
        NumberedLine(out, n, *id.line(n));
    SectionEnd(out);

    // OperatorLine needs a non-const record while doc is const, so a copy is numbered instead. The
    // same holds for the instrument header below.
    auto op = doc.data.OperatorData;
    Line(out, "$HeaderOperator%");
    for (int n = 1; n <= 7; ++n)
        NumberedLine(out, n, *OperatorLine(op, n));
    SectionEnd(out);

    Line(out, "$HeaderInstrData%");
    auto header = doc.data.InstrumentData;
    for (int n = 1; n <= 4; ++n)
        NumberedLine(out, n, *InstrumentHeaderLine(header, n));
    SectionEnd(out);

    // No table data is written, only the end marker that readers of version 2 and later search
    // for.
    Line(out, "$EndTableData%");

    const auto& comments = doc.data.FileProtData.Comments;
    // List 0 is written as $ReportComments% and list i above 0 as $ReportComments_i%. Each list
    // gets its own section end, even when it is empty.
    for (std::size_t i = 0; i < comments.size(); ++i) {
        Line(out, i == 0 ? std::string("$ReportComments%")
                         : "$ReportComments_" + std::to_string(i) + "%");
        for (const auto& c : comments[i])
            Line(out, EscapeLineBreaks(c));
        SectionEnd(out);
    }
    // The header ends at the items section line, and BuildText appends the item blocks after it.
    Line(out, "$StructureItems%");
}

void WriteGeneralBlock(std::string& out, const TStructItemData& item) {
    // Nothing is written for a block that was never created. The reader sets Created only from the
    // block's own line.
    if (!item.Created) return;
    const auto& pd = item.ProtocolData;
    auto texts = [&](std::string_view key, const auto& list) {
        out += key;
        out += ": ";
        for (const auto& t : list)
            AppendTextValue(out, t);
        out += kLineEnd;
    };
    auto flags = [&](std::string_view key, const auto& list) {
        out += key;
        out += ": ";
        for (bool f : list)
            AppendFlagValue(out, f);
        out += kLineEnd;
    };
    auto blockRows = [&] {
        for (const auto& row : pd.BlockRows) {
            out += "ProArrVals: ";
            // Columns are written in file order, the inverse of readRowLine. For example, column 9
            // goes out as the eighth value.
            for (std::size_t col : kBlockRowFileColumns)
                AppendTextValue(out, row.Cols[col - 1]);
            AppendNumberValue(out, row.ItemNumber);
            // A row kind outside rkBlock to rkRCD writes no kind word, and the row reads back
            // without one.
            if (row.RowKind >= rkBlock && row.RowKind <= rkRCD)
                AppendTextValue(out, kBlockRowKindWords[row.RowKind]);
            out += kLineEnd;
        }
    };
    switch (item.Type) {
        case ikObject:
            texts("O_Edits", pd.O_Edits);
            break;
        case ikBlock:
        case ikMPE:
            texts("B_Edits", pd.B_Edits);
            flags("B_Checks", pd.B_Checks);
            blockRows();
            break;
        case ikLightningRod:
            texts("S_Edits", pd.S_Edits);
            texts("T_Edits", pd.T_Edits);
            flags("S_Checks", pd.S_Checks);
            if (!pd.FloorPlanBmp.empty()) {
                // The bitmap file's bytes, 64 to a line, written straight
                // from memory.
                Line(out, "Picture:");
                // For 130 bytes this gives lines of 64, 64 and 2 bytes, with each byte written as
                // two hex digits.
                for (std::size_t i = 0; i < pd.FloorPlanBmp.size(); i += 64) {
                    const std::size_t end = std::min(pd.FloorPlanBmp.size(), i + 64);
                    for (std::size_t j = i; j < end; ++j)
                        out += IntToHex2(pd.FloorPlanBmp[j]);
                    out += kLineEnd;
                }
                Line(out, "PictureEnd");
            }
            for (const auto& row : pd.RodRows) {
                out += "ProArrVals: ";
                for (const auto& c : row.Cols)
                    AppendTextValue(out, c);
                AppendNumberValue(out, row.ItemNumber);
                if (row.RowKind == rkLightnRod) AppendTextValue(out, kRodRowKindWord);
                out += kLineEnd;
            }
            break;
        case ikFuse:
        case ikRCD:
            blockRows();
            break;
        default:
            break;
    }
    // Written for every block that exists, also one without a protocol number:
    // without its "Created" line a block would read back as absent and be
    // lost at the next save.
    {
        KeyValueLine(out, "ShowIndex", std::to_string(item.ShowIndex));
        Line(out, "Created: True");
        Line(out, item.Used ? "Used: True" : "Used: False");
    }
}

// Decides for each result line whether it is stored. Without raw records, only lines starting with
// X are kept. With records, X#PN, D and A lines are kept, X#PD lines depend on the records' codes,
// and all other lines are left for decoding to make again.
void WriteResultLines(std::string& out, const TStructItemData& item, RecordProcessor* records) {
    // Only records the file keeps can make their result lines again on loading.
    const std::string* firstRecord = nullptr;
    if (IsMeasurementKind(item.Type))
        for (const auto& record : item.FP_String)
            if (StartsWith(record, "F")) {
                firstRecord = &record;
                break;
            }
    const bool hasRecords = firstRecord != nullptr;
    // Decided on the first "X#PD" line only: most items have none.
    std::optional<bool> keepDateLines;
    for (const auto& line : item.ResText) {
        bool keep;
        if (!hasRecords) {
            keep = StartsWith(line, "X");
        } else if (StartsWith(line, "X#PD")) {
            if (!keepDateLines) {
                // The insulation tester's records make their date lines again.
                // The first record decides, as it always did; a later one of
                // those codes decides too, or its date lines would be stored
                // and made again at every load.
                keepDateLines = true;
                for (const auto& record : item.FP_String) {
                    if (!StartsWith(record, "F")) continue;
                    // Without a processor, the code comes from the record's second field.
                    const auto code = records ? records->functionCode(record, item.ProtVer)
                                              : CodeOfRecordField(record);
                    // The first record stops the date lines when its code is unknown or is one of
                    // the rebuilding codes. A later record stops them only when its code is known
                    // and rebuilding. For example, a first record with code 201 drops every X#PD
                    // line of the item.
                    if (&record == firstRecord ? !code || CodeRebuildsDateLine(*code)
                                               : code && CodeRebuildsDateLine(*code)) {
                        keepDateLines = false;
                        break;
                    }
                }
            }
            keep = *keepDateLines;
        } else {
            keep = StartsWith(line, "X#PN") || StartsWith(line, "D") || StartsWith(line, "A");
        }
        if (keep) KeyValueLine(out, "ResText", EscapeLineBreaks(line));
    }
}

// Maps each non-root item to its position in tree order, counted from 1. idOf gives -1 for null or
// for the root, and the file uses -1 for no parent or no previous sibling.
struct Numbering {
    std::vector<TreeItem*> items;  // tree order, without the root
    std::unordered_map<const TreeItem*, std::int32_t> ids;
    std::int32_t idOf(const TreeItem* item) const {
        auto it = item ? ids.find(item) : ids.end();
        return it == ids.end() ? -1 : it->second;
    }
};

Numbering NumberItems(const Document& doc) {
    Numbering n;
    const TreeItem* root = doc.tree.root();
    n.items.reserve(doc.tree.count());
    doc.tree.forEachInTreeOrder([&](TreeItem* item) {
        if (item == root) return;
        n.items.push_back(item);
        // The ID is the size after push_back, so the first item gets 1.
        n.ids.emplace(item, static_cast<std::int32_t>(n.items.size()));
    });
    return n;
}

std::string BuildText(const Document& doc, const Numbering& numbering, RecordProcessor* records) {
    std::string out;
    // Reserves an estimate of 256 bytes per item plus 1024 for the header.
    out.reserve(256 * numbering.items.size() + 1024);
    WriteHeader(out, doc);
    for (const TreeItem* item : numbering.items) {
        const TStructItemData& r = item->record();
        // The file holds tree-order numbers, not the records' own IDs. PID and BID use the same
        // numbering, so the reader can rebuild the tree from them.
        const std::int32_t k = numbering.idOf(item);
        KeyValueLine(out, "ID", std::to_string(k));
        KeyValueLine(out, "PID", std::to_string(numbering.idOf(item->parent())));
        KeyValueLine(out, "BID", std::to_string(numbering.idOf(item->prevSibling())));
        KeyValueLine(out, "Name", EscapeLineBreaks(r.Name));
        KeyValueLine(out, "Type", std::to_string(r.Type));
        // A ProtVer of 1 or less is not written.
        if (r.ProtVer > 1) KeyValueLine(out, "ProtVer", std::to_string(r.ProtVer));
        WriteResultLines(out, r, records);
        if (IsMeasurementKind(r.Type))
            for (const auto& record : r.FP_String)
                if (StartsWith(record, "F"))
                    KeyValueLine(out, "FP_String", EscapeLineBreaks(record));
        if (!r.GraphString.empty())
            KeyValueLine(out, "GraphString", EscapeLineBreaks(r.GraphString));
        WriteGeneralBlock(out, r);
        WriteFamilyBlocks(out, r);
        // The end line carries the item's number after the ten dashes.
        Line(out, std::string(kItemEnd) + std::to_string(k));
    }
    return out;
}

}  // namespace

LoadResult LoadDocument(Document& doc, std::string_view text, const LoadOptions& options) {
    // The reader is a temporary, so the text and options need only live through this call.
    return Reader(doc, text, options).run();
}

std::string BuildDocumentText(const Document& doc, RecordProcessor* records) {
    // Builds the same text SaveDocument writes, without changing the document or any file.
    return BuildText(doc, NumberItems(doc), records);
}

SaveResult SaveDocument(Document& doc, const std::filesystem::path& target,
                        const SaveOptions& options) {
    const Numbering numbering = NumberItems(doc);
    const std::string text = BuildText(doc, numbering, options.records);
    // A writeFile callback in the options replaces the atomic write.
    const bool written = options.writeFile ? options.writeFile(target, text)
                                           : platform::writeFileAtomically(target, text);
    // On a failed write the document keeps its IDs, file name and flags, because none of them has
    // been changed yet.
    if (!written) return {false, std::string(LK("msgWriteError_35"))};

    // The file is in place: now the attachments follow the new numbers.
    const std::filesystem::path newFolder = AttachmentFolderOf(target);
    const bool hadName = !doc.data.FileName.empty();
    const std::filesystem::path oldFolder =
        hadName ? AttachmentFolderOf(doc.data.FileName) : std::filesystem::path{};
    // sameFolder is false for a document without a file name, so that document's target folder is
    // always cleared.
    const bool sameFolder = hadName && SameFolder(oldFolder, newFolder);
    // A folder left at the target by an older document of that name belongs
    // to none of these items.
    if (!sameFolder) DeleteFolderTree(newFolder);
    // owners pair each item's old record ID with its new number. This needs the old IDs, so the
    // plan is made before the records are renumbered below.
    if (doc.data.HasAttachmentFolder && hadName) {
        std::vector<AttachmentOwner> owners;
        owners.reserve(numbering.items.size());
        for (const TreeItem* item : numbering.items)
            owners.push_back({item->record().ID, numbering.idOf(item), item->record().Name});
        const auto plan = PlanAttachmentNames(ListFolderFiles(oldFolder), owners, sameFolder);
        // Saving to the same folder renames the files in place. A new target gets copies, and the
        // old folder is left as it was.
        if (sameFolder)
            RenameAttachments(oldFolder, plan);
        else
            CopyAttachments(oldFolder, newFolder, plan);
    }

    for (TreeItem* item : numbering.items) {
        TStructItemData& r = item->record();
        // After this, the records carry the numbers just written to the file.
        r.ID = numbering.idOf(item);
        r.PID = numbering.idOf(item->parent());
        r.BID = numbering.idOf(item->prevSibling());
    }
    // The document's attachment folder is now the target's.
    doc.data.HasAttachmentFolder = !ListFolderFiles(newFolder).empty();
    if (!doc.data.HasAttachmentFolder)
        doc.tree.forEachInTreeOrder([](TreeItem* item) { item->marker = AttachmentMarker::None; });
    // LastItemID is never lowered, so IDs given out since loading are not reused.
    doc.data.LastItemID =
        std::max(doc.data.LastItemID, static_cast<std::int32_t>(numbering.items.size()));
    // FileName changes only after the old attachment folder has been used.
    doc.data.FileName = target;
    doc.data.SavedToFile = true;
    doc.data.Modified = false;
    return {};
}

}  // namespace quendral
