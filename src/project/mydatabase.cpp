#include "project/mydatabase.h"

#include "model/addressrules.h"
#include "model/controlkinds.h"
#include "model/imagecache.h"
#include "model/notifier.h"
#include "model/rs485verifymode.h"
#include "model/safefile.h"
#include "project/cataloguelink.h"
#include "project/databasehandler.h"
#include "project/databaselook.h"
#include "project/folderreplacement.h"
#include "project/killedsaves.h"
#include "project/pendingimages.h"
#include "project/procfacts.h"
#include "project/projectfolder.h"
#include "project/projectlog.h"
#include "project/savetransaction.h"
#include "rs485/messageexport.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

#include <algorithm>
#include <cerrno>

using namespace project;

namespace {

QString prjFilter()
{
    return MyDatabase::tr("prj Files (*.prj);; prj Files (*.prj)");
}

// "process 4711 on host-a" (of the user it runs as, where it is another
// one), as the system or the lock file names who holds a lock.
QString holderText(const ProjectLock::Holder &holder)
{
    if (!holder.isNamed())
        return MyDatabase::tr("its lock file does not say who");
    if (!holder.user.isEmpty())
        return MyDatabase::tr("process %1 of the user %3 on %2").arg(holder.pid).arg(holder.host, holder.user);
    return MyDatabase::tr("process %1 on %2").arg(holder.pid).arg(holder.host);
}

QString programOf(const ProjectLock::Holder &holder)
{
    return holder.program.isEmpty() ? QStringLiteral("?") : holder.program;
}

// "process 4711 (backup)", a program that is not this one.
QString otherProgramText(const ProjectLock::Holder &holder)
{
    if (!holder.user.isEmpty())
        return MyDatabase::tr("process %1 (%2) of the user %3").arg(holder.pid).arg(programOf(holder), holder.user);
    return MyDatabase::tr("process %1 (%2)").arg(holder.pid).arg(programOf(holder));
}

QString sinceText(const ProjectLock::Holder &holder)
{
    return holder.since.toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

QString takenOverText(const QString &named)
{
    return MyDatabase::tr("The project %1 has been taken over elsewhere: its lock file is no longer the one this "
                          "program holds. Nothing was saved there; save your changes under another name to keep "
                          "them.")
        .arg(named);
}

// Says why nothing can be saved where the open project is; true when the
// user chooses to save it under another name.
bool saveAsChosen(const QString &title, const QString &text)
{
    const int answer = notifier().messageWithButtons(
        Notifier::Warning, nullptr, title, text,
        {{MyDatabase::tr("Save As..."), Notifier::Save}, {MyDatabase::tr("Cancel"), Notifier::Cancel}},
        Notifier::Cancel);
    return answer == Notifier::Save;
}

// Why no lock can be made in dir, naming its lock file.
QString readOnlyReason(const QString &dir, const ProjectLock::Refusal &refusal)
{
    const QString lockFile = QDir::toNativeSeparators(ProjectLock::pathIn(dir));
    const QString error = qt_error_string(refusal.error);
    switch (refusal.kind) {
    case ProjectLock::Refusal::Links:
        return MyDatabase::tr("Its lock file %1 has more than one link, so it may be another file as well: it is "
                              "never written into, and it could not be replaced (%2).")
            .arg(lockFile, error);
    case ProjectLock::Refusal::OtherUser:
        return MyDatabase::tr("Its lock file %1 belongs to another user: it is never written into, and it could "
                              "not be replaced (%2).")
            .arg(lockFile, error);
    case ProjectLock::Refusal::Unwritable:
        return MyDatabase::tr("Its lock file %1 cannot be written, and it could not be replaced (%2).")
            .arg(lockFile, error);
    case ProjectLock::Refusal::Open:
        if (!refusal.user.isEmpty())
            return MyDatabase::tr("Its lock file %1 belongs to the user %3, and this user may not open it (%2).")
                .arg(lockFile, error, refusal.user);
        return MyDatabase::tr("Its lock file %1 cannot be opened (%2).").arg(lockFile, error);
    case ProjectLock::Refusal::OpenToOthers:
        return MyDatabase::tr("Other users may open its lock file %1, so it is never used as it is, and it could "
                              "not be replaced (%2).")
            .arg(lockFile, error);
    case ProjectLock::Refusal::Locked:
        return MyDatabase::tr("Its lock file %1 is locked by %2, which is not this program, and it could not be "
                              "replaced (%3).")
            .arg(lockFile, otherProgramText(refusal.holder), error);
    case ProjectLock::Refusal::None:
    case ProjectLock::Refusal::Folder:
    case ProjectLock::Refusal::Changed:
        break;
    }
    return MyDatabase::tr("Its folder cannot be written (%2), so its lock file %1 cannot be made.")
        .arg(lockFile, error);
}

// Why nothing was saved of the project named (its marker) in dir.
QString notSavedText(const QString &named, const QString &dir, const ProjectLock::Refusal &refusal)
{
    return MyDatabase::tr("The project %1 cannot be written here, so nothing was saved. %2 Save it under another "
                          "name to keep your changes.")
        .arg(named, readOnlyReason(dir, refusal));
}

// That the lock path of dir is no regular file and what to do.
QString lockPathText(const QString &dir)
{
    return MyDatabase::tr("%1 is not a regular file, so the project cannot be locked. Remove it, then try again.")
        .arg(ProjectLock::pathIn(dir));
}

// "The project ... is locked by panelconfig (process 4711) on the computer pc-7 since ...".
QString lockedElsewhereText(const QString &named, const ProjectLock::Holder &holder)
{
    return MyDatabase::tr("The project %1 is locked by %2 (process %3) on the computer %4 since %5.")
        .arg(named, programOf(holder))
        .arg(holder.pid)
        .arg(holder.host, sinceText(holder));
}

// Asks whether the lock of another computer on the project named goes;
// true when the user chooses to save over the project anyway.
bool saveOverChosen(const QString &named, const ProjectLock::Holder &holder)
{
    const QString what = MyDatabase::tr("This computer cannot tell whether the project is still open there. If it "
                                        "is not, you can save over it anyway; its lock is then taken over.");
    const int answer = notifier().messageWithButtons(
        Notifier::Question, nullptr, MyDatabase::tr("Project in use"),
        lockedElsewhereText(named, holder) + QStringLiteral("\n\n") + what,
        {{MyDatabase::tr("Save anyway"), Notifier::Ignore}, {MyDatabase::tr("Cancel"), Notifier::Cancel}},
        Notifier::Cancel);
    return answer == Notifier::Ignore;
}

// What the user chooses where a program of another computer holds what is opened.
enum class OpenChoice { Cancel, ReadOnly, TakeOver };

OpenChoice askOpenChoice(const QString &text, const QString &takeOver)
{
    const int answer = notifier().messageWithButtons(Notifier::Question, nullptr, MyDatabase::tr("Project in use"),
                                                     text,
                                                     {{MyDatabase::tr("Open read-only"), Notifier::Open},
                                                      {takeOver, Notifier::Ignore},
                                                      {MyDatabase::tr("Cancel"), Notifier::Cancel}},
                                                     Notifier::Cancel);
    if (answer == Notifier::Open)
        return OpenChoice::ReadOnly;
    return answer == Notifier::Ignore ? OpenChoice::TakeOver : OpenChoice::Cancel;
}

// Asks what becomes of the lock of another computer on the project named.
OpenChoice openChosen(const QString &named, const ProjectLock::Holder &holder)
{
    const QString what = MyDatabase::tr("This computer cannot tell whether the project is still open there. You can "
                                        "open it read-only; or, if it is not open there, open it anyway: its lock "
                                        "is then taken over.");
    return askOpenChoice(lockedElsewhereText(named, holder) + QStringLiteral("\n\n") + what,
                         MyDatabase::tr("Open anyway"));
}

// Asks what becomes of the project dir whose folder is missing while a
// program of another computer holds its last save, from.
OpenChoice lastSaveChosen(const QString &dir, const QString &from, const ProjectLock::Holder &holder)
{
    const QString who = MyDatabase::tr("The folder %1 is missing: a save of the project by %2 (process %3) on the "
                                       "computer %4 since %5 has not finished. The last save is in %6.")
                            .arg(dir, programOf(holder))
                            .arg(holder.pid)
                            .arg(holder.host, sinceText(holder), from);
    const QString what = MyDatabase::tr("This computer cannot tell whether that save still runs there. You can open "
                                        "the last save read-only; or, if it no longer runs, take it over: the last "
                                        "save is then put back as %1.")
                             .arg(dir);
    return askOpenChoice(who + QStringLiteral("\n\n") + what, MyDatabase::tr("Take over"));
}

// Why the last save of the project named (its marker) in dir, which an
// interrupted replacement left hidden beside it, cannot be brought back:
// the recovery stopped by a lock of another copy or computer, by no lock,
// or by a rename refused.
QString recoveryRefusedText(const QString &named, const QString &dir, const Recovery &stopped)
{
    if (const auto *r = std::get_if<recovery::InUse>(&stopped)) {
        // Whether a save was interrupted or runs this moment cannot be told while another holds it.
        if (r->held == r->from)
            return MyDatabase::tr("The project %1 is in use: another copy of the program (%2) holds its save in %3. "
                                  "It may be opening or saving the project this moment; open the project again once "
                                  "it has done so.")
                .arg(named, holderText(r->holder), r->from);
        return MyDatabase::tr("The project %1 is in use: another copy of the program (%2) holds %3. It may be opening "
                              "or saving the project this moment; open the project again once it has done so. Its "
                              "save in %4 was left as it is.")
            .arg(named, holderText(r->holder), r->held, r->from);
    }
    const auto cannotBePutBack = [&named](const recovery::Found &r, const QString &why) {
        return MyDatabase::tr("A save that replaced the project %1 was interrupted, and its last save, in %2, cannot "
                              "be put back: %3")
            .arg(named, r.from, why);
    };
    QString from;
    if (const auto *r = std::get_if<recovery::RenameRefused>(&stopped)) {
        if (r->error != EROFS)
            return MyDatabase::tr("A save that replaced the project %1 was interrupted, and its last save, in %2, "
                                  "cannot be put back: renaming %3 to %4 was refused (%5).")
                .arg(named, r->from, r->renamed, r->renamedTo, qt_error_string(r->error));
        from = r->from;
    } else if (const auto *r = std::get_if<recovery::NoLock>(&stopped)) {
        if (r->refusal.error != EROFS && r->refusal.kind != ProjectLock::Refusal::Folder)
            return cannotBePutBack(*r, readOnlyReason(r->held, r->refusal));
        from = r->from;
    } else if (const auto *r = std::get_if<recovery::Elsewhere>(&stopped)) {
        return cannotBePutBack(*r, lockedElsewhereText(r->held, r->holder));
    }
    return MyDatabase::tr("The folder %1 is missing or incomplete. A complete copy of the project saved last is "
                          "in %2, but it cannot be put back, because the folder holding them cannot be written "
                          "here. Copy that folder to a disk that can be written, name it %3, and open it there.")
        .arg(dir, from, QFileInfo(dir).fileName());
}

// Sentences after each other, a blank between them, but after a full stop
// of a language that writes none after it; empty ones left out.
QString sentences(const QStringList &text)
{
    QString joined;
    for (const QString &sentence : text) {
        if (!joined.isEmpty() && !sentence.isEmpty() && !joined.endsWith(QChar(0x3002)))
            joined += QLatin1Char(' ');
        joined += sentence;
    }
    return joined;
}

// Where the project a replacement left hidden is, that an open did not put
// in place (see recovery::NotPutBack); opened: the folder at the name was
// opened instead.
QString notPutBackText(const recovery::NotPutBack &kept, bool opened)
{
    QStringList text;
    if (kept.interruptedSave) {
        text << MyDatabase::tr("A newer save of this project is in %1: a save that replaced the project was "
                               "interrupted after it was complete.")
                    .arg(kept.from);
        if (!kept.before.isEmpty())
            text << MyDatabase::tr("The project as it was before that save is in %1.").arg(kept.before);
    } else {
        text << MyDatabase::tr("The project as it was saved before is in %1: a save that replaced it was "
                               "interrupted.")
                    .arg(kept.from);
    }
    text << MyDatabase::tr("It was not put in place, because %1 holds %2, which this program does not write there.")
                .arg(kept.dir, kept.foreign);
    if (opened)
        text << MyDatabase::tr("The project in %1 was opened instead.").arg(kept.dir);
    text << MyDatabase::tr("Move that out of %1 and open the project again to have the project in %2 put in place.")
                .arg(kept.dir, kept.from);
    return sentences(text);
}

// Where a complete save beside the project was kept with the project at
// its name: that project has no mark of its age (recovery::AgeUnknown), or
// is not the one that save replaced (recovery::NotReplaced). opened: the
// project at the name was opened.
QString keptBesideText(const recovery::Found &kept, bool ageUnknown, bool opened)
{
    QString text = ageUnknown
        ? MyDatabase::tr("The project in %1 has no mark that tells when it was saved, so it cannot be told whether it "
                         "or the complete save of this project in %2 is newer. Both were kept as they are. The "
                         "folder %2 is hidden (its name begins with a dot): have the file manager show hidden files "
                         "to find it.")
        : MyDatabase::tr("A save of this project was interrupted after it was complete, before it took the place of "
                         "the project in %1; it is in %2. The folder %1 now holds another project than the one that "
                         "save replaced (put there since, from a backup for instance), so neither was put in the "
                         "place of the other: both were kept as they are. The folder %2 is hidden (its name begins "
                         "with a dot): have the file manager show hidden files to find it.");
    if (opened)
        text += QLatin1Char(' ')
                + (ageUnknown ? MyDatabase::tr("The project in %1 was opened. Once it is saved, it is the newest; the "
                                               "save in %2 stays as it is until you remove it.")
                              : MyDatabase::tr("The project in %1 was opened. To have the save in %2 instead, move "
                                               "the folder %1 elsewhere and open the project again."));
    return text.arg(kept.dir, kept.from);
}

// That markers were written beside the project, each for a complete
// project that no file opened.
QString markersWrittenText(const QStringList &markers)
{
    return MyDatabase::tr("These files were written beside the project, each to open the complete project in the "
                          "folder it names, which no file opened (a save that was interrupted, or a project folder "
                          "moved, renamed or copied without its file):\n%1")
        .arg(markers.join(QLatin1Char('\n')));
}

// What names the project a Save As target reaches, as it exists: the file
// chosen, else the one file that opens the folder, else the folder.
QString existingNameOf(const SaveTarget &target)
{
    if (target.inPlace || QFileInfo::exists(target.marker))
        return target.named;
    const QStringList opening = DatabaseHandler::markersOpening(target.dir);
    return opening.size() == 1 ? opening.first() : target.dir;
}

// Which save an open put back at dir, and from where.
QString broughtBackText(const recovery::BroughtBack &back, const QString &dir)
{
    QString text;
    if (back.interruptedSave && !back.marker.isEmpty())
        text = MyDatabase::tr("A save that replaced this project's folder was interrupted after the new project was "
                              "complete. That save, found in %1, has been put back as %2, and the project is opened "
                              "by %3, the file it was saved as.")
                   .arg(back.from, dir, QDir::toNativeSeparators(back.marker));
    else if (back.interruptedSave)
        text = MyDatabase::tr("A save that replaced this project's folder was interrupted after the new project was "
                              "complete. That save, found in %1, has been put back as %2.")
                   .arg(back.from, dir);
    else if (back.newerKept.isEmpty())   // interrupted, or failed and said so
        text = MyDatabase::tr("A save that replaced this project's folder did not finish. The project as it was saved "
                              "before, found in %1, has been put back as %2.")
                   .arg(back.from, dir);
    else   // a later save is there, but not the program's alone
        text = MyDatabase::tr("A save that replaced this project's folder was interrupted. The project as it was "
                              "saved before, found in %1, has been put back as %2.")
                   .arg(back.from, dir);
    if (!back.newerKept.isEmpty())
        text += QStringLiteral("\n\n")
                + MyDatabase::tr("A later save, in %1, also holds files that are not the program's, so it was left as "
                                 "it is; look at it.")
                      .arg(back.newerKept);
    return text;
}

// Asks whether the Save As onto target writes over what a look found
// there: the project in its folder and the files that open it, or, where
// the folder holds none, the file chosen, which exists. changed: the folder
// changed after it was looked at, and nothing was saved. True when the
// installer says so.
bool replacementChosen(const SaveTarget &target, const TargetLook &found, bool changed)
{
    const QString dir = QDir::toNativeSeparators(target.dir);
    const QString chosen = QDir::toNativeSeparators(target.marker);
    QStringList markers;
    for (const QString &marker : found.opening)
        markers << QDir::toNativeSeparators(marker);
    QString text;
    if (found.kind != TargetLook::Project)
        text = MyDatabase::tr("%1 already exists. The folder %2 that it opens holds no project, so saving as %1 "
                              "replaces that file and saves the project in %2.")
                   .arg(chosen, dir)
               + QStringLiteral("\n\n") + MyDatabase::tr("Replace %1?").arg(chosen);
    else if (found.is == FolderIs::Unsaved)
        text = MyDatabase::tr("The folder %1 holds no saved project, only what an interrupted save left there, and "
                              "these files open it:\n%2\nA project is saved in the folder named by its file name up "
                              "to the first dot, so saving as %3 saves the project in %1, and these files then open "
                              "this one.")
                   .arg(dir, markers.join(QLatin1Char('\n')), chosen)
               + QStringLiteral("\n\n") + MyDatabase::tr("Save the project in %1?").arg(dir);
    else {
        if (markers.isEmpty())
            text = MyDatabase::tr("The folder %1 holds a project that no .prj file opens. A project is saved in the "
                                  "folder named by its file name up to the first dot, so saving as %2 replaces that "
                                  "project.")
                       .arg(dir, chosen);
        else if (markers.size() == 1 && found.chosenExists)   // the file chosen, which opens it
            text = MyDatabase::tr("%1 already exists and opens the project in the folder %2, so saving as %1 "
                                  "replaces that project.")
                       .arg(chosen, dir);
        else if (markers.size() == 1)
            text = MyDatabase::tr("The folder %1 holds the project that %2 opens. A project is saved in the folder "
                                  "named by its file name up to the first dot, so saving as %3 replaces that "
                                  "project, and %2 then opens this one.")
                       .arg(dir, markers.first(), chosen);
        else
            text = MyDatabase::tr("The folder %1 holds the project that these files open:\n%2\nA project is saved "
                                  "in the folder named by its file name up to the first dot, so saving as %3 "
                                  "replaces that project, and these files then open this one.")
                       .arg(dir, markers.join(QLatin1Char('\n')), chosen);
        text += QStringLiteral("\n\n") + MyDatabase::tr("Replace the project in %1?").arg(dir);
    }
    if (changed)
        text = MyDatabase::tr("The folder %1 changed after it was looked at, so nothing has been saved yet.").arg(dir)
               + QStringLiteral("\n\n") + text;
    return notifier().question(nullptr, MyDatabase::tr("Save project"), text, Notifier::Yes | Notifier::No,
                               Notifier::No)
           == Notifier::Yes;
}

// Whether path names a hidden folder of the kind beside the project folder dir.
bool besideAs(Replacement kind, const QString &path, const QString &dir)
{
    qint64 pid = 0;
    Replacement found = Replacement::Saving;
    return isReplacementFolder(QFileInfo(path).fileName(), QFileInfo(dir).fileName(), &pid, &found) && found == kind;
}

// Why a list of pictures all in place stays in its database: the disk is
// full, or the database's error.
QString listLeftReason(bool full, const QString &error)
{
    return full ? MyDatabase::tr("the disk is full")
                : MyDatabase::tr("its database could not be written (%1)").arg(error);
}

// A failed save's message: what holds after it (the disk as it was after a
// copy, else the previous save, where the project has one), then what
// went wrong.
QString keptText(const QString &what, const SaveTarget &target, bool earlierSave)
{
    if (target.copy)
        return MyDatabase::tr("The project could not be copied to the disk %1; the disk holds what it held before.\n%2")
            .arg(QDir::toNativeSeparators(QFileInfo(target.dir).path()), what);
    return earlierSave ? MyDatabase::tr("The project could not be saved; the previous save is kept.\n%1").arg(what)
                       : MyDatabase::tr("The project could not be saved; it has no earlier save.\n%1").arg(what);
}

// Tells the user why a save onto target did not happen, one kind of
// failure at a time; earlierSave: the project has a save of its own, which
// a failed save leaves as it was.
class SaveFailureReport
{
public:
    SaveFailureReport(const SaveTarget &target, bool earlierSave)
        : m_target(target)
        , m_earlierSave(earlierSave)
    {
    }

    void operator()(const savefailure::None &) const {}

    void operator()(const savefailure::Connect &f) const
    {
        QString what = MyDatabase::tr("Can not connect with database %1, database error!").arg(f.file);
        if (!f.reason.isEmpty())
            what += QLatin1Char('\n') + f.reason;
        critical(what);
    }

    void operator()(const savefailure::EmptyName &f) const
    {
        notifier().warning(nullptr, MyDatabase::tr("Save project"),
                           MyDatabase::tr("The project name of %1 is empty.").arg(f.file));
    }

    void operator()(const savefailure::ForeignFolder &f) const
    {
        refuse(MyDatabase::tr("Save project"),
               f.what.isEmpty() ? MyDatabase::tr("%1 exists and is not a project folder.").arg(f.file)
                                : MyDatabase::tr("%1 exists but is not a project of this program: %2 holds what this "
                                                 "program does not write there.")
                                      .arg(f.file, QDir::toNativeSeparators(f.what)),
               otherName());
    }

    void operator()(const savefailure::Replace &f) const
    {
        if (!f.aside.isEmpty() && !f.foreign.isEmpty())
            failed(MyDatabase::tr("The project folder %1 could not be replaced (%2): a folder %1 was "
                                  "made again while the project was saved, and it holds %4, which "
                                  "this program does not write there. The project as it was saved "
                                  "before is in %3 now. Move what is in %1 out of it and open the "
                                  "project again to have it put back.")
                      .arg(f.file, f.reason, f.aside, QDir::toNativeSeparators(f.foreign)));
        else if (besideAs(Replacement::Kept, f.aside, f.file))
            failed(MyDatabase::tr("The project folder %1 could not be replaced (%2). The folder that "
                                  "stood there was not the one you confirmed replacing (it changed, or "
                                  "another took its place, during the save) and could not take its "
                                  "name back: it was kept as it is in %3, and nothing stands at %1 now.")
                      .arg(f.file, f.reason, f.aside));
        else if (!f.aside.isEmpty() && f.projectPut)
            failed(MyDatabase::tr("The project folder %1 could not be replaced (%2): another project "
                                  "folder was put at %1 while the project was saved, and it was left "
                                  "as it is. The project as it was saved before is in %3 now.")
                      .arg(f.file, f.reason, f.aside));
        else if (!f.aside.isEmpty())
            failed(MyDatabase::tr("The project folder %1 could not be replaced (%2), and the project "
                                  "as it was saved before could not take its name back: it is in %3 "
                                  "now. The next open of the project puts it back.")
                      .arg(f.file, f.reason, f.aside));
        else if (!f.reason.isEmpty())
            failed(MyDatabase::tr("The project folder %1 could not be replaced (%2); it is as it was.")
                      .arg(f.file, f.reason));
        else
            (*this)(savefailure::Folder{f.file, {}});
    }

    void operator()(const savefailure::Folder &f) const
    {
        const QString folder = QDir::toNativeSeparators(f.file);
        critical(f.reason.isEmpty() ? MyDatabase::tr("Can not write the folder %1.").arg(folder)
                                    : MyDatabase::tr("Can not write the folder %1: %2").arg(folder, f.reason));
    }

    void operator()(const savefailure::NameClash &f) const
    {
        refuse(MyDatabase::tr("Save project"),
               MyDatabase::tr("The pictures %1 and %2 differ only in upper and lower case. A panel or a removable disk "
                              "(FAT) cannot keep both.")
                   .arg(QDir::toNativeSeparators(f.file), QDir::toNativeSeparators(f.other)),
               MyDatabase::tr("Rename one of them and save again; nothing was saved."));
    }

    void operator()(const savefailure::InUse &f) const
    {
        if (m_target.inPlace) {
            inUse(keptText(MyDatabase::tr("Another copy of the program (%2) is using its database %1. Close the "
                                          "project there first, then save again.")
                               .arg(QDir::toNativeSeparators(f.database), holderText(f.holder)),
                           m_target, m_earlierSave));
            return;
        }
        const QString named = existingNameOf(m_target);
        QString why;
        if (f.holder.outOfTime)
            why = MyDatabase::tr("The project %1 is in use: a program holds the lock of its lock file, so it cannot "
                                 "be saved over. This computer has too many open files, or is too busy, to find out "
                                 "in time which program that is.")
                      .arg(named);
        else if (f.holder.unseen)
            why = MyDatabase::tr("The project %1 is in use: a program that this computer cannot see (of another "
                                 "user, or in a container) holds the lock of its lock file, so it cannot be saved "
                                 "over.")
                      .arg(named);
        else
            why = MyDatabase::tr("The project %1 is open in another copy of the program (%2) and cannot be saved "
                                 "over.")
                      .arg(named, holderText(f.holder));
        refuse(MyDatabase::tr("Project in use"), why,
               MyDatabase::tr("Close it there first, or save under another name."));
    }

    void operator()(const savefailure::DatabaseInUse &f) const
    {
        const QString database = QDir::toNativeSeparators(f.database);
        const bool named = f.holder.pid > 0;
        if (m_target.inPlace) {
            inUse(keptText(named ? MyDatabase::tr("Another program, %2, is using its database %1. Close that program "
                                                  "first, then save again.")
                                       .arg(database, otherProgramText(f.holder))
                                 : MyDatabase::tr("Another program is using its database %1. Close that program first, "
                                                  "then save again.")
                                       .arg(database),
                           m_target, m_earlierSave));
            return;
        }
        refuse(MyDatabase::tr("Project in use"),
               named ? MyDatabase::tr("%1 cannot be saved over: another program, %3, is using its database %2.")
                           .arg(f.file, database, otherProgramText(f.holder))
                     : MyDatabase::tr("%1 cannot be saved over: another program is using its database %2.")
                           .arg(f.file, database),
               MyDatabase::tr("Nothing was saved; close that program first, or save under another name."));
    }

    void operator()(const savefailure::WalDatabase &f) const
    {
        refuse(MyDatabase::tr("Save project"),
               MyDatabase::tr("The project in %1 cannot be saved over: another program has put its database %2 in "
                              "write-ahead-log mode, which this program never writes, and what such a database holds "
                              "cannot be read without changing it.")
                   .arg(f.file, QDir::toNativeSeparators(f.database)),
               otherName());
    }

    void operator()(const savefailure::Link &f) const
    {
        refuse(MyDatabase::tr("Save project"),
               MyDatabase::tr("%1 is a link to %2.")
                   .arg(QDir::toNativeSeparators(f.file), QDir::toNativeSeparators(f.to)),
               MyDatabase::tr("A project is never saved through a link, so nothing was saved; please choose another "
                              "name."));
    }

    // The installer is asked instead (and said no).
    void operator()(const savefailure::Unconfirmed &) const {}

    void operator()(const savefailure::LockFile &f) const
    {
        refuse(MyDatabase::tr("Project lock error"), lockPathText(QFileInfo(f.file).path()));
    }

    void operator()(const savefailure::TakenOver &) const
    {
        notifier().warning(nullptr, MyDatabase::tr("Project taken over"), takenOverText(m_target.named));
    }

    // Saved or copied, but the lock file there is another's now.
    void operator()(const savefailure::LockLost &f) const
    {
        notifier().warning(nullptr, MyDatabase::tr("Project taken over"),
                           m_target.copy
                               ? MyDatabase::tr("The project was copied to the disk %1, but the lock file of the copy "
                                                "is no longer the one this program holds: another program may have "
                                                "the copy open. The open project itself was not saved.")
                                     .arg(QDir::toNativeSeparators(QFileInfo(m_target.dir).path()))
                               : MyDatabase::tr("The project was saved in %1, but the lock file there is no longer the "
                                                "one this program holds: another program may have the project open. "
                                                "Close the project here and open it again before you change it.")
                                     .arg(f.file));
    }

    void operator()(const savefailure::ReadOnly &f) const
    {
        if (m_target.copy)
            critical(f.refusal.error == EROFS ? MyDatabase::tr("The disk is write-protected, or mounted read-only.")
                                              : readOnlyReason(f.file, f.refusal));
        else
            notifier().warning(nullptr, MyDatabase::tr("Project read-only"),
                               notSavedText(m_target.named, f.file, f.refusal));
    }

    // The version file, the marker and the generation mark.
    void operator()(const savefailure::FileNotWritten &f) const
    {
        critical(f.reason.isEmpty() ? MyDatabase::tr("Can not write the file %1.").arg(f.file)
                                    : MyDatabase::tr("Can not write file %1: %2").arg(f.file, f.reason));
    }

    void operator()(const savefailure::Database &f) const { critical(f.reason); }

    void operator()(const savefailure::Unfinished &f) const
    {
        const QString why = f.reason.isEmpty()
            ? MyDatabase::tr("these pictures could not be put in place:\n%1").arg(f.pictures)
            : listLeftReason(f.full, f.reason);
        critical(MyDatabase::tr("The save into %1 could not be finished: %2.").arg(QDir::toNativeSeparators(f.file), why));
    }

private:
    static QString title() { return MyDatabase::tr("Save error"); }
    static QString otherName() { return MyDatabase::tr("Nothing was saved; please choose another name."); }
    // what went wrong, after what holds after it.
    void critical(const QString &what) const
    {
        notifier().critical(nullptr, title(), keptText(what, m_target, m_earlierSave));
    }
    // Said as it is, but for a copy: what the disk holds first.
    void failed(const QString &what) const
    {
        notifier().critical(nullptr, title(), m_target.copy ? keptText(what, m_target, false) : what);
    }
    // What stops the save, then what the installer can do instead; a copy
    // says what the disk holds, and offers nothing of the open project.
    void refuse(const QString &title, const QString &what, const QString &instead = QString()) const
    {
        notifier().warning(nullptr, title,
                           m_target.copy ? keptText(what, m_target, false) : sentences({what, instead}));
    }
    static void inUse(const QString &text) { notifier().warning(nullptr, MyDatabase::tr("Project in use"), text); }

    const SaveTarget &m_target;
    const bool m_earlierSave;
};

// A copy whose disk was taken out says that alone: what else failed failed
// with it, or (a full disk) is no news while it is gone and the next copy
// says it. changed: see SaveTransaction::changesLeft().
QString takenOutText(const SaveTarget &target, bool changed)
{
    return (changed ? MyDatabase::tr("The project could not be copied to the disk %1, which was taken out during the "
                                     "copy. What it held before is as it was but for a lock file in its folder "
                                     "\"project\" or the time in \"project.prj\", which the copy had written and "
                                     "could not take back; what the copy left on it goes with the next copy to it.")
                    : MyDatabase::tr("The project could not be copied to the disk %1, which was taken out during the "
                                     "copy. What it held before is as it was; what the copy left on it goes with the "
                                     "next copy to it."))
        .arg(QDir::toNativeSeparators(QFileInfo(target.dir).path()));
}

void reportSaveFailure(const SaveTransaction &save, bool earlierSave)
{
    const SaveTarget &target = save.target();
    const SaveTransaction::Failure &failure = save.failure();
    // But where there is nothing to say (asked instead), or it was copied all the same.
    if (target.copy && !failure.is<savefailure::None>() && !failure.is<savefailure::Unconfirmed>()
        && !failure.is<savefailure::LockLost>() && (save.changesLeft() || !target.onDiskChosen()))
        notifier().critical(nullptr, MyDatabase::tr("Save error"), takenOutText(target, save.changesLeft()));
    else
        std::visit(SaveFailureReport(target, earlierSave), failure.kind());
}

// A name for a page recreated at number: the new-page name with the first
// number from number - 1 on that no other page's name has.
QString freePageName(const QList<PageName_S> &pages, int number)
{
    for (int n = qMax(0, number - 1);; ++n) {
        const QString name = MyDatabase::tr("page ") + QString::number(n);
        const bool taken = std::any_of(pages.cbegin(), pages.cend(),
                                       [&name](const PageName_S &page) { return page.page_name == name; });
        if (!taken)
            return name;
    }
}

bool isKnownPanelType(int type)
{
    const QList<CatalogueModel> models = catalogueModels();
    return std::any_of(models.cbegin(), models.cend(), [type](const CatalogueModel &m) { return m.type == type; });
}

// The schema the loader read: the last panel_type row's protol (0 KNX).
bool storedSchemaIsRs485(const QSqlDatabase &db)
{
    int protocol = 0;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("select * from panel_type"))) {
        while (q.next())
            protocol = intAt(q, 1, 0);
    }
    return protocol != 0;
}

} // namespace

