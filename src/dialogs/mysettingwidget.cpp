#include "dialogs/mysettingwidget.h"

#include "dialogs/dialogslog.h"
#include "items/placeholder.h"
#include "items/wheelfocus.h"
#include "model/addressrules.h"
#include "model/notifier.h"
#include "model/uipointsetclass.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

MySettingWidget::MySettingWidget(QWidget *parent)
    : QDialog(parent)
{
    setWindowIcon(QIcon(QStringLiteral(":/images/icons/button_set.png")));
    setWindowTitle(tr("Setting"));
    wheelfocus::install(this);
    // Exactly these buttons on every platform: title, minimize, close.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
}

MySettingWidget::~MySettingWidget() = default;

// Connects only btn_cancel: what ok has to save differs between the dialogs, so each connects
// btn_ok itself.
QLayout *MySettingWidget::createButtonLayout()
{
    btn_cancel = new QPushButton(tr("canel"), this);
    btn_ok = new QPushButton(tr("ok"), this);
    btn_show_messages = new QPushButton(tr("show messages"), this);

    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btn_show_messages);
    row->addWidget(btn_ok);
    row->addWidget(btn_cancel);
    btn_show_messages->hide();

    connect(btn_cancel, &QPushButton::clicked, this, &MySettingWidget::sEditCancelAndQuit);
    return row;
}

QWidget *MySettingWidget::createButtonSetting()
{
    auto *group = new QGroupBox(tr("button setting"), this);
    label_x = new QLabel(tr("X"), group);
    label_y = new QLabel(tr("Y"), group);
    label_name = new QLabel(tr("name"), group);
    label_icon = new QLabel(tr("icon"), group);
    spinbox_x = new QSpinBox(group);
    spinbox_y = new QSpinBox(group);
    lineedit_name = new QLineEdit(group);
    btn_icon = new QPushButton(group);
    // Set before showIcon() runs, because that asks for the picture at the button's icon size.
    btn_icon->setIconSize(QSize(25, 25));
    btn_icon->setFixedSize(30, 30);
    btn_icon->setStyleSheet(QStringLiteral("QWidget{background-color: rgb(203, 203, 203);}"));
    // Shows a path that setIconPath() may have stored before the button existed.
    showIcon(icon_path);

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

void MySettingWidget::setIconPath(const QString &path)
{
    icon_path = path;
    showIcon(path);
}

void MySettingWidget::setIconStandIn(const QString &path)
{
    m_iconStandIn = path;
    showIcon(icon_path);
}

void MySettingWidget::showIcon(const QString &path)
{
    // Before createButtonSetting() has run there is no button; the paths are then only stored and
    // are shown once it exists.
    if (!btn_icon)
        return;
    const QPixmap shown =
        placeholder::shown(placeholder::load(path, m_iconStandIn, btn_icon->iconSize(), btn_icon->iconSize()));
    // A null pixmap sets an empty icon, so the previous picture does not stay on the button.
    btn_icon->setIcon(shown.isNull() ? QIcon() : QIcon(shown));
}

bool MySettingWidget::checkGroupAddr(QString addr, Panel_S panel)
{
    // Only Ok returns true. The other results leave the switch to be logged and refused, and so
    // would a Check value that has no case here.
    switch (addressrules::checkAddress(addr, panel.panel_type)) {
    case addressrules::Check::Ok:
        return true;
    case addressrules::Check::KnxZero:
        notifier().information(this, tr("Group address setting error"),
                               tr("Group address can not be set (0/0/0)."));
        break;
    case addressrules::Check::KnxFormat:
        notifier().information(this, tr("Group address format error"),
                               tr("Group address format must be [0...15]/[0...7]/[0...255], but not be (0/0/0)."));
        break;
    case addressrules::Check::Rs485Format:
        notifier().information(this, tr("Group address format error"),
                               tr("Group address format must be [0...255]/[0...255]."));
        break;
    }
    qCDebug(lcDialogs) << "address refused" << addr << "panel type" << panel.panel_type;
    return false;
}

// The record signal is not emitted, so the control keeps the values it had. eNeedUpdate() goes out
// before reject(), while the dialog is still open.
void MySettingWidget::sEditCancelAndQuit()
{
    emit eNeedUpdate();
    reject();
}

void MySettingWidget::setPositionBoxes(const Panel_S &panel, const QPointF &pos)
{
    // The ranges have to come first: a QSpinBox starts with 0 to 99 and clamps, so 300 would
    // become 99. On a panel 480 wide, x 123.7 shows as 123 and x 500 as 480.
    spinbox_x->setRange(0, panel.panel_size.width());
    spinbox_y->setRange(0, panel.panel_size.height());
    spinbox_x->setValue(int(pos.x()));
    spinbox_y->setValue(int(pos.y()));
}

void MySettingWidget::loadButtonSetting(const Panel_S &panel, const QPointF &pos,
                                        const QString &name, const QString &image)
{
    setPositionBoxes(panel, pos);
    lineedit_name->setText(name);
    // In a grid layout the control sits in its slot: only the free layout takes a typed position.
    const bool movable = UiPointSetClass::getInstance()->isFreeLayout();
    // A disabled box still holds its value, so buttonSettingPos() returns the shown position on a
    // grid layout too.
    spinbox_x->setEnabled(movable);
    spinbox_y->setEnabled(movable);
    setIconPath(image);
}

// Gives whole numbers only: a control loaded at 12.7 comes back at 12 even if the boxes were not
// touched.
QPointF MySettingWidget::buttonSettingPos() const
{
    return QPointF(spinbox_x->value(), spinbox_y->value());
}

// The pointers are used without a check, so the widgets have to be created before they are listed
// here.
void MySettingWidget::setShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *w : widgets)
        w->setVisible(shown);
}
