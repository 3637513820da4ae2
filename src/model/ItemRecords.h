#pragma once
// The records of a document: one TStructItemData per structure item, the
// instrument identity, the report-header texts, and the document-level fields
// that saving and loading touch.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "document/GraphData.h"
#include "protocol/ProtocolBlocks.h"
#include "results/ResultValue.h"

namespace quendral {

// Item kinds: the number stored in an item's Type. The same numbers are the
// tags of the add-item commands.
enum TStructItemKind : std::int32_t {
    ikRoot = 0,
    ikObject = 1,
    ikBlock = 2,
    ikLightningRod = 3,
    ikMPE = 4,
    ikFuse = 5,
    ikRCD = 6,
    ikElectrode = 7,
    ikConnectionEl = 8,
    ikConnectionMPE = 9,
    ikEarthing = 10,
    ikFloor = 11,
    ikRoom = 12,
    ikTable = 13,
    ikConnection = 14,
    ikInverter = 15,
    ikPanel = 16,
    ikString = 17,
    ikUnknownInstrumentItem = 22,  // a kind outside 1 to 42 received from an instrument
    ikMeasurement = 23,
    ikMeasurementCurve = 24,       // its record carries a curve or time series
    ikInstObject = 30,             // 30 to 42: installation items made by downloads
    ikInstDistributionBoard = 31,
    ikInstSubDistributionBoard = 32,
    ikInstCircuit = 33,
    ikInstEarthingConductor = 34,
    ikInstMainBonding = 35,
    ikInstWaterService = 36,
    ikInstOilService = 37,
    ikInstLightningSystem = 38,
    ikInstGasService = 39,
    ikInstStructuralSteel = 40,
    ikInstOtherService = 41,
    ikInstEarthElectrode = 42,
    ikChargingStation = 44,        // "EVSE"
    ikLevel1 = 45,                 // "LEVEL1" to "LEVEL3" under a charging station
    ikLevel2 = 46,
    ikLevel3 = 47,
};

// Key of kinds 1 to 17 in "StructureNames.ini" and in the default item names;
// empty for every other kind.
std::string_view StructItemKindKey(std::int32_t kind);

inline bool IsMeasurementKind(std::int32_t kind) {
    return kind == ikMeasurement || kind == ikMeasurementCurve;
}

// Item status bytes.
enum TItemStatus : std::uint8_t {
    isPass = 0,
    isFail = 1,
    isManualOnly = 2,
    isNoFunctionCode = 3,
    isNothingToJudge = 5,
    isNoVerdict = 7,
};
constexpr std::uint8_t kNoManualStatus = 5;

struct TStructItemData {
    std::int32_t ID = 0;
    std::int32_t PID = -1;   // parent's ID; -1 directly under the root
    std::int32_t BID = -1;   // previous sibling's ID; -1 for a first child
    std::int32_t Type = ikRoot;
    std::string Name;
    // Settings, kept only while the document is open (the file has no keys for them).
    std::string Phase;
    std::string Number;      // a whole number as text; empty shows as 1
    std::string CrossSect;
    std::string Wiring;
    std::string Insulation;
    std::string CircBreak;
    std::string TripTime;
    std::string RCDType;
    std::string NomCurr;
    std::string DiffCurr;
    std::string Comment;
    // Planned measurements: bit b of byte n is entry 8n + b of the measurement list.
    std::array<std::uint8_t, 5> MeasureFlags{};
    std::vector<std::string> ResText;    // marked-up result lines and stored "D"/"A" lines
    std::array<std::string, 4> UploadLevels;  // computed before an upload; never stored
    std::int32_t TableRow = 0;           // head row in the results table; 0 = none
    std::int32_t ShowIndex = 0;          // number in the general protocol; 0 = none
    std::int32_t HD384_ShowIndex = 0;
    std::int32_t KEHE_ShowIndex = 0;
    std::int32_t PV_ShowIndex = 0;
    std::int32_t RS_ShowIndex = 0;
    std::int32_t HeadlineCount = 0;      // result lines that hold "#L1"
    std::uint8_t GroupFirst = 0;         // head-row colour class 2
    std::uint8_t NestedGroup = 0;        // head-row colour class 3
    std::uint8_t Status = isNothingToJudge;
    std::uint8_t ManualStatus = kNoManualStatus;
    std::uint8_t ShowParentVerdict = 0;
    std::uint8_t GroupTaken = 0;
    std::vector<std::string> FP_String;  // raw measurement records ("F;" + code ...)
    TProtocolData ProtocolData;          // general protocol block
    bool Created = false;
    bool Used = false;
    // The family blocks: read with ->, written through edit() (see Boxed).
    Boxed<TProtocolData_HD384> HD384;
    Boxed<TProtocolData_KEHE> KEHE;
    Boxed<TProtocolData_PV> PV;
    Boxed<TProtocolData_RS> RS;
    std::string GraphString;
    TGraphData GraphData;
    TGraphData_Solar SolarGraph;         // PV curve, written by the decoder
    std::int32_t ProtVer = 0;            // layout version of the raw records; 0 acts as 1
    std::int32_t PrintLeft = 0;          // box of the item in the printed structure tree
    std::int32_t PrintTop = 0;

