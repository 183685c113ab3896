#pragma once

// A list whose positions are the stored codes. A code the list does not hold
// shows no entry and goes back to the record as it was loaded.

class QComboBox;

namespace choice {

// Selects position `code`, or no entry when the list has no such position.
void select(QComboBox *box, int code);
// The selected position, or `loaded` when no entry is selected.
int code(const QComboBox *box, int loaded);

} // namespace choice
