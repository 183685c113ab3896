#pragma once

// The "Quick navigation" page of the RS485 general settings: the catalogue
// screens as the panel draws them, one button per project page (at most
// ten) spread over the screens as the panel catalogue's split gives it
// ("N/a1/.../aN": N screens, a_k buttons on screen k), paging with the
// screens' arrows, the background chooser and the buttons' icon dialogs.

#include "model/records.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class CatalogueUi;
class ImageLabel;
class OnekeyScene;
class QGraphicsView;
class QGroupBox;
class QLabel;

class catalogueWidget : public QWidget
{
    Q_OBJECT
public:
    catalogueWidget(QWidget *parent, const Panel_S &panel);
    ~catalogueWidget() override;

    // Takes the common settings (the catalogue record and the page count)
    // and builds the buttons on their screens; emits nothing.
    void importParameter(GeneralCommon_S general);

    // Reduction of the preview: the panel's longer side / 400 when longer, else 1.
    static double getScale(const Panel_S &panel);
    // Screen that holds the n-th button (n from 1); 0 for n <= 0 and beyond the capacity.
    int getPageIndex(int n) const;
    // The catalogue's ten default button positions into the working record.
    void loadDefaultPositions();

    // The page's own record; its catalogue page is what the window saves.
    General_S parameter;

    int screenCount() const { return int(m_screens.size()); }
    OnekeyScene *screen(int index) const { return m_screens.value(index); }
    // Screen the paging treats as shown, and the one the view shows.
    int currentPageNum() const { return m_currentPageNum; }
    OnekeyScene *shownScreen() const;
    QList<CatalogueUi *> buttons() const { return m_buttons; }
    QGraphicsView *view() const { return m_view; }
    ImageLabel *backgroundChooser() const { return m_chooser; }
    double zoom() const { return m_zoom; }

signals:
    void backgroundChanged(QString image);
    void eCatalogueIconChanged(CataloguePage_Icon icons);

public slots:
    void sChangeBackground(QString image);
    void sPageNext();
    void sPageFormer();
    // Takes one button's saved icon; an index outside 0..9 or outside the
    // received icons changes nothing and emits nothing.
    void sCatalogueIconChanged(CataloguePage_Icon icons);

private:
    // Capacities per screen from the split text; one screen holding every
    // button when the text names no screen or lacks a count.
    void readSplit();
    void showScreen(int index);

    QGraphicsView *m_view = nullptr;
    QList<OnekeyScene *> m_screens;
    int m_currentPageNum = 0;
    QGroupBox *m_group = nullptr;
    QStringList m_split;
    QList<int> m_capacities;
    QLabel *m_caption = nullptr;
    ImageLabel *m_chooser = nullptr;
    Panel_S m_panel;
    double m_zoom = 1.0;
    QList<CatalogueUi *> m_buttons;
};
