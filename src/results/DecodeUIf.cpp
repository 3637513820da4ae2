// Voltage, current and frequency: code 67.
#include "results/RecordFamilies.h"

namespace quendral::decode {

using enum FieldUse;

// Decodes a code 67 record. Field 3 chooses one of two position tables and field 4 sets the
// status. Every field from 5 on is then stored by its position in the chosen table.
FieldUse UIf_67(RecordDecoder& d, std::size_t f, std::string_view t) {
    TFunct_UIf& r = d.R.Funct_UIf;
    if (f == 3) {
        // "1" gives Mode 0, the 35-slot table, and "2" gives Mode 1, the 31-slot table. Any other
        // text keeps the old Mode, marks the record unrouted and flags it.
        d.SetSelector(r.Mode, t, {{"1", 0}, {"2", 1}});
        return Stored;
    }
    if (f == 4) {
        d.SetStatus(r.Status, t, StatusKind::Standard);
        return Stored;
    }
    // Without a known mode no field from 5 on has a place, so each one is reported as surplus and
    // the record loop flags it.
    if (d.Unrouted) return Surplus;
    // One entry per field from field 5 on: a value, or (value null) a
    // load-character text.
    struct Slot {
        TResultValue* Value;
        std::string* Text;
    };
    if (r.Mode == 0) {
        const Slot slots[35] = {
            {&r.U1, nullptr},        {&r.U2, nullptr},        {&r.I1, nullptr},
            {&r.I2, nullptr},        {&r.fiUI1, nullptr},     {&r.fiUI2, nullptr},
            {&r.f, nullptr},         {&r.fiU12, nullptr},     {&r.fiI12, nullptr},
            {&r.P1, nullptr},        {&r.P2, nullptr},        {&r.Q1, nullptr},
            {nullptr, &r.Q1Char},    {&r.Q2, nullptr},        {nullptr, &r.Q2Char},
            {&r.S1, nullptr},        {&r.S2, nullptr},        {&r.PF1, nullptr},
            {nullptr, &r.PF1Char},   {&r.PF2, nullptr},       {nullptr, &r.PF2Char},
            {&r.cosfi1, nullptr},    {&r.cosfi2, nullptr},    {&r.fiU1, nullptr},
            {&r.fiI1, nullptr},      {&r.fiU2, nullptr},      {&r.fiI2, nullptr},
            {&r.thdU1_pct, nullptr}, {&r.thdU2_pct, nullptr}, {&r.thdU1, nullptr},
            {&r.thdU2, nullptr},     {&r.thdI1_pct, nullptr}, {&r.thdI2_pct, nullptr},
            {&r.thdI1, nullptr},     {&r.thdI2, nullptr}};
        // Fields start at 3, and 3 and 4 have already returned, so f is at least 5 and f - 5 stays
        // in range. The 35 slots cover fields 5 to 39; for example, field 17 is slots[12], the
        // Q1Char text.
        if (f > 39) return Surplus;
        const Slot& s = slots[f - 5];
        // A slot without a value pointer is a load-character entry, so the field is stored as
        // plain text instead of into a value.
        if (s.Value != nullptr)
            d.Raw(*s.Value, t);
        else
            d.Text(*s.Text, t);
        return Stored;
    }
    const Slot slots[31] = {
        {&r.U12, nullptr},        {&r.U23, nullptr},        {&r.U31, nullptr},
        {&r.I1, nullptr},         {&r.I2, nullptr},         {&r.I3, nullptr},
        {&r.fiU12, nullptr},      {&r.fiU23, nullptr},      {&r.fiU31, nullptr},
        {&r.fiI1, nullptr},       {&r.fiI2, nullptr},       {&r.fiI3, nullptr},
        {&r.f, nullptr},          {&r.Ptot, nullptr},       {&r.Qtot, nullptr},
        {nullptr, &r.QtotChar},   {&r.Stot, nullptr},       {&r.PFtot, nullptr},
        {nullptr, &r.PFtotChar},  {&r.thdU12_pct, nullptr}, {&r.thdU23_pct, nullptr},
        {&r.thdU31_pct, nullptr}, {&r.thdU12, nullptr},     {&r.thdU23, nullptr},
        {&r.thdU31, nullptr},     {&r.thdI1_pct, nullptr},  {&r.thdI2_pct, nullptr},
        {&r.thdI3_pct, nullptr},  {&r.thdI1, nullptr},      {&r.thdI2, nullptr},
        {&r.thdI3, nullptr}};
    // Every mode other than 0 uses this table, which covers fields 5 to 35. For example, field 20
    // is slots[15], the QtotChar text.
    if (f > 35) return Surplus;
    const Slot& s = slots[f - 5];
    if (s.Value != nullptr)
        d.Raw(*s.Value, t);
    else
        d.Text(*s.Text, t);
    return Stored;
}

}  // namespace quendral::decode
