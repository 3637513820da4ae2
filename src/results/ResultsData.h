#pragma once
// The decoded measurement: one record per measuring function, filled by
// DecodeResultRecord (results/ResultDecoder.h) from one raw measurement record.
//
// Conventions of every record below:
// - Header bytes come first (status, sub-function, system, mode; their order
//   differs per record), then the values (TResultValue) and texts in record order.
// - A value with an empty Value text was not carried by the record; "-" means
//   not measured; "#S272#S272#S272" is the instrument's own no-value mark.
// - Units are fixed per function code (results/ResultUnits.h); an SI prefix
//   or unit tail sent in a field is moved in front of that unit ("k#S258").
//   "#S258" is the markup code of the ohm sign.
// - Before every record is decoded the whole TResultsData is reset to the
//   defaults written here, so nothing of an earlier record survives.
#include <cstdint>
#include <string>
#include <vector>

#include "results/ResultValue.h"

namespace quendral {

// Stored result status. Evaluation keeps pass for 0, fail for 1, and gives no
// verdict for every other value.
enum TResultStatus : std::uint8_t {
    rsPass = 0,
    rsFail = 1,
    rsThird = 2,    // a third verdict, shown as "#K024"
    rsDirect3 = 3,  // direct status "3"; insulation tester status "0"
    rsDirect4 = 4,
    rsNoVerdict = 5,        // shown as "#K000"; also what a record without a readable status holds
    rsNoVerdictHidden = 6,  // no verdict shown
    rsMicroHigh = 9,        // micro-ohmmeter: out of range
    rsMicroLow = 10,        // micro-ohmmeter: out of range
    rsTesterNine = 11,      // insulation tester status "9"
};

// Supply system shown with a result.
enum TSupplySystem : std::uint8_t {
    sysNone = 0,
    sysTNTT = 1,    // "Unit_SYS-TN/TT"
    sysIT = 2,      // "Unit_SYS-IT"
    sysRV55 = 3,    // "Unit_SYS-RV55"
    sysRV63 = 4,    // "Unit_SYS-RV63"
    sysPP230 = 5,   // "Unit_SYS-PP230"
    sysHidden = 6,  // from "255": none shown
};

// Voltage and phase sequence (codes 1, 101, 51).
struct TFunct_VOLT {
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t System = sysNone;
    // 0 voltage; 1 sequence 1.2.3; 2 the reversed sequence; 3 three line voltages (1, 101)
    std::uint8_t SubFunct = 0;
    TResultValue Uln;   // V, TN/TT supply
    TResultValue Ulpe;  // V
    TResultValue Unpe;  // V
    TResultValue U21;   // V, other supplies; sub-function 3: line voltage U21
    TResultValue U1pe;  // V; sub-function 3: U31
    TResultValue U2pe;  // V; sub-function 3: U32
    TResultValue Freq;  // Hz

    bool operator==(const TFunct_VOLT&) const = default;
};

// Insulation resistance (codes 2, 102, 18, 55, 116).
struct TFunct_ISO {
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t System = sysNone;
    // 0 Rln; 1 Rlpe; 2 Rnpe; 3 Rln, Rlpe, Rnpe; 4 Rlpe, Rnpe; 5 Rln, Rlpe;
    // 6, 7, 8 R1R2, R1R3, R2R3 one each; 9 all three; 10 Rlpe (L-E); 11 Rln (L-N);
    // 12 R1R2 (L-L); 13 Rnpe (N-E); 14 to 23 R of L1-N, L2-N, L3-N, L1-PE, L2-PE,
    // L3-PE, N-PE, L1-L2, L1-L3, L2-L3; 24 Rln (PV); 25 Roc_pls; 26 Roc_mns; 27 Roc
    std::uint8_t SubFunct = 0;
    std::uint8_t Mode = 0;  // code 18 only: 0, 1 or 2
    TResultValue Rln;       // #S258
    TResultValue Roc_pls;   // #S258, PV plus pole
    TResultValue Roc_mns;   // #S258, PV minus pole
    TResultValue Roc;       // #S258
    TResultValue Rlpe;      // #S258
    TResultValue Rnpe;      // #S258
    TResultValue R;         // #S258, the one resistance of a selected pair
    TResultValue R1R2;      // #S258
    TResultValue R1R3;      // #S258
    TResultValue R2R3;      // #S258
    TResultValue Um_Rln;    // V, test voltage of each resistance
    TResultValue Um_Roc;    // V, of Roc_pls, Roc_mns and Roc
    TResultValue Um_Rlpe;   // V
    TResultValue Um_Rnpe;   // V
    TResultValue Um_R;      // V
    TResultValue Um_R1R2;   // V
    TResultValue Um_R1R3;   // V
    TResultValue Um_R2R3;   // V
    TResultValue Uiso;      // V, nominal test voltage
    TResultValue Lim;       // #S258
    TResultValue Time;      // s
    TResultValue PI;        // polarisation index, no unit
    TResultValue DAR;       // dielectric absorption ratio, no unit
    TResultValue R60;       // #S258, after one minute

