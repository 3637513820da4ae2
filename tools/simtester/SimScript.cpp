/*
 * Turns a model token into a default tester identity and reads script text into a SimScript.
 * ParseSimScript walks the text one line at a time with a section state: "[item]" and "[record]"
 * each append a new entry that the following lines fill, while identity lines go into a separate
 * set of overrides. Only when the whole text has parsed is the identity rebuilt from
 * DefaultIdentity of the final model token, with the overrides laid over it. The SimIdentity::line
 * mapping from line numbers 1 to 12 to fields serves both the parser and the tester that sends
 * these lines.
 */
#include "simtester/SimScript.h"

#include <array>
#include <utility>

#include "instrument/ModelTable.h"
#include "model/Functions.h"

namespace quendral::simtester {

namespace {

using instrument::LinkMode;

// clang-format off
constexpr std::array<std::pair<std::string_view, std::string_view>, 50> kSimTypeCodes = {{
    // Structure-and-results testers report "50".
    {"QT540", "50"}, {"QT560", "50"}, {"KR51004437", "50"}, {"KR51004412", "50"},
    // Memory-download testers, by family.
    {"QT510", "51"}, {"QT531", "52"}, {"QT532", "52"}, {"QT551", "53"}, {"QT553", "53"},
    {"QT554", "53"}, {"VK410", "54"}, {"VK430", "54"}, {"VK440", "55"}, {"QT610", "60"},
    {"QT611", "60"}, {"QT620", "61"}, {"PD620", "61"}, {"PD625", "61"}, {"QT630", "62"},
    {"QT640", "65"}, {"LX730", "65"}, {"KR510044273", "66"}, {"QT570", "70"}, {"QT571", "70"},
    {"QT580", "72"}, {"VK465", "73"}, {"VK466", "73"}, {"QT715", "75"}, {"QT720", "75"},
    {"QT740", "80"}, {"QA770", "80"}, {"QT750", "81"}, {"QT752", "81"}, {"QT790", "82"},
    {"PD660", "83"}, {"YF950", "85"}, {"ZR320M", "86"},
    // Generation-1 testers: installation testers 24 to 26, insulation testers 20.
    {"QT550", "24"}, {"QT552", "24"}, {"LX720B", "24"}, {"KR51004419", "24"}, {"QT520", "25"},
    {"PD640", "26"}, {"PD650", "26"},
    {"QT710", "20"}, {"QT711", "20"}, {"Brenvik110", "20"}, {"Brenvik55", "20"}, {"ZR310", "20"},
    // The binary tester has no identity exchange.
    {"GW921", ""},
}};
// clang-format on

std::string Trim(std::string_view s) {
    // Strips spaces, tabs and CR at both ends, so "  id = 4\r" becomes "id = 4"; a blank line
    // comes back empty, which the parser skips.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

}  // namespace

// The one mapping from identity line number to field; ParseSimScript relies on the nullptr for any
// number outside 1 to 12 to reject it.
std::string* SimIdentity::line(int n) {
    switch (n) {
        case 1:
            return &typeCode;
        case 2:
            return &name;
        case 3:
            return &model;
        case 4:
            return &firmware;
        case 5:
            return &hardware;
        case 6:
            return &line6;
        case 7:
            return &serial;
        case 8:
            return &producer;
        case 9:
            return &user;
        case 10:
            return &docVersion;
        case 11:
            return &calDate;
        case 12:
            return &subVersion;
        default:
            return nullptr;
    }
}

// Linear search in which the first match wins; an unknown token gives the same empty code as the
// table's entry without an identity exchange.
std::string_view SimTypeCode(std::string_view token) {
    for (const auto& [t, code] : kSimTypeCodes)
        if (t == token) return code;
    return {};
}

SimIdentity DefaultIdentity(std::string_view token) {
    SimIdentity id;
    const auto* model = instrument::FindModel(token);
    // The type code is set before the model check, so a token missing from the model table still
    // keeps whatever code this table gives it.
    id.typeCode = std::string(SimTypeCode(token));
    if (model == nullptr) return id;
    id.name = "Dravek " + std::string(model->caption);
    // Only the first reported text is taken; a model with no reported texts leaves the model line
    // empty.
    for (const auto& r : model->reported) {
        id.model = std::string(r.text);
        break;
    }
    if (model->linkMode == LinkMode::E) {
        // Generation-1 testers carry the market suffix in the firmware version.
        id.firmware = "1.20-E";
        id.hardware = "2.0-E";
    } else {
        id.firmware = "2.10";
        id.hardware = "3.05-E";
    }
    id.serial = "24051234";
    id.producer = "Dravek_Service line";
    id.user = "Quendral_Test bench";
    id.docVersion = "1";
    id.calDate = "12.03.2025";
    return id;
}

SimScript DefaultScript(std::string_view token) {
    SimScript s;
    s.modelToken = std::string(token);
    s.identity = DefaultIdentity(token);
    return s;
}

// Items and records are appended to `script` as they are met, so a script that fails part way
// leaves the entries read so far in place; the identity is replaced only when parsing succeeds.
bool ParseSimScript(std::string_view text, SimScript& script, std::string& error) {
    enum class Section { None, Identity, Item, Record };
    Section section = Section::None;
    bool identitySet = false;
    SimIdentity overrides;
    // Thirteen slots so that identity line n indexes slot n directly; slot 0 is never used.
    std::vector<bool> setLines(13, false);
    int lineNo = 0;
    std::size_t pos = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return false;
    };
    // The "<=" also reads a last line with no newline; text ending in a newline gives one extra
    // empty line, which is skipped.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string raw(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        const std::string line = Trim(raw);
        // A comment must start the trimmed line; a "#" later in a line stays part of its value.
        if (line.empty() || line[0] == '#') continue;
        if (line == "[identity]") {
            section = Section::Identity;
            continue;
        }
        if (line == "[item]") {
            section = Section::Item;
            script.items.emplace_back();
            continue;
        }
        if (line == "[record]") {
            section = Section::Record;
            script.records.emplace_back();
            continue;
        }
        if (line[0] == '[') return fail("unknown section " + line);
        // Record lines are kept as they stand, with no key parsing, so they may contain "="; a
        // record runs until the next section header.
        if (section == Section::Record) {
            script.records.back().lines.push_back(line);
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos) return fail("expected key=value");
        const std::string key = Trim(line.substr(0, eq));
        const std::string value = Trim(line.substr(eq + 1));
        switch (section) {
            case Section::None:
                // Section::None is never re-entered once a header is seen, so model= is accepted
                // only above the first section.
                if (key != "model") return fail("unknown key " + key);
                if (instrument::FindModel(value) == nullptr) return fail("unknown model " + value);
                script.modelToken = value;
                break;
            case Section::Identity: {
                std::int32_t n = 0;
                // "01" and "1" both give 1; a number such as 13 gets nullptr from line() and is
                // rejected.
                if (!TryStrToInt(key, n) || overrides.line(n) == nullptr)
                    return fail("identity lines are numbered 01 to 12");
                *overrides.line(n) = value;
                setLines[static_cast<std::size_t>(n)] = true;
                identitySet = true;
                break;
            }
            case Section::Item: {
                SimItem& item = script.items.back();
                if (key == "name") {
                    item.name = value;
                    break;
                }
                std::int32_t* field = key == "id"     ? &item.id
                                      : key == "pid"  ? &item.parentId
                                      : key == "bid"  ? &item.prevId
                                      : key == "kind" ? &item.kind
                                                      : nullptr;
                if (field == nullptr) return fail("unknown item key " + key);
                if (!TryStrToInt(value, *field)) return fail("not a number: " + value);
                break;
            }
            case Section::Record:
                break;
        }
    }
    // Built from the final model token, so the defaults match the model named in the script; an
    // identity section that sets only 07 replaces the serial and leaves every other line at its
    // default.
    script.identity = DefaultIdentity(script.modelToken);
    if (identitySet)
        for (int n = 1; n <= 12; ++n)
            if (setLines[static_cast<std::size_t>(n)])
                *script.identity.line(n) = *overrides.line(n);
    return true;
}

}  // namespace quendral::simtester
