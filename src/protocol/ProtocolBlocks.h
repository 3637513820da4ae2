#pragma once
// The protocol data every structure item carries, one block per protocol
// family: general, PV, HD384, KEHE and RS (Russian). Texts and flags are
// numbered from 1 as the editors' control tags number them; text m of a page
// is element m - 1 of its array. Row tables grow with the rows of the file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quendral {

// A block that most items never use, held out of line: an empty box reads as
// a default block and costs one pointer, so a document of many measurement
// items does not carry four large protocol blocks per item. Reading never
// allocates; edit() makes the block on first write. Copies are deep.
template <class T>
class Boxed {
public:
    Boxed() = default;
    Boxed(const Boxed& other) : p_(other.p_ ? std::make_unique<T>(*other.p_) : nullptr) {}
    Boxed& operator=(const Boxed& other) {
        if (this != &other) p_ = other.p_ ? std::make_unique<T>(*other.p_) : nullptr;
        return *this;
    }
    Boxed(Boxed&&) noexcept = default;
    Boxed& operator=(Boxed&&) noexcept = default;

    const T& value() const { return p_ ? *p_ : empty(); }
    const T* operator->() const { return &value(); }
    T& edit() {
        if (!p_) p_ = std::make_unique<T>();
        return *p_;
    }
    bool allocated() const { return p_ != nullptr; }
    void reset() { p_.reset(); }

    bool operator==(const Boxed& other) const { return value() == other.value(); }

private:
    static const T& empty() {
        static const T block{};
        return block;
    }
    std::unique_ptr<T> p_;
};

// ---- General protocol ------------------------------------------------------

// Row kinds of the general row tables.
enum TRowKind : std::uint8_t {
    rkNone = 0,
    rkBlock = 1,     // a Block's or MPE's own row ("rtBlock")
    rkFuse = 2,      // "rtFuse"
    rkRCD = 3,       // "rtRCD"
    rkLightnRod = 4  // "trLigRod"
};

// One row of a Block's or MPE's table.
struct TBlock_MPE_FR_PrVal {
    std::array<std::string, 18> Cols;
    std::int32_t ItemNumber = 0;  // ShowIndex of the item the row describes
    std::uint8_t RowKind = rkNone;
    std::uint8_t Spare = 0;       // not stored in the document file

    bool operator==(const TBlock_MPE_FR_PrVal&) const = default;
};

// One row of a lightning rod's table.
struct TLightnRod_PrVal {
    std::array<std::string, 9> Cols;
    std::int32_t ItemNumber = 0;  // ShowIndex of the electrode or connection
    std::uint8_t RowKind = rkNone;

    bool operator==(const TLightnRod_PrVal&) const = default;
};

struct TProtocolData {
    std::array<std::string, 14> O_Edits;   // object texts
    std::string ObjectExtra;               // object text the file does not carry
    std::array<std::string, 6> B_Edits;    // block texts
    std::array<bool, 29> B_Checks{};       // block flags
    std::vector<TBlock_MPE_FR_PrVal> BlockRows;
    std::array<std::string, 20> S_Edits;   // lightning-rod texts
    std::array<std::string, 1> T_Edits;    // the further lightning-rod text
    std::string RodExtra;                  // lightning-rod text the file does not carry
    std::array<bool, 24> S_Checks{};       // lightning-rod flags
    std::vector<TLightnRod_PrVal> RodRows;
    // Floor-plan picture of a lightning rod: the bytes of a bitmap file, empty for none.
    std::vector<std::uint8_t> FloorPlanBmp;

    bool operator==(const TProtocolData&) const = default;
};

// ---- Paged blocks ----------------------------------------------------------

// Texts and flags of the pages of a family, sized by a table of counts per page.
template <std::size_t Pages>
struct TPagedValues {
    std::array<std::vector<std::string>, Pages + 1> Texts;  // [page][m - 1], page from 1
    std::array<std::vector<bool>, Pages + 1> Flags;

    TPagedValues(const std::array<std::size_t, Pages + 1>& textCounts,
                 const std::array<std::size_t, Pages + 1>& flagCounts) {
        for (std::size_t p = 0; p <= Pages; ++p) {
            Texts[p].resize(textCounts[p]);
            Flags[p].resize(flagCounts[p], false);
        }
    }
    bool operator==(const TPagedValues&) const = default;
};

// ---- PV ----------------------------------------------------------------------

inline constexpr std::array<std::size_t, 7> kPVTextCounts{0, 20, 9, 5, 16, 27, 5};
inline constexpr std::array<std::size_t, 7> kPVFlagCounts{0, 7, 36, 30, 4, 83, 2};

struct TFuseRCD_PrVal_PV {
    std::array<std::string, 20> Cols;
    std::int32_t ItemNumber = 0;

    bool operator==(const TFuseRCD_PrVal_PV&) const = default;
};

struct TString_PrVal_PV {
    std::array<std::string, 30> Cols;

    bool operator==(const TString_PrVal_PV&) const = default;
};

struct TProtocolData_PV {
    TPagedValues<6> Pages{kPVTextCounts, kPVFlagCounts};
    std::vector<TFuseRCD_PrVal_PV> FuseRCDRows;  // page 6
    std::vector<TString_PrVal_PV> StringRows;    // page 4
    bool PV_Created = false;