    bool operator==(const TFunct_ISO&) const = default;
};

// Continuity and PE resistance (codes 3, 103, 56).
struct TFunct_CONT {
    // 0 continuity; 1 low-ohm with both polarities; 2 PE resistance with optional
    // fuse data; 3 as 1 between L and PE; 4 as 0 between L and PE; 5 PE resistance
    // by loop measurement with fuse data
    std::uint8_t SubFunct = 0;
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t System = sysNone;
    std::string Variant;   // sub-function 2: "0" when Fuse_I and Uc follow
    TResultValue R;        // #S258
    TResultValue Rpls;     // #S258, positive polarity
    TResultValue Rmns;     // #S258, negative polarity
    TResultValue Lim;      // #S258
    TResultValue Rpe;      // #S258
    TResultValue Rx;       // #S258, second result of the PE functions
    TResultValue Fuse_I;   // language text of "Unit_A"
    TResultValue Uc;       // language text of "Unit_V"
    TResultValue LimRpe;   // #S258
    TResultValue LimRx;    // #S258
    TResultValue RPEcal;   // #S258, calculated PE resistance
    TResultValue RPE_lim;  // #S258

    bool operator==(const TFunct_CONT&) const = default;
};

// Line impedance, prospective short-circuit current, voltage drop (codes 4, 104, 52).
struct TFunct_ZLINE {
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t System = sysNone;
    // 0 impedance; 3 to 8 on L1-N, L2-N, L3-N, L1-L2, L1-L3, L2-L3; 1 and 9 with
    // max/min L-N currents; 2 and 16 with three- and two-phase currents; 17 voltage
    // drop; 10 to 15 voltage drop on the six pairs
    std::uint8_t SubFunct = 0;
    TResultValue Z;          // #S258
    TResultValue Isc;        // A
    TResultValue R;          // #S258
    TResultValue Xl;         // #S258
    std::string FuseType;    // as the instrument sends it
    TResultValue Fuse_I;     // unit from the field only
    TResultValue Fuse_t;     // unit from the field only
    TResultValue Isc_lim;    // A
    TResultValue Z_lim;      // #S258
    TResultValue IscMaxLN;   // A
    TResultValue IscMinLN;   // A
    TResultValue IscMax3ph;  // A
    TResultValue IscMin3ph;  // A
    TResultValue IscMax2ph;  // A
    TResultValue IscMin2ph;  // A
    TResultValue IscStd;     // A
    TResultValue dU_lim;     // unit from the field only
    TResultValue dU;         // unit from the field only
    TResultValue Z_ref;      // #S258
    TResultValue Isc038;     // A, labelled Isc(0.38%)
    TResultValue Isc076;     // A, labelled Isc(0.76%)
    TResultValue Isc115;     // A, labelled Isc(1.15%)

    bool operator==(const TFunct_ZLINE&) const = default;
};

// Fault-loop impedance (codes 5, 105, 53).
struct TFunct_ZLOOP {
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t System = sysNone;
    // 0 loop impedance; 6, 7, 8 on L1, L2, L3 to PE; 2 without tripping an RCD;
    // 9, 10, 11 the same on L1, L2, L3; 1 with max/min L-PE currents; 3 Z loop and
    // 4 Zs(rcd) (code 53); 5 a further loop variant; 12 series resistance with an RCD
    std::uint8_t SubFunct = 0;
    TResultValue Z;     // #S258, single-conductor system
    TResultValue Isc;   // A
    TResultValue Z1;    // #S258, two live conductors
    TResultValue Isc1;  // A
    TResultValue Z2;    // #S258
    TResultValue Isc2;  // A
    TResultValue R;     // #S258
    TResultValue Xl;    // #S258
    std::string FuseType;
    TResultValue Fuse_I;     // unit from the field only
    TResultValue Fuse_t;     // unit from the field only
    TResultValue Isc_lim;    // A
    TResultValue Z_lim;      // #S258
    TResultValue IscMaxLPE;  // A
    TResultValue IscMinLPE;  // A
    TResultValue IscStd;     // A
    TResultValue Ub;         // V, contact voltage
    TResultValue RCD;        // mA, rated current for the series-resistance test
    TResultValue Rlim;       // #S258
    TResultValue Uc_lim;     // V

    bool operator==(const TFunct_ZLOOP&) const = default;
};

// RCD tests (codes 6, 106, 54).
struct TFunct_RCD {
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t System = sysNone;
    // 0 trip time; 1 trip current (ramp); 2 automatic test; 3 contact voltage;
    // 4, 5, 6 contact voltage on L1, L2, L3; 7, 8, 9 trip time on L1, L2, L3;
    // 10, 11, 12 trip current on L1, L2, L3; 13, 14, 15 automatic test on L1, L2, L3
    std::uint8_t SubFunct = 0;
    TResultValue I;        // A, trip current
    TResultValue Uci;      // V, contact voltage at the trip current
    TResultValue t;        // s, trip time
    TResultValue Uc;       // V
    TResultValue Uc1;      // V
    TResultValue Uc2;      // V
    TResultValue t12_0;    // s, automatic test at half the rated current, 0 degrees
    TResultValue t12_180;  // s
    TResultValue t1_0;     // s, at the rated current
    TResultValue t1_180;   // s
    TResultValue t5_0;     // s, at five times
    TResultValue t5_180;   // s
    TResultValue t2_0;     // s, at twice
    TResultValue t2_180;   // s
    TResultValue Id_0;     // A, trip current of the automatic test
    TResultValue Id_180;   // A
    TResultValue Isym380;  // A, shown after symbol 380
    TResultValue Isym379;  // A, shown after symbol 379
    TResultValue Rl;       // #S258
    TResultValue Rl1;      // #S258
    TResultValue Rl2;      // #S258
    TResultValue Idn;      // A, rated residual current
    std::string RcdType;
    std::string Multiplier;
    TResultValue Ulim;  // V
    TResultValue Rmax;  // #S258

