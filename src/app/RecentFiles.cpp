/*
 * Keeps recent paths in a vector, newest last, reads and writes the four shown places in the
 * settings, and shortens paths for the File menu.
 */
#include "app/RecentFiles.h"

namespace quendral::app {

void RecentFileList::add(std::string_view path) {
    // Only the newest entry is compared, so opening A, B, A keeps three entries.
    if (!entries_.empty() && entries_.back() == path) return;
    entries_.emplace_back(path);
}

std::vector<std::string> RecentFileList::newest(std::size_t count) const {
    std::vector<std::string> result;
    for (auto it = entries_.rbegin(); it != entries_.rend() && result.size() < count; ++it)
        result.push_back(*it);
    return result;
}

std::string RecentFileSettingName(std::size_t k) {
    return "File_" + std::to_string(k);
}

void RecentFileList::load(const platform::SettingsStore& settings) {
    // Reading File_4 first keeps the newest-last order, because File_1 holds the newest path.
    for (std::size_t k = kShownEntries; k >= 1; --k) {
        const std::string value = settings.readString(RecentFileSettingName(k));
        if (!value.empty()) entries_.push_back(value);
    }
}

void RecentFileList::save(platform::SettingsStore& settings) const {
    if (entries_.empty()) return;
    const auto shown = newest(kShownEntries);
    // Places beyond the shown entries are written empty, which clears their older values.
    for (std::size_t k = 1; k <= kShownEntries; ++k)
        settings.writeString(RecentFileSettingName(k), k <= shown.size() ? shown[k - 1] : "");
}

std::string ShortenedPath(std::string_view path) {
    constexpr std::size_t kLongestTail = 15;
    std::size_t characters = 0;
    // Walking back from the end, "/Results/Plant.QDL" has 18 characters at its first slash, more
    // than 15, so ".../Results/Plant.QDL" is returned. "/Plant.QDL" has only 10 there and is not
    // cut.
    for (std::size_t i = path.size(); i > 0; --i) {
        const auto byte = static_cast<unsigned char>(path[i - 1]);
        // UTF-8 continuation bytes belong to the character that starts before them.
        if ((byte & 0xC0) != 0x80) ++characters;
        // The leading "/" of an absolute path leaves nothing to shorten.
        if (path[i - 1] == '/' && i > 1 && characters > kLongestTail)
            return "..." + std::string(path.substr(i - 1));
    }
    return std::string(path);
}

std::string RecentFileCaption(std::size_t k, std::string_view path) {
    return std::to_string(k) + ": " + ShortenedPath(path);
}

}  // namespace quendral::app
