#pragma once

#include <QString>

#include <utility>

class QWidget;

namespace platform {

// Where a printed page goes: the system's default printer, or a PDF file.
class PrintTarget {
public:
    static PrintTarget defaultPrinter() { return PrintTarget(QString()); }
    static PrintTarget pdfFile(const QString& path) { return PrintTarget(path); }

    bool isPdfFile() const { return !pdfPath_.isEmpty(); }
    const QString& pdfPath() const { return pdfPath_; }

private:
    explicit PrintTarget(QString pdfPath) : pdfPath_(std::move(pdfPath)) { }
    QString pdfPath_;
};

// How a print went; the caller words it for the user.
struct PrintResult {
    enum class Status {
        Printed,
        NoPrintSystem,    // no printer is installed
        NoDefaultPrinter, // printers are installed, but none is the default
        NotStarted,       // the printer or the PDF file could not be opened
        Failed,           // the page was begun but could not be finished
    };
    Status status = Status::Printed;
    // The printer the page went to, when it went to one.
    QString printerName;

    explicit operator bool() const { return status == Status::Printed; }
};

// Prints one page with an image of the widget as it is displayed (hidden
// children are left out), drawn at the printer's resolution so that text
// stays sharp, at its size on screen, or smaller when the page is smaller.
PrintResult printWidget(QWidget& widget, const PrintTarget& target);

} // namespace platform