    bool operator==(const TStructItemData&) const = default;
};

// The record a tree item owns. Its lists are values, so a copy owns copies of
// the source's lines and never shares them.
struct TItemsData {
    TStructItemData Data;

    TItemsData() = default;
    explicit TItemsData(const TStructItemData& source) : Data(source) {}
    bool operator==(const TItemsData&) const = default;
};

// The identity of an instrument. Fields 1 to 11 are the identity lines "01."
// to "11." and the numbered lines of the document's instrument section.
struct TInstrumentData {
    std::string RawIdentity;     // binary identity answer; never stored
    std::string TypeCode;        // 1
    std::string Name;            // 2
    std::string Model;           // 3
    std::string FirmwareVersion; // 4
    std::string HardwareVersion; // 5: its suffix selects the market variant
    std::string IdentityLine6;   // 6: kept and saved, shown nowhere
    std::string SerialNumber;    // 7
    std::string FirmData;        // 8: multi-line
    std::string UserData;        // 9: multi-line
    std::string MarketVariant;   // derived from the version suffix; never stored
    std::string DocVersion;      // 10
    std::string CalibrationDate; // 11
    std::string ProtocolSubVersion;  // identity line 12; never stored

    // Field of identity/file line n (1 to 11); nullptr for any other n.
    std::string* line(int n);
    const std::string* line(int n) const;

    bool operator==(const TInstrumentData&) const = default;
};

// The report-header texts of a document.
struct TOperatorData {
    std::string Operator1;
    std::string Operator2;
    std::string Operator3;
    std::string TestSite1;
    std::string TestSite2;
    std::string TestSite3;
    std::string Footer;

    bool operator==(const TOperatorData&) const = default;
};

// Document-level fields that saving and loading read and write.
struct TDocumentData {
    TInstrumentData InstrumentData;
    TOperatorData OperatorData;
    TFileProtData FileProtData;
    bool SavedToFile = false;         // opened from or saved to a file
    std::filesystem::path FileName;   // the document file, or the name given at creation
    bool HasAttachmentFolder = false;
    // Temporary document texts of a download (first) and an import (second);
    // the first save deletes them.
    bool DeleteDownloadTemp = false;
    std::filesystem::path DownloadTempFile;
    bool DeleteImportTemp = false;
    std::filesystem::path ImportTempFile;
    bool Modified = false;
    bool SaveCancelled = false;
    std::int32_t AddedPages_HD384 = 0;
    std::int32_t AddedPages_KEHE = 0;
    std::int32_t LastItemID = 0;
};

}  // namespace quendral
