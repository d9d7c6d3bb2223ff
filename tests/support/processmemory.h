// What the test process holds in memory, from the system's own account; one file per platform
// (processmemory_linux.cpp, processmemory_windows.cpp), chosen by CMake.
#pragma once

namespace brassolie::test {

// Resident set size in kB (the working set on Windows), or -1.
long residentKb();
// Bytes the allocator has handed out and not got back (the process's private bytes on
// Windows, which has no such figure), or -1.
long long heapInUse();

} // namespace brassolie::test