MyDatabase::MyDatabase(QObject *parent)
    : QObject(parent)
{
    projectParameter = new Parameter_S;
    databaseHandler = new DatabaseHandler(this);
    connect(this, &MyDatabase::setPanelandProtol, this, &MyDatabase::eGetPanelandProtol, Qt::DirectConnection);
    connect(this, &MyDatabase::sSetProtol, this, &MyDatabase::eSetProtol, Qt::DirectConnection);
}

MyDatabase::~MyDatabase()
{
    clearAllSetting();
    delete projectParameter;
    projectParameter = nullptr;
    delete databaseHandler;
    databaseHandler = nullptr;
}

QString MyDatabase::getProjectFileName() const
{
    return databaseHandler->getProjectFileName();
}

void MyDatabase::setPanel(const Panel_S &panel)
{
    databaseHandler->setPanel(panel);
    projectParameter->panel = panel;
}

void MyDatabase::clearAllSetting()
{
    *projectParameter = Parameter_S();
}

// ---------------------------------------------------------------- change tracking

void MyDatabase::sChangeNeedSave()
{
    saved = !hasPages;
}

void MyDatabase::sChangePageNumFlg(bool state)
{
    hasPages = state;
    if (!state)
        saved = true;
}

void MyDatabase::sSetAllSetting(Parameter_S *para_s)
{
    if (para_s && para_s != projectParameter)
        *projectParameter = *para_s;
}

