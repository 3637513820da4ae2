/*
 * Keeps the port dialog's state: the merged list of system and hand-added ports, the selected
 * index into that list and the baud-rate index. These values are read from and written to the
 * settings store and handed to the serial link. FillCOMPortList rebuilds the list,
 * LoadPortSettings moves the selection to the saved values, and ApplyPortSettings passes them to
 * the link. FormCreate runs all three in that order; FormShow runs only the first two. Because the
 * selection is an index, it is looked up again by path whenever the list is rebuilt.
 */
#include "instrument/PortSettings.h"

#include <algorithm>

#include "platform/PortList.h"

namespace quendral::instrument {

PortSettings::PortSettings(platform::SettingsStore& settings, SerialLink& link,
                           SystemPortSource systemPorts)
    : settings_(settings), link_(link), systemPorts_(std::move(systemPorts)) {
    // An empty source falls back to the platform's list, so systemPorts_ is callable from here on.
    if (!systemPorts_) systemPorts_ = [] { return platform::listSystemSerialPorts(); };
}

void PortSettings::FormCreate() {
    FillCOMPortList();
    LoadPortSettings();
    ApplyPortSettings();
}

void PortSettings::FormShow() {
    FillCOMPortList();
    LoadPortSettings();
}

void PortSettings::FillCOMPortList() {
    // The path is read before ports_ is replaced, because the old index may point at a different
    // entry in the new list.
    const std::string remembered = SelectedPortName();
    ports_ = platform::mergePortLists(systemPorts_(), platform::loadManualPorts(settings_));
    selectedPort_ = -1;
    if (!remembered.empty()) SelectPortPath(remembered);
    if (!ports_.empty() && selectedPort_ < 0) selectedPort_ = 0;
}

void PortSettings::LoadPortSettings() {
    // The first entry is the fallback. A saved path that is no longer listed therefore ends on it,
    // not on the earlier selection.
    if (!ports_.empty()) selectedPort_ = 0;
    const std::string saved = settings_.readString(kPortSetting);
    if (!saved.empty()) SelectPortPath(saved);
    const std::int64_t baud = settings_.readInteger(kBaudSetting, -1);
    // The baud rate is stored as an index. A missing value (read as -1) or one outside 0 to 6
    // keeps the current index.
    if (baud >= 0 && baud < static_cast<std::int64_t>(kBaudRates.size()))
        baudIndex_ = static_cast<int>(baud);
}

void PortSettings::SavePortSettings() {
    // With nothing selected, the stored path is left as it was, while the baud index is written in
    // every case.
    if (selectedPort_ >= 0) settings_.writeString(kPortSetting, SelectedPortName());
    settings_.writeInteger(kBaudSetting, baudIndex_);
    ApplyPortSettings();
}

void PortSettings::ApplyPortSettings() {
    if (selectedPort_ >= 0)
        link_.SetPortPath(ports_[static_cast<std::size_t>(selectedPort_)]);
    else if (!ports_.empty())
        link_.SetPortPath(ports_.front());
    link_.SetPortBaudRate(SelectedBaudRate());
    link_.ProcessMessages();
}

bool PortSettings::AddManualPort(std::string_view path) {
    if (!platform::addManualPort(settings_, path)) return false;
    FillCOMPortList();
    const auto manual = platform::loadManualPorts(settings_);
    // The last stored manual path is selected. When the store refuses the path, the list and the
    // selection stay unchanged and false is returned.
    if (!manual.empty()) SelectPortPath(manual.back());
    return true;
}

bool PortSettings::RemoveManualPort(std::string_view path) {
    if (!platform::removeManualPort(settings_, path)) return false;
    FillCOMPortList();
    return true;
}

std::string PortSettings::SelectedPortName() const {
    if (selectedPort_ < 0 || selectedPort_ >= static_cast<int>(ports_.size())) return {};
    return ports_[static_cast<std::size_t>(selectedPort_)];
}

void PortSettings::SelectPort(int index) {
    if (index >= 0 && index < static_cast<int>(ports_.size())) selectedPort_ = index;
}

bool PortSettings::SelectPortPath(std::string_view path) {
    auto it = std::find(ports_.begin(), ports_.end(), path);
    if (it == ports_.end()) return false;
    selectedPort_ = static_cast<int>(it - ports_.begin());
    return true;
}

void PortSettings::SelectBaudIndex(int index) {
    if (index >= 0 && index < static_cast<int>(kBaudRates.size())) baudIndex_ = index;
}

PortDialogTexts PortDialogCaptions(const LanguageTexts& texts) {
    PortDialogTexts t;
    t.caption = texts.GetLangText("frmCOMPort_35");
    t.portFrame = " " + texts.GetLangText("rgComPort_10") + " ";
    t.baudFrame = " " + texts.GetLangText("rgBaudRate_15") + " ";
    t.ok = texts.GetLangText("btnOK_8");
    t.cancel = texts.GetLangText("btnCancel_8");
    t.autoFind = texts.GetLangText("btnAutoFind_12");
    t.autoFinding = texts.GetLangText("AutoFinding_50");
    t.instrumentModel = texts.GetLangText("InstrModel_25");
    return t;
}

}  // namespace quendral::instrument
