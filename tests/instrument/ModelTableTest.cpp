// The model table and everything derived from it: one row per model, and the
// lists the menu, the port search, the downloads and the upload use.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "instrument/ModelTable.h"
#include "model/LanguageTexts.h"
#include "platform/SettingsStore.h"

namespace quendral::instrument {
namespace {

// Sets make the comparison ignore order and duplicates; used where the order of a list is not
// under test.
std::set<std::string> AsSet(const std::vector<std::string_view>& v) {
    return {v.begin(), v.end()};
}
std::set<std::string> AsSet(std::initializer_list<const char*> v) {
    return {v.begin(), v.end()};
}

// One documented row: token, menu caption, value stored in the settings, protocol generation, link
// mode, download path, texts a tester may report, visibility at start, and whether Send Structure
// is offered.
struct ExpectedRow {
    std::string token;
    std::string caption;
    std::string setting;
    int generation;
    LinkMode mode;
    DownloadPath path;
    std::vector<std::string> accepted;
    bool shown;
    bool send;
};

// The model table as the firmware documentation gives it, menu order.
const std::vector<ExpectedRow>& ExpectedRows() {
    // The rows are in menu order and end with AutoFind, 50 in all. The first test compares them
    // item by item with the menu, so a new model's row must sit at the position its menu item has.
    // Setting values differ from tokens only for LX720B and the two Brenvik models.
    static const std::vector<ExpectedRow> rows = {
        {"QT510", "QT 510", "QT510", 3, LinkMode::A, DownloadPath::Memory, {"QT 510"}, true, true},
        {"QT520", "QT 520", "QT520", 1, LinkMode::E, DownloadPath::Record, {"QT 520"}, true, false},
        {"QT531", "QT 531", "QT531", 3, LinkMode::A, DownloadPath::Memory, {"QT 531"}, true, true},
        {"QT532", "QT 532", "QT532", 3, LinkMode::A, DownloadPath::Memory, {"QT 532"}, true, true},
        {"QT540",
         "QT 540",
         "QT540",
         2,
         LinkMode::A,
         DownloadPath::StructureAndResults,
         {"QT 540"},
         true,
         true},
        {"QT550", "QT 550", "QT550", 1, LinkMode::E, DownloadPath::Record, {"QT 550"}, true, false},
        {"QT552", "QT 552", "QT552", 1, LinkMode::E, DownloadPath::Record, {"QT 552"}, true, false},
        {"QT554", "QT 554", "QT554", 3, LinkMode::A, DownloadPath::Memory, {"QT 554"}, true, true},
        {"QT551", "QT 551", "QT551", 3, LinkMode::A, DownloadPath::Memory, {"QT 551"}, true, true},
        {"QT553", "QT 553", "QT553", 3, LinkMode::A, DownloadPath::Memory, {"QT 553"}, true, true},
        {"QT560",
         "QT 560",
         "QT560",
         2,
         LinkMode::A,
         DownloadPath::StructureAndResults,
         {"QT 560"},
         true,
         true},
        {"QT570", "QT 570", "QT570", 3, LinkMode::A, DownloadPath::Memory, {"QT 570"}, true, true},
        {"QT571", "QT 571", "QT571", 3, LinkMode::A, DownloadPath::Memory, {"QT 571"}, true, true},
        {"QT580", "QT 580", "QT580", 3, LinkMode::A, DownloadPath::Memory, {"QT 580"}, true, true},
        {"QT610", "QT 610", "QT610", 2, LinkMode::A, DownloadPath::Memory, {"QT 610"}, true, false},
        {"QT611", "QT 611", "QT611", 2, LinkMode::A, DownloadPath::Memory, {"QT 611"}, true, false},
        {"QT620", "QT 620", "QT620", 2, LinkMode::A, DownloadPath::Memory, {"QT 620"}, true, false},
        {"QT630", "QT 630", "QT630", 2, LinkMode::A, DownloadPath::Memory, {"QT 630"}, true, false},
        {"QT640",
         "QT 640",
         "QT640",
         3,
         LinkMode::A,
         DownloadPath::Memory,
         {"QT 640", "QT 641", "QT 642", "NB 850", "NB 850T", "NB 855", "NB 855T", "NB 856",
          "LX 765", "LX 765T", "Quillon", "Quillon-T"},
         true,
         true},
        {"QT710", "QT 710", "QT710", 1, LinkMode::E, DownloadPath::Record, {"QT 710"}, false, true},
        {"QT711", "QT 711", "QT711", 1, LinkMode::E, DownloadPath::Record, {"QT 711"}, false, true},
        {"QT715", "QT 715", "QT715", 3, LinkMode::A, DownloadPath::Memory, {"QT 715"}, false, true},
        {"QT720", "QT 720", "QT720", 3, LinkMode::A, DownloadPath::Memory, {"QT 720"}, false, true},
        {"QT740",
         "QT 740",
         "QT740",
         3,
         LinkMode::A,
         DownloadPath::Memory,
         {"QT 740"},
         false,
         false},
        {"QT750",
         "QT 750",
         "QT750",
         3,
         LinkMode::A,
         DownloadPath::Memory,
         {"QT 750"},
         false,
         false},
        {"QT752",
         "QT 752",
         "QT752",
         3,
         LinkMode::A,
         DownloadPath::Memory,
         {"QT 752"},
         false,
         false},
        {"QT790",
         "QT 790",
         "QT790",
         3,
         LinkMode::A,
         DownloadPath::Memory,
         {"QT 790"},
         false,
         false},
        {"KR51004412",
         "KR 51004412",
         "KR51004412",
         2,
         LinkMode::A,
         DownloadPath::StructureAndResults,
         {"KR 51004412"},
         false,
         true},
        {"KR51004437",
         "KR 51004437",
         "KR51004437",
         2,
         LinkMode::A,
         DownloadPath::StructureAndResults,
         {"KR 51004437"},
         false,
         true},
        {"KR51004419",
         "KR 51004419",
         "KR51004419",
         1,
         LinkMode::E,
         DownloadPath::Record,
         {"KR 51004419"},
         false,
         false},
        {"KR510044273",
         "KR 510044273",
         "KR510044273",
         3,
         LinkMode::A,
         DownloadPath::Memory,
         {"KR 510044273"},
         true,
         true},
        {"ZR310", "ZR310", "ZR310", 1, LinkMode::E, DownloadPath::Record, {"ZR310"}, false, true},
        {"ZR320M",
         "ZR320M",
         "ZR320M",
         3,
         LinkMode::A,
         DownloadPath::Memory,
         {"ZR320M"},
         false,
         false},
        {"VK410",
         "VK 410",
         "VK410",
         2,
         LinkMode::A,
         DownloadPath::Memory,
         {"Tarvesk VK410"},
         true,
         false},
        {"VK430",
         "VK 430",
         "VK430",
         2,
         LinkMode::A,
         DownloadPath::Memory,
         {"Tarvesk VK430"},
         true,
         false},
        {"VK440",
         "VK 440",
         "VK440",
         2,
         LinkMode::A,
         DownloadPath::Memory,
         {"Tarvesk VK440"},
         true,
         false},
        {"VK465",
         "VK 465",
         "VK465",
         3,
         LinkMode::A,
         DownloadPath::Memory,
         {"Tarvesk VK465"},
         true,
         true},
        {"VK466",
         "VK 466",
         "VK466",
         3,
         LinkMode::A,
         DownloadPath::Memory,
         {"Tarvesk VK466B", "Tarvesk VK466BT"},
         true,
         true},
        {"Brenvik55",
         "Brenvik-55",
         "Brenvik-55",
         1,
         LinkMode::E,
         DownloadPath::Record,
         {"Brenvik-55"},
         false,
         true},
        {"Brenvik110",
         "Brenvik-110",
         "Brenvik-110",
         1,
         LinkMode::E,
         DownloadPath::Record,
         {"Brenvik-110"},
         false,
         true},
        {"LX720B",
         "LX 720B",
         "LX720/720B",
         1,
         LinkMode::E,
         DownloadPath::Record,
         {"Kastrel LX 720", "Kastrel LX 720 B", "LX 720"},
         false,
         false},
        {"LX730", "LX 730", "LX730", 3, LinkMode::A, DownloadPath::Memory, {"LX 730"}, false, true},
        {"PD620", "PD620", "PD620", 2, LinkMode::A, DownloadPath::Memory, {"PD620"}, false, false},
        {"PD625", "PD625", "PD625", 2, LinkMode::A, DownloadPath::Memory, {"PD625"}, false, false},
        {"PD640",
         "PD/640",
         "PD640",
         1,
         LinkMode::E,
         DownloadPath::Record,
         {"PD/640"},
         false,
         false},
        {"PD650",
         "PD/650",
         "PD650",
         1,
         LinkMode::E,
         DownloadPath::Record,
         {"PD/650"},
         false,
         false},
        {"PD660", "PD660", "PD660", 3, LinkMode::A, DownloadPath::Memory, {"PD660"}, false, true},
        {"YF950", "YF950", "YF950", 3, LinkMode::A, DownloadPath::Memory, {"YF950"}, false, true},
        {"GW921", "GW 921", "GW921", 1, LinkMode::C, DownloadPath::BinaryTester, {}, false, true},
        {"AutoFind",
         "Auto Find",
         "AutoFind",
         0,
         LinkMode::None,
         DownloadPath::None,
         {},
         true,
         false},
    };
    // A function-local static is built once, so the returned reference stays valid in every test.
    return rows;
}

// Only rows with a menu item are compared, so identification-only models such as QA770 are left
// out.
TEST(ModelTable, EveryMenuModelAsDocumented) {
    const auto& expected = ExpectedRows();
    std::vector<const InstrumentModel*> menu;
    for (const auto& m : InstrumentModels())
        if (m.hasMenuItem()) menu.push_back(&m);
    // The counts are checked first, so the index walk below cannot run past either list.
    ASSERT_EQ(menu.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& e = expected[i];
        const auto& m = *menu[i];
        SCOPED_TRACE(e.token);
        EXPECT_EQ(m.token, e.token);
        EXPECT_EQ(m.caption, e.caption);
        EXPECT_EQ(m.settingValue, e.setting);
        EXPECT_EQ(m.generation, e.generation);
        EXPECT_EQ(m.linkMode, e.mode);
        EXPECT_EQ(m.download, e.path);
        // ReportedTexts gives string_views; copying them into strings lets the vector compare with
        // the expected row.
        std::vector<std::string> accepted;
        for (auto t : ReportedTexts(m.token, kAccepted))
            accepted.emplace_back(t);
        EXPECT_EQ(accepted, e.accepted);
        EXPECT_EQ(m.shownAtStart, e.shown);
        EXPECT_EQ(m.sendStructureOffered, e.send);
        // Both lookups must return the table row itself, compared by address.
        EXPECT_EQ(FindModel(e.token), &m);
        EXPECT_EQ(FindModelBySetting(e.setting), &m);
    }
}

TEST(ModelTable, IdentificationOnlyModel) {
    // QA770 is in the table only for identification. It has no menu item, no download path and no
    // accepted texts, yet auto-identification knows it as "QA 770".
    const auto* qa = FindModel("QA770");
    ASSERT_NE(qa, nullptr);
    EXPECT_FALSE(qa->hasMenuItem());
    EXPECT_EQ(qa->generation, 3);
    EXPECT_EQ(qa->linkMode, LinkMode::A);
    EXPECT_EQ(qa->download, DownloadPath::None);
    EXPECT_TRUE(ReportedTexts("QA770", kAccepted).empty());
    EXPECT_EQ(ReportedTexts("QA770", kAutoIdentified), std::vector<std::string_view>{"QA 770"});
    // An empty setting value matches no model.
    EXPECT_EQ(FindModelBySetting(""), nullptr);
    // Token lookup is exact, so "qt640" is not found.
    EXPECT_EQ(FindModel("qt640"), nullptr);  // tokens are exact
}

TEST(ModelTable, ListsOfTheMainWindow) {
    // Send Structure stays disabled for these (AutoFind included).
    EXPECT_EQ(
        AsSet(NoSendStructureTokens()),
        AsSet({"QT550", "QT552", "QT520", "QT610",      "QT611",  "QT790",   "ZR320M", "PD640",
               "PD650", "QT752", "QT750", "QT740",      "QT620",  "QT630",   "PD620",  "PD625",
               "VK410", "VK430", "VK440", "KR51004419", "LX720B", "AutoFind"}));
    // These are exactly the 24 rows with shown false; AutoFind is shown.
    EXPECT_EQ(AsSet(HiddenAtStartTokens()),
              AsSet({"LX720B",    "LX730",  "PD620", "PD625",      "PD640",      "PD650",
                     "PD660",     "YF950",  "QT710", "QT711",      "QT720",      "QT715",
                     "QT790",     "ZR320M", "QT752", "QT750",      "QT740",      "Brenvik110",
                     "Brenvik55", "ZR310",  "GW921", "KR51004419", "KR51004412", "KR51004437"}));
}

TEST(ModelTable, ListsOfTheTransfers) {
    // 32 models download from memory, including QT610 to QT630, QT740 to QT790, PD620, PD625 and
    // VK410 to VK440, which upload with none of the forms below.
    EXPECT_EQ(
        AsSet(TokensWithDownloadPath(DownloadPath::Memory)),
        AsSet({"QT510", "QT531", "QT532", "QT551", "QT553",       "QT554", "QT570", "QT571",
               "QT580", "QT610", "QT611", "QT620", "QT630",       "QT640", "QT715", "QT720",
               "QT740", "QT750", "QT752", "QT790", "KR510044273", "LX730", "PD620", "PD625",
               "PD660", "VK410", "VK430", "VK440", "VK465",       "VK466", "YF950", "ZR320M"}));
    EXPECT_EQ(AsSet(TokensWithDownloadPath(DownloadPath::StructureAndResults)),
              AsSet({"QT540", "QT560", "KR51004437", "KR51004412"}));
    // The record path holds the 12 menu models of link mode E.
    EXPECT_EQ(AsSet(TokensWithDownloadPath(DownloadPath::Record)),
              AsSet({"QT550", "QT552", "QT520", "LX720B", "KR51004419", "PD640", "PD650", "QT710",
                     "QT711", "Brenvik110", "Brenvik55", "ZR310"}));
    // GW921 alone uses the binary-tester path and appears in none of the upload forms.
    EXPECT_EQ(AsSet(TokensWithDownloadPath(DownloadPath::BinaryTester)), AsSet({"GW921"}));

    // OldMas matches the StructureAndResults set and Refused matches the Record set. The 32 memory
    // models split into 15 MasLine, 3 CheckOnly and 14 with no listed form.
    EXPECT_EQ(AsSet(TokensWithUploadForm(UploadForm::OldMas)),
              AsSet({"QT540", "QT560", "KR51004437", "KR51004412"}));
    EXPECT_EQ(AsSet(TokensWithUploadForm(UploadForm::MasLine)),
              AsSet({"QT531", "QT532", "QT551", "QT553", "QT554", "QT570", "QT571", "QT580",
                     "QT640", "KR510044273", "LX730", "PD660", "VK465", "VK466", "YF950"}));
    EXPECT_EQ(AsSet(TokensWithUploadForm(UploadForm::CheckOnly)),
              AsSet({"QT510", "QT715", "QT720"}));
    EXPECT_EQ(AsSet(TokensWithUploadForm(UploadForm::Refused)),
              AsSet({"QT550", "QT552", "QT520", "LX720B", "KR51004419", "PD640", "PD650", "QT710",
                     "QT711", "Brenvik110", "Brenvik55", "ZR310"}));

    std::set<std::string> names, pv, installation, insulation;
    // Walks the whole table, not only menu items, so a flag set on an identification-only model
    // would show up here too.
    for (const auto& m : InstrumentModels()) {
        if (m.readsElementNames()) names.insert(std::string(m.token));
        if (m.exchangesPvModules()) pv.insert(std::string(m.token));
        if (m.gen1 == Gen1Kind::Installation) installation.insert(std::string(m.token));
        if (m.gen1 == Gen1Kind::Insulation) insulation.insert(std::string(m.token));
    }
    // Element names are read by exactly the 15 MasLine upload models.
    EXPECT_EQ(names, AsSet({"QT531", "QT532", "QT551", "QT553", "QT554", "QT570", "QT571", "QT580",
                            "QT640", "KR510044273", "LX730", "PD660", "VK465", "VK466", "YF950"}));
    // Only QT570 and QT571 exchange PV modules.
    EXPECT_EQ(pv, AsSet({"QT570", "QT571"}));
    // The gen1 kinds split the 12 record models: 7 installation testers and 5 insulation testers.
    EXPECT_EQ(installation,
              AsSet({"QT550", "QT552", "QT520", "LX720B", "KR51004419", "PD640", "PD650"}));
    EXPECT_EQ(insulation, AsSet({"QT710", "QT711", "Brenvik110", "Brenvik55", "ZR310"}));

    // Compared as vectors, so the order of the codes is checked too. StructureAndResults yields
    // the single code "50" although four tokens take that path.
    EXPECT_EQ(std::vector<std::string_view>(
                  TypeCodesForDownload(DownloadPath::StructureAndResults).begin(),
                  TypeCodesForDownload(DownloadPath::StructureAndResults).end()),
              std::vector<std::string_view>{"50"});
    const auto memory = TypeCodesForDownload(DownloadPath::Memory);
    EXPECT_EQ(std::vector<std::string_view>(memory.begin(), memory.end()),
              (std::vector<std::string_view>{"51", "52", "53", "54", "55", "60", "61",
                                             "62", "65", "66", "70", "72", "73", "75",
                                             "80", "81", "82", "83", "85", "86"}));
    // A code the table does not hold, such as "24" or an empty one, is unknown.
    EXPECT_TRUE(IsKnownTypeCode("50"));
    EXPECT_FALSE(IsKnownTypeCode("24"));
    EXPECT_FALSE(IsKnownTypeCode(""));
}

TEST(ModelTable, SearchFamilies) {
    // Family A: every model of link mode 'A' with a menu item, and AutoFind.
    EXPECT_EQ(AsSet(TokensWithLinkMode(LinkMode::A)),
              AsSet({"QT790",       "ZR320M", "QT740", "QT752", "QT750", "QT540",      "QT560",
                     "QT611",       "QT610",  "QT620", "QT630", "PD620", "PD625",      "VK410",
                     "VK430",       "VK440",  "VK465", "VK466", "QT640", "QT570",      "QT571",
                     "QT580",       "QT510",  "QT720", "QT715", "QT551", "QT553",      "QT554",
                     "QT531",       "QT532",  "YF950", "PD660", "LX730", "KR51004437", "KR51004412",
                     "KR510044273", "QA770"}));
    // The E family is the same 12 models as the record download path.
    EXPECT_EQ(AsSet(TokensWithLinkMode(LinkMode::E)),
              AsSet({"QT550", "QT552", "LX720B", "QT520", "QT710", "QT711", "KR51004419",
                     "Brenvik110", "Brenvik55", "ZR310", "PD640", "PD650"}));
    // AutoFind searches every family in the order A, E, C. A chosen model searches only its own
    // link mode.
    EXPECT_EQ(SearchFamilies("AutoFind"),
              (std::vector<LinkMode>{LinkMode::A, LinkMode::E, LinkMode::C}));
    EXPECT_EQ(SearchFamilies("QT640"), std::vector<LinkMode>{LinkMode::A});
    EXPECT_EQ(SearchFamilies("PD650"), std::vector<LinkMode>{LinkMode::E});
    EXPECT_EQ(SearchFamilies("GW921"), std::vector<LinkMode>{LinkMode::C});
}

TEST(ModelTable, ModelsThePortSearchRecognises) {
    struct Case {
        std::string reported;
        LinkMode family;
        std::string token;
        int generation;
        std::string label;  // empty: the item caption
    };
    // Several reported texts map to one token: "QT 641", "NB 855T", "LX 765T" and "Quillon-T" all
    // give QT640. Each reseller text has its own found label, and the plain QT text has none.
    const std::vector<Case> cases = {
        {"QT 790", LinkMode::A, "QT790", 3, ""},
        {"ZR320M", LinkMode::A, "ZR320M", 3, ""},
        {"QT 611", LinkMode::A, "QT611", 2, ""},
        {"PD625", LinkMode::A, "PD625", 2, ""},
        {"Tarvesk VK440", LinkMode::A, "VK440", 2, ""},
        {"Tarvesk VK465", LinkMode::A, "VK465", 3, ""},
        {"Tarvesk VK466BT", LinkMode::A, "VK466", 3, ""},
        {"QT 641", LinkMode::A, "QT640", 3, ""},
        {"QT 510", LinkMode::A, "QT510", 3, ""},
        {"QT 532", LinkMode::A, "QT532", 3, ""},
        {"PD660", LinkMode::A, "PD660", 3, ""},
        {"LX 730", LinkMode::A, "LX730", 3, "Kastrel LX 730"},
        {"NB 855T", LinkMode::A, "QT640", 3, "Quisset NB 850 / 855 / 856"},
        {"LX 765T", LinkMode::A, "QT640", 3, "Lumtar LX 765"},
        {"Quillon-T", LinkMode::A, "QT640", 3, "Gandor - Quillon"},
        {"KR 51004412", LinkMode::A, "KR51004412", 2, ""},
        {"KR 510044273", LinkMode::A, "KR510044273", 3, ""},
        {"QT 715", LinkMode::A, "QT715", 3, ""},
        {"QT 711", LinkMode::E, "QT711", 1, ""},
        {"Brenvik-55", LinkMode::E, "Brenvik55", 1, ""},
        {"ZR310", LinkMode::E, "ZR310", 1, ""},
        {"PD/650", LinkMode::E, "PD650", 1, ""},
        {"LX 720", LinkMode::E, "LX720B", 1, "Kastrel LX 720 / 720 B"},
        {"Kastrel LX 720 B", LinkMode::E, "LX720B", 1, "Kastrel LX 720 / 720 B"},
        {"KR 51004419", LinkMode::E, "KR51004419", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reported);
        // The match carries both the model row and the reported-text entry, whose foundLabel the
        // port search shows.
        const auto match = FindReportedModel(c.reported, c.family, kAutoFound);
        ASSERT_NE(match.model, nullptr);
        EXPECT_EQ(match.model->token, c.token);
        EXPECT_EQ(match.model->generation, c.generation);
        EXPECT_EQ(match.reported->foundLabel, c.label);
        // Only in the family of its own link mode.
        const LinkMode other = c.family == LinkMode::A ? LinkMode::E : LinkMode::A;
        EXPECT_EQ(FindReportedModel(c.reported, other, kAutoFound).model, nullptr);
    }
    // "QA 770" is not found for kAutoFound even in family A. An unknown text fails even with every
    // use allowed and no family.
    EXPECT_EQ(FindReportedModel("QA 770", LinkMode::A, kAutoFound).model, nullptr);
    EXPECT_EQ(FindReportedModel("QT 999", LinkMode::None, kAllUses).model, nullptr);
}

TEST(ModelTable, TextsAutoIdentificationRecognises) {
    // QT640's reseller texts are accepted for a chosen model but are not used by
    // auto-identification.
    for (const char* t : {"NB 850", "NB 850T", "NB 855", "NB 855T", "NB 856", "LX 765", "LX 765T",
                          "Quillon", "Quillon-T"}) {
        EXPECT_EQ(FindReportedModel(t, LinkMode::A, kAutoIdentified).model, nullptr) << t;
        EXPECT_NE(FindReportedModel(t, LinkMode::A, kAccepted).model, nullptr) << t;
    }
    // QA770 is the reverse: only auto-identification knows its text.
    const auto qa = FindReportedModel("QA 770", LinkMode::A, kAutoIdentified);
    ASSERT_NE(qa.model, nullptr);
    EXPECT_EQ(qa.model->token, "QA770");
    // "QT 642" and "Brenvik-110" are known to auto-identification as well as to the accepted list.
    EXPECT_EQ(FindReportedModel("QT 642", LinkMode::A, kAutoIdentified).model->token, "QT640");
    EXPECT_EQ(FindReportedModel("Brenvik-110", LinkMode::E, kAutoIdentified).model->token,
              "Brenvik110");
}

TEST(ModelMenu, StartsOnAutoFindAsLastItem) {
    ModelMenu menu;
    BracedKeyTexts texts;
    // The items follow the table's menu order: 50 in all, as in ExpectedRows, with AutoFind last
    // and the only one checked at start.
    const auto items = menu.Items(texts);
    ASSERT_EQ(items.size(), 50u);
    EXPECT_EQ(items.back().token, "AutoFind");
    // AutoFind's caption is a language text key, which BracedKeyTexts shows as the key in braces.
    EXPECT_EQ(items.back().caption, "{mmInstrModelAutoFind_15}");
    EXPECT_TRUE(items.back().checked);
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](auto& i) { return i.checked; }), 1);
    EXPECT_EQ(items.front().caption, "QT 510");
    EXPECT_EQ(menu.ProtocolGeneration(), 0);
    const auto hidden =
        std::count_if(items.begin(), items.end(), [](auto& i) { return !i.visible; });
    // The hidden items are the 24 hidden-at-start tokens.
    EXPECT_EQ(hidden, 24);
}