    bool operator==(const TProtocolData_PV&) const = default;
};

// ---- Greek certificates (HD384 and KEHE share one layout) -------------------

struct TDeviceArrCol_Greek {
    std::array<std::string, 20> Texts;

    bool operator==(const TDeviceArrCol_Greek&) const = default;
};
using TDeviceArrCol_HD384 = TDeviceArrCol_Greek;
using TDeviceArrCol_KEHE = TDeviceArrCol_Greek;

// One repeatable page 4.
struct TProtData_Greek_P4 {
    std::array<TDeviceArrCol_Greek, 36> Devices;
    std::array<std::string, 49> Texts;

    bool operator==(const TProtData_Greek_P4&) const = default;
};
using TProtData_HD384_P4 = TProtData_Greek_P4;
using TProtData_KEHE_P4 = TProtData_Greek_P4;

struct TFuseRCD_PrVal_Greek {
    std::array<std::string, 15> Cols;
    std::int32_t ItemNumber = 0;
    std::uint8_t Spare = 0;  // not stored in the document file

    bool operator==(const TFuseRCD_PrVal_Greek&) const = default;
};
using TFuseRCD_PrVal_HD384 = TFuseRCD_PrVal_Greek;
using TFuseRCD_PrVal_KEHE = TFuseRCD_PrVal_Greek;

// Pages 1, 2, 3 and 5 hold texts and flags; page 4 repeats (P4).
template <std::size_t Page1Flags>
struct TProtocolData_GreekPages {
    static constexpr std::array<std::size_t, 6> kTextCounts{0, 29, 2, 39, 0, 63};
    static constexpr std::array<std::size_t, 6> kFlagCounts{0, Page1Flags, 0, 4, 0, 19};

    TPagedValues<5> Pages{kTextCounts, kFlagCounts};
    std::vector<TProtData_Greek_P4> P4;
    std::array<TDeviceArrCol_Greek, 25> P3Devices;
    std::vector<TFuseRCD_PrVal_Greek> FuseRCDRows;  // pages 1 and 2

    bool operator==(const TProtocolData_GreekPages&) const = default;
};

struct TProtocolData_HD384 : TProtocolData_GreekPages<55> {
    bool HD384_Created = false;
    bool operator==(const TProtocolData_HD384&) const = default;
};

struct TProtocolData_KEHE : TProtocolData_GreekPages<47> {
    bool KEHE_Created = false;
    bool operator==(const TProtocolData_KEHE&) const = default;
};

// ---- Russian protocols ---------------------------------------------------------

// Texts per page 1 to 29 that the document file carries.
inline constexpr std::array<std::size_t, 30> kRSTextCounts{
    0, 17, 17, 26, 12, 20, 9, 47, 76, 92, 64, 21, 0, 8, 14, 0, 8, 14, 0, 8, 14, 0, 10, 14, 0, 9, 14, 0, 8, 0};
inline constexpr std::array<std::size_t, 30> kRSFlagCounts{};

struct TInstruments_PrVal_RS {
    std::array<std::string, 9> Texts;
    bool operator==(const TInstruments_PrVal_RS&) const = default;
};
struct TEquip_MeasIns_PrVal_RS {
    std::array<std::string, 10> Texts;
    bool operator==(const TEquip_MeasIns_PrVal_RS&) const = default;
};
template <std::size_t N>
struct TRowTexts_RS {
    std::array<std::string, N> Cols;
    bool operator==(const TRowTexts_RS&) const = default;
};
using TProt2_Earth_PrVal_RS = TRowTexts_RS<9>;     // page 11
using TProt3_LowOhm_PrVal_RS = TRowTexts_RS<6>;    // page 14
using TProt4_ISO_PrVal_RS = TRowTexts_RS<16>;      // page 17
using TProt5_LineLop_PrVal_RS = TRowTexts_RS<17>;  // page 20
using TProt6_Other_PrVal_RS = TRowTexts_RS<19>;    // page 23
using TProt7_RCD_PrVal_RS = TRowTexts_RS<12>;      // page 26

using TInstrumentList_RS = std::array<TInstruments_PrVal_RS, 5>;

struct TProtocolData_RS {
    TPagedValues<29> Pages{kRSTextCounts, kRSFlagCounts};
    // Instrument lists of pages 13, 16, 19, 22, 25 and 28, in that order.
    std::array<TInstrumentList_RS, 6> Instruments;
    std::array<TEquip_MeasIns_PrVal_RS, 23> Equipment;  // page 29
    std::vector<TProt2_Earth_PrVal_RS> EarthRows;
    std::vector<TProt3_LowOhm_PrVal_RS> LowOhmRows;
    std::vector<TProt4_ISO_PrVal_RS> IsoRows;
    std::vector<TProt5_LineLop_PrVal_RS> LineLoopRows;
    std::vector<TProt6_Other_PrVal_RS> OtherRows;
    std::vector<TProt7_RCD_PrVal_RS> RCDRows;
    bool RS_Created = false;

    bool operator==(const TProtocolData_RS&) const = default;
};

// ---- Page data of the general protocol --------------------------------------

// The document file carries only the five comment lists of the general
// protocol: the general list and the four further lists.
struct TFileProtData {
    std::array<std::vector<std::string>, 5> Comments;

    bool operator==(const TFileProtData&) const = default;
};

}  // namespace quendral
