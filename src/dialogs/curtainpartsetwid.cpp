/*
 * Edits one button of a curtain page and hands the changed copy back by signal. The caller picks
 * the button with setPartIndex and loads its record with setParameter; neither call does the
 * other's work, so both are needed for a button other than back. Icon choices go into m_parameter
 * at once, while the position is read from the boxes when OK is pressed.
 */
#include "dialogs/curtainpartsetwid.h"

#include "dialogs/dialogslog.h"
#include "dialogs/windowhooks.h"
#include "model/addressrules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Icon kind of the back button; the others follow by part index.
constexpr int kBackIconKind = 11;

} // namespace

CurtainPartSetWid::CurtainPartSetWid(QWidget *parent)
    : MySettingWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->addWidget(createPartSetting(), 0, 0);
    grid->addLayout(createButtonLayout(), 1, 0);
    btn_ok->setFocus();
    connect(btn_ok, &QPushButton::clicked, this, &CurtainPartSetWid::sEditSaveAndQuit);
    // Comes after createPartSetting, because it switches the X and Y boxes created there.
    setPartIndex(0);
}

QWidget *CurtainPartSetWid::createPartSetting()
{
    auto *group = new QGroupBox(tr("button setting"), this);
    label_x = new QLabel(tr("X"), group);
    label_y = new QLabel(tr("Y"), group);
    label_name = new QLabel(tr("name"), group);
    label_icon = new QLabel(tr("icon"), group);
    spinbox_x = new QSpinBox(group);
    spinbox_y = new QSpinBox(group);
    lineedit_name = new QLineEdit(group);
    lineedit_name->setEnabled(false);
    btn_icon = new QPushButton(group);
    btn_icon->setFixedSize(30, 30);
    btn_icon->setIconSize(QSize(25, 25));
    btn_icon->setStyleSheet(QStringLiteral("QWidget{background-color: rgb(203, 203, 203);}"));

    auto *grid = new QGridLayout(group);
    grid->addWidget(label_icon, 0, 0);
    grid->addWidget(btn_icon, 0, 1);
    grid->addWidget(label_x, 1, 0);
    grid->addWidget(spinbox_x, 1, 1);
    grid->addWidget(label_y, 2, 0);
    grid->addWidget(spinbox_y, 2, 1);
    grid->addWidget(label_name, 3, 0);
    grid->addWidget(lineedit_name, 3, 1);
    return group;
}

void CurtainPartSetWid::setPartIndex(int index)
{
    if (index < 0 || index > 3)
        return;
    m_part_index = index;
    spinbox_x->setEnabled(index != 0);
    spinbox_y->setEnabled(index != 0);
}

void CurtainPartSetWid::setParameter(Panel_S panel, const CurtainNode_S &node)
{
    m_panel = panel;
    m_parameter = node;
    setPositionBoxes(m_panel, m_parameter.pos);
    lineedit_name->setText(m_parameter.name);
    setIconPath(m_parameter.image);
    // A reload on the same dialog would connect the button again; Qt::UniqueConnection keeps one
    // click from opening two choosers. On other panels this call makes no connection.
    if (panelProtocol(m_panel.panel_type) == PanelProtocol::Rs485)
        connect(btn_icon, &QPushButton::clicked, this, &CurtainPartSetWid::BtnIconClicked,
                Qt::UniqueConnection);
}

void CurtainPartSetWid::BtnIconClicked()
{
    // The kind is 11 plus the part index: the close button, index 3, opens kind 14.
    IconChoiceFactory::open(this, kBackIconKind + m_part_index, m_panel,
                            [this](const QString &path) { sIconSave(path); });
}

void CurtainPartSetWid::sIconSave(QString image)
{
    m_parameter.image = image;
    showIcon(image);
}

void CurtainPartSetWid::sEditSaveAndQuit()
{
    // The position is the one field still to collect: the name box is disabled and sIconSave has
    // already stored the image.
    m_parameter.pos = buttonSettingPos();
    qCDebug(lcDialogs) << "curtain button saved" << m_part_index << m_parameter.pos;
    emit eSaveCurtainPartParameter(m_parameter);
    emit eNeedUpdate();
    accept();
}
