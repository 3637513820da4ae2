#pragma once
// The port dialog's logic: the list of ports, the chosen port and baud rate,
// loading and saving them ("COMPort" holds the device path, "BaudRate" the
// index 0 to 6) and applying them to the link. The dialog widget shows Ports()
// and the baud table, and forwards the user's choice through SelectPort(),
// SelectBaudIndex() and AddManualPort().
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "instrument/ModelTable.h"
#include "instrument/SerialLink.h"
#include "model/LanguageTexts.h"
#include "platform/SettingsStore.h"

namespace quendral::instrument {

// The baud rates of the dialog, by the index that is stored.
inline constexpr std::array<int, 7> kBaudRates = {4800, 9600, 19200, 38400, 57600, 115200, 256000};

class PortSettings {
  public:
    // The system's serial ports (platform::listSystemSerialPorts by default;
    // tests give their own).
    using SystemPortSource = std::function<std::vector<std::string>()>;

    static constexpr std::string_view kPortSetting = "COMPort";
    static constexpr std::string_view kBaudSetting = "BaudRate";

    PortSettings(platform::SettingsStore& settings, SerialLink& link,
                 SystemPortSource systemPorts = {});

    // Dialog creation: fills the list, loads and applies the saved choice, so
    // every instrument operation finds the port set up.
    void FormCreate();
    // Dialog shown: fills the list again and loads the saved choice.
    void FormShow();

    // The system ports and the paths added by hand; the selection stays on
    // the same path when it is still listed, else on the first entry.
    void FillCOMPortList();
    // Selects the saved port (when listed; else the first) and baud index.
    // Nothing is applied.
    void LoadPortSettings();
    // Writes the selection and applies it.
    void SavePortSettings();
    // Gives the link the selected port (the first when none is selected;
    // unchanged when the list is empty) and baud rate.
    void ApplyPortSettings();

    // A path typed by the user; kept in the settings and selected.
    bool AddManualPort(std::string_view path);
    bool RemoveManualPort(std::string_view path);

    const std::vector<std::string>& Ports() const { return ports_; }
    int SelectedPort() const { return selectedPort_; }  // -1: none
    std::string SelectedPortName() const;
    void SelectPort(int index);
    bool SelectPortPath(std::string_view path);
    int BaudIndex() const { return baudIndex_; }
    int SelectedBaudRate() const { return kBaudRates[static_cast<std::size_t>(baudIndex_)]; }
    void SelectBaudIndex(int index);

    SerialLink& Link() { return link_; }

  private:
    platform::SettingsStore& settings_;
    SerialLink& link_;
    SystemPortSource systemPorts_;
    std::vector<std::string> ports_;
    int selectedPort_ = -1;
    int baudIndex_ = 5;  // 115200, the port's design rate
};

// The dialog's captions from the language file.
struct PortDialogTexts {
    std::string caption;
    std::string portFrame;  // with a blank on each side, as the frame shows it
    std::string baudFrame;
    std::string ok;
    std::string cancel;
    std::string autoFind;
    std::string autoFinding;
    std::string instrumentModel;
};
PortDialogTexts PortDialogCaptions(const LanguageTexts& texts);

}  // namespace quendral::instrument
