#pragma once

#include <QString>

namespace testsupport {
// Folder of the built program, holding setting.db and sources.rcc.
inline QString binDir() { return QStringLiteral(PANEL_BIN_DIR); }
// Top of the source tree (translations/, data/).
inline QString sourceDir() { return QStringLiteral(PANEL_SOURCE_DIR); }
}
