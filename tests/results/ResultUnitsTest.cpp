// The fixed units each code writes before its fields are read.
#include <gtest/gtest.h>

#include "DecodeTestSupport.h"

namespace quendral::testing {
namespace {

// Gives every listed value the same unit text and leaves its other members alone. Each pointer is
// dereferenced, so the list may hold only addresses of live values. An empty list does nothing.
void U(std::initializer_list<TResultValue*> values, const std::string& unit) {
    for (TResultValue* v : values)
        v->Unit = unit;
}

// Shared unit text for the fields grouped with it below. The solar table spells the same
// characters as a literal for its Rs entry, so changing one without the other makes the
// expectations disagree.
const std::string kOhm = "#S258";
// The literal is split in two because a hex escape takes every following hex digit. Written as one
// piece, the C would join the escape as \xB0C, which is out of range for char. Adjacent literals
// are joined only after escapes are read.
const std::string kDegC =
    "\xB0"
    "C";

// The expected units of a record without fields of `code`, built from the
// unit table independently of the decoder.
TResultsData ExpectedUnits(const std::string& code) {
    // Starting from a default record means every field that no case names is expected to keep its
    // default unit, so a decoder that writes an extra unit also shows up as a difference.
    TResultsData r;
    // The code is part of the record that gets compared; the pair test below overwrites FunctCode
    // before comparing for the same reason.
    r.FunctCode = code;
    // std::stoi throws on text that holds no number. The tests pass only strings made by
    // std::to_string, so that cannot happen here.
    const int n = std::stoi(code);
    // Folds 101 to 199 onto their base: 108 gives 8 and 113 gives 13. 116 is left alone so that it
    // reaches its own label beside 2. The strict bounds keep 100, 200 and every 2xx code
    // unchanged, so 202 reaches case 202.
    const int low = (n > 100 && n < 200 && n != 116) ? n - 100 : n;
    // Each case group lists the codes that fill the same member struct. After folding, a 1xx code
    // lands on its base's group; for example, 152 becomes 52 and shares the group of 4.
    switch (low) {
        case 1:
        // Cases that bind a reference with auto& are wrapped in braces, because a jump to a later
        // label may not pass the initialization of a variable still in scope. Cases that only
        // write through r, like 13, need none.
        case 51: {
            auto& v = r.Funct_VOLT;
            U({&v.Uln, &v.Ulpe, &v.Unpe, &v.U21, &v.U1pe, &v.U2pe}, "V");
            U({&v.Freq}, "Hz");
            break;
        }
        case 2:
        case 18:
        case 55:
        // 116 is matched here directly, since the fold skips it. The pair test below expects 116
        // and 102 to decode the same as 2.
        case 116: {
            auto& i = r.Funct_ISO;
            U({&i.Rln, &i.Roc_pls, &i.Roc_mns, &i.Roc, &i.Rlpe, &i.Rnpe, &i.R, &i.R1R2, &i.R1R3,
               &i.R2R3, &i.Lim, &i.R60},
              kOhm);
            U({&i.Um_Rln, &i.Um_Roc, &i.Um_Rlpe, &i.Um_Rnpe, &i.Um_R, &i.Um_R1R2, &i.Um_R1R3,
               &i.Um_R2R3, &i.Uiso},
              "V");
            U({&i.Time}, "s");
            break;
        }
        case 3:
        case 56: {
            auto& c = r.Funct_CONT;
            U({&c.R, &c.Rpls, &c.Rmns, &c.Lim, &c.Rpe, &c.Rx, &c.LimRpe, &c.LimRx, &c.RPEcal,
               &c.RPE_lim},
              kOhm);
            // These two take braced unit texts rather than the plain A and V that other codes
            // expect, so writing the plain letters here counts as a difference.
            U({&c.Fuse_I}, "{Unit_A}");
            U({&c.Uc}, "{Unit_V}");
            break;
        }
        case 4:
        case 52: {
            auto& z = r.Funct_ZLINE;
            U({&z.Z, &z.R, &z.Xl, &z.Z_lim, &z.Z_ref}, kOhm);
            U({&z.Isc, &z.Isc_lim, &z.IscMaxLN, &z.IscMinLN, &z.IscMax3ph, &z.IscMin3ph,
               &z.IscMax2ph, &z.IscMin2ph, &z.IscStd, &z.Isc038, &z.Isc076, &z.Isc115},
              "A");
            break;
        }
        case 5:
        case 53: {
            auto& z = r.Funct_ZLOOP;
            U({&z.Z, &z.Z1, &z.Z2, &z.R, &z.Xl, &z.Z_lim, &z.Rlim}, kOhm);
            U({&z.Isc, &z.Isc1, &z.Isc2, &z.Isc_lim, &z.IscMaxLPE, &z.IscMinLPE, &z.IscStd}, "A");
            U({&z.Ub, &z.Uc_lim}, "V");
            U({&z.RCD}, "mA");
            break;
        }
        case 6:
        case 54: {
            auto& c = r.Funct_RCD;
            U({&c.I, &c.Id_0, &c.Id_180, &c.Isym380, &c.Isym379, &c.Idn}, "A");
            U({&c.Uci, &c.Uc, &c.Uc1, &c.Uc2, &c.Ulim}, "V");
            U({&c.t, &c.t12_0, &c.t12_180, &c.t1_0, &c.t1_180, &c.t5_0, &c.t5_180, &c.t2_0,
               &c.t2_180},
              "s");
            U({&c.Rl, &c.Rl1, &c.Rl2, &c.Rmax}, kOhm);
            break;
        }
        case 8:
        case 57:
        // 73 lies outside the folded range and reaches the shared earth fields on its own label.
        case 73: {
            auto& e = r.Funct_EARTH;
            U({&e.R, &e.Re, &e.Rc, &e.Rp, &e.Lim}, kOhm);
            break;
        }
        case 9:
        case 58: {
            auto& c = r.Funct_CURRENT;
            U({&c.I, &c.Lim, &c.I1, &c.I2}, "A");
            break;
        }
        case 13:
            U({&r.Funct_SENSOR.E, &r.Funct_SENSOR.Lim}, "lux");
            break;
        case 14:
        case 69: {
            auto& i = r.Funct_IMD;
            U({&i.R1, &i.R2, &i.LimR}, kOhm);
            U({&i.I1, &i.I2, &i.LimI}, "A");
            break;
        }
        case 15:
        case 68:
            U({&r.Funct_ISFL.Isc1, &r.Funct_ISFL.Isc2, &r.Funct_ISFL.Lim}, "A");
            break;
        case 17: {
            auto& e = r.Funct_ERTCONT;
            U({&e.R, &e.Rpls, &e.Rmns, &e.Lim, &e.LimRe}, kOhm);
            U({&e.Itest}, "mA");
            U({&e.CrossSect}, "mm2");
            U({&e.Fuse_I}, "A");
            break;
        }
        case 19:
        case 26:
            U({&r.Funct_POLAR.R}, kOhm);
            U({&r.Funct_POLAR.U}, "V");
            break;
        case 20: {
            auto& c = r.Funct_CorrCONN;
            U({&c.R, &c.Rln, &c.Rlpe, &c.Rnpe, &c.LimRln, &c.LimRlpe, &c.LimRnpe}, kOhm);
            break;
        }
        case 21: {
            auto& f = r.Funct_FOLTLOOP;
            U({&f.Z, &f.R, &f.Z1, &f.Z2, &f.LimRphe, &f.LimZphe}, kOhm);
            U({&f.CrossSect1, &f.CrossSect2}, "mm2");
            U({&f.I}, "A");
            U({&f.t}, "s");
            break;
        }
        case 25:
        case 61:
        case 63: {
            auto& g = r.Funct_RING;
            U({&g.r1, &g.rn, &g.r2, &g.R1RN, &g.R1R2, &g.r1rn_4, &g.r1r2_4, &g.Rpls, &g.Rmns,
               &g.Lim, &g.R1RN_single},
              kOhm);
            break;
        }
        case 27:
        case 62: {
            auto& c = r.Funct_CONTAT;
            U({&c.R2, &c.R1R2, &c.R, &c.Rpls, &c.Rmns, &c.Lim}, kOhm);
            U({&c.Itest}, "mA");
            break;
        }
        case 28:
        case 41: {
            auto& v = r.Funct_VARISTOR;
            U({&v.U, &v.Uac, &v.LimLow, &v.LimHigh}, "V");
            U({&v.It}, "A");
            break;
        }
        case 29:
            U({&r.Funct_LOOP_Re.Re}, kOhm);
            break;
        case 33:
            U({&r.Funct_TCH_VOLT.Udc, &r.Funct_TCH_VOLT.Uac}, "V");
            break;
        case 35: {
            auto& n35 = r.Funct_INC_NEUTR;
            U({&n35.Z, &n35.R, &n35.Xl, &n35.Z_lim}, kOhm);
            U({&n35.Isc}, "A");
            break;
        }
        case 40:
            U({&r.Funct_RPE.Lim, &r.Funct_RPE.R}, kOhm);
            break;
        case 42:
            U({&r.Funct_Zs.Ulim, &r.Funct_Zs.Uc}, "V");
            U({&r.Funct_Zs.Zs}, kOhm);
            U({&r.Funct_Zs.Idn}, "A");
            break;
        case 64: {
            auto& s = r.Funct_SOCKET;
            U({&s.Rln, &s.Rlpe, &s.Rnpe, &s.Rpe, &s.Lim}, kOhm);
            break;
        }
        case 65: {
            auto& p = r.Funct_POWER;
            U({&p.P}, "W");
            U({&p.S}, "VA");
            U({&p.Q}, "Var");
            U({&p.THD_I, &p.Ief}, "A");
            U({&p.Eplus, &p.Eminus}, "Wh");
            U({&p.Uef}, "V");
            break;
        }
        case 66: {
            auto& s = r.Funct_SOLAR;
            // Values 1 to 66 in record order.
            TResultValue* const v[66] = {
                &s.Ustc,      &s.Istc,     &s.Pstc,        &s.Umeas,    &s.Imeas,     &s.Pmeas,
                &s.Pstc_max,  &s.Pstc_efi, &s.P_theo,      &s.P_efi,    &s.Irr,       &s.T,
                &s.Tcell_5,   &s.Tcell_10, &s.Tcell_15,    &s.Uoc_stc,  &s.Isc_stc,   &s.Uoc_meas,
                &s.Isc_meas,  &s.Umpp_stc, &s.Impp_stc,    &s.Pmpp_stc, &s.Umpp_meas, &s.Impp_meas,
                &s.Pmpp_meas, &s.Udc,      &s.Uac,         &s.Idc,      &s.Iac,       &s.Pdc,
                &s.Pac,       &s.Inv_efi,  &s.Uph1,        &s.Uph2,     &s.Uph3,      &s.Iph1,
                &s.Iph2,      &s.Iph3,     &s.Pph1,        &s.Pph2,     &s.Pph3,      &s.Ptot,
                &s.Qph1,      &s.Qph2,     &s.Qph3,        &s.Qtot,     &s.Sph1,      &s.Sph2,
                &s.Sph3,      &s.Stot,     &s.Inv3_efi,    &s.Pmax,     &s.Umpp,      &s.Impp,
                &s.Uoc,       &s.Isc,      &s.ModuleValue, &s.NOCT,     &s.alfa,      &s.beta,
                &s.gama,      &s.Rs,       &s.IrrMin,      &s.CorrT,    &s.WarnIrr,   &s.WarnUoc};
            // units[i] belongs to v[i], so both lists must keep exactly 66 entries in the same
            // order. A shorter initializer leaves null trailing elements that the loop would
            // dereference or assign. For example, index 7, Pstc_efi, expects an empty unit. Index
            // 11, T, and the three Tcell values after it take the same two-piece literal as kDegC,
            // and index 61, Rs, takes the kOhm text.
            const char* units[66] = {"V",
                                     "A",
                                     "W",
                                     "V",
                                     "A",
                                     "W",
                                     "W",
                                     "",
                                     "W",
                                     "",
                                     "W/m2",
                                     "\xB0"
                                     "C",
                                     "\xB0"
                                     "C",
                                     "\xB0"
                                     "C",
                                     "\xB0"
                                     "C",
                                     "V",
                                     "A",
                                     "V",
                                     "A",
                                     "V",
                                     "A",
                                     "W",
                                     "V",
                                     "A",
                                     "W",
                                     "V",
                                     "V",
                                     "A",
                                     "A",
                                     "W",
                                     "W",
                                     "",
                                     "V",
                                     "V",
                                     "V",
                                     "A",
                                     "A",
                                     "A",
                                     "W",
                                     "W",
                                     "W",
                                     "W",
                                     "Var",
                                     "Var",
                                     "Var",
                                     "Var",
                                     "VA",
                                     "VA",
                                     "VA",
                                     "VA",
                                     "",
                                     "W",
                                     "V",
                                     "A",
                                     "V",
                                     "A",
                                     "",
                                     "\xB0"
                                     "C",
                                     "A/\xB0"
                                     "C",
                                     "V/\xB0"
                                     "C",
                                     "%/\xB0"
                                     "C",
                                     "#S258",
                                     "W/m2",
                                     "",
                                     "%",
                                     "%"};
            // The bound of 66 has to match both array sizes above.
            for (int i = 0; i < 66; ++i)
                v[i]->Unit = units[i];
            break;
        }
        case 67: {
            auto& u = r.Funct_UIf;
            U({&u.U1, &u.U2, &u.U12, &u.U23, &u.U31, &u.thdU1, &u.thdU2, &u.thdU12, &u.thdU23,
               &u.thdU31},
              "{Unit_V}");
            U({&u.I1, &u.I2, &u.I3, &u.thdI1, &u.thdI2, &u.thdI3}, "{Unit_A}");
            // Here the escape ends the literal with nothing after it, so no split is needed.
            U({&u.fiU1, &u.fiU2, &u.fiU12, &u.fiU23, &u.fiU31, &u.fiI1, &u.fiI2, &u.fiI3, &u.fiUI1,
               &u.fiUI2, &u.fiI12},
              "\xB0");
            U({&u.f}, "{Unit_Hz}");
            U({&u.P1, &u.P2, &u.Ptot}, "{Unit_W}");
            U({&u.Q1, &u.Q2, &u.Qtot}, "{Unit_VAR}");
            U({&u.S1, &u.S2, &u.Stot}, "{Unit_VA}");
            U({&u.thdU1_pct, &u.thdI1_pct, &u.thdU2_pct, &u.thdI2_pct, &u.thdU12_pct, &u.thdU23_pct,
               &u.thdU31_pct, &u.thdI3_pct},
              "%");
            break;
        }
        case 201:
            U({&r.Funct_VOLT_TO.f}, "Hz");
            break;
        case 202: {
            auto& i = r.Funct_ISO_TO;
            U({&i.R, &i.Rmax, &i.Rmin, &i.Lim}, kOhm);
            U({&i.U, &i.Un}, "V");
            U({&i.I}, "A");
            U({&i.C}, "F");
            break;
        }
        case 204: {
            auto& g = r.Funct_DIAGN_TO;
            U({&g.R, &g.R1, &g.R2, &g.R3}, kOhm);
            U({&g.U, &g.Un}, "V");
            U({&g.I}, "A");
            U({&g.C}, "F");
            U({&g.t1, &g.t2, &g.t3}, "s");
            break;
        }
        case 206: {
            auto& s = r.Funct_STEPV_TO;
            U({&s.R, &s.R1, &s.R2, &s.R3, &s.R4, &s.R5}, kOhm);
            U({&s.U, &s.U1, &s.U2, &s.U3, &s.U4, &s.U5, &s.Un, &s.Um1, &s.Um2, &s.Um3, &s.Um4,
               &s.Um5},
              "V");
            U({&s.I}, "A");
            U({&s.C}, "F");
            break;
        }
        case 207: {
            auto& w = r.Funct_WITHST_TO;
            U({&w.U, &w.Ustart, &w.Uend}, "V");
            U({&w.I, &w.Itrigg}, "A");
            break;
        }
        case 71:
        case 72: {
            // A generic lambda lets one body fill two different structs that share member names,
            // so both must have U, Um, Ulim, Iset, Igen, Iflt and Rinp. It captures nothing
            // because U and kOhm are at namespace scope. Inside it, v.U is a member while a bare
            // U( is still the free function.
            auto set = [](auto& v) {
                U({&v.U, &v.Um, &v.Ulim}, "V");
                U({&v.Iset, &v.Igen, &v.Iflt}, "A");
                U({&v.Rinp}, kOhm);
            };
            // low can only be 71 or 72 at this point, so the else branch means 72.
            if (low == 71)
                set(r.Funct_CONTVOLT);
            else
                set(r.Funct_STEPVOLT);
            break;
        }
        case 80: {
            auto& m = r.Funct_RES_MICRO;
            U({&m.Rx, &m.Rpls, &m.Rmns, &m.Range}, kOhm);
            U({&m.Ux}, "V");
            U({&m.Ix, &m.Iset}, "A");
            U({&m.Tamb, &m.Tref}, kDegC);
            break;
        }
        case 81:
            U({&r.Funct_VOLT_MICRO.U}, "V");
            U({&r.Funct_VOLT_MICRO.f}, "Hz");
            break;
        // Codes with no group, such as 301, end here. Only FunctCode is then expected to differ
        // from a default record.
        default:  // no units
            break;
    }
    // These codes know one supply layout only.
    if (n == 52) r.Funct_ZLINE.System = sysTNTT;
    if (n == 53) r.Funct_ZLOOP.System = sysTNTT;
    if (n == 54) r.Funct_RCD.System = sysTNTT;
    return r;
}

// Scans 1 to 399 and checks only the codes IsKnownFunctionCode accepts. The final count therefore
// pins how many known codes that range holds: adding or removing one means updating 84.
TEST(ResultUnits, EveryKnownCodeWritesTheUnitsOfItsRow) {
    int checked = 0;
    for (int n = 1; n < 400; ++n) {
        const std::string code = std::to_string(n);
        if (!IsKnownFunctionCode(code)) continue;
        // Attaches the code to every failure in this iteration, since one EXPECT line serves all
        // codes.
        SCOPED_TRACE(code);
        // The record carries the code and no fields, so any unit found can only be one of the
        // fixed per-code units this file lists.
        const Decoded d = Decode("F;" + code + ";");
        EXPECT_EQ(DifferingRecords(d.R, ExpectedUnits(code)), "");
        ++checked;
    }
    EXPECT_EQ(checked, 84);
}

// Pairs that fold to the same group, or that share one as 2 and 116 do, must decode an empty
// record identically apart from the code.
TEST(ResultUnits, PairsAndSharedRowsGiveTheSameUnits) {
    for (const auto& [a, b] : std::vector<std::pair<std::string, std::string>>{
             {"1", "101"}, {"2", "116"}, {"2", "102"}, {"6", "106"}, {"25", "125"}}) {
        TResultsData ra = Decode("F;" + a + ";").R;
        TResultsData rb = Decode("F;" + b + ";").R;
        // The two codes differ by construction and would otherwise be the only difference
        // reported.
        rb.FunctCode = ra.FunctCode;
        EXPECT_EQ(DifferingRecords(ra, rb), "") << a << " " << b;
    }
}

TEST(ResultUnits, UnitFromTheFieldDoesNotOutliveItsRecord) {
    BracedKeyTexts texts;
    TResultsData r;
    // The field holding 16A gives Fuse_I both a number and the unit A.
    DecodeResultRecord("F;4;0;0;B;16A;", 0, "", texts, r);
    EXPECT_EQ(r.Funct_ZLINE.Fuse_I, V("16", "A"));
    // Same texts and the same r as before. This field has no unit, so the A from the earlier
    // record is expected to be cleared rather than kept.
    DecodeResultRecord("F;4;0;0;B;25;", 0, "", texts, r);
    EXPECT_EQ(r.Funct_ZLINE.Fuse_I, V("25", ""));
}

}  // namespace
}  // namespace quendral::testing
