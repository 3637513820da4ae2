// The high-voltage insulation tester (codes 201, 202, 204, 206, 207). Each
// record carries its own date and time, so every branch starts with the date
// line "X#PD"; the document file does not store it for such items.
#include <string>

#include "results/text/ResultTextBuilder.h"

namespace quendral::resulttext {

namespace {

// Writes the result text for the high-voltage insulation tester codes. BuildInsulationTester
// dispatches on b.Code; each builder writes dateLine, a headline taken from GetLangText, then
// value lines through l2 and l3, which place the level markup and label before Q(value). For 202,
// 204 and 206, SubFunct 1 or 2 marks a timed record: only those get a status suffix, and timed and
// untimed records differ in labels and line order. Codes 201 and 207 add no status suffix, and no
// builder here calls AddSystemLine.
template <class TRecord>
void dateLine(TBuild& b, const TRecord& f) {
    b.Add("X#PD" + EscapeMarkup(f.Date) + "  " + EscapeMarkup(f.Time));
}

void l2(TBuild& b, std::string_view label, const TResultValue& v) {
    b.Add("X#PR#L2" + std::string(label) + Q(v));
}
void l3(TBuild& b, std::string_view label, const TResultValue& v) {
    b.Add("X#PR#L3" + std::string(label) + Q(v));
}

void buildVoltage201(TBuild& b) {
    const TFunct_VOLT_TO& f = b.R.Funct_VOLT_TO;
    dateLine(b, f);
    // Mode 1 drops the " TRMS" suffix; any other Mode keeps it.
    b.Add("X#PR#L1" + b.T().GetLangText("Funct_VOLTAGE") + (f.Mode == 1 ? "" : " TRMS"));
    l2(b, "U: ", f.U);
    l2(b, "f: ", f.f);
}

void buildInsulation202(TBuild& b) {
    const TFunct_ISO_TO& f = b.R.Funct_ISO_TO;
    const bool timed = f.SubFunct == 1 || f.SubFunct == 2;
    dateLine(b, f);
    std::string headline = "X#PR#L1" + b.T().GetLangText("Funct_INSUL-RES");
    if (timed) headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    l2(b, "R: ", f.R);
    l2(b, "U: ", f.U);
    l2(b, "I: ", f.I);
    l2(b, "C: ", f.C);
    if (timed) {
        l3(b, "Un: ", f.Un);
        // tm appears only when Present, labelled "Timer1" for timed records and "tm" otherwise.
        if (Present(f.tm)) l3(b, "Timer1: ", f.tm);
        l3(b, "Lim: ", f.Lim);
        l3(b, "AVG: ", f.AVG);
    } else {
        l2(b, "Rmax: ", f.Rmax);
        l2(b, "Rmin: ", f.Rmin);
        l3(b, "Un: ", f.Un);
        if (Present(f.tm)) l3(b, "tm: ", f.tm);
    }
}

void buildDiagnostic204(TBuild& b) {
    const TFunct_DIAGN_TO& f = b.R.Funct_DIAGN_TO;
    const bool timed = f.SubFunct == 1 || f.SubFunct == 2;
    dateLine(b, f);
    std::string headline = "X#PR#L1" + b.T().GetLangText("Funct_DIAGN-TEST");
    if (timed) headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    l2(b, "R: ", f.R);
    l2(b, "U: ", f.U);
    l2(b, "I: ", f.I);
    l2(b, "C: ", f.C);
    // Parallel arrays pair t(k+1) with R(k+1); a missing time skips the row. Timed, k=1 writes
    // "R2(" + Q(t2) + "): " + Q(R2); untimed, every row is labelled "R(".
    const TResultValue* times[] = {&f.t1, &f.t2, &f.t3};
    const TResultValue* readings[] = {&f.R1, &f.R2, &f.R3};
    for (int k = 0; k < 3; ++k) {
        if (!Present(*times[k])) continue;
        const std::string label = timed ? "R" + std::to_string(k + 1) + "(" : "R(";
        b.Add("X#PR#L2" + label + Q(*times[k]) + "): " + Q(*readings[k]));
    }
    // Timed records put DAR first and Un and AVG last; untimed records start with Un and tm and
    // have no AVG.
    if (timed) {
        l3(b, "DAR: ", f.DAR);
        if (Present(f.PI)) l3(b, "PI: ", f.PI);
        if (Present(f.DD)) l3(b, "DD: ", f.DD);
        l3(b, "Un: ", f.Un);
        l3(b, "AVG: ", f.AVG);
    } else {
        l3(b, "Un: ", f.Un);
        l3(b, "tm: ", f.tm);
        l3(b, "DAR: ", f.DAR);
        if (Present(f.PI)) l3(b, "PI: ", f.PI);
        if (Present(f.DD)) l3(b, "DD: ", f.DD);
    }
}

void buildStepVoltage206(TBuild& b) {
    const TFunct_STEPV_TO& f = b.R.Funct_STEPV_TO;
    const bool timed = f.SubFunct == 1 || f.SubFunct == 2;
    dateLine(b, f);
    std::string headline = "X#PR#L1" + b.T().GetLangText("Funct_STEP-VOLT");
    if (timed) headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    l2(b, "R: ", f.R);
    l2(b, "U: ", f.U);
    l2(b, "I: ", f.I);
    l2(b, "C: ", f.C);
    // The record's third group of five (after the step resistances and step
    // voltages) names each step in its parentheses.
    const TResultValue* stepNames[] = {&f.Um1, &f.Um2, &f.Um3, &f.Um4, &f.Um5};
    const TResultValue* resistances[] = {&f.R1, &f.R2, &f.R3, &f.R4, &f.R5};
    const TResultValue* voltages[] = {&f.U1, &f.U2, &f.U3, &f.U4, &f.U5};
    // All five steps are written with no Present check; timed, k=2 gives "R3(<Um3>): <R3>
    // U3: <U3>".
    for (int k = 0; k < 5; ++k) {
        const std::string n = std::to_string(k + 1);
        b.Add("X#PR#L2" + (timed ? "R" + n + "(" : std::string("R(")) + Q(*stepNames[k]) +
              "): " + Q(*resistances[k]) + "        U" + n + ": " + Q(*voltages[k]));
    }
    l3(b, "Un: ", f.Un);
    if (timed) {
        l3(b, "Timer1: ", f.tm);
        l3(b, "AVG: ", f.AVG);
    } else {
        l3(b, "tm: ", f.tm);
    }
}

void buildWithstand207(TBuild& b) {
    const TFunct_WITHST_TO& f = b.R.Funct_WITHST_TO;
    dateLine(b, f);
    b.Add("X#PR#L1" + b.T().GetLangText("Funct_WITH-VOLT"));
    l2(b, "U: ", f.U);
    l2(b, "I: ", f.I);
    // Mode 1 and other modes show the same fields under different labels: Ustart becomes Un_start,
    // Uend Un_stop, Tramp Tstep; only Mode 1 shows Tstart, only the others show tm.
    if (f.Mode == 1) {
        l3(b, "Itrigg: ", f.Itrigg);
        l3(b, "Ustart: ", f.Ustart);
        l3(b, "Uend: ", f.Uend);
        l3(b, "Tramp: ", f.Tramp);
        l3(b, "Tstart: ", f.Tstart);
        l3(b, "Tend: ", f.Tend);
    } else {
        l3(b, "Un_start: ", f.Ustart);
        l3(b, "Un_stop: ", f.Uend);
        l3(b, "Itrigg: ", f.Itrigg);
        l3(b, "Tstep: ", f.Tramp);
        l3(b, "Tend: ", f.Tend);
        l3(b, "tm: ", f.tm);
    }
}

}  // namespace

// Any other code, such as 203 or 205, adds no lines.
void BuildInsulationTester(TBuild& b) {
    if (b.Code == "201") buildVoltage201(b);
    if (b.Code == "202") buildInsulation202(b);
    if (b.Code == "204") buildDiagnostic204(b);
    if (b.Code == "206") buildStepVoltage206(b);
    if (b.Code == "207") buildWithstand207(b);
}

}  // namespace quendral::resulttext
