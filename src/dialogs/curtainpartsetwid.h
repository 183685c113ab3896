#pragma once

// Settings dialog of one button of a curtain's second-level page (0 back,
// 1 open, 2 stop, 3 close): its position (not for the back button), its name
// shown only, and on RS485 panels its icon.

#include "dialogs/mysettingwidget.h"
#include "model/controlrecords.h"

class CurtainPartSetWid : public MySettingWidget
{
    Q_OBJECT
public:
    explicit CurtainPartSetWid(QWidget *parent = nullptr);

    // Which button: 0 back, 1 open, 2 stop, 3 close; X and Y are editable for
    // all but the back button. Other numbers are ignored.
    void setPartIndex(int index);
    void setParameter(Panel_S panel, const CurtainNode_S &node);

    CurtainNode_S m_parameter;
    Panel_S m_panel;
    int m_part_index = 0;

signals:
    void eSaveCurtainPartParameter(CurtainNode_S node);

public slots:
    void sEditSaveAndQuit();
    void BtnIconClicked();
    void sIconSave(QString image);

private:
    QWidget *createPartSetting();
};
