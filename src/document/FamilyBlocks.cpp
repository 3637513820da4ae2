/*
 * Writes and reads the per-item protocol blocks of the document text, the PV, HD384, KEHE and RS
 * families, as "key: value" lines. WriteFamilyBlocks emits each block whose Created flag is set. A
 * block's lines are the text pages, flag pages, numbered row tables and group lists that the
 * item's kind holds, then an optional ShowIndex line and a Created line. ReadFamilyLine offers one
 * line at a time to the readers of the families that the file's version carries, and reports
 * whether one of them took it; a false result leaves the line to the caller. Row lines and page-4
 * copy lines are placed by their order in the text, not by the number in their key, so the reader
 * depends on the writer's order of lines.
 */
#include "document/FamilyBlocks.h"

#include <array>
#include <vector>

#include "document/FileText.h"
#include "model/Functions.h"

namespace quendral::docfile {

namespace {

// substr clamps to the length of s, so a shorter s simply compares unequal instead of failing.
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The number that follows prefix in key ("ArrProtVals_PV_P4" + "12"); false
// when key does not start with prefix or the rest is not all digits.
bool NumberAfter(std::string_view key, std::string_view prefix, std::size_t& number) {
    // An empty rest is refused, so the bare prefix alone is never a match.
    if (!StartsWith(key, prefix) || key.size() == prefix.size()) return false;
    std::size_t n = 0;
    for (char c : key.substr(prefix.size())) {
        if (c < '0' || c > '9') return false;
        // Once n passes 100000000 another digit is refused, so n * 10 + 9 cannot overflow; a rest
        // such as "1234567890" fails on its tenth digit.
        if (n > 100000000) return false;
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    number = n;
    return true;
}

// Like NumberAfter, for page keys: the number is written without leading
// zeros, so only the key itself matches ("EditBox_RS_P2" is not "..._P20").
bool PageAfter(std::string_view key, std::string_view prefix, std::size_t& page) {
    // The parsed number is written back and compared with the rest: "EditBox_RS_P020" parses as
    // 20, but "20" differs from "020", so the key is refused.
    std::size_t n = 0;
    if (!NumberAfter(key, prefix, n) || key.substr(prefix.size()) != std::to_string(n))
        return false;
    page = n;
    return true;
}

void BeginLine(std::string& out, std::string_view key) {
    out += key;
    out += ": ";
}
void EndLine(std::string& out) {
    out += kLineEnd;
}

// AppendTextValue gives each text its own trailing separator, in the container's order.
void WriteTexts(std::string& out, std::string_view key, const auto& texts) {
    BeginLine(out, key);
    for (const auto& t : texts)
        AppendTextValue(out, t);
    EndLine(out);
}

void WriteFlags(std::string& out, std::string_view key, const auto& flags) {
    BeginLine(out, key);
    for (bool f : flags)
        AppendFlagValue(out, f);
    EndLine(out);
}

// Groups of texts: the last text of each group ends with ";;" + character 20.
void WriteGroups(std::string& out, std::string_view key, const auto& groups, auto textsOf) {
    BeginLine(out, key);
    for (const auto& g : groups) {
        const auto& texts = textsOf(g);
        // All texts but the last go out with every trailing ";" stripped, so "a;;" is written as
        // "a".
        for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
            // A text that ends with ";" would end its group early: inside a
            // group such a ";" cannot be kept.
            std::string_view t = texts[i];
            while (!t.empty() && t.back() == ';')
                t.remove_suffix(1);
            AppendTextValue(out, t);
        }
        // An empty group writes no value at all.
        if (!texts.empty()) {
            std::string last;
            // The last text is appended with its separator, then one ";" is inserted just before
            // that separator; this depends on AppendTextValue ending each value with
            // kValueSeparator.
            AppendTextValue(last, texts.back());
            last.insert(last.size() - kValueSeparator.size(), ";");
            out += last;
        }
    }
    EndLine(out);
}

template <class Row>
void WriteRows(std::string& out, std::string_view keyPrefix, const std::vector<Row>& rows,
               bool withNumber) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Row keys number the rows 0, 1, 2, ... right after the prefix: row 3 of
        // "ArrProtVals_RS_P11" becomes "ArrProtVals_RS_P113".
        BeginLine(out, std::string(keyPrefix) + std::to_string(r));
        for (const auto& t : rows[r].Cols)
            AppendTextValue(out, t);
        // This branch exists only for row types with an ItemNumber member; the number follows the
        // column texts.
        if constexpr (requires { rows[r].ItemNumber; })
            if (withNumber) AppendNumberValue(out, rows[r].ItemNumber);
        EndLine(out);
    }
}

