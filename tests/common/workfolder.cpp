/*
 * Moves the process into a temporary folder and back; the longer ways in build on plain enter(),
 * which first undoes an earlier entry.
 */
#include "workfolder.h"

#include <QDir>

bool WorkFolder::enter()
{
    leave();
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid())
        return false;
    m_previous = QDir::currentPath();
    return QDir::setCurrent(m_dir->path());
}

bool WorkFolder::enter(const Fill &fill, int type, int width, int height)
{
    if (!enter())
        return false;
    m_catalogue = std::make_unique<CatalogueFixture>();
    return fill(*m_catalogue) && m_catalogue->load(type, width, height);
}

bool WorkFolder::enterShipped(int type, int width, int height)
{
    return enter() && CatalogueFixture::loadShipped(type, width, height);
}

void WorkFolder::leave()
{
    m_catalogue.reset();
    // Empty when nothing was entered, so a repeated leave() moves nowhere. Moving out comes before
    // m_dir.reset() deletes the folder.
    if (!m_previous.isEmpty())
        QDir::setCurrent(m_previous);
    m_previous.clear();
    m_dir.reset();
}
