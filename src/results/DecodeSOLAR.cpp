// PV measurements: code 66, and the I-U curve it leaves in its item.
#include <algorithm>

#include "model/Functions.h"
#include "results/AxisRanges.h"
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

namespace {

// Upper bound of the points a curve record may ask for, beyond the bound that
// the record's own fields already set.
constexpr std::int32_t kMaxCurvePoints = 10000;

// The module tail: a fixed run of fields after the values of the panel and
// Uoc/Isc measurements; the curve measurement carries its first 22 fields.
FieldUse ModuleTail(RecordDecoder& d, std::size_t index, std::string_view t) {
    TFunct_SOLAR& r = d.R.Funct_SOLAR;
    switch (index) {
        case 0:
            d.SetByte(r.TKind, t, {{"1", 0}, {"2", 1}});
            return Stored;
        case 1:
            d.SetByte(r.EnvSource, t, {{"0", 0}, {"1", 1}, {"2", 2}});
            return Stored;
        case 4:
            d.Text(r.ModuleName, t);
            return Stored;
        case 12:
            d.Prefix(r.alfa, t);
            return Stored;
        case 16:
            d.Text(r.ModuleCode1, t);
            return Stored;
        case 17:
            d.Text(r.ModuleCode2, t);
            return Stored;
        case 18:
            d.Text(r.TRef, t);
            return Stored;
        case 20:
            d.Text(r.ModulesSeries, t);
            return Stored;
        case 21:
            d.Text(r.StringsParallel, t);
            return Stored;
        case 28:
            d.Text(r.Extra, t);
            return Stored;
        default:
            break;
    }
    TResultValue* const values[29] = {
        nullptr,        nullptr,    &r.Irr,      &r.T,        nullptr,  &r.Pmax,
        &r.ModuleValue, &r.NOCT,    &r.Umpp,     &r.Impp,     &r.Isc,   &r.Uoc,
        nullptr,        &r.beta,    &r.gama,     &r.Rs,       nullptr,  nullptr,
        nullptr,        &r.IrrMin,  nullptr,     nullptr,     &r.CorrT, &r.WarnIrr,
        &r.WarnUoc,     &r.Tcell_5, &r.Tcell_10, &r.Tcell_15, nullptr};
    if (index >= 29 || values[index] == nullptr) return Surplus;
    d.Raw(*values[index], t);
    return Stored;
}

FieldUse Inverter(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_SOLAR& r = d.R.Funct_SOLAR;
    if (f == 5) {
        d.SetSelector(r.Mode, t, {{"0", 0}, {"1", 1}, {"2", 2}});
        return Stored;
    }
    if (d.Unrouted) return Unplaced;
    if (r.Mode == 1) {
        TResultValue* const values[3] = {&r.Pdc, &r.Pac, &r.Inv_efi};
        if (f > 8) return Surplus;
        d.Raw(*values[f - 6], t);
        return Stored;
    }
    TResultValue* const values[26] = {
        &r.Udc,  &r.Uac,  &r.Idc,  &r.Iac,  &r.Pdc,  &r.Pac,  &r.Inv_efi, &r.Pph1,    &r.Pph2,
        &r.Pph3, &r.Ptot, &r.Qph1, &r.Qph2, &r.Qph3, &r.Qtot, &r.Sph1,    &r.Sph2,    &r.Sph3,
        &r.Stot, &r.Uph1, &r.Uph2, &r.Uph3, &r.Iph1, &r.Iph2, &r.Iph3,    &r.Inv3_efi};
    const std::size_t last = r.Mode == 0 ? 12 : 31;
    if (f > last) return Surplus;
    d.Raw(*values[f - 6], t);
    return Stored;
}

// The instrument's own mark for a point it has no value for.
bool IsEmptyMark(std::string_view t) {
    return t == "#S272#S272#S272#S272" || t == "#S272#S272#S272";
}

// The count field of the curve: not a number counts as 0; negative, larger
// than the fields that follow or than the bound, it is cut down and is
// unknown content. Without an owning item the points are read past.
void StartCurve(RecordDecoder& d, std::size_t f, std::string_view t) {
    std::int32_t n = 0;
    if (!TryStrToInt(t, n)) n = 0;
    std::size_t count = n < 0 ? 0 : static_cast<std::size_t>(n);
    if (n < 0 || count > static_cast<std::size_t>(kMaxCurvePoints) || count > d.FieldsAfter(f)) {
        count = std::min({count, static_cast<std::size_t>(kMaxCurvePoints), d.FieldsAfter(f)});
        d.Flag();
    }
    d.CurveCountField = f;
    d.CurvePoints = count;
    if (d.Curve != nullptr) {
        // The record replaces the whole curve of its item, maxima included.
        *d.Curve = TGraphData_Solar{};
        d.Curve->Points.resize(count);
        d.Curve->PointCount = static_cast<std::int32_t>(count);
    }
}

FieldUse CurveField(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_SOLAR& r = d.R.Funct_SOLAR;
    const std::size_t n = d.CurvePoints;
    const std::size_t offset = f - d.CurveCountField - 1;
    if (offset < 6 * n) {
        if (d.Curve == nullptr) return Ignored;
        TGraph_Piont& point = d.Curve->Points[offset % n];
        const std::size_t block = offset / n;
        const std::string_view value = IsEmptyMark(t) ? std::string_view("0") : t;
        switch (block) {
            case 0:
                d.Raw(point.U, value);
                break;
            case 1:
                d.Raw(point.I, value);
                break;
            case 2:
                d.Raw(point.Ustc, value);
                break;
            case 3:
                d.Raw(point.Istc, value);
                break;
            case 4:
                d.Prefix(point.P, value);
                break;
            default:
                d.Prefix(point.Pstc, value);
                break;
        }
        return Stored;
    }
    if (d.ProtVer < 3) return Surplus;
    switch (offset - 6 * n) {
        case 0:
            d.Raw(r.Tcell_5, t);
            return Stored;
        case 1:
            d.Raw(r.Tcell_10, t);
            return Stored;
        case 2:
            d.Raw(r.Tcell_15, t);
            return Stored;
        case 3:
            d.Text(r.Extra, t);
            return Stored;
        default:
            return Surplus;
    }
}

FieldUse CurveMeasurement(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_SOLAR& r = d.R.Funct_SOLAR;
    if (f <= 14) {
        TResultValue* const values[10] = {&r.Uoc_stc,  &r.Uoc_meas,  &r.Isc_stc,  &r.Isc_meas,
                                          &r.Umpp_stc, &r.Umpp_meas, &r.Impp_stc, &r.Impp_meas,
                                          &r.Pmpp_stc, &r.Pmpp_meas};
        d.Raw(*values[f - 5], t);
        return Stored;
    }
    if (f <= 36) return ModuleTail(d, f - 15, t);
    // Newer records carry the rest of the tail's settings before the count.
    const std::size_t countField = d.ProtVer < 3 ? 37 : 40;
    if (f < countField) return ModuleTail(d, f - 15, t);
    if (f == countField) {
        StartCurve(d, f, t);
        return Stored;
    }
    return CurveField(d, f, t);
}

}  // namespace

