#pragma once

// How the edit application reads an edited cell: captions and option texts
// compared with their translations in the context "ScreenWid", numbers read
// from the value text (0 when it is none).

#include "properties/propertyapply.h"

#include <QCoreApplication>

namespace applytexts {

// A caption or option as the tree shows it, for comparison.
inline QString sw(const char *source)
{
    return QCoreApplication::translate("ScreenWid", source);
}

// The row's caption is (contains) the caption shown for the source text.
inline bool is(const PropertyEdit &e, const char *source)
{
    return e.caption == sw(source);
}

inline bool has(const PropertyEdit &e, const char *source)
{
    return e.caption.contains(sw(source));
}

inline double real(const QString &text)
{
    return text.toDouble();
}

inline int integer(const QString &text)
{
    return text.toInt();
}

} // namespace applytexts
