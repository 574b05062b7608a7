/*
 * Draws a widget onto one page, in a PDF file or on the default printer, and returns a status with
 * a translated message for failures. The output is set up first, then opened by the painter, and
 * the page's size in printer pixels decides the scale before rendering.
 */
#include "platform/widget_printer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>

namespace platform {
namespace {

// Free functions have no class to supply a translation context, so it is named here.
QString tr(const char* text) { return QCoreApplication::translate("platform::printWidget", text); }

PrintResult failure(PrintResult::Status status, const QString& message) { return {status, message}; }

} // namespace

PrintResult printWidget(QWidget& widget, const PrintTarget& target)
{
    QPrinter printer(QPrinter::HighResolution);
    if (target.isPdfFile()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target.pdfPath());
        // Sharp enough for a page to look at, and a sixteenth of the image at 1200.
        printer.setResolution(300);
    } else {
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (defaultPrinter.isNull()) {
            if (QPrinterInfo::availablePrinterNames().isEmpty())
                return failure(PrintResult::Status::NoPrintSystem,
                               tr("No printer is installed. Install a printer, make it the default printer, "
                                  "and print again."));
            return failure(PrintResult::Status::NoDefaultPrinter,
                           tr("No default printer is set. Choose a default printer in the system's printer "
                              "settings, and print again."));
        }
        printer.setPrinterName(defaultPrinter.printerName());
    }
    printer.setDocName(widget.window()->windowTitle());

    QPainter painter;
    // This opens the output, so the format, file name, resolution and printer must be set before
    // it.
    if (!painter.begin(&printer))
        return failure(PrintResult::Status::Failed,
                       target.isPdfFile() ? tr("The file \"%1\" could not be written.").arg(target.pdfPath())
                                          : tr("The printer \"%1\" could not be started.").arg(printer.printerName()));

    // The widget's size on paper is its size on screen, unless the page is
    // smaller. Qt renders it through an image at the printer's resolution.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double toPrinter = double(printer.resolution()) / widget.logicalDpiX();
    // One factor for both directions keeps the proportions. At 300 dpi from a 96 dpi screen
    // toPrinter is 3.125; a widget 800 wide would need 2500 pixels, so a page 2400 wide lowers the
    // scale to 3.
    const double scale = std::min({toPrinter, page.width() / widget.width(), page.height() / widget.height()});
    painter.scale(scale, scale);
    widget.render(&painter);
    // Ended explicitly, since the destructor would drop the result that tells whether the page was
    // finished.
    if (!painter.end())
        return failure(PrintResult::Status::Failed, tr("Printing failed."));
    return {};
}

} // namespace platform
