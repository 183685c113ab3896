#pragma once

// Settings dialog of one quick-navigation button: its icon, which can be
// changed, and its position and name, shown read-only. "ok" sends the whole
// record with the new icon at the button's index.

#include "dialogs/mysettingwidget.h"
#include "model/records.h"

#include <QPointF>
#include <QSize>
#include <QString>

class cataloguesetwid : public MySettingWidget
{
    Q_OBJECT
public:
    explicit cataloguesetwid(CataloguePage_485 para, QWidget *parent = nullptr);

    // The "button setting" group: icon, X, Y and name of the button.
    QWidget *createButtonSetting();
    // Largest x and y at which a catalogue icon still fits on the panel.
    QSize getMaxPosition() const;
    // The translated "Page 1" to "Page 9" for 1 to 9, "Page 0" for anything
    // else, as the preview captions the buttons.
    static QString getButtonName(int index);
    QPointF getButtonPosition(int index) const;
    QString getButtonIcon(int index) const;
    // Stores the path as the icon of the edited button (nothing when its index is out of range).
    void setButtonIcon(const QString &path);

    CataloguePage_485 record() const { return m_parameter; }

signals:
    void eSaveCataloguePageParameter(CataloguePage_485 para);

public slots:
    void sEditSaveAndQuit();
    void BtnIconClicked();
    void sIconSave(QString image);

private:
    CataloguePage_485 m_parameter;
    Panel_S m_panel;
};