    bool operator==(const TFunct_RCD&) const = default;
};

// Earth resistance (codes 8, 108, 57, 73).
struct TFunct_EARTH {
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t System = sysNone;
    std::uint8_t SubFunct = 0;  // 8, 108: 0 to 3; 57, 73: 0 to 4 (3 specific earth resistance)
    TResultValue R;             // #S258
    TResultValue Re;            // #S258
    TResultValue Rc;            // #S258
    TResultValue Rp;            // #S258
    TResultValue Lim;           // #S258
    TResultValue ro;            // specific earth resistance, unit from the field only
    TResultValue Dist;          // distance, unit from the field only

    bool operator==(const TFunct_EARTH&) const = default;
};

// Currents (codes 9, 109, 58).
struct TFunct_CURRENT {
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t System = sysNone;
    std::uint8_t SubFunct = 0;  // clamp mode: 0 one clamp, 1 clamps C1 and C2
    TResultValue I;             // A
    TResultValue Lim;           // A
    TResultValue I1;            // A
    TResultValue I2;            // A

    bool operator==(const TFunct_CURRENT&) const = default;
};

// Illuminance (codes 13, 113).
struct TFunct_SENSOR {
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t System = sysNone;
    TResultValue E;    // lux
    TResultValue Lim;  // lux

    bool operator==(const TFunct_SENSOR&) const = default;
};

// Insulation monitoring devices (codes 14, 114, 69).
struct TFunct_IMD {
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t System = sysNone;
    TResultValue R1;           // #S258
    TResultValue R2;           // #S258
    TResultValue I1;           // A
    TResultValue I2;           // A
    std::uint8_t LimKind = 0;  // 0 none, 1 current limit (LimI), 2 resistance limit (LimR)
    TResultValue LimI;         // A
    TResultValue LimR;         // #S258

    bool operator==(const TFunct_IMD&) const = default;
};

// Insulation fault locators (codes 15, 115, 68).
struct TFunct_ISFL {
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t System = sysNone;
    TResultValue Isc1;  // A
    TResultValue Isc2;  // A
    TResultValue Lim;   // A

    bool operator==(const TFunct_ISFL&) const = default;
};

// General visual inspection (code 16): one answer character per checklist item.
struct TFunct_VISUAL {
    // answer type 0 to 11; 0 and 6 E, 1 and 7 EE, 2 and 8 WS, 3 and 9 SB,
    // 4 and 10 CM, 5 and 11 G (6 to 11 the longer edition of each checklist)
    std::uint8_t SubFunct = 0;
    std::uint8_t Status = rsNoVerdict;
    std::string E;
    std::string EE;
    std::string WS;
    std::string SB;
    std::string CM;
    std::string G;

    bool operator==(const TFunct_VISUAL&) const = default;
};

// Earth continuity (code 17).
struct TFunct_ERTCONT {
    std::uint8_t SubFunct = 0;  // 0 to 4
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t System = sysNone;
    TResultValue R;          // #S258
    TResultValue Rpls;       // #S258, R+
    TResultValue Rmns;       // #S258, R-
    TResultValue Lim;        // #S258
    TResultValue Itest;      // mA, test-current selector: "7" or "200"
    std::string FuseType;    // "B", "C", "D", "Fuse" or empty
    TResultValue CrossSect;  // mm2
    TResultValue Fuse_I;     // A
    TResultValue LimRe;      // #S258

    bool operator==(const TFunct_ERTCONT&) const = default;
};

// Polarity (codes 19, 26).
struct TFunct_POLAR {
    std::uint8_t SubFunct = 0;  // 0 to 6
    std::uint8_t System = sysNone;
    std::uint8_t Status = rsNoVerdict;
    TResultValue R;           // #S258
    TResultValue U;           // V
    std::uint8_t Answer = 0;  // 0 none, 1 L-N, 2 L-PE, 3 N-PE

    bool operator==(const TFunct_POLAR&) const = default;
};

// Connection checks (code 20).
struct TFunct_CorrCONN {
    std::uint8_t SubFunct = 0;  // 0 to 3 one pair; 4 to 6 all three pairs; 5 and 6 with limits
    std::uint8_t System = sysNone;
    std::uint8_t Status = rsNoVerdict;
    TResultValue R;           // #S258, the value of the checked pair
    TResultValue Rln;         // #S258
    TResultValue Rlpe;        // #S258
    TResultValue Rnpe;        // #S258
    TResultValue LimRln;      // #S258
    TResultValue LimRlpe;     // #S258
    TResultValue LimRnpe;     // #S258
    std::uint8_t Answer = 0;  // 0 none, 1 L-N, 2 L-PE, 3 N-PE

