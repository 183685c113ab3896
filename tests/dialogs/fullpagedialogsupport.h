/*
 * Opens the air-conditioner and music dialogs on a complete record and collects the records they
 * emit. The type of the Opened object selects the concrete dialog; open() then builds it on the
 * record's panel, connects it, loads the record and shows it. Records become texts of name=value
 * entries, from which differences() tells what an edit changed. Requests for a telegram window end
 * up in lists as long as a RecordingRecordTelegrams lives.
 */
#pragma once

// Shared set-up of the air-conditioner and background-music dialog tests:
// panels, a recording telegram window for the records, every record field as
// one text, and a dialog under test with its signals counted.

#include "dialogtestsupport.h"

#include "dialogs/aircondictionsettingdialog.h"
#include "dialogs/aircondictionsettingdialog_knx.h"
#include "dialogs/bgmusicsettingdialog.h"
#include "dialogs/temperaturesendvaluesettingdialog.h"
#include "model/fullpagefields.h"
#include "model/recordfactory.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include <memory>

namespace fullpage {

using dialogtest::panel;

// The type follows from the width alone: 480 gives type 2, any other width type 0. The height is
// passed on unchecked.
inline Panel_S knx(int width = 320, int height = 240)
{
    return panel(width == 480 ? 2 : 0, width, height);
}
// Same rule as knx(): width 480 gives type 52, any other width type 50.
inline Panel_S rs485(int width = 320, int height = 240)
{
    return panel(width == 480 ? 52 : 50, width, height);
}

// ---- every field as text -----------------------------------------------------

inline QString describe(const Aircondiction &a)
{
    dialogtest::Fields f;
    f << a.panel << a.name << a.pos;
    // Runs up to the enumerator count, so a field added before it is compared without a change
    // here, as long as acFieldName() and acText() know it.
    for (int i = 0; i < int(AcField::count); ++i)
        f << acFieldName(AcField(i)) + QLatin1Char('=') + acText(a, AcField(i));
    return f.text();
}

inline QString describe(const Background_Music &b)
{
    dialogtest::Fields f;
    f << b.panel << b.name << b.pos;
    for (int i = 0; i < int(MusicField::count); ++i)
        f << musicFieldName(MusicField(i)) + QLatin1Char('=') + musicText(b, MusicField(i));
    return f.text();
}

// The fields whose texts differ, "name: before -> after" each.
template<typename Record>
QStringList differences(const Record &before, const Record &after)
{
    // Entries are matched by position, up to the shorter text. A changed field reads "name=1 ->
    // name=2"; the first four entries (panel type, panel size, name, position) carry no field
    // name, so a move reads "(0,0) -> (5,0)".
    const QStringList a = describe(before).split(QLatin1Char('|'));
    const QStringList b = describe(after).split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i < qMin(a.size(), b.size()); ++i)
        if (a.at(i) != b.at(i))
            out << a.at(i) + QStringLiteral(" -> ") + b.at(i);
    return out;
}

// ---- new records as the items create them ----------------------------------------

inline Aircondiction newAc(const Panel_S &p, const QPointF &pos = QPointF(0, 0))
{
    return newAircondiction(p, QStringLiteral("Aircondiction"), pos);
}

inline Background_Music newMusic(const Panel_S &p)
{
    return newBackgroundMusic(p, QStringLiteral("background music"));
}

// ---- the telegram window of a record --------------------------------------------

// Records every telegram window asked for with a record; opens nothing.
class RecordingRecordTelegrams
{
public:
    RecordingRecordTelegrams()
    {
        TelegramWindowFactory::setAircondictionCreator(
            [this](QWidget *parent, const Aircondiction &ac, int verifyMode) {
                acCalls.append(ac);
                parents.append(parent);
                modes.append(verifyMode);
                return static_cast<QDialog *>(nullptr);
            });
        TelegramWindowFactory::setBgMusicCreator(
            [this](QWidget *parent, const Background_Music &music, int verifyMode) {
                musicCalls.append(music);
                parents.append(parent);
                modes.append(verifyMode);
                return static_cast<QDialog *>(nullptr);
            });
    }
    ~RecordingRecordTelegrams()
    {
        // Both creators capture this, so both are replaced by empty ones before the lists go away.
        TelegramWindowFactory::setAircondictionCreator({});
        TelegramWindowFactory::setBgMusicCreator({});
    }
    QList<Aircondiction> acCalls;
    QList<Background_Music> musicCalls;
    // Shared by both creators, as is modes, in order of the calls. After one air-conditioner and
    // one music request, parents and modes hold two entries while acCalls and musicCalls hold one
    // each, so indexes match just when a single kind was asked for.
    QList<QWidget *> parents;
    QList<int> modes;
};

