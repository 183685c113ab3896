#pragma once

#include "model/groupaddrio.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QTreeWidget;

// Shows the names of an ".esf" file, or of an ".addr" file that is not
// UTF-8, as read in the code page the program chose, before anything is
// imported, and lets the installer read the file in another code page ETS
// (or an editor) writes; where other code pages' readings weigh alike, it
// says so and names them. Accepted, result() is the file as read in the code
// page shown.
class EsfCodePageDialog : public QDialog
{
    Q_OBJECT
public:
    enum class File { Esf, Addr };

    // read: the file as the program read it, in the code page it chose.
    EsfCodePageDialog(const QString &path, File file, const groupaddrio::ReadResult &read,
                      QWidget *parent = nullptr);

    const groupaddrio::ReadResult &result() const { return m_result; }

    // Whether the installer should see the names before they are imported:
    // the program chose the code page and a name holds more than ASCII.
    static bool needed(const groupaddrio::ReadResult &read);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void readAgain();
    void showNames();

    QString m_path;
    File m_file;
    groupaddrio::ReadResult m_result;
    QByteArray m_chosen;   // the code page the program chose
    QComboBox *m_codePage;
    QLabel *m_tie;   // the other code pages named, and whether the one chosen is a guess
    QTreeWidget *m_names;
    QDialogButtonBox *m_buttons;
};
