#pragma once

// The tables of the RS485 schema of "panel.db": registerRs485TableSteps
// adds one write and read step per table.

#include "project/tablesteps.h"

#include <QString>
#include <QStringList>

namespace project::rs485 {

// Every table the RS485 steps create, in the frame's creation order.
QStringList tableNames();

// The steps, one function per table.
TableStep panelSettingStep();
TableStep pageSettingStep();
TableStep panelTypeStep();
TableStep switchStep();
TableStep dimmingStep();
TableStep curtainStep();
TableStep catalogueStep();
TableStep sceneStep();
TableStep customizeStep();
TableStep aircondictionStep();
TableStep backgroundMusicStep();

// specialpanel of page `pageNumber`: "aircondiction" when an air conditioner
// lies on it, else "background music" for a background-music control, else a
// null text (SQL NULL). One value per page.
QString specialPanelOf(const Parameter_S &param, int pageNumber);

// A curtain button image text of the form prefix + number ("o_12"); the
// number, or -1 for any other text.
int curtainButtonNumber(const QString &text, const QString &prefix);

// "icon<K>" with K 0..9: K; -1 for any other text.
int copiedIconIndex(const QString &text);

} // namespace project::rs485

void registerRs485TableSteps(project::TableRegistry &registry);
