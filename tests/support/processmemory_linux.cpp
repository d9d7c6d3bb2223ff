/*
 * Reads the test process's memory on Linux: the resident size from /proc/self/status, the heap in
 * use from glibc's mallinfo2.
 */
#include "processmemory.h"

#include <QByteArray>
#include <QFile>

#include <malloc.h>

namespace brassolie::test {

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

long long heapInUse() { return static_cast<long long>(mallinfo2().uordblks); }

} // namespace brassolie::test