void WriteShowIndexAndCreated(std::string& out, std::string_view family, std::int32_t showIndex) {
    // A zero ShowIndex is not written, so a reader keeps whatever value the item already had.
    // Created is always written as True because WriteFamilyBlocks calls the writers only for
    // blocks whose flag is set.
    if (showIndex != 0) {
        out += family;
        out += "_ShowIndex: " + std::to_string(showIndex);
        EndLine(out);
    }
    out += family;
    out += "_Created: True";
    EndLine(out);
}

// Values fill the texts of the first group, then the second, ...; a group
// ends at a value that ends with ";" (its ";;" separator).
template <class Groups, class TextsOf>
void ReadGroups(std::string_view value, Groups& groups, std::size_t maxGroups, TextsOf textsOf) {
    // g counts groups and t the position inside the current group.
    std::size_t g = 0, t = 0;
    for (std::string& v : SplitValueList(value)) {
        // Values past the last group are dropped.
        if (g >= maxGroups) break;
        const bool endsGroup = !v.empty() && v.back() == ';';
        if (endsGroup) v.pop_back();
        auto& texts = textsOf(groups[g]);
        // Values beyond a group's text count are skipped but still counted, so the group still
        // ends at its ";" value. Example: values "a", "b;", "c;" give group 0 the texts a and b,
        // and group 1 the text c.
        if (t < texts.size()) texts[t] = UnescapeLineBreaks(v);
        ++t;
        if (endsGroup) {
            ++g;
            t = 0;
        }
    }
}

// A row line appends one row and fills it. The row number of the key is not
// trusted: a row always lands at the end of its table.
template <class Row>
void ReadRow(std::string_view value, std::vector<Row>& rows, bool withNumber) {
    const auto values = SplitValueList(value);
    // Each row line adds exactly one row, even when its value list is short or empty.
    Row& row = rows.emplace_back();
    ApplyTextValues(values, row.Cols);
    if constexpr (requires { row.ItemNumber; }) {
        // The item number is the value right after the columns; when it is missing the new row
        // keeps what it was made with, and an unreadable one stores 0.
        if (withNumber && values.size() > row.Cols.size()) {
            std::int32_t n = 0;
            row.ItemNumber = TryStrToInt(values[row.Cols.size()], n) ? n : 0;
        }
    }
}

// Sets or clears the Created flag of a boxed block; "False" on a block that
// was never made leaves it unmade.
template <class T>
void ReadCreatedFlag(std::string_view value, Boxed<T>& block, bool T::*flag) {
    // "True" makes the block if needed and sets the flag; any value other than "True" or "False"
    // is ignored.
    if (value == "True")
        block.edit().*flag = true;
    else if (value == "False" && block.allocated())
        block.edit().*flag = false;
}

// ---- PV ------------------------------------------------------------------------

