#pragma once

#include "model/records.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

// Asks whether a new project uses the KNX or the RS485 variant of a panel model
// and sends the panel back with the matching type code.
class ProtolSetting : public QDialog
{
    Q_OBJECT
public:
    ProtolSetting(QWidget *parent, Panel_S *panel);
    ~ProtolSetting() override;

    Panel_S currentPanel() const { return panel; }

signals:
    void sendPanel(Panel_S panel);
    // The user answered nothing: Cancel, or the window was closed.
    void cancelled();

public slots:
    void OK_clicked();
    void Cancel_clicked();
    void clicked_485();
    void clicked_knx();

private:
    QRadioButton *m_rs485 = nullptr;
    QRadioButton *m_knx = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QLabel *m_label = nullptr;
    Panel_S panel;
    bool m_answered = false;
};
