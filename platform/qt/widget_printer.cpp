#include "platform/qt/widget_printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>

namespace platform {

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
            const bool anyPrinter = !QPrinterInfo::availablePrinterNames().isEmpty();
            return {anyPrinter ? PrintResult::Status::NoDefaultPrinter : PrintResult::Status::NoPrintSystem, {}};
        }
        printer.setPrinterName(defaultPrinter.printerName());
    }
    printer.setDocName(widget.window()->windowTitle());

    QPainter painter;
    if (!painter.begin(&printer))
        return {PrintResult::Status::NotStarted, printer.printerName()};

    // The widget's size on paper is its size on screen, unless the page is
    // smaller. Qt renders it through an image at the printer's resolution.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double toPrinter = double(printer.resolution()) / widget.logicalDpiX();
    const double scale = std::min({toPrinter, page.width() / widget.width(), page.height() / widget.height()});
    painter.scale(scale, scale);
    widget.render(&painter);
    if (!painter.end())
        return {PrintResult::Status::Failed, printer.printerName()};
    return {PrintResult::Status::Printed, printer.printerName()};
}

} // namespace platform
