#pragma once

// Part of the test programs' precompiled header, which is compiled without
// the per-folder paths QFINDTESTDATA searches (QT_TESTCASE_BUILDDIR and
// QT_TESTCASE_SOURCEDIR): rather than search fewer places without a word, a
// test that uses it does not compile.
#include <QtTest>

#undef QFINDTESTDATA
#define QFINDTESTDATA(basepath)                                                                      \
    ([]() -> QString {                                                                               \
        static_assert(false, "QFINDTESTDATA is not available in the test programs: "                 \
                             "use testsupport::sourceDir() + \"/tests/<folder>/...\" (testsupport.h)"); \
        return QString();                                                                            \
    }())
