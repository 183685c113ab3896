#pragma once

#include "model/groupaddrio.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QTreeWidget;

// Shows the names of an ".esf" file as read in the code page the program
// chose, before anything is imported, and lets the installer read the file
// in another code page ETS writes; where another code page's reading weighs
// alike, it says so and names it. Accepted, result() is the file as read in
// the code page shown.
class EsfCodePageDialog : public QDialog
{
    Q_OBJECT
public:
    // read: the file as the program read it, in the code page it chose.
    EsfCodePageDialog(const QString &path, const groupaddrio::ReadResult &read, QWidget *parent = nullptr);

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
    groupaddrio::ReadResult m_result;
    QByteArray m_chosen;   // the code page the program chose
    QComboBox *m_codePage;
    QLabel *m_tie;
    QTreeWidget *m_names;
    QDialogButtonBox *m_buttons;
};
