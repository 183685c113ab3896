#pragma once

// The object panel of an air meter in the group-address selection: per page
// in use the AQI object and the four function slots, captioned by their
// functions, with the addresses the record holds; the dropped address in red
// on the chosen object. Object number = 5 x (page - 1) + (row - 1). Reads the
// record only.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class NodeUI;
class QLabel;
class QRadioButton;
class Ui_AirMeterAddrWidget;

class AirMeterAddrWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AirMeterAddrWidget(QWidget *parent = nullptr);
    ~AirMeterAddrWidget() override;

    // The air-meter item whose record the panel shows: pages 1 to page_num
    // (at least 1, at most 4). Call once, before setAddr.
    void setAirMeterData(NodeUI *item);
    // The dropped address; nothing changes on screen.
    void setAddr(const QString &addr);
    // Chooses the AQI object of page 1 and shows the dropped address on it.
    void selectDefaultObject();
    // Object number of the chosen object (0..19).
    int getCheckedIndex() const { return m_index; }

    // Caption of a function slot by its function code; "Disable" for 0 and
    // any code outside 1..4.
    static QString functionText(int functionId);

public slots:
    void setAddrLabelText();

private:
    struct Row {
        QRadioButton *radio = nullptr;
        QLabel *addr = nullptr;
        QLabel *length = nullptr;
    };

    void initWidgets();
    void connectRadioButtons();
    void refreshLabels();
    void setCheckedIndex(int index);
    // Pages the record shows (1..4).
    int pagesShown() const;
    void setPageVisible(int page, bool visible);

    Ui_AirMeterAddrWidget *ui;
    QPointer<NodeUI> m_item;
    QString m_addr;
    QList<Row> m_rows;        // by object number
    QList<QLabel *> m_labels; // address labels by object number
    int m_index = 0;
};
