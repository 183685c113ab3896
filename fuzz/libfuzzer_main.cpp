// libFuzzer entry of one target; FUZZ_TARGET names the function (fuzz/CMakeLists.txt).

#include "fuzztargets.h"

#include <QtGlobal>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Qt's own warnings about refused input would only slow the session down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::FUZZ_TARGET(data, size);
}
