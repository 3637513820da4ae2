#pragma once
// The instrument models the program talks to: ONE table, one row per model
// token, from which every list of the instrument link is derived (the model
// menu, the link families of the port search, the identity texts accepted for
// a model, the download path, the upload form, the hidden items, the models
// that take no structure). Adding a tester model is adding one row.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "instrument/SerialLink.h"
#include "model/LanguageTexts.h"
#include "platform/SettingsStore.h"

namespace quendral::instrument {

// How a download takes over what the tester stored.
enum class DownloadPath {
    None,                 // AutoFind: identify first; QA770: no download
    Memory,               // memory records ("MR1"), generations 2 and 3
    StructureAndResults,  // structure ("MST") and results ("MRA"), generation 2
    Record,               // binary records of generation-1 testers
    BinaryTester,         // the binary tester GW921
};

// How Send Structure treats the model.
enum class UploadForm {
    None,       // nothing but the clean-up
    OldMas,     // item by item in five hexadecimal lines
    MasLine,    // one ";"-separated line per item with position numbers
    CheckOnly,  // connects, reads and checks the identity, sends nothing
    Refused,    // generation 1: "msgConnectError_35" without connecting
};

// Generation-1 testers come in two kinds that answer different commands.
enum class Gen1Kind { None, Installation, Insulation };

// What each reported model text is good for.
enum ReportedTextUse : unsigned {
    kAccepted = 1u << 0,        // IdentityMatchesModel and the downloads accept it
    kAutoIdentified = 1u << 1,  // auto-identification recognises it
    kAutoFound = 1u << 2,       // the port search recognises it
    kAllUses = kAccepted | kAutoIdentified | kAutoFound,
};

// A model text as the tester reports it (identity line "03.").
struct ReportedModelText {
    std::string_view text;
    // What the port dialog shows for it after a search; empty: the caption.
    std::string_view foundLabel;
    unsigned uses = kAllUses;
};

// Further things a model does, as bits of InstrumentModel::features.
enum ModelFeature : unsigned {
    kReadsElementNames = 1u << 0,   // the memory download asks for element names
    kExchangesPvModules = 1u << 1,  // the PV module list transfer
};

struct InstrumentModel {
    std::string_view token;         // the menu item's Name
    std::string_view caption;       // the menu item's caption
    std::string_view settingValue;  // stored as "InstrModel"; empty: no menu item
    std::uint8_t generation = 0;    // protocol generation 0 to 3
    LinkMode linkMode = LinkMode::None;
    DownloadPath download = DownloadPath::None;
    std::span<const ReportedModelText> reported;
    bool shownAtStart = true;  // false: the menu item is hidden at start
    bool sendStructureOffered = true;
    UploadForm upload = UploadForm::None;
    Gen1Kind gen1 = Gen1Kind::None;
    unsigned features = 0;         // ModelFeature bits
    std::string_view dialogLabel;  // port dialog label; empty: the caption

    // Only identification yields a model without a menu item ("QA770").
    bool hasMenuItem() const { return !settingValue.empty(); }
    bool readsElementNames() const { return (features & kReadsElementNames) != 0; }
    bool exchangesPvModules() const { return (features & kExchangesPvModules) != 0; }
};

inline constexpr std::string_view kAutoFindToken = "AutoFind";

// Every model, in the order of the Instrument > Model menu (AutoFind last),
// followed by the rows without a menu item.
std::span<const InstrumentModel> InstrumentModels();

// The row of a token (exact, case-sensitive); nullptr when unknown.
const InstrumentModel* FindModel(std::string_view token);
// The row whose "InstrModel" value is `value`; nullptr when none.
const InstrumentModel* FindModelBySetting(std::string_view value);

// The models whose reported texts for `use` include `text`, within one link
// mode (LinkMode::None: any). Exact and case-sensitive.
struct ReportedMatch {
    const InstrumentModel* model = nullptr;
    const ReportedModelText* reported = nullptr;
};
ReportedMatch FindReportedModel(std::string_view text, LinkMode linkMode, ReportedTextUse use);

// Derived lists.
std::vector<std::string_view> TokensWithLinkMode(LinkMode mode);
std::vector<std::string_view> TokensWithDownloadPath(DownloadPath path);
std::vector<std::string_view> TokensWithUploadForm(UploadForm form);
std::vector<std::string_view> HiddenAtStartTokens();
std::vector<std::string_view> NoSendStructureTokens();  // AutoFind included
std::vector<std::string_view> ReportedTexts(std::string_view token, ReportedTextUse use);

// Instrument type codes (identity line "01.") of the downloads: "50" for the
// structure-and-results testers, the others for the memory-download testers;
// IdentityMatchesModel accepts all of them.
std::span<const std::string_view> TypeCodesForDownload(DownloadPath path);
bool IsKnownTypeCode(std::string_view typeCode);

// The link family a port search uses for a checked model: AutoFind searches
// all three (A, B, C); a model searches its own. A model's link mode 'E' is
// family B.
std::vector<LinkMode> SearchFamilies(std::string_view token);

// The Instrument > Model submenu: which item is checked, and the protocol
// generation that goes with it. Widgets show Items() and forward clicks.
class ModelMenu {
  public:
    static constexpr std::string_view kSettingName = "InstrModel";

    const std::string& CheckedToken() const { return checked_; }
    const InstrumentModel& CheckedModel() const;
    std::uint8_t ProtocolGeneration() const { return generation_; }
    void SetProtocolGeneration(std::uint8_t generation) { generation_ = generation; }

    // The click handler of an item: checks it, stores it and sets its
    // generation. The caller then refreshes its commands (UpdateMainControls).
    // False for a token without a menu item.
    bool Click(std::string_view token, platform::SettingsStore& settings);
    // Checks an item without its click handler (identification and port
    // search): nothing is stored. False for a token without a menu item.
    bool Check(std::string_view token);

    // "InstrModel": the checked item's value ("AutoFind" for AutoFind).
    void SaveSetting(platform::SettingsStore& settings) const;
    // A value SaveSetting writes checks that item and sets its generation;
    // anything else checks AutoFind and leaves the generation as it is.
    void LoadSetting(const platform::SettingsStore& settings);

    // Whether the Send-structure command may be offered for the checked model.
    bool SendStructureOffered() const;

    struct Item {
        std::string token;
        std::string caption;
        bool visible = true;
        bool checked = false;
    };
    // The menu items in menu order, with the AutoFind caption from the language.
    std::vector<Item> Items(const LanguageTexts& texts) const;

  private:
    std::string checked_{kAutoFindToken};
    std::uint8_t generation_ = 0;
};

// The label of the port dialog for the checked model (its model name).
std::string ModelDialogLabel(const ModelMenu& menu, const LanguageTexts& texts);

}  // namespace quendral::instrument
