#include "properties/celldelegate.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// A line edit holding what its validator does not take as it stands.
QLineEdit *unfinishedLine(QObject *editor)
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    return line && !line->hasAcceptableInput() ? line : nullptr;
}

} // namespace

CellDelegate::CellDelegate(QObject *parent) : QItemDelegate(parent)
{
    // Connected before the view connects: the text is written while the
    // view still knows the editor's cell.
    connect(this, &QAbstractItemDelegate::closeEditor, this, &CellDelegate::writeUnfinished);
}

bool CellDelegate::eventFilter(QObject *object, QEvent *event)
{
    // The toolkit keeps an editor with unfinished text open on Tab; it
    // moves on, and the text is written as it is on closing.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && unfinishedLine(object)) {
            emit closeEditor(static_cast<QWidget *>(object),
                             key == Qt::Key_Tab ? EditNextItem : EditPreviousItem);
            return true;
        }
    }
    return QItemDelegate::eventFilter(object, event);
}

void CellDelegate::writeUnfinished(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Closed without being written back: losing the focus writes only
    // text the validator takes.
    if (hint != RevertModelCache && unfinishedLine(editor))
        emit commitData(editor);
}
