#pragma once
// An instrument log imported as a new document.
#include "document/DocumentFile.h"
#include "model/LogImport.h"

namespace quendral {

// The document takes the log's own identity (never the main window's
// instrument), then reads the log's document text like a download's.
// A log that could not be read loads nothing and its message key comes back
// through imported.messageKey, which the caller shows.
LoadResult LoadImportedLog(Document& doc, const LogImportResult& imported,
                           const LoadOptions& options = {});

}  // namespace quendral
