/*
 * Identifies a tester over a SerialLink and matches it against the model table.
 * ReadInstrumentIdentity parses the numbered-line answer, and ReadInstrumentIdentityBinary parses
 * the CR-separated payload of the binary answer; both fill TInstrumentData and set its market
 * variant. ConnectAndCheckIdentity wakes the tester in the chosen model's link mode, reads the
 * identity, and refuses a tester whose type code or model text does not fit.
 * AutoIdentifyInstrument probes link mode 'A' and then 'E' until a tester answers, the user
 * cancels or the total time runs out. It then selects the recognised model in the menu and closes
 * the port.
 */
#include "instrument/Identification.h"

#include <algorithm>

#include "instrument/MarketVariant.h"
#include "model/Functions.h"

namespace quendral::instrument {

namespace {

// An identity has twelve lines; a tester that keeps sending lines without
// closing the answer is not identifying itself.
constexpr int kMaxIdentityLines = 64;

// Maps a "NN." prefix to its identity field: "12." goes to ProtocolSubVersion and other numbers go
// to data.line(n). Anything that is not two digits and a point yields nullptr, and the caller then
// skips that line.
std::string* LineField(TInstrumentData& data, std::string_view prefix) {
    if (prefix.size() != 3 || prefix[2] != '.') return nullptr;
    if (prefix[0] < '0' || prefix[0] > '9' || prefix[1] < '0' || prefix[1] > '9') return nullptr;
    const int n = (prefix[0] - '0') * 10 + (prefix[1] - '0');
    if (n == 12) return &data.ProtocolSubVersion;
    return data.line(n);
}

void ClearLineFormFields(TInstrumentData& data) {
    for (int n = 1; n <= 11; ++n)
        data.line(n)->clear();
    data.ProtocolSubVersion.clear();
}

// The firmware version as a number: its digits and points, leading points
// skipped ("V1.10" -> "1.10", "v.2.0" -> "2.0").
std::string FirmwareNumberText(std::string_view firmware) {
    std::string out;
    for (char c : firmware) {
        if (c >= '0' && c <= '9') out += c;
        if (c == '.' && !out.empty()) out += c;
    }
    return out;
}

}  // namespace

// Turns each '_' into CR and drops bytes below 30; bytes of 128 and above are compared as unsigned
// and kept. For example, "a_b" followed by a tab gives "a", CR, "b".
std::string DecodeIdentityMultiLine(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '_')
            out += '\r';
        else if (u >= 30)
            out += c;
    }
    return out;
}

bool ReadInstrumentIdentity(SerialLink& link, TInstrumentData& data) {
    link.Write("MWH\r");
    link.ProcessMessages();
    ClearLineFormFields(data);

    bool result = false;
    bool begun = false;
    LinkError failure = LinkError::Timeout;
    // `lines` counts every line read, busy ones too, so 64 busy replies also end the read with
    // LinkError::Protocol. An empty line means nothing arrived in time and leaves `failure` at
    // Timeout.
    for (int lines = 0;; ++lines) {
        std::string line;
        link.ReadLineFromInstrument(line, 1.5);  // a cut-off line is used as far as it came
        if (IsSerLine(line)) {
            // An answer that closes before it began, or a refusal, identifies nothing.
            result = begun && IsSerDoneLine(line);
            // On success this value is set but has no effect, because the error is recorded only
            // when result is false.
            failure = LinkError::DataFormat;
            break;
        }
        if (line.empty()) break;
        if (lines >= kMaxIdentityLines) {
            failure = LinkError::Protocol;
            break;
        }
        if (IsBusyLine(line)) continue;
        const std::string_view prefix = std::string_view(line).substr(0, 3);
        // The first line that is not busy must start with "01."; anything else ends the read as a
        // data-format failure. Later lines are taken in whatever order they come.
        if (!begun) {
            if (prefix != "01.") {
                failure = LinkError::DataFormat;
                break;
            }
            begun = true;
        }
        std::string* field = LineField(data, prefix);
        if (field == nullptr) continue;
        const std::string_view value = std::string_view(line).substr(3);
        // Lines "08." and "09." are stored in their multi-line text form. Every other line is
        // stored as received, minus its three-character prefix.
        if (prefix == "08." || prefix == "09.")
            *field = DecodeIdentityMultiLine(value);
        else
            *field = std::string(value);
    }
    // Only a failed read purges pending input and records the error.
    if (!result) {
        link.PurgeRead();
        link.SetLastError(failure);
    }
    // The market variant is set whether or not the read succeeded, from whatever HardwareVersion
    // holds at this point.
    SetMarketVariant(data.HardwareVersion, "MAIN", data);
    return result;
}