    bool operator==(const TFunct_CorrCONN&) const = default;
};

// Fault loop (code 21).
struct TFunct_FOLTLOOP {
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t System = sysNone;
    std::uint8_t SubFunct = 0;  // 0 resistance, 1 impedance
    TResultValue Z;             // #S258
    TResultValue R;             // #S258
    TResultValue Z1;            // #S258
    TResultValue Z2;            // #S258
    std::string DeviceKind;     // "FUSE" or "RCD"
    std::string FuseType;       // "-", "B", "C", "D" or "Fuse"
    TResultValue CrossSect1;    // mm2
    TResultValue CrossSect2;    // mm2
    TResultValue I;             // A
    TResultValue LimRphe;       // #S258
    TResultValue t;             // s
    TResultValue LimZphe;       // #S258

    bool operator==(const TFunct_FOLTLOOP&) const = default;
};

// The checklist records of codes 22, 23, 24, 30, 31, 32 and 36 to 39 all look
// alike: a status, one answer character per checklist item, and the checklist
// variant that selects the layout of the checklist in the result text.
struct TFunct_FULSCHED {
    std::uint8_t Status = rsNoVerdict;
    std::string Answers;
    std::string Variant;

    bool operator==(const TFunct_FULSCHED&) const = default;
};

struct TFunct_DOMSCHED {
    std::uint8_t Status = rsNoVerdict;
    std::string Answers;
    std::string Variant;

    bool operator==(const TFunct_DOMSCHED&) const = default;
};

struct TFunct_FUNCTION {
    std::uint8_t Status = rsNoVerdict;
    std::string Answers;
    std::string Variant;

    bool operator==(const TFunct_FUNCTION&) const = default;
};

// Ring circuits (codes 25, 125, 61, 63).
struct TFunct_RING {
    // 25, 125: 0, 1, 2, 3 to 5; 61: 3 r1, 4 rn, 5 r2, 6 single R1+RN
    std::uint8_t SubFunct = 0;
    std::uint8_t System = sysNone;
    std::uint8_t Status = rsNoVerdict;
    TResultValue r1;           // #S258
    TResultValue rn;           // #S258
    TResultValue r2;           // #S258
    TResultValue R1RN;         // #S258, R1+RN
    TResultValue R1R2;         // #S258, R1+R2
    TResultValue r1rn_4;       // #S258, (r1+rN)/4
    TResultValue r1r2_4;       // #S258, (r1+r2)/4
    std::string Spare;         // no record fills it
    TResultValue Rpls;         // #S258, R+
    TResultValue Rmns;         // #S258, R-
    TResultValue Lim;          // #S258
    TResultValue R1RN_single;  // #S258, single R1+RN (code 61)

    bool operator==(const TFunct_RING&) const = default;
};

// Socket and plug contact checks (codes 27, 127, 62).
struct TFunct_CONTAT {
    std::uint8_t SubFunct = 0;  // 0 R2, 1 R1+R2, 2 single R, 3 R1+R2, 4 R2
    std::uint8_t System = sysNone;
    std::uint8_t Status = rsNoVerdict;
    TResultValue R2;        // #S258
    TResultValue R1R2;      // #S258
    TResultValue R;         // #S258
    TResultValue Rpls;      // #S258
    TResultValue Rmns;      // #S258
    TResultValue Lim;       // #S258
    TResultValue Itest;     // mA, test-current selector: "7" or "200"
    std::string Connector;  // "Plug" or "Universal"

    bool operator==(const TFunct_CONTAT&) const = default;
};

// Varistors (codes 28, 41).
struct TFunct_VARISTOR {
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t System = sysNone;
    TResultValue U;        // V
    TResultValue Uac;      // V
    TResultValue LimLow;   // V
    TResultValue LimHigh;  // V
    TResultValue It;       // A

    bool operator==(const TFunct_VARISTOR&) const = default;
};

// Earth loop resistance (code 29).
struct TFunct_LOOP_Re {
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t System = sysNone;
    TResultValue Re;  // #S258

    bool operator==(const TFunct_LOOP_Re&) const = default;
};

struct TFunct_REBT_02 {
    std::uint8_t Status = rsNoVerdict;
    std::string Answers;
    std::string Variant;

    bool operator==(const TFunct_REBT_02&) const = default;
};

struct TFunct_REBT_73 {
    std::uint8_t Status = rsNoVerdict;
    std::string Answers;
    std::string Variant;

    bool operator==(const TFunct_REBT_73&) const = default;
};

struct TFunct_REBT_75 {
    std::uint8_t Status = rsNoVerdict;
    std::string Answers;
    std::string Variant;

    bool operator==(const TFunct_REBT_75&) const = default;
};

// Touch voltage (code 33).
struct TFunct_TCH_VOLT {
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t System = sysNone;
    TResultValue Udc;  // V
    TResultValue Uac;  // V
    std::string Lim;   // one text, no unit

    bool operator==(const TFunct_TCH_VOLT&) const = default;
};

// Neutral impedance (code 35).
struct TFunct_INC_NEUTR {
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t System = sysNone;
    TResultValue Z;      // #S258
    TResultValue Isc;    // A
    TResultValue R;      // #S258
    TResultValue Xl;     // #S258
    TResultValue Z_lim;  // #S258

