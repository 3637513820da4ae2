/*
 * Builds the port list from three sources: device links in the by-id folder, numbered device nodes
 * in the device folder, and paths the user stored in one newline-separated settings value.
 * listSystemSerialPorts resolves each by-id link to its canonical device and leaves out the raw
 * nodes those links cover. mergePortLists applies the same canonical check across system and
 * manual ports. All ordering uses naturalLess. Each add or remove reads, changes and writes back
 * the whole manual list.
 */
#include "platform/PortList.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "platform/FileOps.h"

namespace quendral::platform {

namespace fs = std::filesystem;

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The canonical target of a path, or the path itself when it does not resolve.
std::string canonicalOf(const std::string& path) {
    // canonical needs the path to exist. A missing device keeps its own spelling, so two missing
    // paths match only when written identically.
    std::error_code ec;
    fs::path p = fs::canonical(path, ec);
    return ec ? path : p.string();
}

// Removes spaces and tabs only; a string of blanks gives an empty one.
std::string trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

void sortNatural(std::vector<std::string>& v) {
    std::sort(v.begin(), v.end(),
              [](const std::string& a, const std::string& b) { return naturalLess(a, b); });
}

// A ttyS node exists for every port the kernel could have; the 8250 driver
// reports type 0 for one that has no hardware behind it.
bool isRealSerialS(const PortScanRoots& roots, const std::string& name) {
    const fs::path sys = roots.sysClassTtyDir / name;
    std::error_code ec;
    // Without a device link, no driver-backed device stands behind the node.
    if (!fs::exists(sys / "device", ec)) return false;
    auto type = readFileBytes(sys / "type");
    if (!type) return true;  // a driver without the attribute: trust the device link
    // Only spaces and tabs are trimmed, so "0\n" still counts as type 0. Any other digit, as in
    // "4" or "10", keeps the port.
    return trim(*type).find_first_not_of("0\n") != std::string::npos;
}

bool storeManualPorts(SettingsStore& settings, const std::vector<std::string>& ports) {
    // Joins with '\n' and no trailing newline, so an empty list stores an empty string.
    std::string joined;
    for (const auto& p : ports) {
        if (!joined.empty()) joined += '\n';
        joined += p;
    }
    return settings.writeString(kManualPortsSetting, joined);
}

}  // namespace

// Example: "ttyUSB2" against "ttyUSB10" matches up to the digits. The runs are "2" (one digit) and
// "10" (two digits), so the shorter run is smaller and the result is true.
bool naturalLess(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            std::size_t ei = i;
            std::size_t ej = j;
            while (ei < a.size() && isDigit(a[ei]))
                ++ei;
            while (ej < b.size() && isDigit(b[ej]))
                ++ej;
            // Compare by value without converting: skip leading zeros, then
            // the longer run is larger, then digit by digit.
            std::size_t si = i;
            std::size_t sj = j;
            // The condition si + 1 < ei keeps at least one digit, so "000" compares as "0".
            while (si + 1 < ei && a[si] == '0')
                ++si;
            while (sj + 1 < ej && b[sj] == '0')
                ++sj;
            if (ei - si != ej - sj) return ei - si < ej - sj;
            for (std::size_t k = 0; k < ei - si; ++k)
                if (a[si + k] != b[sj + k]) return a[si + k] < b[sj + k];
            if (ei - i != ej - j) return ei - i < ej - j;  // "01" after "1"
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    // When one string is a prefix of the other, the one with fewer characters left sorts first.
    // Equal strings give false, as a strict order needs.
    return a.size() - i < b.size() - j;
}

