// quendral-simtester: plays a tester on a pseudo-terminal. Start it, add the
// path it prints in the program's port dialog, pick the model, and the
// program's Instrument menu talks to it as to a real tester.
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "instrument/ModelTable.h"
#include "model/Functions.h"
#include "platform/Clock.h"
#include "platform/FileOps.h"
#include "simtester/SimPty.h"
#include "simtester/SimScript.h"
#include "simtester/SimTester.h"

using namespace quendral;
using namespace quendral::simtester;

namespace {

// Set by the SIGINT and SIGTERM handlers and polled by the main loop. Being atomic, a store made
// in the handler is seen by the loop.
std::atomic<bool> gStop{false};

void OnSignal(int) {
    gStop.store(true);
}

void Usage() {
    std::cout <<
        R"(Usage: quendral-simtester [options]

Opens a pseudo-terminal, prints the path of its serial side and answers there
as a tester of the chosen model until interrupted (Ctrl+C).

Options:
  --model TOKEN     model token as in the Instrument > Model menu (default QT640)
  --script FILE     items, records and identity lines of the tester (see SimScript.h)
  --baud N          listen only at this baud rate (default: any)
  --slow            send at the real speed of the line
  --fault FAULT     inject a fault; FAULT is KIND[:COMMAND[:TIMES[:N]]] with KIND
                    silence, drop-line, garble, wrong-checksum, busy or delay;
                    TIMES -1 = always; N = frame (drop-line, garble, wrong-checksum),
                    number of "%" lines (busy) or milliseconds (delay)
  --link PATH       also make a symbolic link PATH to the serial side
  --verbose         print every command received
  --list-models     print the model tokens and exit
)";
}

