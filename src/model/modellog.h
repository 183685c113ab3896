#pragma once

#include <QLoggingCategory>

// Traces of the records, the catalogue, the layout slots and the
// group-address files.
// Off by default; on with e.g. QT_LOGGING_RULES="panel.model.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcModel)
