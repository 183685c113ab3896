#pragma once

#include "model/panelrecords.h"

#include <QList>
#include <QObject>
#include <QString>

class GeneralParameter;

// The main window's handle on the general settings: owns the holder and
// relays the page editor's page events to it.
class DataHandler : public QObject
{
    Q_OBJECT
public:
    explicit DataHandler(QObject *parent = nullptr);
    ~DataHandler() override;

    GeneralParameter *getGeneralData() const { return m_general; }
    void setPanel(Panel_S *panel);

public slots:
    void pageAdd();
    void pageDelete();
    // Pages reordered or deleted: the catalogue icons follow their pages.
    void pagesRearranged(QList<int> previousRows, int previousCount);

signals:
    void setCurrentPageNum(int num);
    void setCataloguePageIcon(QString icon);
    void clearCataloguePageIcon(QString icon);

private:
    GeneralParameter *m_general;
};
