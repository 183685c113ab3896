#include "items/labelfit.h"

#include <QFont>
#include <QFontMetrics>

namespace {

QFont labelFont(const QString &family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

// The same text, whether shared or not; a shared text needs no comparison.
bool sameText(const QString &a, const QString &b)
{
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

} // namespace

FittedLabel LabelFit::measure(const QString &text, const QString &family, int maxWidth, int maxHeight)
{
    const bool cut = text.size() > MeasuredChars;
    const QString head = cut ? text.left(MeasuredChars) : text;
    // The largest size whose line fits the height, and the largest at which
    // the text fits the width as well.
    int tallest = 0;
    int whole = 0;
    bool wholeFits = true;
    for (int n = 1; n <= MaxPixelSize; ++n) {
        const QFontMetrics fm(labelFont(family, n));
        if (fm.height() >= maxHeight)
            break;
        tallest = n;
        wholeFits = wholeFits && fm.horizontalAdvance(head) < maxWidth;
        if (wholeFits)
            whole = n;
    }
    const int least = tallest * 2 / 3;
    if (!cut && whole > 0 && whole >= least)
        return {text, whole};
    const int size = qMax(least, 1);
    const QFontMetrics fm(labelFont(family, size));
    QString shown = fm.elidedText(head, Qt::ElideRight, qMax(maxWidth, 0));
    if (cut && shown == head)
        shown.append(QChar(0x2026));
    return {shown, tallest > 0 ? size : 0};
}

const FittedLabel &LabelFit::fit(const QString &text, const QString &family, int maxWidth, int maxHeight)
{
    const QSize box(maxWidth, maxHeight);
    if (!m_valid || box != m_box || family != m_family || !sameText(text, m_text)) {
        m_fitted = measure(text, family, maxWidth, maxHeight);
        m_text = text;
        m_family = family;
        m_box = box;
        m_valid = true;
    } else if (text.constData() != m_text.constData()) {
        m_text = text;   // shared from now on: the next comparison is at once
    }
    return m_fitted;
}
