#pragma once

// The object panel of a background-music control in the group-address
// selection: its 11 KNX objects (power, play/stop, mode, music source,
// previous/next, volume) with the addresses the record holds; the volume
// objects' length follows the record's volume type. The dropped address shows
// in red on the chosen object. Reads the record only.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class BgMusicUI;
class QLabel;
class QRadioButton;
class Ui_BgMusicAddrWidget;

class BgMusicAddrWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BgMusicAddrWidget(QWidget *parent = nullptr);
    ~BgMusicAddrWidget() override;

    // The control whose record the panel shows. Call once, before setGroupAddr.
    void setBgMusicData(BgMusicUI *item);
    // The dropped address and length text; chooses object 0.
    void setGroupAddr(const QString &addr, const QString &length);
    // Object number of the chosen object (0..10).
    int getCheckedIndex() const { return m_index; }

public slots:
    void setAddrLabelText();

private:
    void connectRadioButtons();
    void refreshLabels();
    void setCheckedIndex(int index);
    void selectDefaultObject();
    QLabel *volumeLengthLabel(int index) const;

    Ui_BgMusicAddrWidget *ui;
    QPointer<BgMusicUI> m_item;
    int m_index = 0;
    QString m_length;
    QString m_addr;
    QList<QRadioButton *> m_radios;
    QList<QLabel *> m_labels;
};
