#pragma once
// The instrument link of the running program: the serial port, the link, the
// transfer window and the port dialog, created once at start (so the saved
// port and baud rate are applied before any instrument operation) and kept
// for the whole run. Config > COM Port shows the port dialog.
#include <memory>

#include "instrument/Identification.h"
#include "instrument/PortSettings.h"
#include "instrument/SerialLink.h"
#include "platform/Clock.h"
#include "platform/SerialPort.h"

namespace quendral::instrument::ui {
class PortDialog;
class TransferWindow;
}  // namespace quendral::instrument::ui

namespace quendral::app {

class MainWindow;

class InstrumentLink {
  public:
    explicit InstrumentLink(MainWindow& window);
    ~InstrumentLink();
    InstrumentLink(const InstrumentLink&) = delete;
    InstrumentLink& operator=(const InstrumentLink&) = delete;

    // Config > COM Port: the dialog; OK stores and applies the choice.
    void showPortDialog();

    instrument::SerialLink& link() { return link_; }
    instrument::PortSettings& portSettings() { return ports_; }
    instrument::InstrumentSession& session() { return session_; }
    instrument::ui::PortDialog& portDialog() { return *dialog_; }

  private:
    MainWindow& window_;
    platform::PosixSerialPort port_;
    platform::SteadyClock clock_;
    std::unique_ptr<instrument::ui::TransferWindow> progress_;
    instrument::SerialLink link_;
    instrument::PortSettings ports_;
    instrument::InstrumentSession session_;
    std::unique_ptr<instrument::ui::PortDialog> dialog_;
};

}  // namespace quendral::app
