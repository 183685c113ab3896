#pragma once

// What the property cell editors share: the caption of the edited row, the
// combo boxes, spin boxes and address line edits, and writing a value back
// into its cell. An editor never writes a value the user did not choose: a
// combo whose cell text is none of its items, and a spin box that could not
// show the cell's number as it stands, write nothing until the user changes
// them.

#include "model/panelrecords.h"

#include <QPoint>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QComboBox;
class QDoubleSpinBox;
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

// A box for a number with one decimal that shows and reads "." as the
// decimal sign in every locale and shows its value as the rows do (21, 23.5),
// followed by the suffix.
QDoubleSpinBox *newDecimal(QWidget *parent, double minimum, double maximum, const QString &suffix);
// Shows the number the text starts with (up to the first "("), clamped into
// the range; as loadSpin, a text that is no number or a number the range cut
// leaves the editor unchosen.
void loadDecimal(QDoubleSpinBox *spin, const QString &text);
// The box's number as it shows it, with its suffix, unless it is still unchosen.
void writeDecimal(QDoubleSpinBox *spin, QAbstractItemModel *model, const QModelIndex &index);
// A number as the decimal boxes show it: at most `decimals` places, no
// trailing zeros, "." as the decimal sign.
QString decimalText(double value, int decimals);

// Largest x and y of a control that takes extent on the panel (its picture
// and label), where the control keeps a position; an invalid extent counts as
// the catalogue's item size.
QPoint maxPosition(const Panel_S &panel, const QSizeF &extent);

// A line edit with the validator (owned by the line edit).
QLineEdit *newLineEdit(QWidget *parent, QValidator *(*validator)(QObject *parent) = nullptr);

void writeText(QAbstractItemModel *model, const QModelIndex &index, const QString &text);

} // namespace celleditors
