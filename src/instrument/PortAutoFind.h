#pragma once
// "Auto Find" of the port dialog: searches the ports and baud rates for a
// tester of the checked model's link family, identifies it and selects its
// model. Pass 1 tries the selected port and baud rate once per family; pass 2
// tries every listed port, each at every baud rate from 256000 down to 4800,
// family after family (A, then B, then C).
#include <string>
#include <vector>

#include "instrument/Identification.h"
#include "instrument/PortSettings.h"

namespace quendral::instrument {

// One probe as the search makes it (the dialog may show it; tests check the
// order).
struct AutoFindProbe {
    int pass = 1;
    LinkMode family = LinkMode::None;  // 'E' stands for family B
    int portIndex = -1;
    int baudIndex = -1;
    bool operator==(const AutoFindProbe&) const = default;
};

// What the search needs of the dialog while it runs.
class AutoFindUi {
  public:
    virtual ~AutoFindUi() = default;
    // Set by the "Cancel AF" button; cleared when a search starts.
    bool AutoFindCancelled = false;
    virtual void ProcessMessages() {}
    virtual void ShowInformation(const std::string& text) { (void)text; }
    // Searching: the "Auto finding" label shown, the port list, the baud
    // rates, OK and Auto Find disabled, Cancel replaced by "Cancel AF", the
    // hourglass. Not searching: all back.
    virtual void SetSearching(bool searching) { (void)searching; }
    // The model label (lbInstrModel).
    virtual void SetModelLabel(const std::string& text) { (void)text; }
    virtual void OnProbe(const AutoFindProbe& probe) { (void)probe; }
};

class PortAutoFind {
  public:
    PortAutoFind(PortSettings& ports, InstrumentSession& session, AutoFindUi& ui);

    // Runs the search. True when a tester answered; its port and baud rate
    // then stay selected and applied (stored only when the dialog closes with
    // OK). False: the earlier selection is restored and applied.
    bool FindInstrumentPort();

    // The family that answered (LinkMode::None when nothing was found).
    LinkMode FoundFamily() const { return foundFamily_; }

  private:
    enum class ProbeResult { NoAnswer, Answer, Cancelled };
    ProbeResult Probe(LinkMode family);
    void IdentifyFound();
    bool PassOne(LinkMode family);  // true: the search ends
    bool PassTwo(LinkMode family);  // true: the search ends
    void Pump() { ui_.ProcessMessages(); }

    PortSettings& ports_;
    InstrumentSession& session_;
    AutoFindUi& ui_;
    LinkMode foundFamily_ = LinkMode::None;
    bool cancelled_ = false;
};

}  // namespace quendral::instrument
