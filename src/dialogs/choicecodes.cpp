/*
 * Carries stored codes and numbers into widgets and back, so that a value the widget cannot show
 * survives a save.
 */
#include "dialogs/choicecodes.h"

#include <QComboBox>
#include <QSpinBox>

namespace choice {

void select(QComboBox *box, int code)
{
    box->setCurrentIndex(code >= 0 && code < box->count() ? code : -1);
}

int code(const QComboBox *box, int loaded)
{
    const int index = box->currentIndex();
    return index < 0 ? loaded : index;
}

void showNumber(QSpinBox *box, int stored)
{
    box->setValue(stored);
}

int number(const QSpinBox *box, int stored)
{
    const int shown = box->value();
    // With range 1..6 and stored 9, a shown 6 gives 9 back.
    return shown == qBound(box->minimum(), stored, box->maximum()) ? stored : shown;
}

} // namespace choice
