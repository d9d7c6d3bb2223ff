/*
 * Runs the print flow for a one-page document. print hands the document name and paint callback to
 * the current Dialog. By default that is systemDialog, which opens the system print dialog, or,
 * when no printer exists, a PDF save dialog. The dialogs open without blocking and delete
 * themselves on close, so the callback and the printer are kept alive by the lambdas that run on
 * acceptance. setDialog swaps in another Dialog, and an empty one restores systemDialog.
 */
#include "sheetprinting.h"

#include "pagepainter.h"
#include "printdialogavailable.h"

#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace brassolie {

namespace {

void setUpPrinter(QPrinter& printer, const QString& documentName) {
    printer.setDocName(documentName);
    printer.setCreator(QStringLiteral("La brassolie de l'hérédité"));
    printer.setPageLayout(PagePainter::pageLayout());
    // Full-page mode puts the painter's origin at the sheet's corner rather than at the printable
    // area, which matches the zero-margin page layout.
    printer.setFullPage(true);
}

// With no printer to choose, the page becomes a PDF file, named in the system's file dialog.
void pdfFileDialog(QWidget* parent, const QString& documentName, SheetPrinting::Print print) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    auto* dialog = new QFileDialog(parent, QStringLiteral("Enregistrer la page en PDF"),
                                   QDir(folder).filePath(documentName + QStringLiteral(".pdf")),
                                   QStringLiteral("Documents PDF (*.pdf)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The lambda captures the name and callback by value because the dialog outlives this
    // function. The printer is built only once a file is chosen, so cancelling creates nothing.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [documentName, print](const QString& file) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        setUpPrinter(printer, documentName);
        // fullRectPixels gives the whole sheet in device pixels at the printer's resolution; this
        // is the paper PagePainter fits A4 into.
        print(printer, printer.pageLayout().fullRectPixels(printer.resolution()));
    });
    dialog->open();
}

// The system's dialog, created only when asked for: nothing of it is built at start-up.
void systemDialog(QWidget* parent, const QString& documentName, SheetPrinting::Print print) {
    if (!printDialogAvailable()) {
        pdfFileDialog(parent, documentName, std::move(print));
        return;
    }
    // The printer is on the heap because open() returns at once and the printer is used later,
    // when the dialog is accepted.
    auto* printer = new QPrinter(QPrinter::HighResolution);
    setUpPrinter(*printer, documentName);
    auto* dialog = new QPrintDialog(printer, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The printer lives exactly as long as its dialog.
    QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
    QObject::connect(dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), dialog, [printer, print] {
        // Set again after the dialog so that the paper rectangle still starts at the sheet's edge
        // whatever was chosen.
        printer->setFullPage(true);
        print(*printer, printer->pageLayout().fullRectPixels(printer->resolution()));
    });
    dialog->open();
}

SheetPrinting::Dialog& currentDialog() {
    // Created on first use with systemDialog as its value, and kept for the program's life.
    static SheetPrinting::Dialog dialog = systemDialog;
    return dialog;
}

} // namespace

// An empty function is replaced by systemDialog, so currentDialog never holds an empty function.
void SheetPrinting::setDialog(Dialog dialog) { currentDialog() = dialog ? std::move(dialog) : systemDialog; }

void SheetPrinting::print(QWidget* parent, const QString& documentName, Print print) {
    currentDialog()(parent, documentName, std::move(print));
}

} // namespace brassolie
