#pragma once

// Settings windows that scroll: their spin boxes, combo boxes and sliders
// take the focus by click or Tab, never by the wheel, and a wheel turned over
// one without the focus scrolls the window instead of changing its value.

class QWidget;

namespace wheelfocus {

// Applies the rule to every box and slider below window, now and added later.
void install(QWidget *window);

} // namespace wheelfocus
