#pragma once

#include <string>

#include "platform/Printer.h"

class QWidget;

namespace pomarelle {

// A printer with its print dialog: what the play window's dialogs and the
// program's ports need of one.
class IPrintDevice : public IPrinter {
public:
    // Shows the print dialog over parent; true when the user chose to print.
    virtual bool AskPrint(QWidget* parent) = 0;
    // Sends every job to a PDF file instead of a print queue (used by tests).
    virtual void PrintToPdf(const std::string& fileName) = 0;
};

} // namespace pomarelle
