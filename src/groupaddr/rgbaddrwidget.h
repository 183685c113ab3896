#pragma once

// The object panel of an RGB control in the group-address selection: the six
// R, G and B set and feedback objects with the addresses the record holds and
// their length, the dropped address in red on the chosen one with the dropped
// length (red where it differs from the object's). Reads the record only.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class NodeUI;
class QLabel;
class QRadioButton;
class Ui_RgbAddrWidget;

class RgbAddrWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RgbAddrWidget(QWidget *parent = nullptr);
    ~RgbAddrWidget() override;

    // The RGB item whose record the labels show; call once, before setAddr.
    void setRgbData(NodeUI *item);
    // The dropped address and length text; chooses object 0.
    void setAddr(const QString &addr, const QString &length = QString());
    // Object number of the chosen object (0..5).
    int getCheckedIndex() const { return m_index; }

public slots:
    void setAddrLabelText();

private:
    void refreshLabels();
    void selectDefaultObject();
    // The chosen object's length label with the dropped length.
    void markLength(int index);
    void setCheckedIndex(int index);

    Ui_RgbAddrWidget *ui;
    QPointer<NodeUI> m_item;
    int m_index = 0;
    QString m_addr;
    QList<QRadioButton *> m_radios;
    QString m_length;
    QList<QLabel *> m_labels;
    QList<QLabel *> m_lengths;
};
