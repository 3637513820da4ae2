// The machine tester: codes 301 to 305. Its fields are whole value texts with
// their units; there are no header bytes.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

namespace {

// Fields 3 to 8 of one code; null entries are read past.
FieldUse MachineField(RecordDecoder& d, TResultValue* const (&row)[6], std::size_t f,
                      std::string_view t) {
    if (f > 8) return Surplus;
    TResultValue* target = row[f - 3];
    if (target == nullptr) return Ignored;
    d.Raw(*target, t);
    return Stored;
}

}  // namespace

FieldUse HV_MT_301(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_HV_MT& r = d.R.Funct_HV_MT;
    TResultValue* const row[6] = {&r.I, nullptr, &r.U, &r.Imax, &r.Un, nullptr};
    return MachineField(d, row, f, t);
}

FieldUse dU_MT_302(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_dU_MT& r = d.R.Funct_dU_MT;
    TResultValue* const row[6] = {&r.dU, &r.I, &r.U, &r.dUmax, nullptr, nullptr};
    return MachineField(d, row, f, t);
}

FieldUse R10A_MT_303(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_R10A_MT& r = d.R.Funct_R10A_MT;
    TResultValue* const row[6] = {&r.R, &r.I, &r.U, &r.Rmax, nullptr, nullptr};
    return MachineField(d, row, f, t);
}

FieldUse MOhm_MT_304(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_MOhm_MT& r = d.R.Funct_MOhm_MT;
    TResultValue* const row[6] = {&r.R, nullptr, nullptr, &r.Rmin, &r.Un, nullptr};
    return MachineField(d, row, f, t);
}

FieldUse dt_MT_305(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_dt_MT& r = d.R.Funct_dt_MT;
    TResultValue* const row[6] = {&r.t, nullptr, nullptr, nullptr, &r.Syst, nullptr};
    return MachineField(d, row, f, t);
}

}  // namespace quendral::decode
