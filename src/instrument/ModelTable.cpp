/*
 * Holds the fixed table of tester models with the texts each model reports as its name, and the
 * lookups over that table. Every lookup walks kModels in table order and either returns the first
 * match or collects matches in that order, so row order decides ties and the order of lists and
 * menu items. ModelMenu keeps the checked token and the protocol generation. Click and LoadSetting
 * tie the check to a settings value, while Check alone changes only the checked token. The
 * type-code lists tie download paths to the instrument type codes a tester may report.
 */
#include "instrument/ModelTable.h"

#include <algorithm>
#include <array>

namespace quendral::instrument {

namespace {

// Reported model texts (identity line "03."). Where a text is not the
// caption, the tester family was sold under another name; the reseller texts
// of the QT 640 are accepted by the downloads but were never recognised by
// the automatic identification.
// clang-format off
constexpr ReportedModelText kQT510Texts[] = {{"QT 510"}};
// One-element arrays list a single reported text whose uses are left at the struct's default. Each
// row's reported column refers to its array, and scans try the texts in array order.
constexpr ReportedModelText kQT520Texts[] = {{"QT 520"}};
constexpr ReportedModelText kQT531Texts[] = {{"QT 531"}};
constexpr ReportedModelText kQT532Texts[] = {{"QT 532"}};
constexpr ReportedModelText kQT540Texts[] = {{"QT 540"}};
constexpr ReportedModelText kQT550Texts[] = {{"QT 550"}};
constexpr ReportedModelText kQT552Texts[] = {{"QT 552"}};
constexpr ReportedModelText kQT554Texts[] = {{"QT 554"}};
constexpr ReportedModelText kQT551Texts[] = {{"QT 551"}};
constexpr ReportedModelText kQT553Texts[] = {{"QT 553"}};
constexpr ReportedModelText kQT560Texts[] = {{"QT 560"}};
constexpr ReportedModelText kQT570Texts[] = {{"QT 570"}};
constexpr ReportedModelText kQT571Texts[] = {{"QT 571"}};
constexpr ReportedModelText kQT580Texts[] = {{"QT 580"}};
constexpr ReportedModelText kQT610Texts[] = {{"QT 610"}};
constexpr ReportedModelText kQT611Texts[] = {{"QT 611"}};
constexpr ReportedModelText kQT620Texts[] = {{"QT 620"}};
constexpr ReportedModelText kQT630Texts[] = {{"QT 630"}};
// Twelve texts map to the single QT640 row. The NB, LX 765 and Quillon entries share one label per
// family in their second field and carry kAccepted | kAutoFound explicitly.
constexpr ReportedModelText kQT640Texts[] = {
    {"QT 640"},
    {"QT 641"},
    {"QT 642"},
    {"NB 850", "Quisset NB 850 / 855 / 856", kAccepted | kAutoFound},
    {"NB 850T", "Quisset NB 850 / 855 / 856", kAccepted | kAutoFound},
    {"NB 855", "Quisset NB 850 / 855 / 856", kAccepted | kAutoFound},
    {"NB 855T", "Quisset NB 850 / 855 / 856", kAccepted | kAutoFound},
    {"NB 856", "Quisset NB 850 / 855 / 856", kAccepted | kAutoFound},
    {"LX 765", "Lumtar LX 765", kAccepted | kAutoFound},
    {"LX 765T", "Lumtar LX 765", kAccepted | kAutoFound},
    {"Quillon", "Gandor - Quillon", kAccepted | kAutoFound},
    {"Quillon-T", "Gandor - Quillon", kAccepted | kAutoFound},
};
constexpr ReportedModelText kQT710Texts[] = {{"QT 710"}};
constexpr ReportedModelText kQT711Texts[] = {{"QT 711"}};
constexpr ReportedModelText kQT715Texts[] = {{"QT 715"}};
constexpr ReportedModelText kQT720Texts[] = {{"QT 720"}};
constexpr ReportedModelText kQT740Texts[] = {{"QT 740"}};
constexpr ReportedModelText kQT750Texts[] = {{"QT 750"}};
constexpr ReportedModelText kQT752Texts[] = {{"QT 752"}};
constexpr ReportedModelText kQT790Texts[] = {{"QT 790"}};
// The KR texts keep a space that the tokens lack: "KR 51004412" against the token "KR51004412".
constexpr ReportedModelText kKR51004412Texts[] = {{"KR 51004412"}};
constexpr ReportedModelText kKR51004437Texts[] = {{"KR 51004437"}};
constexpr ReportedModelText kKR51004419Texts[] = {{"KR 51004419"}};
constexpr ReportedModelText kKR510044273Texts[] = {{"KR 510044273"}};
// The ZR texts have no space and equal both the token and the caption.
constexpr ReportedModelText kZR310Texts[] = {{"ZR310"}};
constexpr ReportedModelText kZR320MTexts[] = {{"ZR320M"}};
// The Tarvesk texts carry a brand word that neither the token nor the caption has, so a match
// needs the full text, such as "Tarvesk VK410".
constexpr ReportedModelText kVK410Texts[] = {{"Tarvesk VK410"}};
constexpr ReportedModelText kVK430Texts[] = {{"Tarvesk VK430"}};
constexpr ReportedModelText kVK440Texts[] = {{"Tarvesk VK440"}};
constexpr ReportedModelText kVK465Texts[] = {{"Tarvesk VK465"}};
// VK466 accepts two reported texts, and FindReportedModel returns the same row for either one.
constexpr ReportedModelText kVK466Texts[] = {
    {"Tarvesk VK466B"},
    {"Tarvesk VK466BT"},
};
// These texts equal the "InstrModel" values, not the tokens, which drop the hyphen.
constexpr ReportedModelText kBrenvik55Texts[] = {{"Brenvik-55"}};
constexpr ReportedModelText kBrenvik110Texts[] = {{"Brenvik-110"}};
// All three texts carry kAllUses and point to the one LX720B row. Matching is exact, so "LX 720"
// and "Kastrel LX 720" have to be listed separately.
constexpr ReportedModelText kLX720BTexts[] = {
    {"Kastrel LX 720", "Kastrel LX 720 / 720 B", kAllUses},
    {"Kastrel LX 720 B", "Kastrel LX 720 / 720 B", kAllUses},
    {"LX 720", "Kastrel LX 720 / 720 B", kAllUses},
};
// LX730 runs in link mode 'A', and its text "LX 730" equals no LX 720 text, so a lookup by text
// cannot confuse the two rows.
constexpr ReportedModelText kLX730Texts[] = {
    {"LX 730", "Kastrel LX 730", kAllUses},
};
constexpr ReportedModelText kPD620Texts[] = {{"PD620"}};
constexpr ReportedModelText kPD625Texts[] = {{"PD625"}};
// The slash is part of both the reported text and the caption, while the token and the
// "InstrModel" value drop it.
constexpr ReportedModelText kPD640Texts[] = {{"PD/640"}};
constexpr ReportedModelText kPD650Texts[] = {{"PD/650"}};
constexpr ReportedModelText kPD660Texts[] = {{"PD660"}};
constexpr ReportedModelText kYF950Texts[] = {{"YF950"}};
// The QA770 text carries only kAutoIdentified. The row has an empty "InstrModel" value, so
// FindModelBySetting never returns it, and its download path None gives it no type-code list.
constexpr ReportedModelText kQA770Texts[] = {
    {"QA 770", {}, kAutoIdentified},
};

// Short names for the table's flag columns: Y and N fill the shown-at-start and Send-structure
// columns, and kNames and kPv the feature bits.
constexpr bool Y = true;
constexpr bool N = false;
constexpr unsigned kNames = kReadsElementNames;
constexpr unsigned kPv = kExchangesPvModules;
using DL = DownloadPath;
using UP = UploadForm;
using G1 = Gen1Kind;

// Columns: token, caption, "InstrModel" value, protocol generation, link mode,
// download path, reported model texts, shown at start, Send structure
// offered, upload form, generation-1 kind, features, port dialog label.
constexpr InstrumentModel kModels[] = {
    {"QT510",       "QT 510",       "QT510",       3, LinkMode::A,    DL::Memory,              kQT510Texts,       Y, Y, UP::CheckOnly, G1::None,         0,          {}},
    {"QT520",       "QT 520",       "QT520",       1, LinkMode::E,    DL::Record,              kQT520Texts,       Y, N, UP::Refused,   G1::Installation, 0,          {}},
    {"QT531",       "QT 531",       "QT531",       3, LinkMode::A,    DL::Memory,              kQT531Texts,       Y, Y, UP::MasLine,   G1::None,         kNames,     {}},
    {"QT532",       "QT 532",       "QT532",       3, LinkMode::A,    DL::Memory,              kQT532Texts,       Y, Y, UP::MasLine,   G1::None,         kNames,     {}},
    {"QT540",       "QT 540",       "QT540",       2, LinkMode::A,    DL::StructureAndResults, kQT540Texts,       Y, Y, UP::OldMas,    G1::None,         0,          {}},
    {"QT550",       "QT 550",       "QT550",       1, LinkMode::E,    DL::Record,              kQT550Texts,       Y, N, UP::Refused,   G1::Installation, 0,          {}},
    {"QT552",       "QT 552",       "QT552",       1, LinkMode::E,    DL::Record,              kQT552Texts,       Y, N, UP::Refused,   G1::Installation, 0,          {}},
    {"QT554",       "QT 554",       "QT554",       3, LinkMode::A,    DL::Memory,              kQT554Texts,       Y, Y, UP::MasLine,   G1::None,         kNames,     {}},
    {"QT551",       "QT 551",       "QT551",       3, LinkMode::A,    DL::Memory,              kQT551Texts,       Y, Y, UP::MasLine,   G1::None,         kNames,     {}},
    {"QT553",       "QT 553",       "QT553",       3, LinkMode::A,    DL::Memory,              kQT553Texts,       Y, Y, UP::MasLine,   G1::None,         kNames,     {}},
    {"QT560",       "QT 560",       "QT560",       2, LinkMode::A,    DL::StructureAndResults, kQT560Texts,       Y, Y, UP::OldMas,    G1::None,         0,          {}},
    {"QT570",       "QT 570",       "QT570",       3, LinkMode::A,    DL::Memory,              kQT570Texts,       Y, Y, UP::MasLine,   G1::None,         kNames | kPv, {}},
    {"QT571",       "QT 571",       "QT571",       3, LinkMode::A,    DL::Memory,              kQT571Texts,       Y, Y, UP::MasLine,   G1::None,         kNames | kPv, {}},
    {"QT580",       "QT 580",       "QT580",       3, LinkMode::A,    DL::Memory,              kQT580Texts,       Y, Y, UP::MasLine,   G1::None,         kNames,     {}},
    {"QT610",       "QT 610",       "QT610",       2, LinkMode::A,    DL::Memory,              kQT610Texts,       Y, N, UP::None,      G1::None,         0,          {}},
    {"QT611",       "QT 611",       "QT611",       2, LinkMode::A,    DL::Memory,              kQT611Texts,       Y, N, UP::None,      G1::None,         0,          {}},
    {"QT620",       "QT 620",       "QT620",       2, LinkMode::A,    DL::Memory,              kQT620Texts,       Y, N, UP::None,      G1::None,         0,          {}},
    {"QT630",       "QT 630",       "QT630",       2, LinkMode::A,    DL::Memory,              kQT630Texts,       Y, N, UP::None,      G1::None,         0,          {}},
    {"QT640",       "QT 640",       "QT640",       3, LinkMode::A,    DL::Memory,              kQT640Texts,       Y, Y, UP::MasLine,   G1::None,         kNames,     {}},
    {"QT710",       "QT 710",       "QT710",       1, LinkMode::E,    DL::Record,              kQT710Texts,       N, Y, UP::Refused,   G1::Insulation,   0,          {}},
    {"QT711",       "QT 711",       "QT711",       1, LinkMode::E,    DL::Record,              kQT711Texts,       N, Y, UP::Refused,   G1::Insulation,   0,          {}},
    {"QT715",       "QT 715",       "QT715",       3, LinkMode::A,    DL::Memory,              kQT715Texts,       N, Y, UP::CheckOnly, G1::None,         0,          {}},
    {"QT720",       "QT 720",       "QT720",       3, LinkMode::A,    DL::Memory,              kQT720Texts,       N, Y, UP::CheckOnly, G1::None,         0,          {}},
    {"QT740",       "QT 740",       "QT740",       3, LinkMode::A,    DL::Memory,              kQT740Texts,       N, N, UP::None,      G1::None,         0,          {}},
    {"QT750",       "QT 750",       "QT750",       3, LinkMode::A,    DL::Memory,              kQT750Texts,       N, N, UP::None,      G1::None,         0,          {}},
    {"QT752",       "QT 752",       "QT752",       3, LinkMode::A,    DL::Memory,              kQT752Texts,       N, N, UP::None,      G1::None,         0,          {}},
    {"QT790",       "QT 790",       "QT790",       3, LinkMode::A,    DL::Memory,              kQT790Texts,       N, N, UP::None,      G1::None,         0,          {}},
    {"KR51004412",  "KR 51004412",  "KR51004412",  2, LinkMode::A,    DL::StructureAndResults, kKR51004412Texts,  N, Y, UP::OldMas,    G1::None,         0,          {}},
    {"KR51004437",  "KR 51004437",  "KR51004437",  2, LinkMode::A,    DL::StructureAndResults, kKR51004437Texts,  N, Y, UP::OldMas,    G1::None,         0,          {}},
    {"KR51004419",  "KR 51004419",  "KR51004419",  1, LinkMode::E,    DL::Record,              kKR51004419Texts,  N, N, UP::Refused,   G1::Installation, 0,          {}},
    {"KR510044273", "KR 510044273", "KR510044273", 3, LinkMode::A,    DL::Memory,              kKR510044273Texts, Y, Y, UP::MasLine,   G1::None,         kNames,     {}},
    {"ZR310",       "ZR310",        "ZR310",       1, LinkMode::E,    DL::Record,              kZR310Texts,       N, Y, UP::Refused,   G1::Insulation,   0,          {}},
    {"ZR320M",      "ZR320M",       "ZR320M",      3, LinkMode::A,    DL::Memory,              kZR320MTexts,      N, N, UP::None,      G1::None,         0,          {}},
    {"VK410",       "VK 410",       "VK410",       2, LinkMode::A,    DL::Memory,              kVK410Texts,       Y, N, UP::None,      G1::None,         0,          {}},
    {"VK430",       "VK 430",       "VK430",       2, LinkMode::A,    DL::Memory,              kVK430Texts,       Y, N, UP::None,      G1::None,         0,          {}},
    {"VK440",       "VK 440",       "VK440",       2, LinkMode::A,    DL::Memory,              kVK440Texts,       Y, N, UP::None,      G1::None,         0,          {}},
    {"VK465",       "VK 465",       "VK465",       3, LinkMode::A,    DL::Memory,              kVK465Texts,       Y, Y, UP::MasLine,   G1::None,         kNames,     {}},
    {"VK466",       "VK 466",       "VK466",       3, LinkMode::A,    DL::Memory,              kVK466Texts,       Y, Y, UP::MasLine,   G1::None,         kNames,     {}},
    {"Brenvik55",   "Brenvik-55",   "Brenvik-55",  1, LinkMode::E,    DL::Record,              kBrenvik55Texts,   N, Y, UP::Refused,   G1::Insulation,   0,          {}},
    {"Brenvik110",  "Brenvik-110",  "Brenvik-110", 1, LinkMode::E,    DL::Record,              kBrenvik110Texts,  N, Y, UP::Refused,   G1::Insulation,   0,          {}},
    {"LX720B",      "LX 720B",      "LX720/720B",  1, LinkMode::E,    DL::Record,              kLX720BTexts,      N, N, UP::Refused,   G1::Installation, 0,          "Kastrel LX 720 / 720 B"},
    {"LX730",       "LX 730",       "LX730",       3, LinkMode::A,    DL::Memory,              kLX730Texts,       N, Y, UP::MasLine,   G1::None,         kNames,     "Kastrel LX 730"},
    {"PD620",       "PD620",        "PD620",       2, LinkMode::A,    DL::Memory,              kPD620Texts,       N, N, UP::None,      G1::None,         0,          {}},
    {"PD625",       "PD625",        "PD625",       2, LinkMode::A,    DL::Memory,              kPD625Texts,       N, N, UP::None,      G1::None,         0,          {}},
    {"PD640",       "PD/640",       "PD640",       1, LinkMode::E,    DL::Record,              kPD640Texts,       N, N, UP::Refused,   G1::Installation, 0,          {}},
    {"PD650",       "PD/650",       "PD650",       1, LinkMode::E,    DL::Record,              kPD650Texts,       N, N, UP::Refused,   G1::Installation, 0,          {}},
    {"PD660",       "PD660",        "PD660",       3, LinkMode::A,    DL::Memory,              kPD660Texts,       N, Y, UP::MasLine,   G1::None,         kNames,     {}},
    {"YF950",       "YF950",        "YF950",       3, LinkMode::A,    DL::Memory,              kYF950Texts,       N, Y, UP::MasLine,   G1::None,         kNames,     {}},
    {"GW921",       "GW 921",       "GW921",       1, LinkMode::C,    DL::BinaryTester,        {},                N, Y, UP::None,      G1::None,         0,          {}},
    {"AutoFind",    "Auto Find",    "AutoFind",    0, LinkMode::None, DL::None,                {},                Y, N, UP::None,      G1::None,         0,          {}},
    {"QA770",       "QA 770",       {},            3, LinkMode::A,    DL::None,                kQA770Texts,       N, N, UP::None,      G1::None,         0,          {}},
};
// clang-format on

constexpr std::array<std::string_view, 1> kStructureTypeCodes = {"50"};
// Compared as exact text with TInstrumentData::TypeCode, which the binary read fills with the
// first payload byte in decimal. Lookups use std::find, so order does not matter. "50" alone
// belongs to structure-and-results downloads, leaving twenty memory codes and twenty-one known
// codes in all.
constexpr std::array<std::string_view, 20> kMemoryTypeCodes = {
    "51", "52", "53", "54", "55", "60", "61", "62", "65", "66",
    "70", "72", "73", "75", "80", "81", "82", "83", "85", "86"};

}  // namespace

// A span over the whole table, AutoFind and QA770 included, valid for the life of the program.
std::span<const InstrumentModel> InstrumentModels() {
    return kModels;
}

// Linear, exact and case-sensitive search by token. The table's tokens are all distinct, so the
// first match is the only one. An unknown or empty token gives null.
const InstrumentModel* FindModel(std::string_view token) {
    for (const auto& m : kModels)
        if (m.token == token) return &m;
    return nullptr;
}

// Matches the "InstrModel" value, which differs from the token for "Brenvik-55", "Brenvik-110" and
// "LX720/720B". An empty value returns null at once, which also keeps rows with an empty value,
// such as QA770, out of reach.
const InstrumentModel* FindModelBySetting(std::string_view value) {
    if (value.empty()) return nullptr;
    for (const auto& m : kModels)
        if (m.settingValue == value) return &m;
    return nullptr;
}

// LinkMode::None searches every row; any other mode skips rows of other link modes. Rows are tried
// in table order and each row's texts in array order; the first text that shares a use bit and
// matches exactly wins. For example, "NB 855" with LinkMode::A and kAccepted returns the QT640 row
// and its sixth text. If nothing fits, an empty ReportedMatch is returned.
ReportedMatch FindReportedModel(std::string_view text, LinkMode linkMode, ReportedTextUse use) {
    for (const auto& m : kModels) {
        if (linkMode != LinkMode::None && m.linkMode != linkMode) continue;
        for (const auto& r : m.reported)
            if ((r.uses & use) != 0 && r.text == text) return {&m, &r};
    }
    return {};
}

// Tokens come in table order; LinkMode::None yields only "AutoFind".
std::vector<std::string_view> TokensWithLinkMode(LinkMode mode) {
    std::vector<std::string_view> out;
    for (const auto& m : kModels)
        if (m.linkMode == mode) out.push_back(m.token);
    return out;
}

// DownloadPath::None yields "AutoFind" and "QA770"; BinaryTester yields only "GW921".
std::vector<std::string_view> TokensWithDownloadPath(DownloadPath path) {
    std::vector<std::string_view> out;
    for (const auto& m : kModels)
        if (m.download == path) out.push_back(m.token);
    return out;
}

// In this table, UploadForm::Refused yields exactly the twelve rows of link mode 'E'.
std::vector<std::string_view> TokensWithUploadForm(UploadForm form) {
    std::vector<std::string_view> out;
    for (const auto& m : kModels)
        if (m.upload == form) out.push_back(m.token);
    return out;
}

// Rows without a menu item are left out whatever their shown-at-start flag, so the list holds only
// menu items to hide at start.
std::vector<std::string_view> HiddenAtStartTokens() {
    std::vector<std::string_view> out;
    for (const auto& m : kModels)
        if (m.hasMenuItem() && !m.shownAtStart) out.push_back(m.token);
    return out;
}

// Uses the same menu-item filter, listing menu models whose sendStructureOffered is false.
std::vector<std::string_view> NoSendStructureTokens() {
    std::vector<std::string_view> out;
    for (const auto& m : kModels)
        if (m.hasMenuItem() && !m.sendStructureOffered) out.push_back(m.token);
    return out;
}

// An unknown token gives an empty list; otherwise texts come in the row's array order, filtered by
// a shared use bit.
std::vector<std::string_view> ReportedTexts(std::string_view token, ReportedTextUse use) {
    std::vector<std::string_view> out;
    if (const auto* m = FindModel(token))
        for (const auto& r : m->reported)
            if ((r.uses & use) != 0) out.push_back(r.text);
    return out;
}

// The Record, BinaryTester and None paths return an empty span, which ConnectAndCheckIdentity
// treats as "any known type code".
std::span<const std::string_view> TypeCodesForDownload(DownloadPath path) {
    if (path == DownloadPath::StructureAndResults) return kStructureTypeCodes;
    if (path == DownloadPath::Memory) return kMemoryTypeCodes;
    return {};
}

// Matching is exact text against the twenty-one codes, so "051" or " 51" is not known.
bool IsKnownTypeCode(std::string_view typeCode) {
    auto in = [&](auto const& codes) {
        return std::find(codes.begin(), codes.end(), typeCode) != codes.end();
    };
    return in(kStructureTypeCodes) || in(kMemoryTypeCodes);
}

// An unknown token searches like AutoFind, trying all three families in the order A, E, C. A known
// model searches only its own link mode.
std::vector<LinkMode> SearchFamilies(std::string_view token) {
    const auto* m = FindModel(token);
    if (m == nullptr || m->token == kAutoFindToken) return {LinkMode::A, LinkMode::E, LinkMode::C};
    if (m->linkMode == LinkMode::None) return {};
    return {m->linkMode};
}

// ---- ModelMenu -------------------------------------------------------------

const InstrumentModel& ModelMenu::CheckedModel() const {
    // Falls back to the AutoFind row when checked_ names no model, for example when it is empty.
    const auto* m = FindModel(checked_);
    return m ? *m : *FindModel(kAutoFindToken);
}

// Refuses unknown tokens and rows without a menu item, leaving checked_ as it was. generation_ is
// not touched, so callers set it themselves, as SelectModel does.
bool ModelMenu::Check(std::string_view token) {
    const auto* m = FindModel(token);
    if (m == nullptr || !m->hasMenuItem()) return false;
    checked_ = std::string(token);
    return true;
}

// Check runs first, so a refused token saves nothing. The generation then follows the newly
// checked row: "QT520" sets 1.
bool ModelMenu::Click(std::string_view token, platform::SettingsStore& settings) {
    if (!Check(token)) return false;
    SaveSetting(settings);
    generation_ = CheckedModel().generation;
    return true;
}

// Writes the checked row's "InstrModel" value; with AutoFind checked, or when checked_ names no
// model, that value is "AutoFind".
void ModelMenu::SaveSetting(platform::SettingsStore& settings) const {
    settings.writeString(kSettingName, CheckedModel().settingValue);
}

// Empty, unknown and "AutoFind" values all check AutoFind and keep the current generation_.
// "LX720/720B" checks LX720B and sets generation 1.
void ModelMenu::LoadSetting(const platform::SettingsStore& settings) {
    const auto* m = FindModelBySetting(settings.readString(kSettingName));
    if (m == nullptr || m->token == kAutoFindToken) {
        checked_ = std::string(kAutoFindToken);
        return;
    }
    checked_ = std::string(m->token);
    generation_ = m->generation;
}

bool ModelMenu::SendStructureOffered() const {
    return CheckedModel().sendStructureOffered;
}

// Builds one item per menu row in table order. The AutoFind caption comes from the language texts
// and the others from the table. At most one item is checked, and none when checked_ names no menu
// row.
std::vector<ModelMenu::Item> ModelMenu::Items(const LanguageTexts& texts) const {
    std::vector<Item> out;
    for (const auto& m : kModels) {
        if (!m.hasMenuItem()) continue;
        Item item;
        item.token = std::string(m.token);
        item.caption = m.token == kAutoFindToken ? texts.GetLangText("mmInstrModelAutoFind_15")
                                                 : std::string(m.caption);
        item.visible = m.shownAtStart;
        item.checked = m.token == checked_;
        out.push_back(std::move(item));
    }
    return out;
}

// Uses the dialog-label column when it is set, otherwise the caption: LX720B shows "Kastrel LX 720
// / 720 B" and PD640 shows "PD/640".
std::string ModelDialogLabel(const ModelMenu& menu, const LanguageTexts& texts) {
    const auto& m = menu.CheckedModel();
    if (m.token == kAutoFindToken) return texts.GetLangText("mmInstrModelAutoFind_15");
    return std::string(m.dialogLabel.empty() ? m.caption : m.dialogLabel);
}

}  // namespace quendral::instrument