bool ReadInstrumentIdentityBinary(SerialLink& link, TInstrumentData& data, bool withHardwareVersion,
                                  std::string_view modelToken) {
    bool result = false;
    std::int32_t len = 0;
    // SendCommandWaitAnswer puts the payload length announced with the "SWH" head into len. If the
    // head fails, no field changes and no market variant is set.
    if (!link.SendCommandWaitAnswer("MWH", "SWH", LinkMode::A, len)) return false;
    if (link.ReceiveBytes(len, LinkMode::A)) {
        std::string payload(link.ReceivedBytes());
        // NUL separators become CR so that every field splits on one character.
        std::replace(payload.begin(), payload.end(), '\0', '\r');
        // Type code, one unused byte, then at least the name and the model.
        const bool wellFormed =
            payload.size() >= 2 && std::count(payload.begin() + 2, payload.end(), '\r') >= 2;
        if (wellFormed) {
            result = true;
            // The type code is the first byte written as a decimal number: a byte of value 51
            // gives "51".
            data.TypeCode = std::to_string(static_cast<unsigned char>(payload[0]));
            std::string* fields[] = {&data.Name,         &data.Model,    &data.FirmwareVersion,
                                     &data.SerialNumber, &data.FirmData, &data.UserData,
                                     &data.IdentityLine6};
            // Fields are filled in order from the third byte onward. A payload with exactly two
            // CRs after that point sets Name and Model and leaves the other five fields as they
            // were.
            std::size_t pos = 2;
            for (std::string* field : fields) {
                const auto end = payload.find('\r', pos);
                if (end == std::string::npos) break;  // text after the last end is ignored
                *field = payload.substr(pos, end - pos);
                pos = end + 1;
            }
        } else {
            link.SetLastError(LinkError::DataFormat);
            link.ReportCommunicationFailure(kErrorSuffixBinaryBlock);
        }
    }
    // Runs also when the payload was not received or was malformed, as long as the "SWH" head was
    // answered.
    SetMarketVariant(data.FirmwareVersion, "MAIN", data);

    // The hardware version is asked only of a tester that identified itself:
    // its answer must not turn a failed identity into a success.
    if (!result || !withHardwareVersion) return result;
    const auto* model = FindModel(modelToken);
    if (model == nullptr || model->gen1 != Gen1Kind::Installation) return result;
    double firmware = 0;
    try {
        // "V1.10" gives 1.1, which passes the limit below; "V1.05" gives 1.05 and skips the
        // exchange.
        firmware = StrToFloatAnySep(FirmwareNumberText(data.FirmwareVersion));
    } catch (const ConversionError&) {
        return result;  // no number: no hardware-version exchange
    }
    if (firmware < 1.1) return result;
    // From here the result reflects the hardware-version exchange: if it fails, the read returns
    // false even though the identity fields are already filled.
    result = false;
    if (link.SendCommandWaitAnswer("MHW", "SHW", LinkMode::A, len) &&
        link.ReceiveBytes(len, LinkMode::A)) {
        result = true;
        std::string payload(link.ReceivedBytes());
        std::replace(payload.begin(), payload.end(), '\0', '\r');
        const auto end = payload.find('\r');
        // A payload without a CR leaves HardwareVersion unchanged, and the read still returns
        // true.
        if (end != std::string::npos) data.HardwareVersion = payload.substr(0, end);
    }
    return result;
}

