#pragma once
// The printers the program can print to. Like the desktop's print dialogs, it
// always offers printing to a PDF file besides the system's printers, so a
// machine without an installed printer can still print protocols.
#include <QString>
#include <QStringList>

namespace quendral::app {

class PrinterCatalogue {
  public:
    virtual ~PrinterCatalogue() = default;
    // Names of every destination, the PDF file destination included.
    virtual QStringList printerNames() const = 0;
    bool hasPrinter() const { return !printerNames().isEmpty(); }
};

// The system's printers (through Qt print support) followed by the PDF file.
class SystemPrinterCatalogue : public PrinterCatalogue {
  public:
    static QString pdfFileDestinationName();
    QStringList printerNames() const override;
};

}  // namespace quendral::app
