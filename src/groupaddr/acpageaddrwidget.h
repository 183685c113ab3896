#pragma once

// The object panel of an air conditioner in the group-address selection: the
// 18 KNX objects (temperature, power, fan speed, mode and the four custom
// modes) as far as the work modes use them, with the addresses the record
// holds and the custom modes' lengths; the dropped address in red on the
// chosen object. Reads the record only.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class AirCondictionUI;
class QLabel;
class QRadioButton;
class Ui_AcPageAddrWidget;

class AcPageAddrWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AcPageAddrWidget(QWidget *parent = nullptr);
    ~AcPageAddrWidget() override;

    // The air conditioner whose record the panel shows; shows the objects its
    // work modes use. Call once, before setGroupAddr.
    void setAircondictionData(AirCondictionUI *item);
    // The dropped address and length text; chooses object 0.
    void setGroupAddr(const QString &addr, const QString &length);
    // Object number of the chosen object (0..17).
    int getCheckedIndex() const { return m_index; }

public slots:
    void setAddrLabelText();

private:
    struct Row {
        QRadioButton *radio = nullptr;
        QLabel *addr = nullptr;
        QLabel *length = nullptr;   // custom modes and the mode objects only
    };

    void connectRadioButtons();
    void refreshLabels();
    void setCheckedIndex(int index);
    void selectDefaultObject();
    void setRowVisible(int index, bool visible);

    Ui_AcPageAddrWidget *ui;
    QPointer<AirCondictionUI> m_item;
    int m_index = 0;
    QString m_addr;
    QString m_length;
    QList<Row> m_rows;
    QList<QLabel *> m_labels;
};
