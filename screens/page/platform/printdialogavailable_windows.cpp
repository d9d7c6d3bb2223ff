/*
 * True only when at least one printer is installed. Otherwise printing opens the PDF save dialog.
 */
#include "printdialogavailable.h"

#include <QPrinterInfo>

namespace brassolie {

bool printDialogAvailable() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

} // namespace brassolie
