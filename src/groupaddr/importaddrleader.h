#pragma once

#include "groupaddr/esfcodepagedialog.h"
#include "model/groupaddrio.h"
#include "model/records.h"

#include <QList>
#include <QWidget>

namespace Ui {
class ImportAddrLeader;
}

// Offers the two address imports (".esf" and ".addr"). Application-modal,
// deletes itself when closed; it closes after every attempt, a file whose
// code page the program chose once its names were shown and accepted or
// cancelled.
class ImportAddrLeader : public QWidget
{
    Q_OBJECT
public:
    explicit ImportAddrLeader(QWidget *parent = nullptr);
    ~ImportAddrLeader() override;

signals:
    // The imported entries in file order.
    void eSetGroupAddrData(QList<GroupAddrData> list);

protected:
    // Escape closes the window as Cancel does.
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_pushButton_import_esf_clicked();
    void on_pushButton_import_addr_clicked();
    void on_pushButton_cancel_clicked();

private:
    // Reads the chosen file; one whose code page the program chose shows its
    // names first (EsfCodePageDialog), the rest go to finish().
    void importFrom(const QString &path, EsfCodePageDialog::File file);
    // Emits the entries read or shows why nothing was read, and closes.
    void finish(const groupaddrio::ReadResult &result, const QString &path);
    // The message naming the entries left out (the first few, by line).
    static QString leftOutText(const groupaddrio::ReadResult &result, const QString &file);

    Ui::ImportAddrLeader *ui;
};
