#pragma once

// What the property cell editors share: the caption of the edited row, the
// combo boxes, spin boxes and address line edits, and writing a value back
// into its cell. An editor never writes a value the user did not choose: a
// combo whose cell text is none of its items, and a spin box that could not
// show the cell's number as it stands, write nothing until the user changes
// them.

#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QComboBox;
class QLineEdit;
class QModelIndex;
class QObject;
class QSpinBox;
class QValidator;
class QWidget;

namespace celleditors {

// The display text of column 0 of the index's row.
QString captionOf(const QModelIndex &index);
// The cell's text in the edit role.
QString cellText(const QModelIndex &index);

// A combo box (not editable) with the items.
QComboBox *newCombo(QWidget *parent, const QStringList &items);
// Makes the item whose text equals the text exactly current; none when no item does.
void loadCombo(QComboBox *combo, const QString &text);
// The current item's text; false and nothing written when no item is current.
bool writeCombo(QComboBox *combo, QAbstractItemModel *model, const QModelIndex &index);

QSpinBox *newSpin(QWidget *parent, int minimum, int maximum);
// Shows the cell's number, clamped into the range. A text that is no whole
// number, or a number the range cut, leaves the editor unchosen.
void loadSpin(QSpinBox *spin, const QString &text);
// The spin box's number, unless it is still unchosen.
void writeSpin(QSpinBox *spin, QAbstractItemModel *model, const QModelIndex &index);

// A line edit with the validator (owned by the line edit).
QLineEdit *newLineEdit(QWidget *parent, QValidator *(*validator)(QObject *parent) = nullptr);

void writeText(QAbstractItemModel *model, const QModelIndex &index, const QString &text);

} // namespace celleditors
