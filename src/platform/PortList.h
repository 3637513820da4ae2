#pragma once
// The list of serial ports the user can choose from: the system's serial
// devices and the paths the user added by hand (a USB adapter with an unusual
// name, a pseudo-terminal of the simulated tester), kept in the settings.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SettingsStore.h"

namespace quendral::platform {

// Where the scan looks; tests point these at a folder of their own.
struct PortScanRoots {
    std::filesystem::path devDir = "/dev";
    std::filesystem::path sysClassTtyDir = "/sys/class/tty";
};

// Natural order: runs of digits compare by value, so "ttyUSB2" comes before
// "ttyUSB10"; other characters compare as bytes.
bool naturalLess(std::string_view a, std::string_view b);

// The system's serial devices: the stable names under /dev/serial/by-id first,
// then ttyS (only those the driver reports as real hardware), ttyUSB, ttyACM
// and rfcomm devices that no by-id name already stands for; each group in
// natural order.
std::vector<std::string> listSystemSerialPorts(const PortScanRoots& roots = {});

// The settings value that holds the paths added by hand, one per line.
inline constexpr std::string_view kManualPortsSetting = "COMPortPaths";

std::vector<std::string> loadManualPorts(const SettingsStore& settings);
// Adds a path (blanks around it removed); false when it is empty, holds a line
// break, is already in the list, or the settings cannot be written.
bool addManualPort(SettingsStore& settings, std::string_view path);
bool removeManualPort(SettingsStore& settings, std::string_view path);

// The list the port dialog shows: the system ports, then the added paths in
// natural order, each path once (an added path that names a listed device,
// directly or through a link, is not repeated).
std::vector<std::string> mergePortLists(const std::vector<std::string>& systemPorts,
                                        const std::vector<std::string>& manualPorts);

}  // namespace quendral::platform