// ---------------------------------------------------------------- telegram export

QStringList MyDatabase::getAllMessages()
{
    return messageExportEntries(*projectParameter, rs485VerifyMode());
}

void MyDatabase::exportMessage()
{
    if (panelProtocol(projectParameter->panel.panel_type) != PanelProtocol::Rs485)
        return;
    const QString typed = notifier().saveFileName(nullptr, tr("Export messages"), QStringLiteral("untitled.mes"),
                                                  tr("mes Files (*.mes);; mes Files (*.mes)"));
    const QString file = withSuffix(typed, QStringLiteral("mes"));
    if (file.isEmpty())
        return;
    const QByteArray data = messageExportText(*projectParameter, rs485VerifyMode()).toUtf8();
    // Written whole or not at all: a failed write leaves an existing file as it was.
    QString error;
    if (!safefile::write(file, data, &error)) {
        notifier().critical(nullptr, tr("Export messages error"),
                            tr("Can not write file %1: %2").arg(file, error));
    }
}

// ---------------------------------------------------------------- the rule

void MyDatabase::applyRule()
{
    if (!projectOpen)
        act();
    else if (saved)
        emit eClose();
    else
        mSaveOrNotDialog();
}

void MyDatabase::act()
{
    switch (pendingAction) {
    case NewProject:
    case NewCustomProject:
        emitNew(m_requestedPanel);
        break;
    case QuitProgram:
        endProgram();
        break;
    default:
        break;
    }
}

