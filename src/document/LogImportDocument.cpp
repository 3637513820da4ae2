/*
 * Loads an imported instrument log; a failed import returns an empty result and leaves doc
 * untouched.
 */
#include "document/LogImportDocument.h"

namespace quendral {

LoadResult LoadImportedLog(Document& doc, const LogImportResult& imported,
                           const LoadOptions& options) {
    if (!imported.ok) return {};
    doc.data.InstrumentData = imported.identity;
    return LoadDocument(doc, imported.documentText, options);
}

}  // namespace quendral
