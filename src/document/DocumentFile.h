#pragma once
// The document file (".QDL"): SaveDocument writes a whole document as
// "Version: 35" text, LoadDocument reads every version of it (and the
// "Version: 3" texts of downloads and log imports). Texts stay bytes of the
// file's code page from file to model and back.
//
// Errors come back as values; nothing here shows a message.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/Document.h"
#include "document/RecordProcessor.h"
#include "model/LanguageTexts.h"

namespace quendral {

inline constexpr std::int32_t kDocumentFileVersion = 35;
// Version of the texts that downloads and the log import write.
inline constexpr std::int32_t kDownloadTextVersion = 3;

struct LoadOptions {
    // Decodes every raw record and builds the result text of measurement
    // items; nullptr keeps the records undecoded.
    RecordProcessor* records = nullptr;
    // Texts of the root ("AllItems_15") and of the orphan container
    // ("UnKnown_15"); nullptr: every text reads "**".
    const LanguageTexts* texts = nullptr;
    // Folder whose file "Picture" the general protocol editor shows as its
    // floor plan after every load (the "Results" folder of the program's
    // data); empty or a missing file: nothing to show.
    std::filesystem::path resultsFolder;
    // Market variant of a version text (the instrument link's rule); unset:
    // the identity's market variant is left as it is.
    std::function<std::string(std::string_view versionText)> marketVariant;
};

struct LoadResult {
    // False when a malformed whole number ended the load; the document keeps
    // what was read before it, and errorText holds the platform's message
    // ("'x' is not a valid integer value").
    bool ok = true;
    std::string errorText;
    std::int32_t version = 0;
    // A decoded record held content the decoder does not know: the open
    // command tells the user with "msgNewFunct_35".
    bool unknownContent = false;
    // The bytes of the results folder's "Picture" for the general protocol
    // editor's floor plan; nullopt when there is none.
    std::optional<std::string> editorPicture;
};

// Reads document text into doc, which is a new document whose data.FileName
// names the file (its attachment folder is found from it). Sets the identity,
// the operator texts, the comment lists, the tree (root "AllItems_15" and the
// items, nested by their IDs), the decoded results, the attachment markers and
// the last item ID (above every ID of the document).
LoadResult LoadDocument(Document& doc, std::string_view text, const LoadOptions& options = {});

struct SaveOptions {
    // Asks the function code of an item's first record, which decides
    // whether its "X#PD" lines are stored; nullptr: the code is read from the
    // record's second field.
    RecordProcessor* records = nullptr;
    // Writes the whole file; by default atomically (a temporary file in the
    // same folder, flushed and renamed over the target). Tests replace it.
    std::function<bool(const std::filesystem::path& target, std::string_view bytes)> writeFile;
};

struct SaveResult {
    bool ok = true;
    // Language key of the message to show when !ok ("msgWriteError_35").
    std::string messageKey;
};

// Writes the document to target. On success: the items carry the IDs 1, 2,
// 3, ... of tree order, the attachment files follow them (renamed in place, or
// copied into the target's attachment folder, which replaces any older folder
// there), data.FileName is the target, the document counts as saved and not
// modified. On failure nothing changes: the old file, the items, the
// attachments and the modified flag stay as they were.
SaveResult SaveDocument(Document& doc, const std::filesystem::path& target,
                        const SaveOptions& options = {});

// The text SaveDocument writes, without writing it or changing anything.
std::string BuildDocumentText(const Document& doc, RecordProcessor* records = nullptr);

}  // namespace quendral