std::vector<std::string> listSystemSerialPorts(const PortScanRoots& roots) {
    std::vector<std::string> byId;
    std::set<std::string> covered;  // canonical devices a by-id name stands for
    std::error_code ec;
    const fs::path byIdDir = roots.devDir / "serial" / "by-id";
    if (fs::is_directory(byIdDir, ec)) {
        // Passing ec means an unreadable folder yields no entries instead of throwing at the
        // start.
        for (const auto& entry : fs::directory_iterator(byIdDir, ec)) {
            byId.push_back(entry.path().string());
            covered.insert(canonicalOf(entry.path().string()));
        }
    }
    sortNatural(byId);

    // The group order fixes the output order: every ttyS port comes before any ttyUSB port, and so
    // on, whatever their numbers.
    const std::vector<std::string_view> prefixes = {"ttyS", "ttyUSB", "ttyACM", "rfcomm"};
    std::vector<std::vector<std::string>> groups(prefixes.size());
    if (fs::is_directory(roots.devDir, ec)) {
        for (const auto& entry : fs::directory_iterator(roots.devDir, ec)) {
            const std::string name = entry.path().filename().string();
            for (std::size_t g = 0; g < prefixes.size(); ++g) {
                const auto& prefix = prefixes[g];
                // The name must be the prefix followed by at least one digit and nothing else, so
                // "ttyS" and "ttyUSB0.lock" are skipped.
                if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
                    continue;
                if (!std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                                 isDigit))
                    continue;
                // Only the ttyS group is checked against sysfs.
                if (g == 0 && !isRealSerialS(roots, name)) continue;
                const std::string path = entry.path().string();
                // A node that a by-id link resolves to is dropped, so one adapter appears once,
                // under its stable name.
                if (covered.count(canonicalOf(path)) == 0) groups[g].push_back(path);
            }
        }
    }
    std::vector<std::string> out = std::move(byId);
    for (auto& group : groups) {
        sortNatural(group);
        out.insert(out.end(), group.begin(), group.end());
    }
    return out;
}

std::vector<std::string> loadManualPorts(const SettingsStore& settings) {
    const std::string joined = settings.readString(kManualPortsSetting);
    std::vector<std::string> out;
    std::size_t pos = 0;
    // The same line split as in IniFile::parse. Blank lines and repeated paths are dropped, and
    // the first occurrence is kept.
    while (pos <= joined.size()) {
        std::size_t end = joined.find('\n', pos);
        if (end == std::string::npos) end = joined.size();
        std::string path = trim(std::string_view(joined).substr(pos, end - pos));
        if (!path.empty() && std::find(out.begin(), out.end(), path) == out.end())
            out.push_back(std::move(path));
        pos = end + 1;
    }
    return out;
}

bool addManualPort(SettingsStore& settings, std::string_view path) {
    const std::string p = trim(path);
    // A line break would split the path into two entries on the next load.
    if (p.empty() || p.find_first_of("\r\n") != std::string::npos) return false;
    auto ports = loadManualPorts(settings);
    if (std::find(ports.begin(), ports.end(), p) != ports.end()) return false;
    ports.push_back(p);
    return storeManualPorts(settings, ports);
}

bool removeManualPort(SettingsStore& settings, std::string_view path) {
    // Matches the trimmed path exactly, with case. Only the first match is removed, which is the
    // only one, since load drops repeats.
    const std::string p = trim(path);
    auto ports = loadManualPorts(settings);
    auto it = std::find(ports.begin(), ports.end(), p);
    if (it == ports.end()) return false;
    ports.erase(it);
    return storeManualPorts(settings, ports);
}

std::vector<std::string> mergePortLists(const std::vector<std::string>& systemPorts,
                                        const std::vector<std::string>& manualPorts) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const auto& p : systemPorts)
        if (seen.insert(canonicalOf(p)).second) out.push_back(p);
    // The manual list is copied so the caller's order stays as it was; only the copy is sorted.
    std::vector<std::string> manual = manualPorts;
    sortNatural(manual);
    for (const auto& p : manual)
        if (seen.insert(canonicalOf(p)).second) out.push_back(p);
    return out;
}

}  // namespace quendral::platform
