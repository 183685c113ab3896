/*
 * Page number and icon changes reach the GeneralParameter through signals wired once in the
 * constructor, while the panel and page list changes go to it by direct call.
 */
#include "model/datahandler.h"

#include "model/generalparameter.h"

DataHandler::DataHandler(QObject *parent)
    : QObject(parent)
    , m_general(new GeneralParameter)
{
    connect(this, &DataHandler::setCurrentPageNum, m_general, &GeneralParameter::setCurrentPageNum);
    connect(this, &DataHandler::setCataloguePageIcon, m_general,
            &GeneralParameter::setGeneralCataloguePageIcon);
    connect(this, &DataHandler::clearCataloguePageIcon, m_general,
            &GeneralParameter::clearGeneralCataloguePageIcon);
}

DataHandler::~DataHandler()
{
    // Created without a parent argument, so it is deleted here; pointers handed out by
    // getGeneralData() dangle from then on.
    delete m_general;
}

void DataHandler::setPanel(Panel_S *panel)
{
    m_general->setPanel(panel);
}

void DataHandler::pageAdd()
{
    m_general->pageAdd();
}

void DataHandler::pageDelete()
{
    m_general->pageDelete();
}

void DataHandler::pagesRearranged(QList<int> previousRows, int previousCount)
{
    m_general->rearrangeCataloguePages(previousRows, previousCount);
}