void WritePV(std::string& out, const TStructItemData& item) {
    const auto& pv = item.PV.value();
    auto pages = [&](std::initializer_list<std::size_t> list) {
        for (std::size_t p : list) {
            WriteTexts(out, "EditBox_PV_P" + std::to_string(p), pv.Pages.Texts[p]);
            WriteFlags(out, "CheckBox_PV_P" + std::to_string(p), pv.Pages.Flags[p]);
        }
    };
    // The item's kind picks the pages. An inverter writes pages 1 to 4 and then its string rows.
    // An object writes page 5. A block writes page 6 and then its fuse/RCD rows with item numbers.
    // Any other kind writes only the ShowIndex and Created lines.
    if (item.Type == ikInverter) {
        pages({1, 2, 3, 4});
        WriteRows(out, "ArrProtVals_PV_P4", pv.StringRows, false);
    } else if (item.Type == ikObject) {
        pages({5});
    } else if (item.Type == ikBlock) {
        pages({6});
        WriteRows(out, "ArrProtVals_PV_P6", pv.FuseRCDRows, true);
    }
    WriteShowIndexAndCreated(out, "PV", item.PV_ShowIndex);
}

// The item kind whose block holds a PV page; no kind for other numbers.
bool PVPageOfKind(std::size_t page, std::int32_t kind) {
    // Page and kind must both agree; this also keeps the page within 1 to 6 before it indexes
    // Pages.Texts and Pages.Flags.
    if (page >= 1 && page <= 4) return kind == ikInverter;
    if (page == 5) return kind == ikObject;
    if (page == 6) return kind == ikBlock;
    return false;
}

bool ReadPV(std::string_view key, std::string_view value, TStructItemData& item) {
    std::size_t n = 0;
    // ShowIndex and Created lines are taken for every kind of item.
    if (key == "PV_ShowIndex") {
        item.PV_ShowIndex = StrToInt(value);
        return true;
    }
    if (key == "PV_Created") {
        ReadCreatedFlag(value, item.PV, &TProtocolData_PV::PV_Created);
        return true;
    }
    // Only a key of the block makes the block.
    const bool blockKey = key.starts_with("EditBox_PV_P") || key.starts_with("CheckBox_PV_P") ||
                          key.starts_with("ArrProtVals_PV_P");
    if (!blockKey) return false;
    // The block is made here for any key with a block prefix, before the page number and the kind
    // are checked.
    auto& pv = item.PV.edit();
    if (PageAfter(key, "EditBox_PV_P", n) && PVPageOfKind(n, item.Type)) {
        ApplyTextValues(SplitValueList(value), pv.Pages.Texts[n]);
        return true;
    }
    if (PageAfter(key, "CheckBox_PV_P", n) && PVPageOfKind(n, item.Type)) {
        ApplyFlagValues(SplitValueList(value), pv.Pages.Flags[n]);
        return true;
    }
    // The number after the row prefix is parsed only to check the key; ReadRow appends. Page-4
    // rows belong to inverters and page-6 rows to blocks, as WritePV writes them.
    if (NumberAfter(key, "ArrProtVals_PV_P4", n) && item.Type == ikInverter) {
        ReadRow(value, pv.StringRows, false);
        return true;
    }
    if (NumberAfter(key, "ArrProtVals_PV_P6", n) && item.Type == ikBlock) {
        ReadRow(value, pv.FuseRCDRows, true);
        return true;
    }
    return false;
}

// ---- HD384 and KEHE ------------------------------------------------------------------

const auto kDeviceTexts = [](auto& d) -> auto& {
    // Serves as the textsOf accessor of WriteGroups and ReadGroups: each device is a group, and
    // its Texts member holds the group's texts.
    return d.Texts;
};