void MyDatabase::emitNew(const Panel_S &panel)
{
    // The catalogue switches only now that the old project is gone.
    if (pendingAction == NewProject)
        catalogueSetPanel(panel);
    // A new project starts with the CRC check.
    setRs485VerifyMode(Rs485VerifyCrc);
    databaseHandler->setPanel(panel);
    databaseHandler->resetProjectName();
    emit eNew(panel);
}

void MyDatabase::endProgram()
{
    databaseHandler->closeDatabase();
    databaseHandler->adopt(ProjectHold());
    notifier().quit(restartAfterQuit);
}

// ---------------------------------------------------------------- new project

void MyDatabase::sNewProject()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    bool ok = false;
    const int index = action->data().toInt(&ok);
    if (ok) {
        newProjectForModel(index);
        return;
    }
    // No index: the first model whose name the action's text contains.
    const QList<CatalogueModel> models = catalogueModels();
    for (int i = 0; i < models.size(); ++i) {
        if (!models.at(i).name.isEmpty() && action->text().contains(models.at(i).name)) {
            newProjectForModel(i);
            return;
        }
    }
}

void MyDatabase::newProjectForModel(int index)
{
    const QList<CatalogueModel> models = catalogueModels();
    if (index < 0 || index >= models.size())
        return;
    newProject = true;
    Panel_S panel;
    panel.panel_type = models.at(index).type;
    panel.panel_size = models.at(index).size;
    pendingAction = NewProject;
    emit setPanelandProtol(panel);
}

void MyDatabase::eGetPanelandProtol(Panel_S panel)
{
    if (catalogueHasRs485Model(panel.panel_size.width(), panel.panel_size.height())) {
        emit eAskProtocol(panel, tr("Protocol setting"));
        return;
    }
    emit sSetProtol(panel);
}

void MyDatabase::eSetProtol(Panel_S panel)
{
    // Ok in the protocol window is a new-project request of its own.
    pendingAction = NewProject;
    newProject = true;
    m_requestedPanel = panel;
    applyRule();
}

