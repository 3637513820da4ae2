/*
 * Runs the port dialog's Auto Find. FindInstrumentPort asks SearchFamilies for the link families
 * of the checked model and tries each in pass 1 on the selected port and baud rate; only if none
 * ends the search does it try each family in pass 2, over every listed port and baud rate. Both
 * passes open the port and call Probe, which sends a family-specific command and waits for a
 * recognised answer. The first answer records foundFamily_ and ends the search, and IdentifyFound
 * then reads the tester's identity and checks the matching model in the session's menu. The
 * AutoFindUi cancel flag and cancelled_ stop the passes and suppress the error message.
 */
#include "instrument/PortAutoFind.h"

namespace quendral::instrument {

namespace {

// Commands that get an answer from a tester of each family: family A's ends with a carriage
// return, family E's is the same text without it. LinkMode::None yields an empty command.
std::string_view ProbeCommand(LinkMode family) {
    switch (family) {
        case LinkMode::A:
            return "MRD\r";
        case LinkMode::E:
            return "MRD";
        case LinkMode::C:
            return "P";
        case LinkMode::None:
            break;
    }
    return {};
}

// The binary tester needs longer after the port opens.
std::int64_t OpenPauseMs(LinkMode family) {
    return family == LinkMode::C ? 400 : 200;
}

}  // namespace

PortAutoFind::PortAutoFind(PortSettings& ports, InstrumentSession& session, AutoFindUi& ui)
    : ports_(ports), session_(session), ui_(ui) {}

// Sends the probe command again and again until an answer arrives or kProbeTotalMs have passed.
// Each send opens a window of kProbeWindowMs in which the answer is awaited. Cancellation is
// checked after each send and on each busy line.
PortAutoFind::ProbeResult PortAutoFind::Probe(LinkMode family) {
    SerialLink& link = session_.Link;
    const std::string_view command = ProbeCommand(family);
    Pump();
    const std::int64_t start = link.NowMs();
    link.PurgeReadWrite();
    link.State.LastAnswer.clear();
    while (link.NowMs() - start < linktime::kProbeTotalMs) {
        link.PurgeReadWrite();
        link.Write(command);
        Pump();
        if (ui_.AutoFindCancelled) return ProbeResult::Cancelled;
        // Cleared before each try so that only an answer to this send counts.
        link.State.AnswerReceived = false;
        std::int64_t tryStart = link.NowMs();
        while (link.NowMs() - tryStart < linktime::kProbeWindowMs) {
            if (family == LinkMode::A) {
                link.State.LastAnswer.clear();
                std::string line;
                // A failed line read ends the window early, so the command is sent again while
                // total time remains.
                if (!link.ReadLineFromInstrument(line, 1.5)) break;
                if (IsBusyLine(line)) {
                    // A busy tester keeps the probe alive.
                    tryStart = link.NowMs();
                    if (ui_.AutoFindCancelled) return ProbeResult::Cancelled;
                    continue;
                }
                // A line shorter than three characters leaves LastAnswer empty, and the window
                // keeps waiting.
                if (line.size() >= 3) {
                    link.State.LastAnswer = line.substr(0, 3);
                    if (link.State.LastAnswer == "SER") link.State.AnswerReceived = true;
                }
            } else {
                // Family E waits for five bytes and compares the first three with "SER"; family C
                // waits for one byte, which must be "E".
                const std::size_t need = family == LinkMode::E ? 5 : 1;
                if (link.BytesWaiting() >= need) {
                    const std::string got = link.ReadAllWaiting();
                    link.State.LastAnswer = got.substr(0, family == LinkMode::E ? 3 : 1);
                    if (link.State.LastAnswer == (family == LinkMode::E ? "SER" : "E"))
                        link.State.AnswerReceived = true;
                } else {
                    Pump();
                    link.LinkClock().sleepMs(linktime::kPollIntervalMs);
                }
            }
            if (link.State.AnswerReceived) {
                foundFamily_ = family;
                if (family == LinkMode::E) link.Pause(200);
                return ProbeResult::Answer;
            }
        }
    }
    return ProbeResult::NoAnswer;
}

// Pauses for the family, opens the currently applied port if needed and probes once. It returns
// true to end the search: on an answer, or on cancellation, including a failed open while cancel
// is set. A port that fails to open without a cancel returns false, so the next family is tried.
bool PortAutoFind::PassOne(LinkMode family) {
    SerialLink& link = session_.Link;
    link.Pause(OpenPauseMs(family));
    if (!link.IsPortOpen() && !link.OpenPort()) {
        cancelled_ = ui_.AutoFindCancelled;
        return cancelled_;
    }
    ui_.OnProbe({1, family, ports_.SelectedPort(), ports_.BaudIndex()});
    switch (Probe(family)) {
        case ProbeResult::Answer:
            return true;
        case ProbeResult::Cancelled:
            cancelled_ = true;
            return true;
        case ProbeResult::NoAnswer:
            break;
    }
    // Closing after no answer lets the next family reopen the port after its own pause.
    link.ClosePort();
    return false;
}

// For each listed port, first checks that the port opens at baud index 0; a port that does not
// open is skipped without a probe. Otherwise every baud index is probed, from the last down to 0.
// Example: with three rates and two ports the probes are port 0 at bauds 2, 1, 0, then port 1 at
// bauds 2, 1, 0.
bool PortAutoFind::PassTwo(LinkMode family) {
    SerialLink& link = session_.Link;
    const int portCount = static_cast<int>(ports_.Ports().size());
    for (int port = 0; port < portCount; ++port) {
        // Does the port open at all?
        link.ClosePort();
        Pump();
        ports_.SelectPort(port);
        ports_.SelectBaudIndex(0);
        ports_.ApplyPortSettings();
        Pump();
        link.Pause(200);
        if (!link.OpenPort()) {
            if (ui_.AutoFindCancelled) {
                cancelled_ = true;
                return true;
            }
            continue;
        }
        for (int baud = static_cast<int>(kBaudRates.size()) - 1; baud >= 0; --baud) {
            Pump();
            // Closing first makes IsPortOpen false, so OpenPort reopens the port with the newly
            // applied baud rate.
            link.ClosePort();
            ports_.SelectPort(port);
            ports_.SelectBaudIndex(baud);
            ports_.ApplyPortSettings();
            Pump();
            link.Pause(OpenPauseMs(family));
            if (!link.IsPortOpen() && !link.OpenPort()) {
                if (ui_.AutoFindCancelled) {
                    cancelled_ = true;
                    return true;
                }
                continue;
            }
            ui_.OnProbe({2, family, port, baud});
            switch (Probe(family)) {
                case ProbeResult::Answer:
                    return true;
                case ProbeResult::Cancelled:
                    cancelled_ = true;
                    return true;
                case ProbeResult::NoAnswer:
                    break;
            }
            link.ClosePort();
        }
    }
    return false;
}

// Only families A and E are asked for their identity. The reported model text is matched with
// kAutoFound within that family. A match checks the menu item without storing it, sets its
// generation and shows the row's found label, or the model caption when that label is empty. An
// unmatched text leaves the menu as it was.
void PortAutoFind::IdentifyFound() {
    SerialLink& link = session_.Link;
    TInstrumentData& data = session_.InstrumentData;
    auto select = [&](LinkMode mode) {
        const auto match = FindReportedModel(data.Model, mode, kAutoFound);
        if (match.model == nullptr) return;  // found all the same; the menu stays
        session_.Models.Check(match.model->token);
        session_.Models.SetProtocolGeneration(match.model->generation);
        ui_.SetModelLabel(std::string(match.reported->foundLabel.empty()
                                          ? match.model->caption
                                          : match.reported->foundLabel));
    };
    switch (foundFamily_) {
        case LinkMode::A:
            link.AllocateReceiveBuffer(1000);
            if (ReadInstrumentIdentity(link, data)) select(LinkMode::A);
            link.FreeReceiveBuffer();
            link.ExitRemoteMode(LinkMode::A);
            break;
        case LinkMode::E:
            link.AllocateReceiveBuffer(1000);
            if (ReadInstrumentIdentityBinary(link, data, false, {})) select(LinkMode::E);
            link.FreeReceiveBuffer();
            link.ExitRemoteMode(LinkMode::E);
            break;
        case LinkMode::C:
            // Ends the binary tester's remote mode; its model is not asked.
            link.Write(std::string(1, static_cast<char>(117)));
            Pump();
            link.ExitRemoteMode(LinkMode::C);
            break;
        case LinkMode::None:
            break;
    }
}

// Returns true only when a family answered. In pass 2, the first family whose pass ends the search
// stops the remaining families.
bool PortAutoFind::FindInstrumentPort() {
    SerialLink& link = session_.Link;
    const LanguageTexts& texts = link.Texts();
    ui_.SetSearching(true);
    Pump();
    ports_.FillCOMPortList();
    // Remembered so that a failed or cancelled search can restore the dialog's earlier selection.
    const int rememberedPort = ports_.SelectedPort();
    const int rememberedBaud = ports_.BaudIndex();
    ui_.AutoFindCancelled = false;
    cancelled_ = false;
    foundFamily_ = LinkMode::None;
    link.State.AnswerReceived = false;
    const std::vector<LinkMode> families = SearchFamilies(session_.Models.CheckedToken());

    // With no port listed there is nothing to search.
    if (!ports_.Ports().empty()) {
        // Pass 1 tries what the dialog shows.
        ports_.ApplyPortSettings();
        bool done = false;
        for (LinkMode family : families)
            if ((done = PassOne(family))) break;
        if (!done)
            for (LinkMode family : families)
                if (PassTwo(family)) break;
    }

    // Both conditions are needed: a cancelled search leaves the passes with no family recorded, so
    // it counts as not found.
    const bool found = foundFamily_ != LinkMode::None && link.State.AnswerReceived;
    if (found)
        IdentifyFound();
    else
        link.ClosePort();
    Pump();
    if (found) {
        ui_.ShowInformation(texts.GetLangText("rgComPort_10") + ":  " + ports_.SelectedPortName() +
                            "\n\r\n\r" + texts.GetLangText("rgBaudRate_15") + ":  " +
                            std::to_string(ports_.SelectedBaudRate()) + "\n\r");
    } else {
        ports_.SelectPort(rememberedPort);
        ports_.SelectBaudIndex(rememberedBaud);
        Pump();
        ports_.ApplyPortSettings();
        // A cancelled search ends silently; only a search that ran out of ports and rates reports
        // the connect error.
        if (!ui_.AutoFindCancelled && !cancelled_)
            ui_.ShowInformation(texts.GetLangText("msgConnectError_35"));
    }
    // Applied in both outcomes, so whatever port and baud rate are now selected, found or
    // restored, are the ones in force.
    ports_.ApplyPortSettings();
    ui_.SetSearching(false);
    return found;
}

}  // namespace quendral::instrument
