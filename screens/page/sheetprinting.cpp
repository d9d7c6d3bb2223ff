#include "sheetprinting.h"

#include "pagepainter.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace brassolie {

namespace {

// The system's dialog, created only when asked for: nothing of it is built at start-up.
void systemDialog(QWidget* parent, const QString& documentName, SheetPrinting::Print print) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setDocName(documentName);
    printer->setCreator(QStringLiteral("La brassolie de l'hérédité"));
    printer->setPageLayout(PagePainter::pageLayout());
    printer->setFullPage(true);
    auto* dialog = new QPrintDialog(printer, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The printer lives exactly as long as its dialog.
    QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
    QObject::connect(dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), dialog, [printer, print] {
        printer->setFullPage(true);
        print(*printer, printer->pageLayout().fullRectPixels(printer->resolution()));
    });
    dialog->open();
}

SheetPrinting::Dialog& currentDialog() {
    static SheetPrinting::Dialog dialog = systemDialog;
    return dialog;
}

} // namespace

void SheetPrinting::setDialog(Dialog dialog) { currentDialog() = dialog ? std::move(dialog) : systemDialog; }

void SheetPrinting::print(QWidget* parent, const QString& documentName, Print print) {
    currentDialog()(parent, documentName, std::move(print));
}

} // namespace brassolie
