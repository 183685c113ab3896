#pragma once

// Shared set-up of the quick-navigation tests: a catalogue fixture with one
// RS485 panel whose screen split the test chooses, icon pictures in a
// temporary folder, a catalogue record of the panel and a flat text of it.

#include "cataloguefixture.h"
#include "testsupport.h"

#include "model/panelparameter.h"
#include "model/records.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

namespace cataloguetest {

// The fixture panel: RS485, 480 x 800.
inline Panel_S panel(int width = 480, int height = 800)
{
    Panel_S p;
    p.panel_type = 52;
    p.panel_size = QSize(width, height);
    return p;
}

// Button n of the fixture catalogue: five to a row, rows 120 apart.
inline QPointF fixturePos(int n) { return QPointF((n % 5) * 90, 100 + (n / 5) * 120); }
inline QSize fixtureIconSize() { return QSize(48, 32); }
inline QPointF fixtureNextArrow() { return QPointF(448, 390); }
inline QPointF fixtureFormerArrow() { return QPointF(8, 390); }

// The rows of one RS485 panel, read through a fresh catalogue singleton.
struct Catalogue
{
    explicit Catalogue(const QString &split, const Panel_S &p = panel())
    {
        const int w = p.panel_size.width();
        const int h = p.panel_size.height();
        CatalogueFixture::Columns rs485{{1, w}, {2, h}, {3, "48/32"}, {4, ":/none/catalogueBg"},
                                        {15, "448/390"}, {16, "8/390"}, {19, split},
                                        {20, ":/none/catalogueIcon"}, {28, ":/none/onekeyBg"}};
        for (int n = 0; n < 10; ++n)
            rs485[5 + n] = QStringLiteral("%1/%2").arg(fixturePos(n).x()).arg(fixturePos(n).y());
        ok = fixture.isValid() && fixture.addRow("rs485_project", rs485)
            && fixture.addRow("generalSetting",
                              {{1, w}, {2, h}, {4, "96/96"}, {9, "10/0"}, {10, "234/2"},
                               {11, "436/11"}, {12, "214/786"}, {13, 18}, {14, 50}, {15, 24}});
        fixture.load(p.panel_type, w, h);
    }

    CatalogueFixture fixture;
    bool ok = false;
};

// Ten small pictures, "<dir>/icon<n>.png", each of its own colour.
struct Icons
{
    Icons()
    {
        for (int n = 0; n < 10; ++n) {
            QImage image(24, 16, QImage::Format_ARGB32);
            image.fill(QColor::fromHsv(n * 36, 255, 255));
            ok = image.save(path(n)) && (n == 0 || ok);
        }
    }
    QString path(int n) const { return dir.filePath(QStringLiteral("icon%1.png").arg(n)); }
    QStringList all() const
    {
        QStringList list;
        for (int n = 0; n < 10; ++n)
            list << path(n);
        return list;
    }
    // A picture of its own, for an icon the user chooses.
    QString extra(const QString &name, const QColor &colour) const
    {
        QImage image(24, 16, QImage::Format_ARGB32);
        image.fill(colour);
        const QString file = dir.filePath(name + QStringLiteral(".png"));
        image.save(file);
        return file;
    }

    QTemporaryDir dir;
    bool ok = false;
};

// The common settings of a project with `pages` pages whose catalogue shows `icons`.
inline GeneralCommon_S general(int pages, const QStringList &icons, const QString &background = {})
{
    GeneralCommon_S g;
    g.page_num = pages;
    CataloguePage_485 &c = g.general_485.catalogue_page;
    c.panel = panel();
    c.pageBg = background;
    c.icon_l = icons;
    return g;
}

// Every field of a catalogue record in one text.
inline QString flat(const CataloguePage_485 &c)
{
    QStringList f{QString::number(c.panel.panel_type),
                  QStringLiteral("%1x%2").arg(c.panel.panel_size.width()).arg(c.panel.panel_size.height()),
                  c.pageBg, QString::number(c.page_num)};
    for (const QPointF &p : c.icon_pos_l)
        f << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
    f << c.icon_l;
    return f.join(QLatin1Char('|'));
}

// One mouse event delivered to the scene at a scene point.
inline void sendMouse(QGraphicsScene *scene, QEvent::Type type, QPointF pos,
                      Qt::MouseButton button, QPointF downPos)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setPos(pos);
    event.setLastScenePos(pos);
    event.setButtonDownScenePos(button, downPos);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton
                                                                : Qt::MouseButtons(button));
    QCoreApplication::sendEvent(scene, &event);
}

inline void click(QGraphicsScene *scene, QPointF pos)
{
    sendMouse(scene, QEvent::GraphicsSceneMousePress, pos, Qt::LeftButton, pos);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, pos, Qt::LeftButton, pos);
}

// Centre of an arrow picture (24 x 40) whose top-left corner is at `corner`.
inline QPointF arrowCentre(QPointF corner) { return corner + QPointF(12, 20); }

} // namespace cataloguetest
