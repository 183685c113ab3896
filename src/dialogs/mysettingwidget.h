#pragma once

// Base of the control settings dialogs: the window frame, the "button setting"
// group (icon, X, Y, name), the bottom row ("show messages", "ok", "canel"),
// the icon path and the address check every dialog runs before it saves.
//
// The family's habits: the opener creates the dialog without parent, loads a
// copy of the control's record, connects the record signal and eNeedUpdate()
// and shows it application-modal. "ok" reads every field, checks the
// addresses in order and stops at the first refusal (one message, nothing
// emitted, fields kept); when all pass it emits the record, eNeedUpdate() and
// accepts. "canel" emits eNeedUpdate() and rejects; the title bar rejects
// without it.

#include "model/panelrecords.h"

#include <QDialog>
#include <QPointF>
#include <QString>

#include <initializer_list>

class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;

class MySettingWidget : public QDialog
{
    Q_OBJECT
public:
    explicit MySettingWidget(QWidget *parent = nullptr);
    ~MySettingWidget() override;

    // The bottom row, not installed: stretch, "show messages" (hidden), "ok", "canel".
    QLayout *createButtonLayout();
    // The "button setting" group: icon, X, Y, name.
    QWidget *createButtonSetting();
    // Stores the path and shows its image on the icon button; one that cannot
    // be loaded shows the stand-in, marked, or nothing without one.
    void setIconPath(const QString &path);
    // The picture the icon button shows, marked as the page marks it, in
    // place of one that cannot be loaded: the control kind's default.
    void setIconStandIn(const QString &path);
    // True when the address may be saved for the panel's protocol; otherwise
    // an information box has been shown. "." reads as "/" for the check only.
    bool checkGroupAddr(QString addr, Panel_S panel);

    QLabel *label_x = nullptr;
    QLabel *label_y = nullptr;
    QLabel *label_name = nullptr;
    QLabel *label_icon = nullptr;
    QSpinBox *spinbox_x = nullptr;
    QSpinBox *spinbox_y = nullptr;
    QLineEdit *lineedit_name = nullptr;
    QPushButton *btn_icon = nullptr;
    QPushButton *btn_cancel = nullptr;
    QPushButton *btn_ok = nullptr;
    QPushButton *btn_show_messages = nullptr;
    QString icon_path;

signals:
    void eNeedUpdate();

public slots:
    void sEditCancelAndQuit();

protected:
    // Fills the button-setting group for a control on the page: X and Y
    // limited to the panel, the position truncated, editable only on a
    // layout other than the first two; name; icon.
    void loadButtonSetting(const Panel_S &panel, const QPointF &pos, const QString &name,
                           const QString &image);
    // X and Y as a position.
    QPointF buttonSettingPos() const;
    // Sets the X and Y ranges to the panel and shows the position truncated.
    void setPositionBoxes(const Panel_S &panel, const QPointF &pos);
    // Shows an image on the icon button.
    void showIcon(const QString &path);
    static void setShown(std::initializer_list<QWidget *> widgets, bool shown);

private:
    QString m_iconStandIn;
};