template <std::size_t Flags1>
void WriteGreek(std::string& out, std::string_view family,
                const TProtocolData_GreekPages<Flags1>& g, std::int32_t kind,
                std::int32_t showIndex) {
    const std::string f(family);
    // Only objects carry page content; for any other kind only the ShowIndex and Created lines are
    // written.
    if (kind == ikObject) {
        WriteTexts(out, "EditBox_" + f + "_P1", g.Pages.Texts[1]);
        WriteFlags(out, "CheckBox_" + f + "_P1", g.Pages.Flags[1]);
        WriteTexts(out, "EditBox_" + f + "_P2", g.Pages.Texts[2]);
        // The fuse/RCD rows follow page 2 under the key suffix "_P12", with item numbers.
        WriteRows(out, "ArrProtVals_" + f + "_P12", g.FuseRCDRows, true);
        WriteTexts(out, "EditBox_" + f + "_P3", g.Pages.Texts[3]);
        WriteFlags(out, "CheckBox_" + f + "_P3", g.Pages.Flags[3]);
        WriteGroups(out, "DeviceArr_" + f + "_P3", g.P3Devices, kDeviceTexts);
        // Each copy of page 4 writes its text line before its device line, with the copy index
        // joined to "_P4", so copy 1 is "EditBox_HD384_P41". ReadGreek makes a copy from its text
        // line and accepts its devices only afterwards.
        for (std::size_t j = 0; j < g.P4.size(); ++j) {
            WriteTexts(out, "EditBox_" + f + "_P4" + std::to_string(j), g.P4[j].Texts);
            WriteGroups(out, "DeviceArr_" + f + "_P4" + std::to_string(j), g.P4[j].Devices,
                        kDeviceTexts);
        }
        WriteTexts(out, "EditBox_" + f + "_P5", g.Pages.Texts[5]);
        WriteFlags(out, "CheckBox_" + f + "_P5", g.Pages.Flags[5]);
    }
    WriteShowIndexAndCreated(out, family, showIndex);
}

template <class Block>
bool ReadGreek(std::string_view key, std::string_view value, std::string_view family,
               Boxed<Block>& box, bool Block::*createdFlag, std::int32_t kind,
               std::int32_t& showIndex, std::int32_t& addedPages) {
    const std::string f(family);
    if (key == f + "_ShowIndex") {
        showIndex = StrToInt(value);
        return true;
    }
    if (key == f + "_Created") {
        ReadCreatedFlag(value, box, createdFlag);
        return true;
    }
    // For any other kind, every further line of the family is left to the caller.
    if (kind != ikObject) return false;
    const std::string edit = "EditBox_" + f + "_P", check = "CheckBox_" + f + "_P";
    if (!key.starts_with(edit) && !key.starts_with(check) &&
        !key.starts_with("ArrProtVals_" + f + "_P") && !key.starts_with("DeviceArr_" + f + "_P"))
        return false;
    auto& g = box.edit();
    std::size_t n = 0;
    // The keys are matched exactly, so the page is the key's last digit: "EditBox_KEHE_P5" gives
    // page 5.
    if (key == edit + "1" || key == edit + "2" || key == edit + "3" || key == edit + "5") {
        const std::size_t page = static_cast<std::size_t>(key.back() - '0');
        ApplyTextValues(SplitValueList(value), g.Pages.Texts[page]);
        return true;
    }
    if (key == check + "1" || key == check + "3" || key == check + "5") {
        const std::size_t page = static_cast<std::size_t>(key.back() - '0');
        ApplyFlagValues(SplitValueList(value), g.Pages.Flags[page]);
        return true;
    }
    if (NumberAfter(key, "ArrProtVals_" + f + "_P12", n)) {
        ReadRow(value, g.FuseRCDRows, true);
        return true;
    }
    if (key == "DeviceArr_" + f + "_P3") {
        ReadGroups(value, g.P3Devices, g.P3Devices.size(), kDeviceTexts);
        return true;
    }
    if (NumberAfter(key, edit + "4", n)) {
        // Copies arrive in order 0, 1, 2, ...; a number past the next copy
        // would make copies the file never held, so it is not taken.
        if (n > g.P4.size()) return true;
        // resize sets the copy count to n + 1. With two copies read, "EditBox_HD384_P42" makes a
        // third, while a repeated "EditBox_HD384_P40" leaves a single copy.
        g.P4.resize(n + 1);
        // addedPages refers to the document's counter for the family, shared by all items, so
        // every copy line taken overwrites it.
        addedPages = static_cast<std::int32_t>(n + 1);
        ApplyTextValues(SplitValueList(value), g.P4[n].Texts);
        return true;
    }
    if (NumberAfter(key, "DeviceArr_" + f + "_P4", n)) {
        // Only a copy whose text line came first.
        if (n < g.P4.size())
            ReadGroups(value, g.P4[n].Devices, g.P4[n].Devices.size(), kDeviceTexts);
        return true;
    }
    return false;
}