    bool operator==(const TFunct_INC_NEUTR&) const = default;
};

struct TFunct_VISUAL_DCR {
    std::uint8_t Status = rsNoVerdict;
    std::string Answers;
    std::string Variant;

    bool operator==(const TFunct_VISUAL_DCR&) const = default;
};

struct TFunct_VISUAL_DPR {
    std::uint8_t Status = rsNoVerdict;
    std::string Answers;
    std::string Variant;

    bool operator==(const TFunct_VISUAL_DPR&) const = default;
};

struct TFunct_VISUAL_ICR {
    std::uint8_t Status = rsNoVerdict;
    std::string Answers;
    std::string Variant;

    bool operator==(const TFunct_VISUAL_ICR&) const = default;
};

struct TFunct_VISUAL_IPR {
    std::uint8_t Status = rsNoVerdict;
    std::string Answers;
    std::string Variant;

    bool operator==(const TFunct_VISUAL_IPR&) const = default;
};

// PE-conductor resistance (code 40).
struct TFunct_RPE {
    std::uint8_t Mode = 0;          // 0 plain, 1 with a residual-current device
    std::uint8_t System = sysNone;  // no record fills it
    std::uint8_t Status = rsNoVerdict;
    TResultValue Lim;  // #S258
    TResultValue R;    // #S258

    bool operator==(const TFunct_RPE&) const = default;
};

// Loop impedance on RCD circuits (code 42).
struct TFunct_Zs {
    std::uint8_t System = sysNone;  // no record fills it
    std::uint8_t Status = rsNoVerdict;
    TResultValue Ulim;  // V
    TResultValue Zs;    // #S258
    TResultValue Idn;   // A
    std::string RcdType;
    TResultValue Uc;  // V

    bool operator==(const TFunct_Zs&) const = default;
};

// Inspection answer of code 43.
struct TFunct_VISUAL_EAS {
    std::uint8_t Status = rsNoVerdict;
    std::string Answers;

    bool operator==(const TFunct_VISUAL_EAS&) const = default;
};

// Sockets (code 64).
struct TFunct_SOCKET {
    std::uint8_t SubFunct = 0;  // 0 "Socket switch ON", 1 "Socket switch OFF", 2 neither
    std::uint8_t Status = rsNoVerdict;
    TResultValue Rln;   // #S258
    TResultValue Rlpe;  // #S258
    TResultValue Rnpe;  // #S258
    TResultValue Rpe;   // #S258
    TResultValue Lim;   // #S258

    bool operator==(const TFunct_SOCKET&) const = default;
};

// One harmonic order of a power record.
struct THarmonic_Piont {
    TResultValue U;  // V
    TResultValue I;  // A

    bool operator==(const THarmonic_Piont&) const = default;
};

// One oscilloscope sample of a power record.
struct TScope_Piont {
    TResultValue U;  // V
    TResultValue I;  // A

    bool operator==(const TScope_Piont&) const = default;
};

// Power, energy, harmonics and scope (code 65).
struct TFunct_POWER {
    std::uint8_t SubFunct = 0;  // 0 POWER, 1 ENERGY, 2 HARMONICS, 3 SCOPE
    std::uint8_t Status = rsNoVerdict;
    TResultValue P;       // W
    TResultValue S;       // VA
    TResultValue Q;       // Var
    TResultValue PF;      // no unit
    TResultValue THD_U;   // no unit
    TResultValue THD_I;   // A
    TResultValue Eplus;   // Wh, E+
    TResultValue Eminus;  // Wh, E-
    std::string Time;
    TResultValue Uef;                        // V
    TResultValue Ief;                        // A
    std::vector<THarmonic_Piont> Harmonics;  // element n is harmonic order n
    std::string HarmonicCount;  // decimal text; "0" when the record's count is no number
    std::vector<TScope_Piont> Scope;
    std::string ScopeCount;  // decimal text, as HarmonicCount

