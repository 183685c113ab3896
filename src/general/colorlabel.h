#pragma once

#include <QLabel>

class QMouseEvent;

// The text-colour swatch of the common settings pages: a sunken label that
// reports every mouse release as a click.
class ColorLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ColorLabel(QWidget *parent = nullptr);
    ~ColorLabel() override;

    // Shows a colour name (#rgb, #rrggbb, an SVG keyword, ...) as the swatch's
    // text and fill; an invalid name leaves the swatch as it is.
    void showColor(const QString &color);
    // Asks for a colour in the colour window, which starts at `current` (green
    // when that names no colour); the chosen colour's name (#rrggbb), or an
    // empty text when the window was cancelled. The swatch shows the choice.
    QString chooseColor(const QString &current);

signals:
    void onClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
