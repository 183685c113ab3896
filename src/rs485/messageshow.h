#pragma once

// The "Message display window": one labelled text field per telegram of one
// RS485 control, built with the verify mode passed in. The callers set
// delete-on-close and application modality and show it.

#include "model/records.h"

#include <QDialog>
#include <QString>

class CRC_check;
class QGridLayout;
class QPushButton;

class MessageShow : public QDialog
{
    Q_OBJECT
public:
    // Switch, dimming, curtain, scene or custom control. kind is "switch",
    // "dimming", "curtain" or "scene" (case-sensitive); any other text is the
    // custom control's function code. value is not used.
    MessageShow(QWidget *parent, const QString &address, const QString &kind, int value, int verifyMode);
    MessageShow(QWidget *parent, const Background_Music &music, int verifyMode);
    MessageShow(QWidget *parent, const Aircondiction &ac, int verifyMode);

    // Empty text passes; otherwise two numbers 0..255 separated by "/" or ".".
    // A refused text shows a message box with this window as parent.
    bool checkAddress(const QString &address);
    // Empty text passes; otherwise two hexadecimal bytes separated by "/" or ".".
    bool checkFunction(const QString &function);

    // One telegram row and the rows that share an address (defined with the tables).
    struct Row;
    struct Group;

public slots:
    void btn_ok_clicked();

private:

    void buildFrame();
    void finish();
    void setSwitchMessages(const QString &address, int value, int verifyMode);
    void setDimmingMessages(const QString &address, int value, int verifyMode);
    void setCurtainMessages(const QString &address, int value, int verifyMode);
    void setSceneMessages(const QString &address, int value, int verifyMode);
    void setCustomMessages(const QString &address, const QString &function, int value, int verifyMode);
    void setAirconditionMessages(const Aircondiction &ac, int verifyMode);
    void setBgMusicMessages(const Background_Music &music, int verifyMode);

    // The five simple kinds: title, minimum size, checks, then the rows.
    void fillSimple(const char *title, const QSize &minimum, const QString &address,
                    const QString &function, bool checkCode, const QList<Row> &rows, int verifyMode);
    // Full-page controls: every row in place, then each group checked and filled.
    void fillGroups(const char *title, const QSize &minimum, const QList<Group> &groups, int verifyMode);

    QPushButton *m_okButton = nullptr;
    QGridLayout *m_grid = nullptr;
};