    bool operator==(const TFunct_POWER&) const = default;
};

// PV measurements (code 66). The I-U curve itself goes to the measurement
// item's TGraphData_Solar.
struct TFunct_SOLAR {
    std::uint8_t SubFunct = 0;  // 0 PANEL, 1 UoIsc, 2 INVERT, 3 ENV, 4 UI
    std::uint8_t Status = rsNoVerdict;
    std::uint8_t Mode = 0;  // inverter: 0 single-phase, 1 power only, 2 three-phase
    // panel
    TResultValue Ustc;           // V
    TResultValue Istc;           // A
    TResultValue Pstc;           // W
    TResultValue Umeas;          // V
    TResultValue Imeas;          // A
    TResultValue Pmeas;          // W
    TResultValue Pstc_max;       // W, Pm
    TResultValue Pstc_efi;       // efficiency at STC, no unit
    TResultValue P_theo;         // W, Pt
    TResultValue P_efi;          // efficiency measured, no unit
    std::uint8_t TKind = 0;      // 0 ambient, 1 cell
    std::uint8_t EnvSource = 0;  // 0 manual, 1 measured, 2 synchronised
    // environment
    TResultValue Irr;       // W/m2
    TResultValue T;         // degrees C
    TResultValue Tcell_5;   // degrees C
    TResultValue Tcell_10;  // degrees C
    TResultValue Tcell_15;  // degrees C
    // curve values
    TResultValue Uoc_stc;    // V
    TResultValue Isc_stc;    // A
    TResultValue Uoc_meas;   // V
    TResultValue Isc_meas;   // A
    TResultValue Umpp_stc;   // V
    TResultValue Impp_stc;   // A
    TResultValue Pmpp_stc;   // W
    TResultValue Umpp_meas;  // V
    TResultValue Impp_meas;  // A
    TResultValue Pmpp_meas;  // W
    // inverter
    TResultValue Udc;       // V
    TResultValue Uac;       // V
    TResultValue Idc;       // A
    TResultValue Iac;       // A
    TResultValue Pdc;       // W
    TResultValue Pac;       // W
    TResultValue Inv_efi;   // no unit
    TResultValue Uph1;      // V
    TResultValue Uph2;      // V
    TResultValue Uph3;      // V
    TResultValue Iph1;      // A
    TResultValue Iph2;      // A
    TResultValue Iph3;      // A
    TResultValue Pph1;      // W
    TResultValue Pph2;      // W
    TResultValue Pph3;      // W
    TResultValue Ptot;      // W
    TResultValue Qph1;      // Var
    TResultValue Qph2;      // Var
    TResultValue Qph3;      // Var
    TResultValue Qtot;      // Var
    TResultValue Sph1;      // VA
    TResultValue Sph2;      // VA
    TResultValue Sph3;      // VA
    TResultValue Stot;      // VA
    TResultValue Inv3_efi;  // three-phase efficiency, no unit
    // module data
    std::string Extra;
    std::string ModuleName;
    TResultValue Pmax;         // W
    TResultValue Umpp;         // V
    TResultValue Impp;         // A
    TResultValue Uoc;          // V
    TResultValue Isc;          // A
    TResultValue ModuleValue;  // no unit
    TResultValue NOCT;         // degrees C
    TResultValue alfa;         // A/degrees C
    TResultValue beta;         // V/degrees C
    TResultValue gama;         // %/degrees C
    TResultValue Rs;           // #S258
    std::string ModuleCode1;
    std::string ModuleCode2;
    TResultValue IrrMin;  // W/m2
    std::string TRef;     // "1" ambient, "2" cell
    std::string ModulesSeries;
    std::string StringsParallel;
    TResultValue CorrT;    // correction temperature, no unit
    TResultValue WarnIrr;  // %
    TResultValue WarnUoc;  // %

    bool operator==(const TFunct_SOLAR&) const = default;
};

// Voltage, current and frequency (code 67). Mode 0 fills the L1/L2 names,
// mode 1 the L12/L23/L31 ones; the three "thdU..col" pairs are the three-phase
// columns. A character text is "0" none, "1"/"2" one load-character symbol,
// "3"/"4" the other.
struct TFunct_UIf {
    std::uint8_t Mode = 0;  // 0 two phases L1, L2; 1 three phases L12, L23, L31
    std::uint8_t Status = rsNoVerdict;
    TResultValue U1;     // V
    TResultValue U2;     // V
    TResultValue U12;    // V
    TResultValue U23;    // V
    TResultValue U31;    // V
    TResultValue I1;     // A
    TResultValue I2;     // A
    TResultValue I3;     // A
    TResultValue fiU1;   // degrees, phi-u L1
    TResultValue fiU2;   // phi-u L2
    TResultValue fiU12;  // phi-u column 1; mode 0: phi u-u
    TResultValue fiU23;  // phi-u column 2
    TResultValue fiU31;  // phi-u column 3
    TResultValue fiI1;   // phi-i 1
    TResultValue fiI2;   // phi-i 2
    TResultValue fiI3;   // phi-i 3
    TResultValue fiUI1;  // phi u-i L1
    TResultValue fiUI2;  // phi u-i L2
    TResultValue fiI12;  // phi i-i
    TResultValue f;      // Hz
    TResultValue P1;     // W
    TResultValue Q1;     // VAR
    std::string Q1Char;
    TResultValue S1;   // VA
    TResultValue PF1;  // no unit
    std::string PF1Char;
    TResultValue cosfi1;  // DPF L1, no unit
    TResultValue P2;
    TResultValue Q2;
    std::string Q2Char;
    TResultValue S2;
    TResultValue PF2;
    std::string PF2Char;
    TResultValue cosfi2;  // DPF L2
    TResultValue Ptot;
    TResultValue Qtot;
    std::string QtotChar;
    TResultValue Stot;
    TResultValue PFtot;
    std::string PFtotChar;
    TResultValue thdU1_pct;   // %
    TResultValue thdU1;       // V
    TResultValue thdI1_pct;   // %
    TResultValue thdI1;       // A
    TResultValue thdU2_pct;   // %
    TResultValue thdU2;       // V
    TResultValue thdI2_pct;   // %
    TResultValue thdI2;       // A
    TResultValue thdU12_pct;  // %, column 1
    TResultValue thdU12;      // V
    TResultValue thdU23_pct;  // %, column 2
    TResultValue thdU23;      // V
    TResultValue thdU31_pct;  // %, column 3
    TResultValue thdU31;      // V
    TResultValue thdI3_pct;   // %
    TResultValue thdI3;       // A

