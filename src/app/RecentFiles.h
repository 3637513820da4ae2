#pragma once
// The list of recently opened and saved documents. It keeps every path added
// during a run, newest last; a path is not added again when it already is the
// newest entry, but older duplicates stay. The menu and the settings show only
// the four newest entries.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SettingsStore.h"

namespace quendral::app {

class RecentFileList {
  public:
    static constexpr std::size_t kShownEntries = 4;

    void add(std::string_view path);
    const std::vector<std::string>& entries() const { return entries_; }  // oldest first
    std::size_t size() const { return entries_.size(); }
    // Up to `count` newest entries, newest first.
    std::vector<std::string> newest(std::size_t count = kShownEntries) const;
    void clear() { entries_.clear(); }

    // Appends the saved entries "File_4" to "File_1" (oldest first), skipping
    // missing and empty values.
    void load(const platform::SettingsStore& settings);
    // Writes the four newest entries as "File_1" (newest) to "File_4"; unused
    // places get the empty text. An empty list writes nothing, so the entries
    // of an earlier run survive a run that opened nothing.
    void save(platform::SettingsStore& settings) const;

  private:
    std::vector<std::string> entries_;
};

// The settings name of place k (1 to 4): "File_" + k.
std::string RecentFileSettingName(std::size_t k);

// The path as the File menu shows it: from the end back to the first folder
// separator that makes the tail longer than 15 characters, with "..." in front;
// a shorter path is shown whole. "/home/anna/Results/Plant.QDL" shows as
// ".../Results/Plant.QDL". Lengths count characters of the UTF-8 text; the
// root "/" never starts the shortened form.
std::string ShortenedPath(std::string_view path);

// Caption of recent-file entry k (1 to 4): "k: " + the shortened path.
std::string RecentFileCaption(std::size_t k, std::string_view path);

}  // namespace quendral::app