// Unlike ConnectAndCheckIdentity, any known type code passes here, whatever the model's download
// path.
bool IdentityMatchesModel(const TInstrumentData& data, std::string_view token) {
    if (!IsKnownTypeCode(data.TypeCode)) return false;
    const auto* model = FindModel(token);
    if (model == nullptr || model->linkMode != LinkMode::A) return false;
    for (const auto& r : model->reported)
        if ((r.uses & kAccepted) != 0 && r.text == data.Model) return true;
    return false;
}

bool ConnectAndCheckIdentity(InstrumentSession& session, std::string_view token) {
    SerialLink& link = session.Link;
    TInstrumentData& data = session.InstrumentData;
    const auto* model = FindModel(token);
    if (model == nullptr) return false;
    // Leaves remote mode, tells the user and records DataFormat; it returns false so callers can
    // return its value directly.
    auto refuse = [&](LinkMode mode) {
        link.ExitRemoteMode(mode);
        link.Progress().ShowInformation(link.Texts().GetLangText("msgConnectError_35"));
        link.SetLastError(LinkError::DataFormat);
        return false;
    };
    auto accepted = [&] {
        for (const auto& r : model->reported)
            if ((r.uses & kAccepted) != 0 && r.text == data.Model) return true;
        return false;
    };
    if (model->linkMode == LinkMode::A) {
        if (!link.ConnectInstrument(LinkMode::A)) return false;
        if (!ReadInstrumentIdentity(link, data)) return refuse(LinkMode::A);
        // Models whose download path has a code list ("50" for structure-and-results, twenty codes
        // for memory) need a code from that list. Models on any other path accept any known type
        // code.
        const auto codes = TypeCodesForDownload(model->download);
        const bool typeOk =
            codes.empty() ? IsKnownTypeCode(data.TypeCode)
                          : std::find(codes.begin(), codes.end(), data.TypeCode) != codes.end();
        if (!typeOk || !accepted()) return refuse(LinkMode::A);
        return true;
    }
    if (model->linkMode == LinkMode::E) {
        if (!link.ConnectInstrument(LinkMode::E)) return false;
        // The binary read needs a receive buffer, which is freed straight after the read, before
        // any refusal.
        link.AllocateReceiveBuffer(1000);
        const bool read = ReadInstrumentIdentityBinary(link, data, true, token);
        link.FreeReceiveBuffer();
        if (!read) {
            // Cancelled is read before ExitRemoteMode; a user cancel suppresses the
            // connection-error message.
            const bool cancelled = link.Progress().Cancelled;
            link.ExitRemoteMode(LinkMode::E);
            if (!cancelled)
                link.Progress().ShowInformation(link.Texts().GetLangText("msgConnectError_35"));
            return false;
        }
        // Link mode 'E' has no type-code check; only the reported model text is compared.
        if (!accepted()) return refuse(LinkMode::E);
        link.ProcessMessages();
        return true;
    }
    return false;
}

std::string GetSelectedInstrumentModel(InstrumentSession& session) {
    std::string token = session.Models.CheckedToken();
    // AutoIdentifyInstrument clears the token first. It leaves the token empty when nothing
    // answered or the model text is unknown, and the pause runs only when a tester answered.
    if (token == kAutoFindToken) {
        if (AutoIdentifyInstrument(session, token)) session.Link.Pause(1000);
    }
    return token;
}

namespace {

void SelectModel(InstrumentSession& session, const InstrumentModel& model, std::string& token) {
    // The token is set even when Check refuses the model. The generation is set from the model in
    // every case, and the callback runs after both.
    token = std::string(model.token);
    session.Models.Check(model.token);  // a model without a menu item leaves AutoFind checked
    session.Models.SetProtocolGeneration(model.generation);
    if (session.OnModelSelected) session.OnModelSelected();
}

}  // namespace