    bool operator==(const TFunct_UIf&) const = default;
};

// Insulation tester: voltage (code 201).
struct TFunct_VOLT_TO {
    std::uint8_t Mode = 0;  // 0 TRMS, 1 the other voltage mode
    std::uint8_t Status = rsNoVerdict;
    TResultValue U;  // no fixed unit
    TResultValue f;  // Hz
    std::string Time;
    std::string Date;

    bool operator==(const TFunct_VOLT_TO&) const = default;
};

// Insulation tester: insulation resistance (code 202).
struct TFunct_ISO_TO {
    std::uint8_t SubFunct = 0;  // 0, 1, 2 (1 and 2 the timed tests)
    std::uint8_t Status = rsNoVerdict;
    TResultValue R;     // #S258
    TResultValue U;     // V
    TResultValue I;     // A
    TResultValue C;     // F
    TResultValue Rmax;  // #S258
    TResultValue Rmin;  // #S258
    TResultValue Un;    // V
    TResultValue tm;    // timer, no fixed unit
    TResultValue AVG;   // no fixed unit
    TResultValue Lim;   // #S258
    std::string Time;
    std::string Date;

    bool operator==(const TFunct_ISO_TO&) const = default;
};

// Insulation tester: diagnostic test (code 204).
struct TFunct_DIAGN_TO {
    std::uint8_t SubFunct = 0;  // 0, 1, 2
    std::uint8_t Status = rsNoVerdict;
    TResultValue R;    // #S258
    TResultValue U;    // V
    TResultValue I;    // A
    TResultValue C;    // F
    TResultValue R1;   // #S258, R at t1
    TResultValue R2;   // #S258, R at t2
    TResultValue R3;   // #S258, R at t3
    TResultValue DAR;  // no unit
    TResultValue PI;   // no unit
    TResultValue DD;   // no unit
    TResultValue Un;   // V
    TResultValue tm;   // no fixed unit
    TResultValue t1;   // s (sub-function 0: the unit sent in the field)
    TResultValue t2;   // s
    TResultValue t3;   // s
    TResultValue AVG;  // last value, no unit
    std::string Time;
    std::string Date;

    bool operator==(const TFunct_DIAGN_TO&) const = default;
};

// Insulation tester: step voltage (code 206).
struct TFunct_STEPV_TO {
    std::uint8_t SubFunct = 0;  // 0, 1, 2
    std::uint8_t Status = rsNoVerdict;
    TResultValue R;   // #S258
    TResultValue U;   // V
    TResultValue I;   // A
    TResultValue C;   // F
    TResultValue R1;  // #S258, step resistances
    TResultValue R2;
    TResultValue R3;
    TResultValue R4;
    TResultValue R5;
    TResultValue U1;  // V, step voltages
    TResultValue U2;
    TResultValue U3;
    TResultValue U4;
    TResultValue U5;
    TResultValue Un;   // V
    TResultValue tm;   // no fixed unit
    TResultValue Um1;  // V, nominal step voltages
    TResultValue Um2;
    TResultValue Um3;
    TResultValue Um4;
    TResultValue Um5;
    TResultValue AVG;  // last value, no unit
    std::string Time;
    std::string Date;

    bool operator==(const TFunct_STEPV_TO&) const = default;
};

// Insulation tester: withstanding voltage (code 207).
struct TFunct_WITHST_TO {
    std::uint8_t Mode = 0;  // 0, 1 (1 ramp test)
    std::uint8_t Status = rsNoVerdict;
    TResultValue U;       // V
    TResultValue I;       // A
    TResultValue Ustart;  // V
    TResultValue Uend;    // V
    TResultValue Itrigg;  // A
    TResultValue Tramp;   // no fixed unit
    TResultValue Tend;    // no fixed unit
    TResultValue tm;      // no fixed unit
    TResultValue Tstart;  // no fixed unit
    std::string Time;
    std::string Date;

    bool operator==(const TFunct_WITHST_TO&) const = default;
};

// Machine tester records (codes 301 to 305): whole value texts with their
// units, no header bytes and no fixed units. The Spare values are filled by no
// record.
struct TFunct_HV_MT {
    TResultValue Un;
    TResultValue Imax;
    TResultValue I;
    TResultValue U;
    TResultValue Spare;

    bool operator==(const TFunct_HV_MT&) const = default;
};

struct TFunct_dU_MT {
    TResultValue dUmax;
    TResultValue Spare1;
    TResultValue dU;
    TResultValue U;
    TResultValue I;
    TResultValue Spare2;

    bool operator==(const TFunct_dU_MT&) const = default;
};

struct TFunct_R10A_MT {
    TResultValue Rmax;
    TResultValue R;
    TResultValue I;
    TResultValue U;
    TResultValue Spare;

    bool operator==(const TFunct_R10A_MT&) const = default;
};

struct TFunct_MOhm_MT {
    TResultValue Un;
    TResultValue Rmin;
    TResultValue R;
    TResultValue Spare;

    bool operator==(const TFunct_MOhm_MT&) const = default;
};

struct TFunct_dt_MT {
    TResultValue Syst;
    TResultValue t;
    TResultValue Spare;

    bool operator==(const TFunct_dt_MT&) const = default;
};

// Continuous voltage test (code 71).
struct TFunct_CONTVOLT {
    std::uint8_t Status = rsNoVerdict;
    TResultValue U;     // V
    TResultValue Um;    // V
    TResultValue Iset;  // A
    TResultValue Igen;  // A
    TResultValue Iflt;  // A
    TResultValue Rinp;  // #S258
    TResultValue Ulim;  // V