// ---- RS ----------------------------------------------------------------------------

// Pages with instrument lists, in the order of TProtocolData_RS::Instruments.
constexpr std::array<std::size_t, 6> kRSInstrumentPages{13, 16, 19, 22, 25, 28};
// The accessor for instrument and equipment groups: each group's texts are its Texts member.
const auto kGroupTexts = [](auto& g) -> auto& {
    return g.Texts;
};

// Maps an instrument page to its slot in Instruments: 13 gives 0, 28 gives 5, and any other page
// gives -1.
int RSInstrumentIndex(std::size_t page) {
    for (std::size_t i = 0; i < kRSInstrumentPages.size(); ++i)
        if (kRSInstrumentPages[i] == page) return static_cast<int>(i);
    return -1;
}

void WriteRS(std::string& out, const TStructItemData& item) {
    const auto& rs = item.RS.value();
    // Only blocks write RS pages. First come edit pages 1 to 11 and the earth rows. Then, for
    // pages 13 to 28 in steps of three, each instrument page's edit line and list, followed by the
    // next page's edit line and rows. Pages 12, 15, 18, 21, 24 and 27 get no line.
    if (item.Type == ikBlock) {
        auto edit = [&](std::size_t p) {
            WriteTexts(out, "EditBox_RS_P" + std::to_string(p), rs.Pages.Texts[p]);
        };
        auto instruments = [&](std::size_t p) {
            WriteGroups(out, "InstrVals_RS_P" + std::to_string(p),
                        rs.Instruments[static_cast<std::size_t>(RSInstrumentIndex(p))],
                        kGroupTexts);
        };
        for (std::size_t p = 1; p <= 11; ++p)
            edit(p);
        WriteRows(out, "ArrProtVals_RS_P11", rs.EarthRows, false);
        edit(13), instruments(13);
        edit(14), WriteRows(out, "ArrProtVals_RS_P14", rs.LowOhmRows, false);
        edit(16), instruments(16);
        edit(17), WriteRows(out, "ArrProtVals_RS_P17", rs.IsoRows, false);
        edit(19), instruments(19);
        edit(20), WriteRows(out, "ArrProtVals_RS_P20", rs.LineLoopRows, false);
        edit(22), instruments(22);
        edit(23), WriteRows(out, "ArrProtVals_RS_P23", rs.OtherRows, false);
        edit(25), instruments(25);
        edit(26), WriteRows(out, "ArrProtVals_RS_P26", rs.RCDRows, false);
        edit(28), instruments(28);
        WriteGroups(out, "EquipVals_RS_P29", rs.Equipment, kGroupTexts);
    }
    WriteShowIndexAndCreated(out, "RS", item.RS_ShowIndex);
}

