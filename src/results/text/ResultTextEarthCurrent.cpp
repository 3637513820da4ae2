// Earth resistance (codes 8, 108), current (9, 109), illumination (13, 113),
// insulation monitoring devices (14, 114) and the ISFL current test (15, 115).
#include <string>

#include "results/text/ResultTextBuilder.h"

namespace quendral::resulttext {

namespace {

// Turns one decoded result record into markup text lines for earth resistance, current,
// illumination, insulation monitoring and ISFL codes. BuildEarthCurrentSensor compares b.Code with
// each code string and calls the matching builder. Each builder reads its own Funct_ record from
// b.R, adds a headline with StatusSuffix, adds value lines formatted by Q, and ends with
// AddSystemLine. Codes below 100 use fixed "#K" headline keys, while the 100-series codes take
// their headline from GetLangText. limitLine adds the limit row only when the limit is Measured;
// buildImd applies its own limit rule instead.
void limitLine(TBuild& b, const TResultValue& limit) {
    if (Measured(limit)) b.Add("X#PL#L3" + b.T().GetLangText("text559") + ": " + Q(limit));
}

void buildEarth8(TBuild& b) {
    const TFunct_EARTH& f = b.R.Funct_EARTH;
    // Indexed by SubFunct 0 to 3, so mode word and case layout below line up one to one.
    static constexpr std::string_view kModeWords[] = {"#K340", "#K341", "#K342", "#S274"};
    std::string headline = "X#PR#L1#K308: ";
    // Guards the four-entry array; SubFunct 5, for example, leaves "X#PR#L1#K308: " followed
    // directly by the status suffix and then only the system line.
    if (f.SubFunct < 4) headline += kModeWords[f.SubFunct];
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    // Australian testers name the probes T1 and T2.
    const bool probeNames = b.Variant("AUS") || b.Variant("Aus");
    // Captures by reference, so each call reads f and probeNames as they are; it always writes Rc
    // before Rp (or T1 before T2).
    const auto probes = [&] {
        b.Add(std::string(probeNames ? "X#PR#L3T1: " : "X#PR#L3Rc: ") + Q(f.Rc));
        b.Add(std::string(probeNames ? "X#PR#L3T2: " : "X#PR#L3Rp: ") + Q(f.Rp));
    };
    // Case 1 adds Re between R and the probes, case 2 drops the probes, and case 3 shows ro and
    // Dist instead of R with no limit line.
    switch (f.SubFunct) {
        case 0:
            b.Add("X#PR#L2R: " + Q(f.R));
            probes();
            limitLine(b, f.Lim);
            break;
        case 1:
            b.Add("X#PR#L2R: " + Q(f.R));
            b.Add("X#PR#L3Re: " + Q(f.Re));
            probes();
            limitLine(b, f.Lim);
            break;
        case 2:
            b.Add("X#PR#L2R: " + Q(f.R));
            limitLine(b, f.Lim);
            break;
        case 3:
            b.Add("X#PR#L2#S274: " + Q(f.ro));
            probes();
            b.Add("X#PR#L3" + b.T().GetLangText("text597") + ": " + Q(f.Dist));
            break;
        default:
            break;
    }
    b.AddSystemLine(f.System);
}

// Only SubFunct 0 and 2 get a name and value lines; any other value yields a bare "X#PR#L1"
// headline plus status. The probe labels here stay Rc/Rp for every variant.
void buildEarth108(TBuild& b) {
    const TFunct_EARTH& f = b.R.Funct_EARTH;
    std::string headline = "X#PR#L1";
    if (f.SubFunct == 0) headline += b.T().GetLangText("Funct_EARTH");
    if (f.SubFunct == 2) headline += b.T().GetLangText("Funct_EARTH") + " #K342";
    headline += StatusSuffix(f.Status);
    b.Add(std::move(headline));
    if (f.SubFunct == 0) {
        b.Add("X#PR#L2R: " + Q(f.R));
        b.Add("X#PR#L3Rc: " + Q(f.Rc));
        b.Add("X#PR#L3Rp: " + Q(f.Rp));
        limitLine(b, f.Lim);
    } else if (f.SubFunct == 2) {
        b.Add("X#PR#L2R: " + Q(f.R));
        limitLine(b, f.Lim);
    }
    b.AddSystemLine(f.System);
}

void buildCurrent(TBuild& b, std::string headline) {
    const TFunct_CURRENT& f = b.R.Funct_CURRENT;
    b.Add(std::move(headline) + std::string(StatusSuffix(f.Status)));
    b.Add("X#PR#L2I: " + Q(f.I));
    limitLine(b, f.Lim);
    b.AddSystemLine(f.System);
}

void buildSensor(TBuild& b, std::string headline) {
    const TFunct_SENSOR& f = b.R.Funct_SENSOR;
    b.Add(std::move(headline) + std::string(StatusSuffix(f.Status)));
    b.Add("X#PR#L2E: " + Q(f.E));
    limitLine(b, f.Lim);
    b.AddSystemLine(f.System);
}

// LimKind 1 picks the current limit LimI, 2 the resistance limit LimR, anything else writes no
// limit. Code 14 passes false so the chosen limit is written even when not Measured; code 114
// passes true and behaves like limitLine.
void buildImd(TBuild& b, std::string headline, bool onlyMeasuredLimit) {
    const TFunct_IMD& f = b.R.Funct_IMD;
    b.Add(std::move(headline) + std::string(StatusSuffix(f.Status)));
    b.Add("X#PR#L2R1: " + Q(f.R1));
    b.Add("X#PR#L2R2: " + Q(f.R2));
    b.Add("X#PR#L2I1: " + Q(f.I1));
    b.Add("X#PR#L2I2: " + Q(f.I2));
    const TResultValue* limit = nullptr;
    if (f.LimKind == 1) limit = &f.LimI;
    if (f.LimKind == 2) limit = &f.LimR;
    if (limit && (!onlyMeasuredLimit || Measured(*limit)))
        b.Add("X#PL#L3" + b.T().GetLangText("text559") + ": " + Q(*limit));
    b.AddSystemLine(f.System);
}

void buildIsfl(TBuild& b, std::string headline) {
    const TFunct_ISFL& f = b.R.Funct_ISFL;
    b.Add(std::move(headline) + std::string(StatusSuffix(f.Status)));
    b.Add("X#PR#L2Isc1: " + Q(f.Isc1));
    b.Add("X#PR#L2Isc2: " + Q(f.Isc2));
    limitLine(b, f.Lim);
    b.AddSystemLine(f.System);
}

}  // namespace

// Each test is independent, but since Code is one string at most one builder runs; an unlisted
// code adds nothing.
void BuildEarthCurrentSensor(TBuild& b) {
    const LanguageTexts& t = b.T();
    if (b.Code == "8") buildEarth8(b);
    if (b.Code == "108") buildEarth108(b);
    if (b.Code == "9") buildCurrent(b, "X#PR#L1#K309");
    if (b.Code == "109") buildCurrent(b, "X#PR#L1" + t.GetLangText("Funct_CURRENT"));
    if (b.Code == "13") buildSensor(b, "X#PR#L1#K313");
    if (b.Code == "113") buildSensor(b, "X#PR#L1" + t.GetLangText("Funct_ILLUM"));
    if (b.Code == "14") buildImd(b, "X#PR#L1#K314", false);
    if (b.Code == "114") buildImd(b, "X#PR#L1" + t.GetLangText("Funct_IMD-CHECK"), true);
    if (b.Code == "15") buildIsfl(b, "X#PR#L1#K315");
    if (b.Code == "115") buildIsfl(b, "X#PR#L1" + t.GetLangText("Funct_ISFL"));
}

}  // namespace quendral::resulttext
