#pragma once

// The item delegate every cell editor of the property tree comes from. A line
// edit whose text its validator does not yet take (an address or function
// code left unfinished) is written back when its editor closes by Tab or by
// losing the focus, so that the delegate's write-back turns it into the empty
// text; Enter keeps such an editor open, Escape drops the edit.

#include <QItemDelegate>

class CellDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit CellDelegate(QObject *parent);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void writeUnfinished(QWidget *editor, QAbstractItemDelegate::EndEditHint hint);
};
