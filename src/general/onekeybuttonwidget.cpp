/*
 * Builds a settings page whose fields and draggable preview both edit one record, m_onekey_struct.
 * importParameter() fills the fields, the scene and the view from a given record; after that, a
 * change in a field runs a slot that writes the record and, where the preview shows the value,
 * updates the preview. Dragging works the other way: the button emits its position, the record
 * takes it, and the spin boxes follow. The spin boxes then place the button again, but placing it
 * from code emits no position, so the exchange ends there.
 */
#include "general/onekeybuttonwidget.h"

#include "dialogs/imagelabel.h"
#include "general/generallog.h"
#include "general/onekeyscene.h"
#include "model/addressrules.h"
#include "model/knxcodes.h"
#include "model/panelparameter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Picture kinds of the icon selection.
constexpr int OnekeyIconKind = 5;
constexpr int OnekeyBackgroundKind = 6;

// Entries of the length box: the KNX length codes 0 to 5.
constexpr int LengthCount = 6;

} // namespace

OnekeyButtonWidget::OnekeyButtonWidget(QWidget *parent, Panel_S *panel)
    : QWidget(parent)
{
    // The panel is copied, so the caller's pointer is not kept; with null, m_panel keeps its
    // default values.
    if (panel)
        m_panel = *panel;
    setStyleSheet(QStringLiteral("QScrollBar:vertical {border:0px solid grey;width: 20px;}"));

    auto *scroll = new QScrollArea(this);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(500);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;

    m_view = new QGraphicsView(content);
    m_view->setObjectName(QStringLiteral("onekeyPreview"));
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setMinimumSize(320, 240);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scene = new OnekeyScene(this, m_panel);
    qCDebug(lcGeneral) << "m_onekey_struct.panel" << m_panel.panel_size;
    m_item = new OnekeyItem(m_panel);
    // The scene owns the button from here on and is itself a child of this page, so neither is
    // deleted by hand.
    m_scene->addItem(m_item);
    m_view->setScene(m_scene);

    const PanelParameter *catalogue = PanelParameter::getInstance();
    m_enableLabel = new QLabel(tr("intelligent scene"));
    m_enableBox = new QCheckBox;
    m_enableBox->setObjectName(QStringLiteral("enableBox"));
    m_backgroundLabel = new QLabel(tr("background"));
    m_backgroundChooser = new ImageLabel(content, catalogue->getOnekeyBgDir(), OnekeyBackgroundKind, m_panel);
    m_backgroundChooser->setObjectName(QStringLiteral("backgroundChooser"));
    m_backgroundChooser->setStandIn(catalogue->getDefaultOnekeyBg());
    m_iconLabel = new QLabel(tr("icon"));
    m_iconChooser = new ImageLabel(content, catalogue->getOnekeyIconDir(), OnekeyIconKind, m_panel);
    m_iconChooser->setObjectName(QStringLiteral("iconChooser"));
    m_iconChooser->setStandIn(catalogue->getDefaultOnekeyIcon());
    m_xLabel = new QLabel(tr("X"));
    m_xBox = new QSpinBox;
    m_xBox->setObjectName(QStringLiteral("xBox"));
    m_yLabel = new QLabel(tr("Y"));
    m_yBox = new QSpinBox;
    m_yBox->setObjectName(QStringLiteral("yBox"));

    m_lengthBox = new QComboBox;
    m_lengthBox->setObjectName(QStringLiteral("lengthBox"));
    // sChangeLength() and importParameter() use the box index as the length code, so the texts
    // must stay in code order.
    m_lengthBox->addItems(knxLengthTexts().mid(0, Length2Byte + 1));
    // Chosen before the signals are connected, so the record is not touched. The box is disabled
    // for the user, and only importParameter() moves it afterwards.
    m_lengthBox->setCurrentIndex(4);
    m_lengthBox->setEnabled(false);
    m_addrEdit = new QLineEdit;
    m_addrEdit->setObjectName(QStringLiteral("addrEdit"));
    m_addrEdit->setValidator(addressrules::newKnxAddressValidator(m_addrEdit));

    m_settingsGroup = new QGroupBox(tr("intelligent scene setting"));
    auto *settings = new QFormLayout(m_settingsGroup);
    settings->addRow(m_enableLabel, m_enableBox);
    settings->addRow(m_backgroundLabel, m_backgroundChooser);
    settings->addRow(m_iconLabel, m_iconChooser);
    settings->addRow(m_xLabel, m_xBox);
    settings->addRow(m_yLabel, m_yBox);

    m_otherGroup = new QGroupBox(tr("other parameter setting"));
    m_otherGroup->setObjectName(QStringLiteral("otherGroup"));
    auto *other = new QFormLayout(m_otherGroup);
    other->addRow(new QLabel(tr("data length")), m_lengthBox);
    other->addRow(new QLabel(tr("group address")), m_addrEdit);

    auto *column = new QVBoxLayout(content);
    auto *previewGrid = new QGridLayout;
    previewGrid->addWidget(m_view, 0, 0, 1, 2, Qt::AlignTop | Qt::AlignHCenter);
    column->addLayout(previewGrid);
    column->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *groups = new QGridLayout;
    groups->addWidget(m_settingsGroup, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    groups->addWidget(m_otherGroup, 0, 1, Qt::AlignTop | Qt::AlignLeft);
    column->addLayout(groups);
    column->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    scroll->setWidget(content);
    auto *page = new QVBoxLayout(this);
    page->addWidget(scroll);

    // clicked comes from the user and not from setChecked(), which is why importParameter() calls
    // sChangeOnekeyEnable() itself.
    connect(m_enableBox, &QCheckBox::clicked, this, &OnekeyButtonWidget::sChangeOnekeyEnable);
    connect(m_iconChooser, &ImageLabel::eImageChange, this, &OnekeyButtonWidget::sChangeButtonIcon);
    connect(m_backgroundChooser, &ImageLabel::eImageChange, this, &OnekeyButtonWidget::sChangeBackground);
    connect(m_xBox, &QSpinBox::valueChanged, this, &OnekeyButtonWidget::sChangeItemX);
    connect(m_yBox, &QSpinBox::valueChanged, this, &OnekeyButtonWidget::sChangeItemY);
    connect(m_lengthBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &OnekeyButtonWidget::sChangeLength);
    connect(m_addrEdit, &QLineEdit::textChanged, this, &OnekeyButtonWidget::sChangeAddrGroup);
    connect(m_item, &OnekeyItem::ePosition, this, &OnekeyButtonWidget::sChangeSpinBoxValue);
}

OnekeyButtonWidget::~OnekeyButtonWidget() = default;

// A panel of 800 x 480 gives 800 / 400.0 = 2.0 and is drawn at half size. Dividing by 400.0 keeps
// the fraction: 480 gives 1.2 and not 1.
double OnekeyButtonWidget::previewScale(const QSize &panelSize)
{
    const int longer = std::max(panelSize.width(), panelSize.height());
    return longer > 400 ? longer / 400.0 : 1.0;
}

// The fields are filled from the argument and not from m_onekey_struct, because their slots write
// to that record while the filling goes on.
void OnekeyButtonWidget::importParameter(Onekey_S onekey)
{
    m_onekey_struct = onekey;
    m_enableBox->setChecked(onekey.enable_flag != 0);

    // The record's panel gives the ranges; one never set falls back on the window's.
    const QSize size = onekey.panel.panel_size.isEmpty() ? m_panel.panel_size : onekey.panel.panel_size;
    // Ranges come before values. With the X box at 300 and a new width of 240, setRange() cuts it
    // to 240 and sChangeItemX() records that; setValue() then brings in the x of the imported
    // record.
    m_xBox->setRange(0, size.width());
    m_yBox->setRange(0, size.height());
    m_xBox->setValue(int(onekey.pos.x()));
    m_yBox->setValue(int(onekey.pos.y()));

    if (onekey.length >= 0 && onekey.length < LengthCount) {
        m_lengthBox->setCurrentIndex(onekey.length);
    } else {
        // A length the box does not offer is kept as stored.
        const QSignalBlocker blocker(m_lengthBox);
        // Index -1 shows an empty box. Unblocked, it would reach sChangeLength() and turn a stored
        // length of 7 into -1.
        m_lengthBox->setCurrentIndex(-1);
    }
    m_addrEdit->setText(onekey.GroupAddr);
    m_iconChooser->setImage(onekey.icon);
    m_backgroundChooser->setImage(onekey.onekey_backgound);

    m_item->setPos(m_onekey_struct.pos);
    qCDebug(lcGeneral) << "m_onekey_struct.pos" << m_onekey_struct.pos;
    m_item->setIcon(onekey.icon);
    m_scene->setSceneRect(0, 0, size.width(), size.height());
    m_scene->setBackground(onekey.onekey_backgound);
    qCDebug(lcGeneral) << "panel type" << onekey.panel.panel_type;

    const double s = previewScale(size);
    // For 800 x 480 the scale s is 2.0 and the view becomes 403 x 243.
    m_view->setFixedSize(int(size.width() / s + 3), int(size.height() / s + 3));
    // scale() multiplies the transform already there: without the reset, a second import at s = 2
    // would draw at a quarter of the size.
    m_view->resetTransform();
    m_view->scale(1 / s, 1 / s);
    update();
    qCDebug(lcGeneral) << "m_onekey_struct.panel.panel_size" << size;

    sChangeOnekeyEnable(onekey.enable_flag != 0);
}

// The background row is left out of the list below, so it stays usable with the scene switched
// off. An imported flag other than 0 is rewritten as 1.
void OnekeyButtonWidget::sChangeOnekeyEnable(bool state)
{
    qCDebug(lcGeneral) << (state ? "true" : "false");
    m_onekey_struct.enable_flag = state ? 1 : 0;
    for (QWidget *w : {static_cast<QWidget *>(m_iconLabel), static_cast<QWidget *>(m_iconChooser),
                       static_cast<QWidget *>(m_xLabel), static_cast<QWidget *>(m_xBox),
                       static_cast<QWidget *>(m_yLabel), static_cast<QWidget *>(m_yBox),
                       static_cast<QWidget *>(m_otherGroup)})
        w->setVisible(state);
    m_item->setVisible(state);
    emit eChangeOnekeyEnabel(state);
}

void OnekeyButtonWidget::sChangeSpinBoxValue(QPointF pos)
{
    qCDebug(lcGeneral) << "one-key button at" << pos;
    // Set before the boxes, because sChangeItemX() and sChangeItemY() place the button at the
    // whole recorded point, and an old y would make it jump. A drag to (12.7, 30.2) sets the boxes
    // to 12 and 30, and their slots cut the record to (12, 30). A box that already shows its
    // number sends nothing, and the fraction stays.
    m_onekey_struct.pos = pos;
    m_xBox->setValue(int(pos.x()));
    m_yBox->setValue(int(pos.y()));
}

void OnekeyButtonWidget::sChangeLength(int value)
{
    m_onekey_struct.length = value;
}

// Runs on each change of the text, by typing or by importParameter(), and not only when editing
// ends.
void OnekeyButtonWidget::sChangeAddrGroup(QString str)
{
    m_onekey_struct.GroupAddr = addressrules::storedForm(str);
}

void OnekeyButtonWidget::sChangeItemX(int x)
{
    m_onekey_struct.pos.setX(x);
    m_item->setPos(m_onekey_struct.pos);
}

void OnekeyButtonWidget::sChangeItemY(int y)
{
    m_onekey_struct.pos.setY(y);
    m_item->setPos(m_onekey_struct.pos);
}

void OnekeyButtonWidget::sChangeButtonIcon(QString image)
{
    m_onekey_struct.icon = image;
    m_item->setIcon(image);
}

void OnekeyButtonWidget::sChangeBackground(QString image)
{
    m_onekey_struct.onekey_backgound = image;
    m_scene->setBackground(image);
}

void OnekeyButtonWidget::sSetTextColor(QString color)
{
    // The colour goes to the preview only and is not written to m_onekey_struct.
    m_scene->sSetColor(color);
}
