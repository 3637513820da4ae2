#pragma once
// What a simulated tester holds: its model, its identity, the structure items
// and the memory records it has stored. A script file sets them; whatever a
// script leaves out comes from the model's defaults.
//
// Script format (text, one entry per line, "#" starts a comment line):
//   model=QT640                 the model token (first, before any section)
//   [identity]                  identity lines by number: 01=65 ... 12=4
//   [item]                      one structure item: id=, pid=, bid=, kind=, name=
//   [record]                    one memory record: its lines as sent; a line
//                               ending in ";!" gets its CRC-16/X-25 tail
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quendral::simtester {

struct SimIdentity {
    std::string typeCode;  // line "01."; the first payload byte of the binary form
    std::string name;
    std::string model;
    std::string firmware;
    std::string hardware;
    std::string line6;
    std::string serial;
    std::string producer;  // "_" stands for a line break, as the testers send it
    std::string user;
    std::string docVersion;
    std::string calDate;
    std::string subVersion;  // line "12.", sent by generation-3 testers only

    // Field of identity line n (1 to 12); nullptr for any other n.
    std::string* line(int n);
};

struct SimItem {
    std::int32_t id = 0;
    std::int32_t parentId = -1;
    std::int32_t prevId = -1;
    std::int32_t kind = 1;
    std::string name;
};

struct SimRecord {
    std::vector<std::string> lines;
};

struct SimScript {
    std::string modelToken = "QT640";
    SimIdentity identity;
    std::vector<SimItem> items;
    std::vector<SimRecord> records;
};

// The instrument type code each simulated model reports. The firmware
// documentation gives only the codes the downloads accept, not which model
// sends which; this one table fixes the simulator's choice. Empty for a
// token without an identity (GW921, AutoFind) or unknown.
std::string_view SimTypeCode(std::string_view token);

// A plausible identity for a model: its first reported model text, a version
// text with the EU suffix, fixed serial and producer texts.
SimIdentity DefaultIdentity(std::string_view token);
SimScript DefaultScript(std::string_view token);

// Reads a script; on failure `error` names the line. Identity lines the
// script does not set keep the model's defaults.
bool ParseSimScript(std::string_view text, SimScript& script, std::string& error);

}  // namespace quendral::simtester
