#pragma once

#include "cataloguefixture.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// A fresh temporary folder as the working directory (the program keeps
// configure.ini and its other files there) and, if asked, the catalogue the
// test reads. enter() in initTestCase, leave() in cleanupTestCase; the
// destructor leaves too.
//
//   WorkFolder m_work;
//   void initTestCase() { QVERIFY(m_work.enter(mwfixture::fillCatalogue)); }
//   void cleanupTestCase() { m_work.leave(); }
class WorkFolder
{
public:
    using Fill = std::function<bool(CatalogueFixture &)>;

    WorkFolder() = default;
    ~WorkFolder() { leave(); }
    WorkFolder(const WorkFolder &) = delete;
    WorkFolder &operator=(const WorkFolder &) = delete;

    // Makes a new temporary folder the working directory; the catalogue stays
    // as it is. False when the folder cannot be made or entered.
    bool enter();
    // The same with a small catalogue that `fill` fills, loaded for the panel.
    bool enter(const Fill &fill, int type = 0, int width = 320, int height = 240);
    // The same with the shipped catalogue, loaded for the panel.
    bool enterShipped(int type = 0, int width = 320, int height = 240);
    // Back to the working directory from before enter(); the folder goes and
    // a filled catalogue is dropped (the catalogue reads the shipped file again).
    void leave();

    QString path() const { return m_dir ? m_dir->path() : QString(); }
    QString filePath(const QString &name) const { return m_dir ? m_dir->filePath(name) : QString(); }
    // The filled catalogue; nullptr unless enter(fill) made one.
    CatalogueFixture *catalogue() const { return m_catalogue.get(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CatalogueFixture> m_catalogue;
    QString m_previous;
};