// Splits the text at every colon, keeping empty pieces. For example, "garble:XY:2:4" gives kind
// garble, command "XY", times 2 and frame 4. Returns false with a message in error on an unknown
// kind or a non-numeric TIMES or N.
bool ParseFault(const std::string& text, Fault& fault, std::string& error) {
    std::vector<std::string> parts;
    std::size_t pos = 0;
    while (true) {
        const auto colon = text.find(':', pos);
        // When no colon is left, colon - pos is huge, so substr takes the rest of the text. The
        // loop therefore always pushes at least one part.
        parts.push_back(text.substr(pos, colon - pos));
        if (colon == std::string::npos) break;
        pos = colon + 1;
    }
    // An empty text gives one empty part and fails here as "unknown fault ".
    const std::string& kind = parts[0];
    if (kind == "silence")
        fault.kind = FaultKind::Silence;
    else if (kind == "drop-line")
        fault.kind = FaultKind::DropLine;
    else if (kind == "garble")
        fault.kind = FaultKind::Garble;
    else if (kind == "wrong-checksum")
        fault.kind = FaultKind::WrongChecksum;
    else if (kind == "busy")
        fault.kind = FaultKind::Busy;
    else if (kind == "delay")
        fault.kind = FaultKind::Delay;
    else {
        error = "unknown fault " + kind;
        return false;
    }
    if (parts.size() > 1) fault.command = parts[1];
    std::int32_t n = 0;
    if (parts.size() > 2) {
        if (!TryStrToInt(parts[2], n)) {
            error = "TIMES is not a number: " + parts[2];
            return false;
        }
        // Left at the Fault default when TIMES is omitted.
        fault.times = n;
    }
    if (parts.size() > 3) {
        if (!TryStrToInt(parts[3], n)) {
            error = "N is not a number: " + parts[3];
            return false;
        }
        // N is read three ways: busy lines (with a fixed 500 ms delay), delay milliseconds, or the
        // frame number for every other kind.
        if (fault.kind == FaultKind::Busy) {
            fault.count = n;
            fault.delayMs = 500;
        } else if (fault.kind == FaultKind::Delay) {
            fault.delayMs = n;
        } else {
            fault.frame = n;
        }
    } else if (fault.kind == FaultKind::Busy) {
        fault.count = 3;
        fault.delayMs = 500;
    } else if (fault.kind == FaultKind::WrongChecksum) {
        fault.frame = -1;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string model = "QT640";
    std::string scriptFile;
    std::string linkPath;
    SimOptions options;
    std::vector<Fault> faults;
    bool verbose = false;
    // Usage errors exit with 2. Failures to open the pseudo-terminal or make the link exit with 1.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and advances i, so the loop does not treat the value as an
        // option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::cerr << arg << " needs a value\n";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else if (arg == "--list-models") {
            // The auto-find entry is left out because it is rejected as a model below.
            for (const auto& m : instrument::InstrumentModels())
                if (m.token != instrument::kAutoFindToken)
                    std::cout << m.token << "\t" << m.caption << "\n";
            return 0;
        } else if (arg == "--model") {
            if (!value(model)) return 2;
        } else if (arg == "--script") {
            if (!value(scriptFile)) return 2;
        } else if (arg == "--link") {
            if (!value(linkPath)) return 2;
        } else if (arg == "--baud") {
            std::int32_t n = 0;
            // Zero is accepted, and negative or non-numeric values are refused.
            if (!value(v) || !TryStrToInt(v, n) || n < 0) {
                std::cerr << "--baud needs a number\n";
                return 2;
            }
            options.lineBaud = n;
        } else if (arg == "--slow") {
            options.slowLine = true;
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--fault") {
            Fault f;
            std::string error;
            if (!value(v) || !ParseFault(v, f, error)) {
                // ParseFault always fills error when it fails, so an empty error means the value
                // itself was missing.
                std::cerr << (error.empty() ? "--fault needs a value" : error) << "\n";
                return 2;
            }
            faults.push_back(f);
        } else {
            std::cerr << "unknown option " << arg << "\n";
            Usage();
            return 2;
        }
    }

    // Checked after all options are read, so a later --model overrides an earlier one.
    const auto* row = instrument::FindModel(model);
    if (row == nullptr || row->token == instrument::kAutoFindToken) {
        std::cerr << "unknown model " << model << " (see --list-models)\n";
        return 2;
    }
    // The script file is parsed on top of the model's default script. The token is set first, and
    // the printed token comes from script.modelToken afterwards.
    SimScript script = DefaultScript(model);
    if (!scriptFile.empty()) {
        auto text = platform::readFileBytes(scriptFile);
        std::string error;
        script.modelToken = model;
        if (!text || !ParseSimScript(*text, script, error)) {
            // A null text means the file could not be read. Otherwise error holds the parse
            // message.
            std::cerr << scriptFile << ": " << (text ? error : "cannot be read") << "\n";
            return 2;
        }
    }

    std::string error;
    auto pty = PtyEndpoint::Open(error);
    if (!pty) {
        std::cerr << error << "\n";
        return 1;
    }
    if (!linkPath.empty()) {
        std::error_code ec;
        // A link left by an earlier run is removed first, and its error is ignored. If the path
        // still exists, create_symlink fails and the program exits.
        std::filesystem::remove(linkPath, ec);
        std::filesystem::create_symlink(pty->SlavePath(), linkPath, ec);
        if (ec) {
            std::cerr << linkPath << ": " << ec.message() << "\n";
            return 1;
        }
    }

    platform::SteadyClock clock;
    SimTester tester(script, clock, options);
    for (auto& f : faults)
        tester.AddFault(f);
    // Faults are registered before the tester is attached to the master side.
    tester.Attach(pty->MasterFd());

    // The handlers are installed before the path is printed, so Ctrl+C ends the loop and the link
    // is removed.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::cout << "Simulated tester " << script.modelToken << " (\"" << script.identity.model
              << "\", link mode " << static_cast<char>(tester.Mode()) << ") on\n"
              << (linkPath.empty() ? pty->SlavePath() : linkPath) << std::endl;

    std::size_t shown = 0;
    while (!gStop.load()) {
        tester.Pump();
        pollfd p{pty->MasterFd(), POLLIN, 0};
        ::poll(&p, 1, tester.NextDueMs() >= 0 ? 1 : 5);
        if (!verbose) continue;
        // shown remembers how many received entries were printed, so each pass prints only new
        // ones.
        for (; shown < tester.Received().size(); ++shown) {
            const auto& r = tester.Received()[shown];
            std::string printable;
            for (char c : r.bytes) {
                const auto u = static_cast<unsigned char>(c);
                // Printable ASCII stays as is, and other bytes become hex. For example, a carriage
                // return 0x0D prints as "<0D>".
                if (u >= 32 && u < 127) {
                    printable += c;
                } else {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "<%02X>", u);
                    printable += hex;
                }
            }
            std::cerr << r.atMs << " ms, " << r.baud << " baud" << (r.heard ? "" : " (not heard)")
                      << ": " << printable << "\n";
        }
    }
    // Removes the symbolic link once the loop ends on a signal.
    if (!linkPath.empty()) {
        std::error_code ec;
        std::filesystem::remove(linkPath, ec);
    }
    return 0;
}
