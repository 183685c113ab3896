#pragma once

// How a label is drawn into its box: at the largest pixel size at which the
// whole text fits the box (its width and the line height), down to a least
// legible size of two thirds of the largest line the box holds; a text that
// needs less than that is drawn at that size, elided. Only the first
// MeasuredChars characters are ever measured, so a label costs the same
// whatever the length of its text, and it is measured again only when its
// text or box change, not at every paint.

#include <QSize>
#include <QString>

struct FittedLabel
{
    QString text;        // what is drawn: the text, or its elided start
    int pixelSize = 0;   // 0: not even pixel size 1 fits the box's height
};

class LabelFit
{
public:
    static constexpr int MeasuredChars = 256;
    static constexpr int MaxPixelSize = 512;

    // The label of text in the font family for a box of maxWidth x maxHeight.
    const FittedLabel &fit(const QString &text, const QString &family, int maxWidth, int maxHeight);

    static FittedLabel measure(const QString &text, const QString &family, int maxWidth, int maxHeight);

private:
    QString m_text;
    QString m_family;
    QSize m_box;
    bool m_valid = false;
    FittedLabel m_fitted;
};
