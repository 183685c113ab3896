/*
 * Edits its own copy of a catalogue page record, for the button that page_num names. The
 * constructor fills the widgets from that copy and wires the icon button to the icon selection,
 * whose choice comes back through sIconSave into the copy. Nothing reaches the opener until ok,
 * which emits the record.
 */
#include "general/cataloguesetwid.h"

#include "dialogs/windowhooks.h"
#include "general/generallog.h"
#include "model/panelparameter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Image kind of the catalogue button icons in the icon selection.
constexpr int CatalogueIconKind = 15;

} // namespace

cataloguesetwid::cataloguesetwid(CataloguePage_485 para, QWidget *parent)
    : MySettingWidget(parent)
    , m_parameter(para)
    , m_panel(para.panel)
{
    // Runs before createButtonSetting, which already reads the button's icon and position from
    // this record.
    padCataloguePage(m_parameter);

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(createButtonSetting(), 0, 0);
    grid->addLayout(createButtonLayout(), 1, 0);

    // An icon that cannot be read shows the default icon, marked.
    setIconStandIn(PanelParameter::getInstance()->getDefaultCatalogueIcon());
    btn_ok->setFocus();
    connect(btn_icon, &QPushButton::clicked, this, &cataloguesetwid::BtnIconClicked);
    connect(btn_ok, &QPushButton::clicked, this, &cataloguesetwid::sEditSaveAndQuit);
}

QWidget *cataloguesetwid::createButtonSetting()
{
    const int index = m_parameter.page_num;
    icon_path = getButtonIcon(index);
    QWidget *group = MySettingWidget::createButtonSetting();
    // The base class hands back a plain QWidget, so the title is set only if it really is a group
    // box.
    if (auto *box = qobject_cast<QGroupBox *>(group))
        box->setTitle(tr("button setting"));
    label_icon->setText(tr("icon"));
    label_x->setText(tr("X"));
    label_y->setText(tr("Y"));
    label_name->setText(tr("name"));

    const QSize limit = getMaxPosition();
    const QPointF pos = getButtonPosition(index);
    // The range comes before the value: a spin box left at its default 0 to 99 would cut a
    // position of 300 to 99. A position beyond the limit shows as the limit, while the record
    // keeps its own.
    spinbox_x->setRange(0, limit.width());
    spinbox_y->setRange(0, limit.height());
    spinbox_x->setValue(int(pos.x()));
    spinbox_y->setValue(int(pos.y()));
    spinbox_x->setEnabled(false);
    spinbox_y->setEnabled(false);
    lineedit_name->setText(getButtonName(index));
    lineedit_name->setEnabled(false);
    return group;
}

// A panel 480 wide with an icon 80 wide gives 400 as the largest x.
QSize cataloguesetwid::getMaxPosition() const
{
    const QSize icon = PanelParameter::getInstance()->getCatalogueIconSize();
    return QSize(m_panel.panel_size.width() - icon.width(),
                 m_panel.panel_size.height() - icon.height());
}

QString cataloguesetwid::getButtonName(int index)
{
    // As the quick-navigation preview captions the button.
    const int n = index >= 1 && index <= 9 ? index : 0;
    return tr("Page %1").arg(n);
}

QPointF cataloguesetwid::getButtonPosition(int index) const
{
    return cataloguePos(m_parameter, index);
}

QString cataloguesetwid::getButtonIcon(int index) const
{
    return catalogueIcon(m_parameter, index);
}

void cataloguesetwid::setButtonIcon(const QString &path)
{
    if (!setCatalogueIcon(m_parameter, m_parameter.page_num, path))
        qCDebug(lcGeneral) << "catalogue button" << m_parameter.page_num << "has no icon to replace";
}

void cataloguesetwid::BtnIconClicked()
{
    // The choice arrives later, as open does not wait. The guarded pointer drops it if this dialog
    // is gone by then.
    QPointer<cataloguesetwid> self(this);
    IconChoiceFactory::open(this, CatalogueIconKind, m_panel, [self](const QString &path) {
        if (self)
            self->sIconSave(path);
    });
}

void cataloguesetwid::sIconSave(QString image)
{
    const int index = m_parameter.page_num;
    // Checked here as well, so that the shown icon does not change when the record cannot take it.
    if (index < 0 || index >= CatalogueButtonCount)
        return;
    setButtonIcon(image);
    setIconPath(image);
}

void cataloguesetwid::sEditSaveAndQuit()
{
    // The record goes out before eNeedUpdate, so a directly connected opener has the new icon when
    // it is told to update. Accepting comes last because it closes the dialog.
    emit eSaveCataloguePageParameter(m_parameter);
    emit eNeedUpdate();
    accept();
}
