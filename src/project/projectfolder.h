#pragma once

// The file work of a project's pictures, done relative to its folder held
// open: the project folder is opened once, each image folder below it one
// name at a time without following links, and every staging, rename,
// removal, flush and leftover removal runs on those descriptors. So no name
// that a pending list or a leftover gives, and no linked folder inside the
// project, can lead anything outside the project folder.

#include "project/tablesteps.h"

#include <QSet>
#include <QString>

#include <array>

namespace project {

class ProjectFolder
{
public:
    explicit ProjectFolder(const QString &dir);
    ~ProjectFolder();
    ProjectFolder(const ProjectFolder &) = delete;
    ProjectFolder &operator=(const ProjectFolder &) = delete;

    bool isOpen() const { return m_root >= 0; }
    const QString &path() const { return m_dir; }

    // The image folder that path (below path()) lies directly in, and the
    // file's name there; false for any other path.
    bool locate(const QString &path, ImageFolder *folder, QString *name) const;
    // Whether the image folder is a real folder of the project (opened on
    // first use; a link or anything else there is refused).
    bool hasFolder(ImageFolder folder);

    // The writes of a save, for paths in the image folders (see safefile's
    // stageAt, placeAt, discardAt): stage gives the staged file's path.
    bool stage(const QString &target, const QByteArray &data, QString *staged, QString *errorText);
    bool place(const QString &staged, const QString &target, QString *errorText);
    void discard(const QString &staged);
    // Removes the file or link at target, never a folder; true when nothing
    // is there afterwards.
    bool remove(const QString &target, QString *errorText);
    // A regular file (not a link) at path.
    bool isRegular(const QString &path);
    // Flushes the names of an image folder, or of the project folder itself
    // (its database and journal), to the disk.
    bool syncFolder(ImageFolder folder, QString *errorText);
    bool syncRoot(QString *errorText);

    // Removes what interrupted saves of this project left, but not the
    // staged files in keep (paths below path()) nor the files of a writer
    // that still runs: staging files in the project folder and its image
    // folders, the marker's beside it, and the hidden folders a save that
    // replaced the project built beside it. For the holder of the lock.
    void removeLeftovers(const QSet<QString> &keep);

private:
    int folderFd(ImageFolder folder, QString *errorText);
    // The folder fd and file name of path; -1 when it is none of ours.
    int split(const QString &path, QString *name, QString *errorText);

    QString m_dir;
    int m_root = -1;
    int m_images = -1;
    std::array<int, 9> m_folders;
};

// A name a project folder holds: panel.db and its journals, version, images,
// the lock, and what an interrupted write of the version file leaves.
bool isProjectEntryName(const QString &name);

// Image folders in a fixed order.
const std::array<ImageFolder, 9> &allImageFolders();

} // namespace project