FieldUse SOLAR_66(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_SOLAR& r = d.R.Funct_SOLAR;
    if (f == 3) {
        d.SetSelector(r.SubFunct, t, {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, {"5", 4}});
        return Stored;
    }
    if (f == 4) {
        d.SetStatus(r.Status, t, StatusKind::Standard);
        return Stored;
    }
    // A sub-function the decoder does not know leaves nothing after it a place
    // (the inverter's own mode field handles the inverter layouts).
    if (d.Unrouted && r.SubFunct != 2) return Unplaced;
    switch (r.SubFunct) {
        case 0: {
            if (f <= 14) {
                TResultValue* const values[10] = {&r.Ustc,   &r.Istc,  &r.Pstc,     &r.Umeas,
                                                  &r.Imeas,  &r.Pmeas, &r.Pstc_max, &r.Pstc_efi,
                                                  &r.P_theo, &r.P_efi};
                d.Raw(*values[f - 5], t);
                return Stored;
            }
            return ModuleTail(d, f - 15, t);
        }
        case 1: {
            if (f <= 8) {
                TResultValue* const values[4] = {&r.Uoc_stc, &r.Isc_stc, &r.Uoc_meas, &r.Isc_meas};
                d.Raw(*values[f - 5], t);
                return Stored;
            }
            return ModuleTail(d, f - 9, t);
        }
        case 2:
            return Inverter(d, f, t);
        case 3:
            switch (f) {
                case 5:
                    d.SetByte(r.TKind, t, {{"1", 0}, {"2", 1}});
                    return Stored;
                case 6:
                    d.SetByte(r.EnvSource, t, {{"0", 0}, {"1", 1}, {"2", 2}});
                    return Stored;
                case 7:
                    d.Raw(r.Irr, t);
                    return Stored;
                case 8:
                    d.Raw(r.T, t);
                    return Stored;
                default:
                    return Surplus;
            }
        default:  // 4
            return CurveMeasurement(d, f, t);
    }
}

void SOLAR_66_End(RecordDecoder& d) {
    if (d.CurveCountField == 0 || d.Curve == nullptr) return;
    for (std::string_view quantity : {"U", "I", "Ustc", "Istc", "P", "Pstc"})
        SetCurveRange(*d.Curve, quantity);
}

}  // namespace quendral::decode
