#include "dialogs/choicecodes.h"

#include <QComboBox>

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

} // namespace choice