void MyDatabase::sProtocolCancelled()
{
    if (pendingAction == NewProject)
        pendingAction = None;
    newProject = false;
}

void MyDatabase::eNewCustomProject(Panel_S panel)
{
    pendingAction = NewCustomProject;
    m_requestedPanel = panel;
    applyRule();
}

// ---------------------------------------------------------------- close, quit, restart

void MyDatabase::sCloseProject()
{
    pendingAction = CloseProject;
    if (saved)
        emit eClose();
    else
        mSaveOrNotDialog();
}

void MyDatabase::sQuitProject()
{
    pendingAction = QuitProgram;
    if (projectOpen && !saved)
        mSaveOrNotDialog();
    else
        endProgram();
}

void MyDatabase::sCloseProjectNeedRestart()
{
    restartAfterQuit = true;
    pendingAction = QuitProgram;
    applyRule();
}

void MyDatabase::mSaveOrNotDialog()
{
    saveToUdisk = false;
    const int answer = notifier().messageWithButtons(
        Notifier::Warning, nullptr, tr("Save dialog"), tr("Save or not?"),
        {{tr("yes"), Notifier::Yes}, {tr("no"), Notifier::No}, {tr("cancel"), Notifier::Cancel}},
        Notifier::Cancel, QStringLiteral(":images/icons/save.png"));
    if (answer == Notifier::Yes) {
        saveOpenProject();
        return;
    }
    if (answer != Notifier::No)
        return;   // cancel, Escape or closed: nothing happens
    switch (pendingAction) {
    case OpenProject:
        m_open.prompted = true;
        m_open.savedBeforePrompt = saved;
        saved = true;
        mOpenProjectDialog();
        break;
    case QuitProgram:
        saved = true;
        endProgram();
        break;
    case NewProject:
    case NewCustomProject:
    case CloseProject:
        saved = true;
        emit eClose();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- replies

void MyDatabase::sCloseOver()
{
    if (pendingAction == None)
        return;
    projectOpen = false;
    switch (pendingAction) {
    case NewProject:
    case NewCustomProject:
        databaseHandler->resetProjectName();
        emitNew(m_requestedPanel);
        break;
    case CloseProject:
        databaseHandler->resetProjectName();
        clearAllSetting();
        pendingAction = None;
        break;
    case OpenProject:
        mOpenProject();
        break;
    case QuitProgram:
        databaseHandler->resetProjectName();
        endProgram();
        break;
    default:
        break;
    }
}

void MyDatabase::sNewOver()
{
    if (pendingAction == None)
        return;
    projectOpen = true;
    if (pendingAction == NewProject || pendingAction == NewCustomProject) {
        pendingAction = None;
        return;
    }
    if (pendingAction != OpenProject)
        return;
    *projectParameter = m_open.loaded;
    m_open.loaded = Parameter_S();
    databaseHandler->setPanel(m_open.loadedPanel);
    catalogueSetPanel(projectParameter->panel);
    catalogueUpdateLayoutList();
    emit eOpen(projectParameter);
}

void MyDatabase::sOpenOver()
{
    if (pendingAction == None)
        return;
    emit eSetRecentFile(databaseHandler->getProjectFileName());
    newProject = false;
    pendingAction = None;
    databaseHandler->closeDatabase();
    // What the open mended is the project's until it is saved.
    bool mended = false;
    if (m_open.recreatedPages) {
        m_open.recreatedPages = false;
        mended = true;
        notifier().information(nullptr, tr("Open project"),
                               tr("Some pages of this project were missing and have been recreated."));
    }
    if (m_open.droppedPages > 0) {
        notifier().warning(nullptr, tr("Open project"),
                           tr("This project lists %1 pages; a panel shows at most ten. The first ten pages "
                              "were opened; the others are left out when the project is saved.")
                               .arg(m_open.droppedPages + 10));
        m_open.droppedPages = 0;
        mended = true;
    }
    reportOpened();
    if (mended)
        emit eMendedOnOpen();
}

void MyDatabase::reportOpened()
{
    // One message: a paragraph for each thing the open found.
    QStringList said;
    bool warning = false;
    const auto add = [&said, &warning](const QString &text, bool warns = true) {
        said << text;
        warning = warning || warns;
    };
    const bool readOnly = !m_open.readOnly.isEmpty();
    if (readOnly)
        add(tr("The project %1 is opened read-only: nothing can be saved there. %2 Save it under another name to "
               "keep your changes.")
                .arg(databaseHandler->getProjectFileName(), m_open.readOnly));
    const auto *back = std::get_if<recovery::BroughtBack>(&m_open.recovery);
    if (back)
        add(broughtBackText(*back, databaseHandler->getProjectDirName()), false);
    if (const auto *kept = std::get_if<recovery::NotPutBack>(&m_open.recovery))
        add(notPutBackText(*kept, true));
    const auto *unknown = std::get_if<recovery::AgeUnknown>(&m_open.recovery);
    if (unknown)
        add(keptBesideText(*unknown, true, true));
    const auto *other = std::get_if<recovery::NotReplaced>(&m_open.recovery);
    if (other)
        add(keptBesideText(*other, false, true));
    if (!m_open.listLeft.isEmpty())
        add(tr("The project is complete and opened as it was saved, but %1, so the list of pictures its last save "
               "put in place could not be removed from its database. The list goes at its next open or save.")
                .arg(m_open.listLeft));
    if (m_open.unwritable)
        add(tr("The last save of this project was not completed, and the project cannot be written here. It is "
               "shown as that save left it; save it under another name to keep it."));
    if (!m_open.unplaced.isEmpty())
        add(tr("These pictures of the last save could not be put in place. They are shown from where the save left "
               "them, and the next open or save tries again:\n%1")
                .arg(m_open.unplaced.join(QLatin1Char('\n'))));
    if (!m_open.refused.isEmpty())
        add(tr("These entries of the last save were not acted on, because they name no picture in the project's own "
               "image folders. They are kept in the project until its next save:\n%1")
                .arg(m_open.refused.join(QLatin1Char('\n'))));
    if (back)
        m_open.kept.others.removeAll(back->newerKept);   // said with the recovery
    if (unknown)
        m_open.kept.others.removeAll(unknown->from);
    // The newer of the complete saves kept beside it is said with the recovery.
    for (const QString &said : {unknown ? unknown->from : QString(), other ? other->from : QString()})
        m_open.kept.saves.removeAll(said);
    if (!m_open.kept.markers.isEmpty())
        add(markersWrittenText(m_open.kept.markers), false);
    if (!m_open.kept.saves.isEmpty())
        add(tr("These folders beside the project hold complete saves of it that were interrupted before they took "
               "its place, and the project now at its name is not the one they replaced, so they were kept as they "
               "are. They are hidden (their names begin with a dot): to keep one, copy it elsewhere under a name of "
               "its own; otherwise remove it yourself:\n%1")
                .arg(m_open.kept.saves.join(QLatin1Char('\n'))));
    // The old side of a replacement holds the project as it was before; a
    // save (or one of an earlier version) that found files of the user's in
    // it kept it so, and when they came is not known here.
    QStringList keptOld, keptAway, keptOther;
    const QString dir = databaseHandler->getProjectDirName();
    for (const QString &path : std::as_const(m_open.kept.others)) {
        if (besideAs(Replacement::Old, path, dir))
            keptOld << path;
        else if (besideAs(Replacement::Kept, path, dir))
            keptAway << path;
        else
            keptOther << path;
    }
    if (!keptAway.isEmpty())
        add(tr("These folders beside the project stood at its name when a save put the project there, but were "
               "not the folder confirmed to be replaced (they changed, or came, during the save) and could not take "
               "the name back. They were kept as they are; look at them and remove them yourself:\n%1")
                .arg(keptAway.join(QLatin1Char('\n'))));
    if (!keptOld.isEmpty())
        add(tr("These folders beside the project hold the project as it was before a save replaced it, kept aside "
               "because they hold files that this program does not write. They were left as they are; look at them "
               "and remove them yourself:\n%1")
                .arg(keptOld.join(QLatin1Char('\n'))));
    if (!keptOther.isEmpty())
        add(tr("These folders beside the project are named like what an interrupted save leaves, but they hold "
               "other files too. They were left as they are; look at them and remove them yourself:\n%1")
                .arg(keptOther.join(QLatin1Char('\n'))));
    if (!said.isEmpty()) {
        const QString title = readOnly ? tr("Project read-only") : tr("Open project");
        const QString text = said.join(QStringLiteral("\n\n"));
        if (warning)
            notifier().warning(nullptr, title, text);
        else
            notifier().information(nullptr, title, text);
    }
    m_open.readOnly.clear();
    m_open.recovery = Recovery();
    m_open.unwritable = false;
    m_open.listLeft.clear();
    m_open.unplaced.clear();
    m_open.refused.clear();
    m_open.kept = KeptBeside();
}

// ---------------------------------------------------------------- open

void MyDatabase::sOpenProject()
{
    newProject = false;
    pendingAction = OpenProject;
    m_open.start(false);
    if (projectOpen && !saved)
        mSaveOrNotDialog();
    else
        mOpenProjectDialog();
}

void MyDatabase::sOpenRecentProject()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString path = action->data().toString();
    openRecentProject(path.isEmpty() ? action->text() : path);
}

void MyDatabase::openRecentProject(const QString &path)
{
    QString marker = path;
    if (!QFileInfo::exists(marker)) {
        // An entry named by its folder ("D/N.prj" for a project saved as
        // "D/N.v2.prj") opens by a marker that opens that folder.
        const QStringList markers = DatabaseHandler::markersOpening(DatabaseHandler::projectDirFor(path));
        if (markers.isEmpty()) {
            m_open.fromRecent = false;
            notifier().information(nullptr, tr("Project Not Exist"), tr("Cannot find and open project %1.").arg(path));
            return;
        }
        marker = markers.first();
    }
    pendingAction = OpenProject;
    m_open.start(true);
    databaseHandler->setOpenPath(marker);
    if (projectOpen && !saved)
        mSaveOrNotDialog();
    else
        mOpenProjectDialog();
}

void MyDatabase::mOpenProjectDialog()
{
    const QString path = m_open.fromRecent
        ? databaseHandler->getOpenPath()
        : notifier().openFileName(nullptr, tr("Open project"), QDir::currentPath(), prjFilter());
    if (path.isEmpty()) {
        cancelOpen();
        return;
    }
    // However often the open looks at locks, the system's list of them is
    // read once, and their holders looked for for about a second in all.
    const procfacts::OneAction oneAction;
    if (!prepareOpen(path))
        return;
    // What is held of the project goes with it; what was held of the project closed now goes.
    if (!m_open.heldAlready)
        databaseHandler->adopt(std::move(m_open.hold));
    m_open.goOn();
    if (projectOpen)
        emit eClose();   // sCloseOver continues with mOpenProject
    else
        mOpenProject();
}

bool MyDatabase::cancelOpen(const QString &title, const QString &text)
{
    // What the open could not put in place or wrote beside is said where it fails too.
    QStringList said{text};
    if (const auto *kept = std::get_if<recovery::NotPutBack>(&m_open.recovery))
        said << notPutBackText(*kept, false);
    else if (const auto *unknown = std::get_if<recovery::AgeUnknown>(&m_open.recovery))
        said << keptBesideText(*unknown, true, false);
    else if (const auto *other = std::get_if<recovery::NotReplaced>(&m_open.recovery))
        said << keptBesideText(*other, false, false);
    if (!m_open.kept.markers.isEmpty())
        said << markersWrittenText(m_open.kept.markers);
    if (!title.isEmpty())
        notifier().information(nullptr, title, said.join(QStringLiteral("\n\n")));
    pendingAction = None;
    m_open.restore(*databaseHandler, projectOpen, saved);
    return false;
}

ProjectHold &MyDatabase::openHold()
{
    return m_open.heldAlready ? databaseHandler->held() : m_open.hold;
}

// Checks the chosen project and reads it completely while the open project
// is still there, so a project that cannot be opened changes nothing: each
// step that fails has said why and put back what the open changed.
bool MyDatabase::prepareOpen(const QString &path)
{
    m_open.remember(*databaseHandler);
    return findOpenFolder(path) && takeOpenLock() && recoverInterruptedSave() && loadOpened() && repairOpened();
}

// The project's folder at its real path; one that a replacement left
// missing or incomplete is brought back first.
bool MyDatabase::findOpenFolder(const QString &path)
{
    const QString dir = DatabaseHandler::projectDirFor(path);
    if (dir.isEmpty())
        return cancelOpen(tr("Open project folder error"), tr("Can not open folder %1, folder does not exist!").arg(path));
    // A file a Save As gave its name before a commit it never made goes,
    // and what that save left with it; so does one whose save's folder is
    // gone. One whose save cannot be told opens nothing of it.
    const QFileInfo chosen(path);
    if (const UniqueFd parent = openParent(chosen.absoluteFilePath())) {
        const QList<SettledStub> settled = settleUnfinishedMarkers(parent.get(), chosen.absolutePath());
        const auto stub = std::find_if(settled.cbegin(), settled.cend(), [&chosen](const SettledStub &s) {
            return s.path == chosen.absoluteFilePath();
        });
        const QString name = QDir::toNativeSeparators(path);
        if (stub != settled.cend() && stub->what == SettledStub::Undecided)
            return cancelOpen(tr("Open project"),
                              tr("The save as %1 was interrupted, and whether it was complete cannot be told now: "
                                 "the folder it was saving into cannot be read, or another copy of the program is at "
                                 "work there. Nothing was opened, and the file was kept; open it again later.")
                                  .arg(name));
        if (stub != settled.cend()) {
            m_open.kept.markers = removeKilledSaves(parent.get(), chosen.absolutePath());
            QString said;
            switch (stub->what) {
            case SettledStub::FolderGone:
                said = tr("The save as %1 was interrupted before it was complete, and the folder it was saving into "
                          "is no longer there: the file it left under that name was removed, and nothing was opened.");
                break;
            case SettledStub::FolderReplaced:
                said = tr("The save as %1 was interrupted, and the folder it was saving into has been replaced since: "
                          "it holds a project that save did not write. The file it left under that name was "
                          "removed, and nothing was opened.");
                break;
            default:
                said = tr("The save as %1 was interrupted before it was complete: nothing was saved under that "
                          "name, and the file and what that save left were removed.");
                break;
            }
            return cancelOpen(tr("Open project"), said.arg(name));
        }
    }
    QString real = DatabaseHandler::realPathOf(dir);
    // The open project's folder, held here, has nothing to bring back.
    const ProjectHold &held = databaseHandler->held();
    if (!(held.covers(real) && held.projectLock().stillOwn()) && !recoverOpenFolder(path, real))
        return false;
    if (m_open.viewOnly)
        return true;
    QString marker = path;
    if (const auto *back = std::get_if<recovery::BroughtBack>(&m_open.recovery)) {
        real = back->dir;
        // It opens by the name it was saved as.
        if (!back->marker.isEmpty())
            marker = back->marker;
    }
    const QFileInfo folder(real);
    if (!folder.isDir() || folder.isSymLink())
        return cancelOpen(tr("Open project folder error"), tr("Can not open folder %1, folder does not exist!").arg(dir));
    databaseHandler->setProjectPath(marker, real);
    return true;
}

bool MyDatabase::recoverOpenFolder(const QString &path, const QString &real)
{
    const QString dir = DatabaseHandler::projectDirFor(path);
    Recovery &r = m_open.recovery;
    r = recoverReplacedFolder(real, m_open.hold);
    if (const auto *elsewhere = std::get_if<recovery::Elsewhere>(&r)) {
        const recovery::Elsewhere seen = *elsewhere;
        switch (lastSaveChosen(dir, seen.held, seen.holder)) {
        case OpenChoice::Cancel:
            return cancelOpen();
        case OpenChoice::ReadOnly:
            // The last save, read where it is: nothing is written, and Save asks for a name.
            r = recovery::Nothing{};
            m_open.viewOnly = true;
            m_open.readOnly = tr("Its folder is missing; what is shown is its last save, in %1, which %2 "
                                 "(process %3) on the computer %4 has not finished putting in its place.")
                                  .arg(seen.held, programOf(seen.holder))
                                  .arg(seen.holder.pid)
                                  .arg(seen.holder.host);
            databaseHandler->setShownPath(path, seen.held);
            return true;
        case OpenChoice::TakeOver:
            r = recoverReplacedFolder(real, m_open.hold, &seen.holder);
            break;
        }
    }
    if (std::holds_alternative<recovery::Nothing>(r) || std::holds_alternative<recovery::BroughtBack>(r)
        || std::holds_alternative<recovery::NotPutBack>(r) || std::holds_alternative<recovery::AgeUnknown>(r)
        || std::holds_alternative<recovery::NotReplaced>(r))
        return true;
    if (const auto *lockPath = std::get_if<recovery::LockPath>(&r)) {
        notifier().warning(nullptr, tr("Project lock error"), lockPathText(lockPath->held));
        return cancelOpen();
    }
    if (std::holds_alternative<recovery::InUse>(r))
        return cancelOpen(tr("Project in use"), recoveryRefusedText(path, dir, r));
    return cancelOpen(tr("Open project folder error"), recoveryRefusedText(path, dir, r));
}

// Another copy of the program that has the project open is its writer; a
// folder where no lock can be made (read-only) opens without one.
bool MyDatabase::takeOpenLock()
{
    const QString dir = databaseHandler->getProjectDirName();
    if (m_open.viewOnly) {
        m_open.hold.openFolder(dir);
        return true;
    }
    m_open.heldAlready = databaseHandler->held().covers(dir) && databaseHandler->held().projectLock().stillOwn();
    if (m_open.heldAlready)
        return true;
    ProjectHold &hold = m_open.hold;
    // A folder brought back is locked already.
    ProjectLock::Result locked = hold.covers(dir) ? ProjectLock::Taken : hold.lock(dir);
    if (locked == ProjectLock::InUse && hold.holder().mayTakeOver) {
        const ProjectLock::Holder seen = hold.holder();
        switch (openChosen(databaseHandler->getProjectFileName(), seen)) {
        case OpenChoice::Cancel:
            return cancelOpen();
        case OpenChoice::ReadOnly:
            m_open.readOnly = tr("Its lock is held by %1 (process %2) on the computer %3 since %4.")
                                  .arg(programOf(seen))
                                  .arg(seen.pid)
                                  .arg(seen.host, sinceText(seen));
            m_open.hold.openFolder(dir);
            return true;
        case OpenChoice::TakeOver:
            locked = hold.takeOver(dir, seen);
            break;
        }
    }
    if (locked == ProjectLock::InUse && hold.holder().outOfTime)
        return cancelOpen(tr("Project in use"),
                          tr("The project %1 is in use: a program holds the lock of its lock file. This computer "
                             "has too many open files, or is too busy, to find out in time which program that is. "
                             "Close it there first.")
                              .arg(databaseHandler->getProjectFileName()));
    if (locked == ProjectLock::InUse)
        return cancelOpen(tr("Project in use"),
                          hold.holder().unseen
                              ? tr("The project %1 is in use: a program that this computer cannot see (of another "
                                   "user, or in a container) holds the lock of its lock file. Close it there first.")
                                    .arg(databaseHandler->getProjectFileName())
                              : tr("The project %1 is open in another copy of the program (%2). Close it there first.")
                                    .arg(databaseHandler->getProjectFileName(), holderText(hold.holder())));
    if (locked == ProjectLock::NotAFile) {
        notifier().warning(nullptr, tr("Project lock error"), lockPathText(dir));
        return cancelOpen();
    }
    if (locked == ProjectLock::Unavailable)
        m_open.readOnly = readOnlyReason(dir, hold.refusal());
    m_open.hold.openFolder(dir);
    return true;
}

// Connects the database; a save killed after its commit is finished before
// the project is read, and what interrupted saves left goes. Without the
// lock (a read-only folder) nothing is changed. Pictures the list could not
// place are read from where it holds them.
bool MyDatabase::recoverInterruptedSave()
{
    const QString dbFile = databaseHandler->getDatabaseFileName();
    const QFileInfo dbInfo(dbFile);
    // One that is there but no regular file is refused by connectDatabase.
    if (!dbInfo.exists() && !dbInfo.isSymLink())
        return cancelOpen(tr("Open database error"),
                          tr("Can not connect with database %1,database not exist!").arg(dbFile));
    ProjectHold &hold = openHold();
    return ownDatabaseFiles(hold) && connectOpened(hold) && finishLastSave(hold);
}

// What the open writes (an interrupted save finished, a journal rolled
// back) never reaches a copy made with hard links. Where the project
// cannot have files of its own (a full disk), it opens read-only.
bool MyDatabase::ownDatabaseFiles(ProjectHold &hold)
{
    const QString dir = databaseHandler->getProjectDirName();
    const QString dbFile = databaseHandler->getDatabaseFileName();
    QString reason;
    if (!hold.isLocked() || DatabaseHandler::ownDatabaseFiles(hold.folder().fd(), dir, &reason))
        return true;
    if (m_open.heldAlready)
        return cancelOpen(tr("Open database error"),
                          tr("The database %1 is also reached under another name (a copy made with hard links), "
                             "and a file of its own could not be made for this project: %2")
                              .arg(dbFile, reason));
    qCDebug(lcProject) << "no database files of its own, opened read-only:" << reason;
    m_open.readOnly = tr("Its database is also reached under another name (a copy made with hard links), and "
                         "no file of its own could be made for it: %1.")
                          .arg(reason);
    hold.release();
    hold.openFolder(dir);
    return true;
}

// Connects the database: read-write under the lock, else read-only. One
// that cannot be connected is in use by another program or damaged.
bool MyDatabase::connectOpened(ProjectHold &hold)
{
    const QString dir = databaseHandler->getProjectDirName();
    const QString dbFile = databaseHandler->getDatabaseFileName();
    QString reason;
    if (databaseHandler->connectDatabase(dbFile, DatabaseHandler::Quietly,
                                         hold.isLocked() ? DatabaseHandler::ReadWrite : DatabaseHandler::ReadOnly,
                                         &reason))
        return true;
    // Another program in a transaction on it: in use, not damaged.
    const DatabaseLook look = lookAtDatabase(dir);
    if (look.locked) {
        const ProjectLock::Holder holder = ProjectLock::processHolder(look.lockHolder);
        return cancelOpen(tr("Project in use"),
                          holder.pid > 0
                              ? tr("The project %1 cannot be opened: another program, %3, is using its "
                                   "database %2. Close that program first, then open the project again.")
                                    .arg(databaseHandler->getProjectFileName(), dbFile, otherProgramText(holder))
                              : tr("The project %1 cannot be opened: another program is using its database "
                                   "%2. Close that program first, then open the project again.")
                                    .arg(databaseHandler->getProjectFileName(), dbFile));
    }
    QString text = tr("Can not connect with database %1, database error!").arg(dbFile);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    // What killed saves left beside it goes as after any open.
    if (hold.isLocked())
        m_open.kept.markers = removeLeftoversBeside(hold.folder());
    return cancelOpen(tr("Can not connect with database"), text);
}

// Finishes the list of pictures the last save left (reads it, without the
// lock), refuses a database that holds no project, and removes what
// interrupted saves left beside the project.
bool MyDatabase::finishLastSave(ProjectHold &hold)
{
    const QString dir = databaseHandler->getProjectDirName();
    const QString dbFile = databaseHandler->getDatabaseFileName();
    QString reason;
    PendingOutcome pending;
    bool listRead = false;
    if (hold.isLocked()) {
        listRead = finishPendingFiles(databaseHandler->database(), hold.folder(), &pending, &reason);
        m_open.unplaced = targetsOf(pending.remaining);
        // Every picture in place, only the list could not go (a full
        // disk): the project is as it was saved.
        if (!listRead && pending.dropFailed && pending.finished()) {
            qCDebug(lcProject) << "finished list not dropped:" << reason;
            m_open.listLeft = listLeftReason(pending.full, reason);
            listRead = true;
        }
    } else {
        listRead = readPendingFiles(databaseHandler->database(), dir, &pending.remaining, &pending, &reason);
        // What is done needs nothing written: only the rest is unfinished.
        pending.remaining = notDonePendingFiles(hold.folder(), pending.remaining);
        m_open.unwritable = !pending.remaining.isEmpty();
    }
    m_open.refused = targetsOf(pending.refused);
    if (!listRead) {
        qCDebug(lcProject) << "interrupted save not finished:" << reason;
        return cancelOpen(tr("Open database error"), tr("Can not read database %1, database error!").arg(dbFile));
    }
    // A save into a new folder that was killed before its commit leaves
    // a database without any table; marked as a save marks the folder it
    // wrote, the folder held a project: its database was emptied or
    // damaged since.
    if (databaseHandler->database().tables().isEmpty())
        return cancelOpen(tr("Open project"),
                          generationMarkIn(dir).kind == GenerationMark::Number
                              ? tr("The project %1 cannot be opened: its database %2 holds no project; it is empty "
                                   "or damaged.")
                                    .arg(dir, dbFile)
                              : tr("The save into %1 was interrupted before it was complete; nothing was saved there.")
                                    .arg(dir));
    if (hold.isLocked()) {
        m_open.kept = removeLeftovers(hold.folder(), stagedFiles(pending.remaining));
    }
    hold.setReads(PendingReads(pending.remaining));
    return true;
}

// Reads the project while the open project is still there.
bool MyDatabase::loadOpened()
{
    const QString dbFile = databaseHandler->getDatabaseFileName();
    if (!databaseHandler->hasPanelType())
        return cancelOpen(tr("Database parameter error"), tr("no panel parameter!"));
    const Panel_S panel = databaseHandler->readPanelType();
    if (!isKnownPanelType(panel.panel_type))
        return cancelOpen(tr("Database parameter error"), tr("Unknown panel type %1.").arg(panel.panel_type));
    m_open.panel = panel;
    catalogueSetPanel(panel);
    m_open.catalogueChanged = true;

    Parameter_S &loaded = m_open.loaded;
    loaded = Parameter_S();
    loaded.panel = panel;
    if (!databaseHandler->importsql(loaded, databaseHandler->paths(), &openHold().reads())) {
        qCDebug(lcProject) << "open failed:" << databaseHandler->lastErrors();
        return cancelOpen(tr("Open database error"), tr("Can not read database %1, database error!").arg(dbFile));
    }
    // Every control read is kept: on pages recreated for it, or not at all.
    if (databaseHandler->pagesLost())
        return cancelOpen(tr("Open database error"),
                          tr("Some controls of this project lie on pages that cannot be recreated. "
                             "The project was not opened."));
    // The loaded panel must be a known model of the schema that was read;
    // otherwise the project would open empty and its next save would lose it.
    const int loadedType = loaded.panel.panel_type;
    if (!isKnownPanelType(loadedType)
        || (schemaOf(loadedType) == Schema::Rs485) != storedSchemaIsRs485(databaseHandler->database()))
        return cancelOpen(tr("Database parameter error"), tr("Unknown panel type %1.").arg(loadedType));
    return true;
}

// What the open mends: names for the pages recreated, the pages after the
// tenth; then the pictures are read ahead while the window is built.
bool MyDatabase::repairOpened()
{
    Parameter_S &loaded = m_open.loaded;
    const QList<int> recreated = databaseHandler->recreatedPages();
    for (PageName_S &page : loaded.page_s.page_l) {
        if (recreated.contains(page.page_number))
            page.page_name = freePageName(loaded.page_s.page_l, page.page_number);
    }
    m_open.recreatedPages = !recreated.isEmpty();
    m_open.droppedPages = databaseHandler->droppedPages();
    m_open.loadedPanel = databaseHandler->getPanel();
    databaseHandler->setPanel(m_open.panel);
    ImageCache::dropPrefetched();
    ImageCache::prefetch(QStringList{loaded.general_s.general.general_backgound}
                         << slotControlPictures(loaded.page_s));
    return true;
}

void MyDatabase::mOpenProject()
{
    emit eNew(m_open.panel);
}

// ---------------------------------------------------------------- save

void MyDatabase::sSaveProject()
{
    pendingAction = SaveProject;
    saveToUdisk = false;
    saveOpenProject();
}

void MyDatabase::saveOpenProject()
{
    saveInPlace = canSaveInPlace();
    const QString dir = QDir::toNativeSeparators(databaseHandler->getProjectDirName());
    if (saveInPlace || !databaseHandler->hasProjectFolder()
        || saveAsChosen(tr("Project folder missing"),
                        tr("The folder %1 of the project %2 is not there as it was opened: it was moved, renamed or "
                           "removed while the project was open, so nothing can be saved in it. Save the project "
                           "under another name to keep your changes.")
                            .arg(dir, databaseHandler->getProjectFileName())))
        mSaveProject();
}

bool MyDatabase::canSaveInPlace() const
{
    const QString path = databaseHandler->getProjectDirName();
    const QFileInfo dir(path);
    // Emptied of everything, its lock file too, the folder was removed: a
    // disk that keeps a folder while the program holds it (FUSE) leaves it so.
    const bool removed = folderIs(entriesOf(folderContents(path)), OpenedBy::Nothing) == FolderIs::Empty
                         && !QFileInfo::exists(ProjectLock::pathIn(path));
    return databaseHandler->hasProjectFolder() && dir.isDir() && !dir.isSymLink() && !removed;
}

void MyDatabase::sSaveAsProject()
{
    pendingAction = SaveProject;
    saveToUdisk = false;
    saveInPlace = false;
    mSaveProject();
}

void MyDatabase::sSaveProjectToDisk(QString disk)
{
    pendingAction = SaveProject;
    saveToUdisk = true;
    saveInPlace = false;
    m_disk_name = disk;
    mSaveProject();
}

std::optional<SaveTarget> MyDatabase::chosenSaveTarget()
{
    if (saveInPlace)
        return SaveTarget::openFolder(databaseHandler->getProjectDirName(), databaseHandler->getProjectFileName());
    if (saveToUdisk)
        return SaveTarget::disk(m_disk_name);
    // The dialog is told not to ask about a file that exists: the save asks
    // itself, naming what is there.
    const QString chosen = notifier().saveFileNameUnasked(nullptr, tr("Save project"),
                                                          databaseHandler->getProjectFileName(), prjFilter());
    if (chosen.isEmpty())
        return std::nullopt;
    return SaveTarget::saveAs(withSuffix(chosen, QStringLiteral("prj")));
}

bool MyDatabase::mSaveProject()
{
    const std::optional<SaveTarget> target = chosenSaveTarget();
    if (!target)
        return false;   // cancelled: nothing written, nothing reported
    // The looks before the question and under the lock share one read of the
    // system's list of locks and about a second to look for holders; each
    // asks the kernel anew.
    const procfacts::OneAction oneAction;

    const bool earlierSave = databaseHandler->hasProjectFolder();
    std::optional<SaveTransaction> attempt;
    attempt.emplace(*databaseHandler, *target);
    bool savedInstead = false;
    if (!stageSave(attempt, earlierSave, &savedInstead))
        return savedInstead;
    SaveTransaction &save = *attempt;
    // Where the folder at the name is not the one confirmed when the save
    // would put its own in its place, the save took back what it did: it
    // looks again, asks again where the rule asks, and saves.
    while (!commitSave(save, earlierSave)) {
        if (!save.failure().is<savefailure::Unconfirmed>())
            return false;
        bool declined = false;
        if (save.check() && confirmedAndStaged(save, &declined, true))
            continue;
        save.rollback();
        if (!declined)
            reportSaveFailure(save, earlierSave);
        return false;
    }

    // A copy leaves the open project as it was: its folder, title, unsaved
    // mark, recent entry and pictures.
    if (!target->copy) {
        emit eSetRecentFile(databaseHandler->getProjectFileName());
        saved = true;
        if (save.savedProject())
            emit eProjectSaved(*save.savedProject());
    }
    reportSavedWithLeftovers(save);
    // "Save ok" only for what is finished.
    continueAfterSave(save.listLeft().isEmpty());
    return true;
}

bool MyDatabase::confirmedAndStaged(SaveTransaction &save, bool *declined, bool changed)
{
    // Asked before the lock, then again wherever the look under it found
    // more than was confirmed.
    for (;; changed = true) {
        if (const std::optional<TargetLook> asked = save.toConfirm()) {
            if (!replacementChosen(save.target(), *asked, changed)) {
                *declined = true;
                return false;
            }
            save.confirm(*asked);
        }
        if (save.stage())
            return true;
        if (!save.failure().is<savefailure::Unconfirmed>())
            return false;
    }
}

bool MyDatabase::stageSave(std::optional<SaveTransaction> &attempt, bool earlierSave, bool *savedInstead)
{
    const SaveTarget target = attempt->target();
    bool declined = false;
    // One look before the lock, and one under it for each answer.
    if (attempt->check() && confirmedAndStaged(*attempt, &declined))
        return true;
    attempt->rollback();
    if (declined)
        return false;   // nothing written, nothing reported
    const SaveTransaction::Failure failure = attempt->failure();
    // Nothing can be saved there: Save As is offered instead (but for a
    // copy to a disk, which has one name).
    const auto *readOnly = failure.as<savefailure::ReadOnly>();
    if (failure.as<savefailure::TakenOver>() || (readOnly && !saveToUdisk)) {
        const bool saveAs = readOnly ? saveAsChosen(tr("Project read-only"),
                                                    notSavedText(target.named, failure.file(), readOnly->refusal))
                                     : saveAsChosen(tr("Project taken over"), takenOverText(target.named));
        if (saveAs) {
            saveInPlace = false;
            *savedInstead = mSaveProject();
        }
        return false;
    }
    const auto *inUse = failure.as<savefailure::InUse>();
    if (!inUse || !inUse->holder.mayTakeOver) {
        reportSaveFailure(*attempt, earlierSave);
        return false;
    }
    // Another computer's lock is taken over when the user says so, by
    // the save itself, which keeps it, and keeps what was confirmed.
    if (!saveOverChosen(existingNameOf(target), inUse->holder))
        return false;
    const std::optional<TargetLook> confirmed = attempt->confirmed();
    attempt.emplace(*databaseHandler, target);
    attempt->takeOverLock(inUse->holder);
    if (confirmed)
        attempt->confirm(*confirmed);
    if (attempt->check() && confirmedAndStaged(*attempt, &declined))
        return true;
    attempt->rollback();
    if (!declined)
        reportSaveFailure(*attempt, earlierSave);
    return false;
}

bool MyDatabase::commitSave(SaveTransaction &save, bool earlierSave)
{
    // The main window answers at once with the gathered project.
    m_gathered.reset();
    m_gathering = true;
    emit eSaveAllSettings();
    m_gathering = false;
    const std::optional<Parameter_S> record = std::move(m_gathered);
    m_gathered.reset();
    if (!record) {
        save.rollback();
        return false;
    }
    if (!save.commit(*record)) {
        save.rollback();
        reportSaveFailure(save, earlierSave);
        return false;
    }
    return true;
}

void MyDatabase::reportSavedWithLeftovers(const SaveTransaction &save)
{
    if (!save.unplaced().isEmpty())
        notifier().warning(nullptr, tr("Save project"),
                           tr("The project was saved, but these pictures could not be put in place. The project "
                              "shows them from where the save left them, and the next open or save tries "
                              "again:\n%1")
                               .arg(save.unplaced().join(QLatin1Char('\n'))));
    if (!save.keptAside().isEmpty())
        notifier().warning(nullptr, tr("Save project"),
                           (besideAs(Replacement::Kept, save.keptAside(), save.target().dir)
                                ? tr("The project was saved in %1. The folder that stood there was not the one you "
                                     "confirmed replacing (it changed, or another took its place, during the save) "
                                     "and could not take its name back; it was kept as it is in %2. Look at it there.")
                                : tr("The project was saved in %1. Files that this program does not write came "
                                     "into that folder while it was saved; they were kept, with the project as it "
                                     "was before, in %2. Look at them there."))
                               .arg(QDir::toNativeSeparators(save.target().dir),
                                    QDir::toNativeSeparators(save.keptAside())));
    if (!save.listLeft().isEmpty())
        notifier().warning(nullptr, tr("Save project"),
                           tr("The project was saved, but %1, so the list of pictures the save put in place "
                              "could not be removed from its database. The project is complete; the list goes "
                              "at its next open or save.")
                               .arg(listLeftReason(save.listLeftFull(), save.listLeft())));
    if (!save.markersWritten().isEmpty())
        notifier().information(nullptr, tr("Save project"), markersWrittenText(save.markersWritten()));
    const QStringList missing = databaseHandler->lastImageWarnings();
    if (!missing.isEmpty())
        notifier().warning(nullptr, tr("Save project"),
                           tr("These images could not be copied into the project:\n%1")
                               .arg(missing.join(QLatin1Char('\n'))));
}

void MyDatabase::sSaveAllSettings(Parameter_S *para_s)
{
    if (m_gathering && para_s)
        m_gathered = *para_s;
}

void MyDatabase::continueAfterSave(bool finished)
{
    switch (pendingAction) {
    case SaveProject: {
        const bool copied = saveToUdisk;
        pendingAction = None;
        saveToUdisk = false;
        if (!finished)
            break;
        // A copy leaves the open project unsaved: the message says what was
        // written, naming the disk's folder without the separator after it.
        notifier().information(nullptr, tr("Save ok"),
                               copied ? tr("The project was copied to the disk %1. The open project "
                                           "itself was not saved.")
                                            .arg(QDir::toNativeSeparators(QDir::cleanPath(m_disk_name)))
                                      : tr("Database and project files have been saved."));
        break;
    }
    case NewProject:
    case NewCustomProject:
    case CloseProject:
        emit eClose();
        break;
    case OpenProject:
        mOpenProjectDialog();
        break;
    case QuitProgram:
        endProgram();
        break;
    default:
        break;
    }
}
