#pragma once

#include "items/fullpageui.h"

class BgMusicSecondScene;

// The background-music page: seven touch areas (list key, power, previous,
// next, play/stop, volume down and up) whose tooltips name their bindings;
// a double-click on the list key asks for the music list page, which the
// item owns.
class BgMusicUI : public FullPageUI
{
    Q_OBJECT
public:
    static constexpr int ListKeyArea = 0;

    explicit BgMusicUI(Panel_S panel);
    ~BgMusicUI() override;

    int type() const override { return BgMusicItemType; }
    QSize getItemSize() const override;

    // Applies a stored record; moves the item to its position without clamping.
    void mSetParam(Background_Music stru);
    ControlRecord record() const override { return m_parameter; }
    bool setRecord(const ControlRecord &record) override
    {
        return applyRecord<Background_Music>(record,
                                             [this](const Background_Music &r) { mSetParam(r); });
    }
    QPointF recordPos() const override { return m_parameter.pos; }
    void setRecordPos(const QPointF &pos) override { m_parameter.pos = pos; }
    QStringList toStringList() const override;
    bool setFromStringList(const QStringList &list) override;

    QPointF homePos() const override;
    const QList<HoverArea> &hoverAreas() const override;
    QString areaToolTip(int id) const override { return getAreaToolTip(id); }
    QString idleToolTip() const override;
    QString getAreaToolTip(int area) const;

    QString getPlayModeName() const;
    QString getSourceName() const;
    // True when no two of the values are equal; else shows why and returns false.
    static bool checkSendValue(const int *values, int count);

    // The list page, built on first use; nullptr when the panel model has no music list.
    BgMusicSecondScene *secondScene() const;
    // The last hover move over this item was on the list key.
    bool listKeyHovered() const { return m_listKeyHovered; }

    Background_Music m_parameter;

signals:
    // The list page is to be shown (eShowSubPage follows with the same page).
    void DoubleClickListUI(BgMusicSecondScene *scene);

public slots:
    void sEditWidShow() override;
    void sEditSave(Background_Music stru);

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool m_hasList = false;   // the panel model offers the music list
    mutable BgMusicSecondScene *m_secondScene = nullptr;
    bool m_listKeyHovered = false;
    bool m_listRequested = false;
};
