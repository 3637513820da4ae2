/*
 * Lists Qt's available printers and appends the PDF file destination, so for this catalogue the
 * list, and hasPrinter, is never empty.
 */
#include "app/Printers.h"

#include <QPrinterInfo>

namespace quendral::app {

QString SystemPrinterCatalogue::pdfFileDestinationName() {
    return QStringLiteral("Print to PDF file");
}

QStringList SystemPrinterCatalogue::printerNames() const {
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.append(pdfFileDestinationName());
    return names;
}

}  // namespace quendral::app
