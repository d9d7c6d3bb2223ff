// Printing a one-page document: the system print dialog (the printers, and printing to a PDF
// file), then the page on what the pupil chose.
#pragma once

#include <QPainter>
#include <QPagedPaintDevice>
#include <QRectF>
#include <QString>

#include <functional>

class QWidget;

namespace brassolie {

class SheetPrinting {
public:
    // Paints the page on a device and its sheet of paper.
    using Print = std::function<void(QPagedPaintDevice& device, const QRectF& paper)>;
    // Asks where to print the named document and prints there, or does nothing when cancelled.
    using Dialog = std::function<void(QWidget* parent, const QString& documentName, Print print)>;

    // Opens the dialog for the named document, window-modal over `parent`. The dialog belongs
    // to `parent`: closing that window ends it.
    static void print(QWidget* parent, const QString& documentName, Print print);
    // The same for a page that knows its name and paints itself (documentName(), paint()).
    // The page is a copy: what is on screen may change while the dialog is open.
    template <typename Page>
    static void print(QWidget* parent, const Page& page) {
        print(parent, page.documentName(), [page](QPagedPaintDevice& device, const QRectF& paper) {
            QPainter painter;
            if (painter.begin(&device))
                page.paint(painter, paper);
        });
    }

    // The way the dialog is shown; the tests replace it to print without a person.
    // An empty function puts back the system's print dialog.
    static void setDialog(Dialog dialog);
};

} // namespace brassolie
