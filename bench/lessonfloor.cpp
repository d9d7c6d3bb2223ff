// The lesson's floor: what a lesson asks of any Qt Widgets program before it draws anything of
// its own. The floor's bare maximized window, then one page printed to a PDF file through
// QPrinter as the lesson prints its sheet, then a second window of the siblings window's size
// (880 x 560 at 100 %) shown beside it. Prints the peak resident set after each, then quits.
#include "probe.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QStyleFactory>
#include <QTemporaryDir>

namespace {

// A page like the sheet's: a title and a few shapes, at the printer's high resolution.
bool printPage(const QString& file) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = printer.pageLayout().fullRectPixels(printer.resolution());
    painter.drawText(page.adjusted(200, 200, -200, -200), Qt::AlignTop | Qt::AlignHCenter,
                     QStringLiteral("La brassolie de l'hérédité"));
    painter.drawEllipse(page.center(), page.width() / 4, page.width() / 4);
    return painter.end();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QTemporaryDir folder;

    QLabel label(QStringLiteral("La brassolie de l'hérédité"));
    label.showMaximized();
    if (!bench::waitFirstPaint(&label))
        return 1;
    std::printf("window_hwm_kb %ld\n", bench::peakRssKb());

    if (!folder.isValid() || !printPage(folder.filePath(QStringLiteral("page.pdf"))))
        return 1;
    std::printf("printed_hwm_kb %ld\n", bench::peakRssKb());

    QLabel second(QStringLiteral("La fratrie"));
    second.resize(880, 560);
    second.show();
    if (!bench::waitFirstPaint(&second))
        return 1;
    std::printf("hwm_kb %ld\n", bench::peakRssKb());
    return 0;
}
