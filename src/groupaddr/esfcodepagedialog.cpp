/*
 * Lets the user check how the names of an ESF or address file read in one code page, and read the
 * file again in another. The constructor takes a finished reading, fills the code page box and the
 * note about ties, and shows a sample of the names. A change of the box runs readAgain(), which
 * replaces m_result, and then showNames(), which redraws the sample and sets the OK button and the
 * note to match. needed() judges from a reading alone whether the window has something to ask.
 */
#include "groupaddr/esfcodepagedialog.h"

#include "groupaddr/groupaddrlog.h"
#include "model/esfcodepage.h"
#include "model/notifier.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// How many names the window shows.
constexpr int ShownNames = 12;

// Tests UTF-16 units: "Küche" counts because of its ü (0xFC), "Kitchen" does not, and an empty
// text gives false. needed() and showNames() share this test, so a reading that needed() accepts
// has at least one name to show.
bool beyondAscii(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x80; });
}

// The window's name of a code page.
QString labelOf(const esfcodepage::CodePage &page)
{
    // The table holds plain strings, so the label is translated here at run time, under the same
    // context that tr() uses in this class.
    return QCoreApplication::translate("EsfCodePageDialog", page.label);
}

} // namespace

// The reading is copied into m_result, which later readings replace, while m_chosen keeps the code
// page it came with. showNames() compares the two choices through m_chosen, so it must not change
// afterwards.
EsfCodePageDialog::EsfCodePageDialog(const QString &path, File file, const groupaddrio::ReadResult &read,
                                     QWidget *parent)
    : QDialog(parent), m_path(path), m_file(file), m_result(read), m_chosen(read.codePage)
{
    setObjectName("EsfCodePageDialog");
    auto *layout = new QVBoxLayout(this);

    auto *explanation = new QLabel(this);
    if (file == File::Esf) {
        setWindowTitle(tr("Code page of the export"));
        explanation->setText(tr("ETS writes the export in the code page of the Windows it runs on, and the "
                                "file does not say which. Check the names as read; if they look wrong, "
                                "choose the code page of the PC that wrote the file."));
    } else {
        setWindowTitle(tr("Code page of the address file"));
        explanation->setText(tr("The address file is not in UTF-8, the encoding the program writes: an editor "
                                "saved it in the code page of the Windows it runs on, and the file does not say "
                                "which. Check the names as read; if they look wrong, choose the code page of the "
                                "PC that saved the file."));
    }
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    auto *form = new QFormLayout;
    m_codePage = new QComboBox(this);
    m_codePage->setObjectName("comboBox_codePage");
    // Each item carries its codec name as data. The later steps go by that data and not by the
    // label, so translating labels cannot change which codec is read.
    for (const esfcodepage::CodePage &page : esfcodepage::codePages())
        m_codePage->addItem(labelOf(page), page.codec);
    // findData() gives -1 for a codec the table does not hold, which leaves the box without a
    // choice.
    m_codePage->setCurrentIndex(m_codePage->findData(m_result.codePage));
    form->addRow(tr("Code page:"), m_codePage);
    layout->addLayout(form);

    // A reading in another code page that weighs alike: the installer looks
    // before pressing OK.
    m_tie = new QLabel(this);
    m_tie->setObjectName("label_tie");
    m_tie->setWordWrap(true);
    m_tie->setStyleSheet(QStringLiteral("font-weight: bold"));
    QStringList others;
    // A codec without a table entry has no label and drops out, so the texts below go by the size
    // of others, not of tiedWith.
    for (const QByteArray &codec : read.tiedWith) {
        if (const esfcodepage::CodePage *other = esfcodepage::find(codec))
            others << labelOf(*other);
    }
    if (others.size() == 1) {
        m_tie->setText(tr("The file reads as plausibly in %1. Check the names; if they look wrong, choose %1.")
                           .arg(others.at(0)));
    } else if (!others.isEmpty()) {
        m_tie->setText(tr("The file reads as plausibly in each of these: %1. Check the names; if they look "
                          "wrong, choose the one of the PC that wrote the file.")
                           .arg(others.join(tr(", ", "between code page names"))));
    }
    // The sentence about guessing extends a tie text and never stands alone: without a named
    // alternative the note stays empty and hidden.
    if (read.guess && !others.isEmpty())
        m_tie->setText(m_tie->text() + ' ' + tr("The names do not tell their code page: the one chosen is a guess."));
    layout->addWidget(m_tie);

    layout->addWidget(new QLabel(tr("Names as read in this code page:"), this));
    m_names = new QTreeWidget(this);
    m_names->setObjectName("treeWidget_names");
    m_names->setRootIsDecorated(false);
    m_names->setHeaderLabels({tr("Group address"), tr("Name")});
    m_names->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(m_names);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only after the box is filled and set, otherwise building the window would already
    // read the file again.
    connect(m_codePage, &QComboBox::currentIndexChanged, this, &EsfCodePageDialog::readAgain);

    // Uses the tree, the buttons and the note, so it has to follow the creation of all three.
    showNames();
    resize(520, 400);
    // The keys work at once: arrows change the code page, Enter is OK, Escape Cancel.
    m_codePage->setFocus();
}

void EsfCodePageDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    raise();
    activateWindow();
}

bool EsfCodePageDialog::needed(const groupaddrio::ReadResult &read)
{
    return read.ok() && read.codePageFrom == groupaddrio::ReadResult::Chosen
        && std::any_of(read.entries.cbegin(), read.entries.cend(),
                       [](const GroupAddrData &e) { return beyondAscii(e.name); });
}

void EsfCodePageDialog::readAgain()
{
    // The file is read from disk again by its path, so it must still be there. A failed reading
    // replaces m_result too: OK then stays off until a code page is chosen that reads.
    const QByteArray codec = m_codePage->currentData().toByteArray();
    qCDebug(lcGroupAddr) << "read again in" << codec;
    m_result = m_file == File::Esf ? groupaddrio::importEsf(m_path, codec) : groupaddrio::importAddr(m_path, codec);
    if (!m_result.ok()) {
        const QString file = QDir::toNativeSeparators(m_path);
        // The first two errors concern the file itself and come with a detail; any other error is
        // put down to the code page, which the user can change in the window still open.
        notifier().warning(this, tr("Import failed"),
                           m_result.error == groupaddrio::ReadResult::CannotOpen
                                   || m_result.error == groupaddrio::ReadResult::CannotRead
                               ? tr("Cannot read the file \"%1\":\n%2").arg(file, m_result.detail)
                               : tr("The file \"%1\" cannot be read in this code page.").arg(file));
    }
    showNames();
}

void EsfCodePageDialog::showNames()
{
    m_names->clear();
    // Counts the rows added, not the entries passed: after 200 plain names, 15 names with umlauts
    // still fill the sample, with the first 12 of them.
    int shown = 0;
    for (const GroupAddrData &e : std::as_const(m_result.entries)) {
        if (!beyondAscii(e.name))
            continue;
        m_names->addTopLevelItem(new QTreeWidgetItem(QStringList{e.addr, e.name}));
        if (++shown == ShownNames)
            break;
    }
    // Ties OK to the latest reading, so a failed one cannot be accepted through the button.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_result.ok());
    // The note speaks of the reading the program chose.
    m_tie->setVisible(!m_tie->text().isEmpty() && m_codePage->currentData().toByteArray() == m_chosen);
}