bool ReadRS(std::string_view key, std::string_view value, TStructItemData& item) {
    if (key == "RS_ShowIndex") {
        item.RS_ShowIndex = StrToInt(value);
        return true;
    }
    if (key == "RS_Created") {
        ReadCreatedFlag(value, item.RS, &TProtocolData_RS::RS_Created);
        return true;
    }
    if (item.Type != ikBlock) return false;
    if (!key.starts_with("EditBox_RS_P") && !key.starts_with("InstrVals_RS_P") &&
        !key.starts_with("EquipVals_RS_P") && !key.starts_with("ArrProtVals_RS_P"))
        return false;
    auto& rs = item.RS.edit();
    std::size_t n = 0;
    // The whole key is compared, so "EditBox_RS_P2" never takes the lines of
    // page 20 (nor "EditBox_RS_P1" those of pages 10 and 11).
    if (PageAfter(key, "EditBox_RS_P", n)) {
        // A page past the table, or one whose text list is empty, is refused with false, although
        // the block already exists by then.
        if (n >= rs.Pages.Texts.size() || rs.Pages.Texts[n].empty()) return false;
        ApplyTextValues(SplitValueList(value), rs.Pages.Texts[n]);
        return true;
    }
    if (PageAfter(key, "InstrVals_RS_P", n)) {
        const int i = RSInstrumentIndex(n);
        // A page without an instrument list is refused; "InstrVals_RS_P14" gives -1.
        if (i < 0) return false;
        auto& list = rs.Instruments[static_cast<std::size_t>(i)];
        ReadGroups(value, list, list.size(), kGroupTexts);
        return true;
    }
    if (key == "EquipVals_RS_P29") {
        ReadGroups(value, rs.Equipment, rs.Equipment.size(), kGroupTexts);
        return true;
    }
    // Row keys are matched by prefix and digits only; the row number itself is not used, and
    // ReadRow appends.
    if (NumberAfter(key, "ArrProtVals_RS_P11", n)) return ReadRow(value, rs.EarthRows, false), true;
    if (NumberAfter(key, "ArrProtVals_RS_P14", n))
        return ReadRow(value, rs.LowOhmRows, false), true;
    if (NumberAfter(key, "ArrProtVals_RS_P17", n)) return ReadRow(value, rs.IsoRows, false), true;
    if (NumberAfter(key, "ArrProtVals_RS_P20", n))
        return ReadRow(value, rs.LineLoopRows, false), true;
    if (NumberAfter(key, "ArrProtVals_RS_P23", n)) return ReadRow(value, rs.OtherRows, false), true;
    if (NumberAfter(key, "ArrProtVals_RS_P26", n)) return ReadRow(value, rs.RCDRows, false), true;
    return false;
}

}  // namespace

// ReadFamilyLine applies these tests so that a family's keys are looked for only in versions that
// hold them: a version-14 text offers lines only to the PV reader, and version 35 offers them to
// all four families.
bool VersionHasPVBlocks(std::int32_t v) {
    return v == 14 || (v >= 30 && v <= 36);
}
bool VersionHasGreekBlocks(std::int32_t v) {
    return v == 32 || v == 33 || v == 35;
}
bool VersionHasRSBlocks(std::int32_t v) {
    return v == 33 || v == 35;
}

void WriteFamilyBlocks(std::string& out, const TStructItemData& item) {
    // Blocks go out in the order PV, HD384, KEHE, RS, each only when its Created flag is set;
    // inside each writer the item's kind picks the pages.
    if (item.PV->PV_Created) WritePV(out, item);
    if (item.HD384->HD384_Created)
        WriteGreek(out, "HD384", item.HD384.value(), item.Type, item.HD384_ShowIndex);
    if (item.KEHE->KEHE_Created)
        WriteGreek(out, "KEHE", item.KEHE.value(), item.Type, item.KEHE_ShowIndex);
    if (item.RS->RS_Created) WriteRS(out, item);
}

bool ReadFamilyLine(std::string_view key, std::string_view value, std::int32_t version,
                    TStructItemData& item, TDocumentData& document) {
    // The first reader that takes the line ends the search, with HD384 tried before KEHE; when
    // none takes it, false leaves the line to the caller.
    if (VersionHasPVBlocks(version) && ReadPV(key, value, item)) return true;
    if (VersionHasGreekBlocks(version)) {
        if (ReadGreek(key, value, "HD384", item.HD384, &TProtocolData_HD384::HD384_Created,
                      item.Type, item.HD384_ShowIndex, document.AddedPages_HD384))
            return true;
        if (ReadGreek(key, value, "KEHE", item.KEHE, &TProtocolData_KEHE::KEHE_Created, item.Type,
                      item.KEHE_ShowIndex, document.AddedPages_KEHE))
            return true;
    }
    if (VersionHasRSBlocks(version) && ReadRS(key, value, item)) return true;
    return false;
}

}  // namespace quendral::docfile
