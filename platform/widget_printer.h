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

struct PrintResult {
    enum class Status { Printed, NoPrintSystem, NoDefaultPrinter, Failed };
    Status status = Status::Printed;
    // For the user, when status is not Printed.
    QString message;

    explicit operator bool() const { return status == Status::Printed; }
};

// Prints one page with an image of the widget as it is displayed (hidden
// children are left out), drawn at the printer's resolution so that text
// stays sharp, at its size on screen, or smaller when the page is smaller.
PrintResult printWidget(QWidget& widget, const PrintTarget& target);

} // namespace platform
