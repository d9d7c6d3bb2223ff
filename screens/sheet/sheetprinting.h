// Printing the child's sheet: the system print dialog (the printers, and printing to a PDF
// file), then the sheet on what the pupil chose.
#pragma once

#include <functional>

class QPagedPaintDevice;
class QRectF;
class QString;
class QWidget;

namespace brassolie {

class ChildSheet;

class SheetPrinting {
public:
    // Paints the sheet on a device and its sheet of paper.
    using Print = std::function<void(QPagedPaintDevice& device, const QRectF& paper)>;
    // Asks where to print the named document and prints there, or does nothing when cancelled.
    using Dialog = std::function<void(QWidget* parent, const QString& documentName, Print print)>;

    // Opens the dialog for this sheet, window-modal over `parent`. The dialog belongs to
    // `parent`: closing that window ends it.
    static void print(QWidget* parent, const ChildSheet& sheet);
    // The same for any other one-page document.
    static void print(QWidget* parent, const QString& documentName, Print print);

    // The way the dialog is shown; the tests replace it to print without a person.
    // An empty function puts back the system's print dialog.
    static void setDialog(Dialog dialog);
};

} // namespace brassolie
