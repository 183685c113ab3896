#include "groupaddr/importaddrleader.h"
#include "ui_importaddrleader.h"

#include "groupaddr/groupaddrlog.h"
#include "model/notifier.h"

#include <QDir>

ImportAddrLeader::ImportAddrLeader(QWidget *parent)
    : QWidget(parent), ui(new Ui::ImportAddrLeader)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
}

ImportAddrLeader::~ImportAddrLeader()
{
    delete ui;
}

void ImportAddrLeader::on_pushButton_import_esf_clicked()
{
    qCDebug(lcGroupAddr) << "importGroupAddr";
    const QString path = notifier().openFileName(nullptr, tr("Open file (.esf)"), QString(),
                                                 tr("esf Files (*.esf);; esf Files (*.esf)"));
    qCDebug(lcGroupAddr) << "file name" << path;
    importFrom(path, groupaddrio::importEsf);
}

void ImportAddrLeader::on_pushButton_import_addr_clicked()
{
    qCDebug(lcGroupAddr) << "importGroupAddr from addr file";
    const QString path = notifier().openFileName(nullptr, tr("Open file (.addr)"), QString(),
                                                 tr("esf Files (*.addr);; esf Files (*.addr)"));
    qCDebug(lcGroupAddr) << "file name" << path;
    importFrom(path, groupaddrio::importAddr);
}

void ImportAddrLeader::on_pushButton_cancel_clicked()
{
    close();
}

void ImportAddrLeader::importFrom(const QString &path, Reader reader)
{
    if (path.isEmpty()) {
        close();
        return;
    }
    const groupaddrio::ReadResult result = reader(path);
    const QString file = QDir::toNativeSeparators(path);
    switch (result.error) {
    case groupaddrio::ReadResult::None:
        if (!result.entries.isEmpty())
            emit eSetGroupAddrData(result.entries);
        break;
    case groupaddrio::ReadResult::CannotOpen:
    case groupaddrio::ReadResult::CannotRead:
        notifier().warning(this, tr("Import failed"),
                           tr("Cannot read the file \"%1\":\n%2").arg(file, result.detail));
        break;
    case groupaddrio::ReadResult::BadLine:
        notifier().warning(this, tr("Import failed"),
                           tr("Line %1 of the file \"%2\" is not a valid address entry. "
                              "Nothing was imported.").arg(QString::number(result.line), file));
        break;
    }
    close();
}
