/*
 * Returns true unconditionally, so systemDialog never takes the PDF-file path here.
 */
#include "printdialogavailable.h"

namespace brassolie {

bool printDialogAvailable() { return true; }

} // namespace brassolie