TEST(ModelMenu, ClicksStoreTheSettingValue) {
    struct Case {
        std::string token;
        std::string stored;
        int generation;
    };
    // LX720B and the two Brenvik tokens store a setting value that differs from the token.
    const std::vector<Case> cases = {
        {"QT640", "QT640", 3},
        {"LX720B", "LX720/720B", 1},
        {"Brenvik110", "Brenvik-110", 1},
        {"Brenvik55", "Brenvik-55", 1},
        {"GW921", "GW921", 1},
        {"QT540", "QT540", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        platform::MemorySettingsStore settings;
        ModelMenu menu;
        // Click checks the item, stores its setting value under "InstrModel" and takes the
        // generation from the row.
        ASSERT_TRUE(menu.Click(c.token, settings));
        EXPECT_EQ(settings.readString("InstrModel"), c.stored);
        EXPECT_EQ(menu.ProtocolGeneration(), c.generation);
        EXPECT_EQ(menu.CheckedToken(), c.token);
        // Clicking AutoFind stores "AutoFind" and sets the generation to 0.
        ASSERT_TRUE(menu.Click("AutoFind", settings));
        EXPECT_EQ(settings.readString("InstrModel"), "AutoFind");
        EXPECT_EQ(menu.ProtocolGeneration(), 0);
        // A restart restores the item and its generation.
        settings.writeString("InstrModel", c.stored);
        ModelMenu restarted;
        restarted.LoadSetting(settings);
        EXPECT_EQ(restarted.CheckedToken(), c.token);
        EXPECT_EQ(restarted.ProtocolGeneration(), c.generation);
    }
}

TEST(ModelMenu, UnknownStoredValuesCheckAutoFind) {
    // "QT 510" is a caption and "Brenvik110" a token, so neither is a setting value, and QA770 has
    // no menu item. Each of these, like "AutoFind" and an empty value, checks AutoFind and leaves
    // the generation alone, unlike clicking AutoFind, which sets it to 0.
    for (const char* value : {"QT 510", "AutoFind", "", "Brenvik110", "QA770"}) {
        SCOPED_TRACE(value);
        platform::MemorySettingsStore settings;
        settings.writeString("InstrModel", value);
        ModelMenu menu;
        menu.SetProtocolGeneration(2);
        menu.LoadSetting(settings);
        EXPECT_EQ(menu.CheckedToken(), "AutoFind");
        EXPECT_EQ(menu.ProtocolGeneration(), 2);  // left as it was
    }
    // A store without the key also checks AutoFind.
    platform::MemorySettingsStore empty;
    ModelMenu menu;
    menu.LoadSetting(empty);
    EXPECT_EQ(menu.CheckedToken(), "AutoFind");
}

TEST(ModelMenu, CheckWithoutHandlerStoresNothing) {
    platform::MemorySettingsStore settings;
    ModelMenu menu;
    // Check only moves the check mark and writes no setting. It returns false and keeps the
    // current item for a token with no menu item or one not in the table.
    EXPECT_TRUE(menu.Check("ZR310"));  // hidden at start, still selectable
    EXPECT_EQ(menu.CheckedToken(), "ZR310");
    EXPECT_FALSE(settings.exists("InstrModel"));
    EXPECT_FALSE(menu.Check("QA770"));  // no menu item
    EXPECT_FALSE(menu.Check("Nonsense"));
    EXPECT_EQ(menu.CheckedToken(), "ZR310");
    // Click fails in the same way and writes nothing.
    EXPECT_FALSE(menu.Click("QA770", settings));
    EXPECT_FALSE(settings.exists("InstrModel"));
}

TEST(ModelMenu, SendStructureOffered) {
    platform::MemorySettingsStore settings;
    ModelMenu menu;
    // The answer follows the checked row's sendStructureOffered flag, which is false for AutoFind.
    EXPECT_FALSE(menu.SendStructureOffered());  // AutoFind
    menu.Click("QT640", settings);
    EXPECT_TRUE(menu.SendStructureOffered());
    menu.Click("QT610", settings);
    EXPECT_FALSE(menu.SendStructureOffered());
}

TEST(ModelMenu, PortDialogLabel) {
    BracedKeyTexts texts;
    struct Case {
        std::string token;
        std::string label;
    };
    // LX720B and LX730 show the labels the port search reports for them, AutoFind shows its
    // language text, and PD640 and QT552 show their captions.
    for (const auto& c : std::vector<Case>{{"AutoFind", "{mmInstrModelAutoFind_15}"},
                                           {"LX720B", "Kastrel LX 720 / 720 B"},
                                           {"LX730", "Kastrel LX 730"},
                                           {"PD640", "PD/640"},
                                           {"QT552", "QT 552"}}) {
        ModelMenu menu;
        menu.Check(c.token);
        EXPECT_EQ(ModelDialogLabel(menu, texts), c.label);
    }
}

}  // namespace
}  // namespace quendral::instrument
