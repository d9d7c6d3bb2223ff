/*
 * Reads both figures on Windows from GetProcessMemoryInfo: the working set in kB, and private
 * usage in bytes.
 */
#include "processmemory.h"

#include <windows.h>
#include <psapi.h>

namespace brassolie::test {

namespace {
PROCESS_MEMORY_COUNTERS_EX counters() {
    PROCESS_MEMORY_COUNTERS_EX c{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&c), sizeof c))
        c.cb = 0;
    return c;
}
} // namespace

long residentKb() {
    const PROCESS_MEMORY_COUNTERS_EX c = counters();
    return c.cb ? long(c.WorkingSetSize / 1024) : -1;
}

long long heapInUse() {
    const PROCESS_MEMORY_COUNTERS_EX c = counters();
    return c.cb ? static_cast<long long>(c.PrivateUsage) : -1;
}

} // namespace brassolie::test