    bool operator==(const TFunct_CONTVOLT&) const = default;
};

// Stepped voltage test (code 72), laid out as TFunct_CONTVOLT.
struct TFunct_STEPVOLT {
    std::uint8_t Status = rsNoVerdict;
    TResultValue U;     // V
    TResultValue Um;    // V
    TResultValue Iset;  // A
    TResultValue Igen;  // A
    TResultValue Iflt;  // A
    TResultValue Rinp;  // #S258
    TResultValue Ulim;  // V

    bool operator==(const TFunct_STEPVOLT&) const = default;
};

// Micro-ohmmeter (code 80).
struct TFunct_RES_MICRO {
    std::uint8_t Mode =
        0;  // 0 full list, 1 single, 2 the "text595" mode, 3 inductive, 4 continuous
    std::uint8_t Status = rsNoVerdict;
    TResultValue Rx;        // #S258
    TResultValue Rpls;      // #S258, R+
    TResultValue Rmns;      // #S258, R-
    TResultValue Ux;        // V
    TResultValue Ix;        // A
    TResultValue Iset;      // A, current setting
    TResultValue Range;     // #S258
    TResultValue Duration;  // no fixed unit
    TResultValue Tamb;      // degrees C, ambient
    TResultValue Tref;      // degrees C, reference
    std::string ModeText;

    bool operator==(const TFunct_RES_MICRO&) const = default;
};

// Micro-ohmmeter voltage function (code 81).
struct TFunct_VOLT_MICRO {
    std::uint8_t Status = rsNoVerdict;
    TResultValue U;  // V
    TResultValue f;  // Hz

    bool operator==(const TFunct_VOLT_MICRO&) const = default;
};

// One decoded measurement. FunctCode is the code text of the decoded record
// when the decoder knew the code, and empty otherwise; read the record of that
// code only.
struct TResultsData {
    std::string FunctCode;
    TFunct_VOLT Funct_VOLT;
    TFunct_ISO Funct_ISO;
    TFunct_CONT Funct_CONT;
    TFunct_ZLINE Funct_ZLINE;
    TFunct_ZLOOP Funct_ZLOOP;
    TFunct_RCD Funct_RCD;
    TFunct_EARTH Funct_EARTH;
    TFunct_CURRENT Funct_CURRENT;
    TFunct_SENSOR Funct_SENSOR;
    TFunct_IMD Funct_IMD;
    TFunct_ISFL Funct_ISFL;
    TFunct_VISUAL Funct_VISUAL;
    TFunct_ERTCONT Funct_ERTCONT;
    TFunct_POLAR Funct_POLAR;
    TFunct_CorrCONN Funct_CorrCONN;
    TFunct_FOLTLOOP Funct_FOLTLOOP;
    TFunct_FULSCHED Funct_FULSCHED;
    TFunct_DOMSCHED Funct_DOMSCHED;
    TFunct_FUNCTION Funct_FUNCTION;
    TFunct_RING Funct_RING;
    TFunct_CONTAT Funct_CONTAT;
    TFunct_VARISTOR Funct_VARISTOR;
    TFunct_LOOP_Re Funct_LOOP_Re;
    TFunct_REBT_02 Funct_REBT_02;
    TFunct_REBT_73 Funct_REBT_73;
    TFunct_REBT_75 Funct_REBT_75;
    TFunct_TCH_VOLT Funct_TCH_VOLT;
    TFunct_INC_NEUTR Funct_INC_NEUTR;
    TFunct_VISUAL_DCR Funct_VISUAL_DCR;
    TFunct_VISUAL_DPR Funct_VISUAL_DPR;
    TFunct_VISUAL_ICR Funct_VISUAL_ICR;
    TFunct_VISUAL_IPR Funct_VISUAL_IPR;
    TFunct_RPE Funct_RPE;
    TFunct_Zs Funct_Zs;
    TFunct_VISUAL_EAS Funct_VISUAL_EAS;
    TFunct_SOCKET Funct_SOCKET;
    TFunct_POWER Funct_POWER;
    TFunct_SOLAR Funct_SOLAR;
    TFunct_UIf Funct_UIf;
    TFunct_VOLT_TO Funct_VOLT_TO;
    TFunct_ISO_TO Funct_ISO_TO;
    TFunct_DIAGN_TO Funct_DIAGN_TO;
    TFunct_STEPV_TO Funct_STEPV_TO;
    TFunct_WITHST_TO Funct_WITHST_TO;
    TFunct_HV_MT Funct_HV_MT;
    TFunct_dU_MT Funct_dU_MT;
    TFunct_R10A_MT Funct_R10A_MT;
    TFunct_MOhm_MT Funct_MOhm_MT;
    TFunct_dt_MT Funct_dt_MT;
    TFunct_CONTVOLT Funct_CONTVOLT;
    TFunct_STEPVOLT Funct_STEPVOLT;
    TFunct_RES_MICRO Funct_RES_MICRO;
    TFunct_VOLT_MICRO Funct_VOLT_MICRO;

    bool operator==(const TResultsData&) const = default;
};

}  // namespace quendral
