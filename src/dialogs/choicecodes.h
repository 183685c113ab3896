#pragma once

// A list whose positions are the stored codes. A code the list does not hold
// shows no entry and goes back to the record as it was loaded. A number box
// that cannot show a stored number shows the nearest it holds and gives the
// stored number back unless the user sets another.

class QComboBox;
class QSpinBox;

namespace choice {

// Selects position `code`, or no entry when the list has no such position.
void select(QComboBox *box, int code);
// The selected position, or `loaded` when no entry is selected.
int code(const QComboBox *box, int loaded);

// Shows `stored`, or the nearest number of the box's range.
void showNumber(QSpinBox *box, int stored);
// The shown number, or `stored` while the box shows what showNumber showed for it.
int number(const QSpinBox *box, int stored);

} // namespace choice
