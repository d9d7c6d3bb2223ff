// Whether the system's print dialog can be shown: one small file per platform
// (printdialogavailable_unix.cpp, printdialogavailable_windows.cpp), chosen by CMake.
#pragma once

namespace brassolie {

// Qt's own dialog on Linux always offers a PDF file; Windows' dialog needs a printer, and a
// computer may have none (« Microsoft Print to PDF » removed, or Wine).
bool printDialogAvailable();

} // namespace brassolie
