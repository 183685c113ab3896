#pragma once

#include "model/panelrecords.h"

#include <QLabel>
#include <QString>

// A 64 x 64 image of a setting; a left click opens the icon selection of its
// kind (through IconChoiceFactory), whose answer it shows and reports.
class ImageLabel : public QLabel
{
    Q_OBJECT
public:
    ImageLabel(QWidget *parent, const QString &imageDir, int kind, const Panel_S &panel);

    // Shows the image scaled into 64 x 64; one that cannot be read shows the
    // stand-in, marked (nothing without a stand-in). Emits nothing.
    void setImage(const QString &path);
    QString image() const { return m_path; }
    // The picture shown in place of one that cannot be read: the default of the kind.
    void setStandIn(const QString &path);
    bool pictureMissing() const { return m_missing; }
    QString imageDir() const { return m_imageDir; }
    int kind() const { return m_kind; }

public slots:
    void sIconSave(QString path);

signals:
    void eImageChange(QString path);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_path;
    QString m_standIn;
    bool m_missing = false;
    QString m_imageDir;
    int m_kind = 0;
    Panel_S m_panel;
};
