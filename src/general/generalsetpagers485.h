#pragma once

#include "model/records.h"

#include <QWidget>

class ColorLabel;
class ImageLabel;
class QComboBox;
class QLabel;

// "Common setting" page of the RS485 general settings: text colour, baud
// rate, the telegram check and the page background. The controls write into
// m_general, which the window reads whole on Ok; the process-wide check
// follows only an accepted window.
class generalSetPageRS485 : public QWidget
{
    Q_OBJECT
public:
    generalSetPageRS485(QWidget *parent, Panel_S *panel);
    ~generalSetPageRS485() override;

    // Loads a record; a stored check outside 0..2 shows and keeps "CRC" (0).
    void importParameter(GeneralCommon_S general);
    // Shows a colour name on the text-colour swatch; stores nothing.
    void showFontColor(const QString &color);

    GeneralCommon_S m_general;

signals:
    void eSetColor(QString color);

public slots:
    void sImageGeneralBackground(QString stu);
    void sSetColor();
    void sChangeSaveBaudrate(QString str);
    void sChangeSaveVerfy(int str);

private:
    ColorLabel *m_colorSwatch = nullptr;
    QComboBox *m_baudrateBox = nullptr;
    QComboBox *m_verifyBox = nullptr;
    ImageLabel *m_background = nullptr;
};
