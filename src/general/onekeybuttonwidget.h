#pragma once

#include "model/records.h"

#include <QPointF>
#include <QWidget>

class ImageLabel;
class OnekeyItem;
class OnekeyScene;
class QCheckBox;
class QComboBox;
class QGraphicsView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// "Intelli. Scene" page of the KNX general settings: whether the panel offers
// the one-key scene, its button's icon and position, the one-key page's
// background, and the scene telegram's length and address, over a preview
// of the one-key page in which the button can be dragged.
class OnekeyButtonWidget : public QWidget
{
    Q_OBJECT
public:
    OnekeyButtonWidget(QWidget *parent, Panel_S *panel);
    ~OnekeyButtonWidget() override;

    void importParameter(Onekey_S onekey);

    // Reduction of the preview: the panel's longer side / 400 when longer, else 1.
    static double previewScale(const QSize &panelSize);

    Onekey_S m_onekey_struct;

    QGraphicsView *previewView() const { return m_view; }
    OnekeyScene *previewScene() const { return m_scene; }
    OnekeyItem *previewButton() const { return m_item; }

signals:
    void eChangeOnekeyEnabel(bool state);

public slots:
    void sChangeOnekeyEnable(bool state);
    void sChangeSpinBoxValue(QPointF pos);
    void sChangeLength(int value);
    void sChangeAddrGroup(QString str);
    void sChangeItemX(int x);
    void sChangeItemY(int y);
    void sChangeButtonIcon(QString image);
    void sChangeBackground(QString image);
    void sSetTextColor(QString color);

private:
    Panel_S m_panel;
    QGraphicsView *m_view = nullptr;
    OnekeyScene *m_scene = nullptr;
    OnekeyItem *m_item = nullptr;
    QGroupBox *m_settingsGroup = nullptr;
    QGroupBox *m_otherGroup = nullptr;
    QLabel *m_enableLabel = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_backgroundLabel = nullptr;
    QLabel *m_xLabel = nullptr;
    QLabel *m_yLabel = nullptr;
    QCheckBox *m_enableBox = nullptr;
    ImageLabel *m_iconChooser = nullptr;
    ImageLabel *m_backgroundChooser = nullptr;
    QSpinBox *m_xBox = nullptr;
    QSpinBox *m_yBox = nullptr;
    QComboBox *m_lengthBox = nullptr;
    QLineEdit *m_addrEdit = nullptr;
};
