/*
 * Lets the user pick an address export, has groupaddrio read it and passes the entries on through
 * eSetGroupAddrData. Both import buttons meet in importFrom, which goes straight to finish or
 * first puts an EsfCodePageDialog in between. finish turns the read result into the signal, a
 * message or both. Each attempt ends in close(), which also deletes the window, so another import
 * needs a new one.
 */
#include "groupaddr/importaddrleader.h"
#include "ui_importaddrleader.h"

#include "groupaddr/groupaddrlog.h"
#include "items/windowplacement.h"
#include "model/notifier.h"

#include <QDir>
#include <QKeyEvent>
#include <QLocale>

namespace {

// How many left-out entries the message names.
constexpr int NamedLeftOut = 5;

} // namespace

ImportAddrLeader::ImportAddrLeader(QWidget *parent)
    : QWidget(parent), ui(new Ui::ImportAddrLeader)
{
    // Creates the buttons and connects them to the on_..._clicked slots by object name, so
    // renaming a button or slot on one side only breaks the click without a compile error.
    ui->setupUi(this);
    // The window must live on the heap, and a plain pointer to it dangles after closing.
    setAttribute(Qt::WA_DeleteOnClose);
}

ImportAddrLeader::~ImportAddrLeader()
{
    delete ui;
}

void ImportAddrLeader::on_pushButton_import_esf_clicked()
{
    qCDebug(lcGroupAddr) << "importGroupAddr";
    const QString path = notifier().openFileName(this, tr("Open file (.esf)"), QString(),
                                                 tr("esf Files (*.esf);; esf Files (*.esf)"));
    qCDebug(lcGroupAddr) << "file name" << path;
    importFrom(path, EsfCodePageDialog::File::Esf);
}

void ImportAddrLeader::on_pushButton_import_addr_clicked()
{
    qCDebug(lcGroupAddr) << "importGroupAddr from addr file";
    const QString path = notifier().openFileName(this, tr("Open file (.addr)"), QString(),
                                                 tr("esf Files (*.addr);; esf Files (*.addr)"));
    qCDebug(lcGroupAddr) << "file name" << path;
    importFrom(path, EsfCodePageDialog::File::Addr);
}

void ImportAddrLeader::on_pushButton_cancel_clicked()
{
    close();
}

void ImportAddrLeader::keyPressEvent(QKeyEvent *event)
{
    // Matches the platform's cancel shortcut, not just one fixed key; the return keeps the base
    // class from handling the event again.
    if (event->matches(QKeySequence::Cancel)) {
        on_pushButton_cancel_clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ImportAddrLeader::importFrom(const QString &path, EsfCodePageDialog::File file)
{
    // No file chosen counts as a finished attempt: the window closes without a message.
    if (path.isEmpty()) {
        close();
        return;
    }
    const groupaddrio::ReadResult result =
        file == EsfCodePageDialog::File::Esf ? groupaddrio::importEsf(path) : groupaddrio::importAddr(path);
    if (EsfCodePageDialog::needed(result)) {
        // The names as read, before anything is imported.
        auto *step = new EsfCodePageDialog(path, file, result, this);
        step->setAttribute(Qt::WA_DeleteOnClose);
        // finish gets what the step holds on acceptance, not the result read above. The path is
        // captured by copy because importFrom has returned by then.
        connect(step, &QDialog::accepted, this, [this, step, path] { finish(step->result(), path); });
        connect(step, &QDialog::rejected, this, &QWidget::close);
        windowplacement::centre(step, this);
        // open() does not wait for an answer, so the return below is needed; otherwise finish
        // would run before the names are accepted.
        step->open();
        return;
    }
    finish(result, path);
}

void ImportAddrLeader::finish(const groupaddrio::ReadResult &result, const QString &path)
{
    const QString file = QDir::toNativeSeparators(path);
    switch (result.error) {
    case groupaddrio::ReadResult::None:
        // Receivers are not sent an empty list. Entries and left-out addresses can occur together:
        // the entries are emitted first, then the warning is shown.
        if (!result.entries.isEmpty())
            emit eSetGroupAddrData(result.entries);
        if (!result.leftOut.isEmpty())
            notifier().warning(this, tr("Addresses left out"), leftOutText(result, file));
        break;
    case groupaddrio::ReadResult::CannotOpen:
    case groupaddrio::ReadResult::CannotRead:
        // Passing both texts in one arg() call keeps a "%2" inside a file name from being taken
        // for a placeholder.
        notifier().warning(this, tr("Import failed"),
                           tr("Cannot read the file \"%1\":\n%2").arg(file, result.detail));
        break;
    case groupaddrio::ReadResult::TooLarge: {
        const QLocale locale;
        notifier().warning(this, tr("Import failed"),
                           tr("The file \"%1\" holds %2; an address export is never larger than %3. "
                              "Nothing was imported.")
                               .arg(file, locale.formattedDataSize(result.size, 1),
                                    locale.formattedDataSize(groupaddrio::MaxImportSize, 0)));
        break;
    }
    case groupaddrio::ReadResult::BadLine:
        notifier().warning(this, tr("Import failed"),
                           tr("Line %1 of the file \"%2\" is not a valid address entry. "
                              "Nothing was imported.").arg(QString::number(result.line), file));
        break;
    case groupaddrio::ReadResult::OtherFormat:
        notifier().warning(this, tr("Import failed"),
                           tr("The file \"%1\" is a CSV export of group addresses, which the program does not "
                              "read. Export the group addresses from ETS for OPC (an \".esf\" file) and import "
                              "that file. Nothing was imported.").arg(file));
        break;
    case groupaddrio::ReadResult::UnknownCodePage:
        // Here detail carries the name of the code page, while for the two read errors above it
        // carries the reason.
        notifier().warning(this, tr("Import failed"),
                           tr("No codec reads the code page \"%1\". Nothing was imported.").arg(result.detail));
        break;
    }
    close();
}

QString ImportAddrLeader::leftOutText(const groupaddrio::ReadResult &result, const QString &file)
{
    const qsizetype count = result.leftOut.size();
    QStringList named;
    // mid() stops at the end of a shorter list. With 7 left out, five are named and "and 2 more"
    // follows; with exactly 5 that last line is missing.
    for (const groupaddrio::LeftOutEntry &e : result.leftOut.mid(0, NamedLeftOut))
        named << tr("line %1: %2").arg(QString::number(e.line), e.addr);
    if (count > NamedLeftOut)
        named << tr("and %1 more").arg(QString::number(count - NamedLeftOut));
    // The total is rebuilt from both lists: 7 left out and 93 taken give "7 of the 100".
    return tr("%1 of the %2 addresses in the file \"%3\" lie in main groups 16 to 31 and were left out; "
              "the panel takes main groups 0 to 15 only.\n%4")
        .arg(QString::number(count), QString::number(count + result.entries.size()), file,
             named.join(QLatin1Char('\n')));
}