// ---- a dialog under test ------------------------------------------------------------

template<typename Dialog, typename Record>
struct Opened {
    // The connections made in open() hold a reference to this object, so it must not be moved
    // while the dialog lives.
    std::unique_ptr<Dialog> dialog;
    QList<Record> saved;
    int updates = 0;

    // A default record stands in when nothing was saved; check saved.size() to tell that from a
    // real save.
    Record last() const { return saved.isEmpty() ? Record() : saved.last(); }
    void ok() { dialog->btn_ok->click(); }
};

// Dialog and Base are named by the caller and Record is deduced. Base is the class that declares
// eSaveSwitchParameter, shared by the KNX and RS485 dialogs.
template<typename Dialog, typename Base, typename Record>
void open(Opened<Dialog, Record> &o, const Record &record)
{
    // Assigning destroys a dialog opened earlier through o, but saved and updates keep their
    // contents.
    o.dialog = std::make_unique<Dialog>(nullptr, record.panel);
    QObject::connect(o.dialog.get(), &Base::eSaveSwitchParameter,
                     [&o](const Record &r) { o.saved.append(r); });
    QObject::connect(o.dialog.get(), &MySettingWidget::eNeedUpdate, [&o] { ++o.updates; });
    // Loaded after connecting, so updates sent while loading are counted, and before show(), so
    // the dialog appears with its values already set.
    o.dialog->mSetParameter(record);
    o.dialog->show();
}

using AcKnx = Opened<AircondictionSettingDialog_knx, Aircondiction>;
using AcRs485 = Opened<AircondictionSettingDialog_rs485, Aircondiction>;
using MusicKnx = Opened<bgMusicSettingDialog_Knx, Background_Music>;
using MusicRs485 = Opened<bgMusicSettingDialog_rs485, Background_Music>;

inline void openAc(AcKnx &o, const Aircondiction &r)
{
    open<AircondictionSettingDialog_knx, AircondictionSettingDialog>(o, r);
}
inline void openAc(AcRs485 &o, const Aircondiction &r)
{
    open<AircondictionSettingDialog_rs485, AircondictionSettingDialog>(o, r);
}
inline void openMusic(MusicKnx &o, const Background_Music &r)
{
    open<bgMusicSettingDialog_Knx, BgMusicSettingDialog>(o, r);
}
inline void openMusic(MusicRs485 &o, const Background_Music &r)
{
    open<bgMusicSettingDialog_rs485, BgMusicSettingDialog>(o, r);
}

// ---- widget states -------------------------------------------------------------------

inline QList<int> values(const QList<QSpinBox *> &boxes)
{
    QList<int> v;
    for (const QSpinBox *b : boxes)
        v << b->value();
    return v;
}

// "1" for an enabled box, "0" for a disabled one.
inline QString enabledMask(const QList<QSpinBox *> &boxes)
{
    // One character per box in list order: three boxes with the middle one disabled give "101". A
    // box also counts as disabled when a parent widget is.
    QString m;
    for (const QSpinBox *b : boxes)
        m += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return m;
}

inline void setValues(const QList<QSpinBox *> &boxes, const QList<int> &v)
{
    // Stops at the shorter list, so boxes without a value keep theirs. QSpinBox limits a value to
    // its range, so values() may return something else than was set.
    for (int i = 0; i < boxes.size() && i < v.size(); ++i)
        boxes.at(i)->setValue(v.at(i));
}

// The send-value dialog on screen, if exactly one is.
inline TemperatureSendValueSettingDialog *sendValueDialog()
{
    return dialogtest::onlyVisible<TemperatureSendValueSettingDialog>();
}

inline void closeSendValueDialogs()
{
    // Hidden dialogs are closed too, not just the one sendValueDialog() would find.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<TemperatureSendValueSettingDialog *>(w))
            d->close();
    // Carries out pending deleteLater() calls now instead of waiting for the event loop, so a
    // dialog that deletes itself on closing is gone on return. The null receiver means objects of
    // any kind, so pointers to others awaiting deletion become invalid as well.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace fullpage
