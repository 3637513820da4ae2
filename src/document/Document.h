#pragma once
// A document as the core holds it: the document-level records (instrument
// identity, report header, comment lists, flags and names) and the structure
// tree. The document window of the widgets layer shows one of these.
#include <cstdint>

#include "document/ItemTree.h"
#include "model/ItemRecords.h"

namespace quendral {

// Code page written into new documents: the program's default ANSI code page.
inline constexpr std::int32_t kDefaultCodePage = 1252;

class Document {
  public:
    TDocumentData data;
    ItemTree tree;
    // Number written after "CodePage: ". A loaded document keeps the number of
    // its file, since its texts stay bytes of that code page.
    std::int32_t codePage = kDefaultCodePage;

    // The ID for a new item: one above the last one given.
    std::int32_t newItemID() { return ++data.LastItemID; }
};

}  // namespace quendral
