#pragma once

#include "properties/mytreewidgetbase.h"

#include <QPoint>

class QDrag;

// The control palette: one category row per control type of the current panel
// model, each with one control row that can be dragged onto a page.
class ControlTree : public MyTreeWidget
{
    Q_OBJECT
public:
    ControlTree(QWidget *parent, Panel_S *panel);
    ControlTree(QWidget *parent, const Panel_S &panel);

    // Rebuilds the rows for the current catalogue model; the first control row becomes current.
    void reload(Panel_S panel);
    // Drags the current control row (waits until the drop ends).
    void startDrag();
    // The drag startDrag runs, built but not started; nullptr unless a control row is current.
    QDrag *createDrag();

    // Caption of a catalogue control name ("en/zh/de") in interface language `language`.
    static QString controlCaption(const QString &name, int language);
    // Interface language in force (uiLanguage, read from "configure.ini" at start).
    static int interfaceLanguage();

protected:
    using MyTreeWidget::startDrag;   // the view's own, by drop actions
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void init();
    void fill();

    Panel_S m_palettePanel;
    QPoint m_dragStartPoint;
};
