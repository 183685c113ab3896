#pragma once

#include "project/pendingimages.h"
#include "project/projectfolder.h"
#include "project/tablesteps.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>

class PanelParameter;
struct Parameter_S;

namespace project {
// Every KNX and RS485 step, built on first use.
const TableRegistry &standardTableSteps();
} // namespace project

// Writes one whole project into the open project database: one transaction,
// drop list, CREATE TABLEs and the table steps in their order, page_layouts,
// then the image copies into the project folder of `paths`. Any failure
// rolls everything back. New images are written beside their targets and
// flushed to disk once before the commit; they replace the targets only
// after it, from a list committed with the tables (project/pendingimages.h),
// so a failed save leaves the last saved project and one killed after its
// commit is finished at the next open or save.
class ProjectWriter
{
    Q_DECLARE_TR_FUNCTIONS(ProjectWriter)
public:
    // Writes the pictures through folder, the project's folder held open.
    ProjectWriter(QSqlDatabase db, const Parameter_S &param, project::ProjectFolder &folder,
                  const project::TableRegistry &tables, const PanelParameter &catalogue);

    // Files copied into the project with its pictures (the screen-saver
    // pictures); one that cannot be read or written fails the save.
    void addRequiredCopies(const QList<project::ImageCopy> &copies);

    // Where the record's pictures are read while the list of an earlier
    // save is unfinished (none by default: as the paths name them).
    void setSources(project::PendingReads sources) { m_sources = std::move(sources); }
    // Run right before the one write transaction begins, once nothing else
    // is to commit in the database before it; false gives the save up.
    void setBeforeWrite(std::function<bool()> beforeWrite) { m_beforeWrite = std::move(beforeWrite); }

    bool write();
    const project::ProjectPaths &paths() const { return m_paths; }

    QStringList errors() const { return m_errors; }
    QStringList imageWarnings() const { return m_imageWarnings; }
    // After a write: the pictures that could not be put in place (they stay
    // staged, listed for the next open), with their list entries.
    QList<project::PendingFile> unplaced() const { return m_unplaced; }
    // After a write whose pictures are all in place: why the list could not
    // be taken out of the database (empty when it went, or there was none),
    // and whether the disk had no room for it.
    QString listLeft() const { return m_listLeft; }
    bool listLeftFull() const { return m_listLeftFull; }

    // The single page_layouts row: page count, then the layout of pages 1 to 10.
    static QList<int> pageLayoutsRow(const Parameter_S &param);

private:
    bool run(project::WriteContext &ctx);
    bool readImages(const project::WriteContext &ctx);
    bool stageImages();
    void discardStagedImages();
    QList<project::PendingFile> pendingFiles() const;
    void placeImages(QList<project::PendingFile> files);

    QSqlDatabase m_db;
    const Parameter_S &m_param;
    project::ProjectFolder &m_folder;
    project::ProjectPaths m_paths;
    const project::TableRegistry &m_tables;
    const PanelParameter &m_catalogue;
    QStringList m_errors;
    QStringList m_imageWarnings;
    project::PendingReads m_sources;
    std::function<bool()> m_beforeWrite;
    QList<project::PendingFile> m_unplaced;
    QString m_listLeft;
    bool m_listLeftFull = false;

    struct PendingImage
    {
        QString target;
        QByteArray data;
        QString stagedPath;
        bool staged = false;   // written to stagedPath, waiting to replace the target
        bool remove = false;   // stale state image
        bool skip = false;     // source is the target itself
    };
    QList<PendingImage> m_images;
    QList<project::ImageCopy> m_requiredCopies;
};
