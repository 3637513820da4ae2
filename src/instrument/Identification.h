#pragma once
// Asking a connected tester who it is: the line form ("MWH\r" answered by
// numbered lines "01." to "12." and "SER") of the testers driven in link mode
// 'A', the binary form ("MWH" -> "SWH" head and payload, "MHW" -> "SHW" for
// the hardware version) of the generation-1 testers, the check of an identity
// against the chosen model, and the automatic identification behind the
// model menu's AutoFind.
#include <functional>
#include <string>
#include <string_view>

#include "instrument/ModelTable.h"
#include "instrument/SerialLink.h"
#include "model/ItemRecords.h"

namespace quendral::instrument {

// The instrument side of the main window: its link, the identity of the
// last identified tester and the model menu.
struct InstrumentSession {
    SerialLink& Link;
    TInstrumentData& InstrumentData;
    ModelMenu& Models;
    // Called when identification selects a model (the instrument-data dialog
    // disables its Send button then).
    std::function<void()> OnModelSelected;
};

// Line form. Needs an open port with the tester in remote mode (link mode
// 'A'). Clears the identity fields first and fills them from the answer; sets
// the market variant from the hardware version. True only for an answer that
// begins with the line "01." and is closed by "SER" with the code empty or "0".
bool ReadInstrumentIdentity(SerialLink& link, TInstrumentData& data);

// Binary form. Needs an open port and a receive buffer. Fills the fields the
// payload carries (the others keep their values) and sets the market variant
// from the firmware version. With `withHardwareVersion`, the generation-1
// installation testers (by `modelToken`) with firmware 1.1 or later are also
// asked for their hardware version. A payload that does not hold the type
// code, the unused byte, the name and the model is a failure.
bool ReadInstrumentIdentityBinary(SerialLink& link, TInstrumentData& data, bool withHardwareVersion,
                                  std::string_view modelToken);

// Whether the identity belongs to the model token: a known instrument type
// code, and a reported model text the model table accepts for that token among
// the models of link mode 'A'. Exact, case-sensitive.
bool IdentityMatchesModel(const TInstrumentData& data, std::string_view token);

// The model token of the menu; with AutoFind checked, the tester is identified
// first (the result is then the recognised token, or empty).
std::string GetSelectedInstrumentModel(InstrumentSession& session);

// Opens the port, probes the tester in link modes 'A' and 'E', reads its
// identity and selects its model. True when a tester answered; `token` is the
// recognised model, or empty when its model text is not one the table knows.
bool AutoIdentifyInstrument(InstrumentSession& session, std::string& token);

// The first steps of every download and upload: wake the tester in the
// model's link mode, read its identity ('A': line form; 'E': binary form with
// the hardware version) and check it against the model (instrument type code
// and reported model text). True: the tester is in remote mode and the port
// open. False: remote mode was left, the port closed and the user told
// ("msgConnectError_35" for a tester of another model), unless he cancelled.
// Models of link mode 'C' and None have no identity exchange: false.
bool ConnectAndCheckIdentity(InstrumentSession& session, std::string_view token);

// Stored text of identity lines "08." and "09.": "_" stands for a line break
// (CR); control characters below 30 are dropped.
std::string DecodeIdentityMultiLine(std::string_view text);

}  // namespace quendral::instrument
