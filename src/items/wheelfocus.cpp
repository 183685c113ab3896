#include "items/wheelfocus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QSlider>
#include <QWheelEvent>

namespace wheelfocus {

namespace {

const char *const kMark = "wheelNeedsFocus";

bool isBox(const QObject *o)
{
    return qobject_cast<const QAbstractSpinBox *>(o) || qobject_cast<const QComboBox *>(o)
        || qobject_cast<const QSlider *>(o);
}

bool inMarkedWindow(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (w->property(kMark).toBool())
            return true;
    }
    return false;
}

// Hands the wheel on as an unfocused box would have let it pass: to the
// parents in turn until one takes it (the scroll area's viewport).
void passOn(QWidget *box, const QWheelEvent *event)
{
    for (QWidget *w = box->parentWidget(); w; w = w->parentWidget()) {
        QWheelEvent copy(w->mapFromGlobal(event->globalPosition()), event->globalPosition(),
                         event->pixelDelta(), event->angleDelta(), event->buttons(), event->modifiers(),
                         event->phase(), event->inverted(), event->source(), event->pointingDevice());
        const bool handled = QCoreApplication::sendEvent(w, &copy);
        if ((handled && copy.isAccepted()) || w->isWindow())
            return;
    }
}

// One filter for the whole program; it acts only inside marked windows.
class Filter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Wheel && type != QEvent::Show) || !isBox(watched))
            return false;
        auto *box = static_cast<QWidget *>(watched);
        if (!inMarkedWindow(box))
            return false;
        if (type == QEvent::Show) {
            // Before any wheel reaches it: a wheel gives the focus before it is delivered.
            box->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (box->hasFocus())
            return false;
        passOn(box, static_cast<QWheelEvent *>(event));
        return true;
    }
};

} // namespace

void install(QWidget *window)
{
    static QPointer<Filter> filter;
    if (!filter && qApp) {
        filter = new Filter(qApp);
        qApp->installEventFilter(filter);
    }
    window->setProperty(kMark, true);
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (isBox(w))
            w->setFocusPolicy(Qt::StrongFocus);
    }
}

} // namespace wheelfocus