bool AutoIdentifyInstrument(InstrumentSession& session, std::string& token) {
    SerialLink& link = session.Link;
    TransferProgress& progress = link.Progress();
    token.clear();
    // A port that is already open is reused. If opening fails, the port is closed and the user is
    // told; the token is already empty at that point.
    if (!link.IsPortOpen() && !link.OpenPort()) {
        link.ClosePort();
        progress.ShowInformation(link.Texts().GetLangText("msgNotAvailPort_35"));
        return false;
    }
    progress.SetBusyCursor(true);
    progress.ShowGauge(false);
    progress.ShowCancelButton(true);
    progress.Show();
    progress.SetLabel(link.Texts().GetLangText("AutoIdentify_50"));
    link.ProcessMessages();
    link.Pause(300);

    const std::int64_t start = link.NowMs();
    link.AllocateReceiveBuffer(100);
    bool result = false;
    bool found = false;
    bool cancelled = false;
    // Each pass runs phase 'A' and then phase 'E'. Passes repeat until a tester answers, the user
    // cancels, or kAutoIdentifyTotalMs has passed since start.
    while (!found && !cancelled && link.NowMs() - start < linktime::kAutoIdentifyTotalMs) {
        // Phase 'A': a tester of generation 2 or 3.
        link.PurgeReadWrite();
        link.Write("MRD\r");
        link.ProcessMessages();
        std::int64_t phaseStart = link.NowMs();
        // A busy line restarts the reply window, so a tester that keeps reporting busy keeps phase
        // 'A' going. In this phase, a cancel is noticed only on busy lines.
        while (!found && link.NowMs() - phaseStart < linktime::kReplyWindowMs) {
            std::string line;
            // A failed line read ends phase 'A' at once and moves on to phase 'E'.
            if (!link.ReadLineFromInstrument(line, 1.5)) break;
            if (IsBusyLine(line)) {
                phaseStart = link.NowMs();
                if (progress.Cancelled) {
                    cancelled = true;
                    break;
                }
                continue;
            }
            if (!IsSerLine(line)) continue;
            // Any SER line counts as an answer: result becomes true even if the identity read
            // fails or the model text matches no table row, in which case the token stays empty.
            found = true;
            if (ReadInstrumentIdentity(link, session.InstrumentData)) {
                const auto match =
                    FindReportedModel(session.InstrumentData.Model, LinkMode::A, kAutoIdentified);
                if (match.model) SelectModel(session, *match.model, token);
            }
            link.ExitRemoteMode(LinkMode::A);
            result = true;
        }
        if (found || cancelled) break;

        // Phase 'E': a generation-1 tester.
        link.PurgeReadWrite();
        link.Write("MRD");
        link.ProcessMessages();
        phaseStart = link.NowMs();
        while (!found && link.NowMs() - phaseStart < linktime::kReplyWindowMs) {
            link.ProcessMessages();
            // Waits until at least five bytes are pending, then takes all of them at once and
            // checks them as a SER line.
            if (link.BytesWaiting() < 5) {
                link.Idle();
                continue;
            }
            const std::string got = link.ReadAllWaiting();
            if (!IsSerLine(got)) continue;
            found = true;
            if (ReadInstrumentIdentityBinary(link, session.InstrumentData, false, {})) {
                const auto match =
                    FindReportedModel(session.InstrumentData.Model, LinkMode::E, kAutoIdentified);
                if (match.model) SelectModel(session, *match.model, token);
            }
            link.ExitRemoteMode(LinkMode::E);
            result = true;
        }
        // Reached only when phase 'A' found nothing. A cancel set during phase 'E' discards even
        // an answer found there, so false is returned and no error message is shown.
        if (progress.Cancelled) {
            progress.Hide();
            found = false;
            result = false;
            cancelled = true;
        }
    }

    // Once the port was open, it is closed and the buffer freed on every path, success included.
    link.ClosePort();
    link.FreeReceiveBuffer();
    progress.Hide();
    progress.ShowGauge(true);
    progress.SetBusyCursor(false);
    if (!found) {
        if (!progress.Cancelled && !cancelled)
            progress.ShowInformation(link.Texts().GetLangText("msgConnectError_35"));
        // Cancelled is reset only when nothing was found.
        progress.Cancelled = false;
        token.clear();
    }
    return result;
}

}  // namespace quendral::instrument
