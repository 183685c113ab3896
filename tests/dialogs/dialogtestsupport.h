/*
 * Opens a settings dialog on a given record and keeps what a test compares afterwards. An open
 * function creates the dialog, gives it to the Handle, connects its signals through watch() and
 * then loads the record, so signals sent during loading are counted too. describe() turns the
 * record passed in and the records emitted later into text, which makes loaded and saved
 * comparable as strings. The connections refer to the Handle itself, so it must stay at one
 * address while its dialog lives.
 */
#pragma once

// Shared set-up of the settings dialog tests: the shipped catalogue and
// images, panels, recording hooks for the icon selection and the telegram
// window, one handle per dialog with its address fields in check order, and
// a flat text of every record field for comparisons.

#include "cataloguefixture.h"
#include "recordingicons.h"
#include "recordingnotifier.h"
#include "testsupport.h"

#include "dialogs/curtainpartsetwid.h"
#include "dialogs/curtainsetwid.h"
#include "dialogs/customsetwid.h"
#include "dialogs/dimmingsetwid.h"
#include "dialogs/scenesetwid.h"
#include "dialogs/switchsetwid.h"
#include "dialogs/windowhooks.h"
#include "model/panelparameter.h"
#include "model/uipointsetclass.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <functional>
#include <memory>

namespace dialogtest {

using ::IconCall;
using ::RecordingIcons;

inline Panel_S panel(int type, int width = 320, int height = 240)
{
    Panel_S p;
    p.panel_type = type;
    p.panel_size = QSize(width, height);
    return p;
}

inline Panel_S knx() { return panel(0); }
inline Panel_S rs485() { return panel(50); }

// Takes type and size from p and passes on loadShipped()'s pointer, the result
// WorkFolder::enterShipped() tests for success.
inline PanelParameter *usePanel(const Panel_S &p)
{
    return CatalogueFixture::loadShipped(p.panel_type, p.panel_size.width(), p.panel_size.height());
}

// Writes into the object getInstance() hands out, so the index stays set for later tests until it
// is written again.
inline void setLayoutIndex(int index)
{
    UiPointSetClass::getInstance()->panelPara.whichLayout = index;
}

// The one visible top-level window of class Window; nullptr when there is
// none or more than one.
template<typename Window>
Window *onlyVisible()
{
    Window *found = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // The cast accepts subclasses too, which is how onlyVisible<MySettingWidget>() finds any
        // of the concrete dialogs. Hidden windows are passed over and do not make the result
        // ambiguous.
        auto *d = qobject_cast<Window *>(w);
        if (d && d->isVisible()) {
            // A second match gives up at once, so a test never works on whichever window happened
            // to be listed first.
            if (found)
                return nullptr;
            found = d;
        }
    }
    return found;
}

// The one settings dialog on screen.
inline MySettingWidget *openDialog() { return onlyVisible<MySettingWidget>(); }

// ---- recording hooks ----------------------------------------------------------

struct TelegramCall {
    QString address;
    QString kind;
    int value;
    int verifyMode;
};

// Records every telegram window asked for; opens nothing.
class RecordingTelegrams
{
public:
    RecordingTelegrams()
    {
        // The creator captures this, so it must not outlive the object; the destructor replaces it
        // with an empty one. Two recorders should not overlap in time, since the first to go
        // clears the hook whoever set it.
        TelegramWindowFactory::setCreator([this](QWidget *, const QString &address,
                                                 const QString &kind, int value, int verifyMode) {
            calls.append({address, kind, value, verifyMode});
            return static_cast<QDialog *>(nullptr);
        });
    }
    ~RecordingTelegrams() { TelegramWindowFactory::setCreator({}); }
    QList<TelegramCall> calls;
};

// ---- flat record texts --------------------------------------------------------

class Fields
{
public:
    // Values are kept in streaming order and joined by '|': QPointF(1.5, 2) followed by QSize(320,
    // 240) gives "(1.5,2)|320x240". An empty string still takes its place between two bars, so
    // later entries do not shift.
    Fields &operator<<(int v) { m_list << QString::number(v); return *this; }
    Fields &operator<<(const QString &v) { m_list << v; return *this; }
    Fields &operator<<(const QPointF &v)
    {
        m_list << QStringLiteral("(%1,%2)").arg(v.x()).arg(v.y());
        return *this;
    }
    Fields &operator<<(const QSize &v)
    {
        m_list << QStringLiteral("%1x%2").arg(v.width()).arg(v.height());
        return *this;
    }
    // Adds two entries, so a text that starts with the panel begins "0|320x240" for knx() and
    // "50|320x240" for rs485().
    Fields &operator<<(const Panel_S &p) { return *this << p.panel_type << p.panel_size; }
    QString text() const { return m_list.join(QLatin1Char('|')); }

private:
    QStringList m_list;
};

// Comparisons see just what is streamed here: a field added to Switch_S goes unnoticed until it is
// added to this list as well. The same holds for the other describe() functions below.
inline QString describe(const Switch_S &s)
{
    Fields f;
    f << s.panel << s.name << s.image << s.pos << s.knx.length << s.knx.priority << s.knx.addr_read
      << s.knx.addr << s.addr_485 << s.function_485 << s.status << s.data;
    return f.text();
}

inline QString describe(const Dimming_S &d)
{
    Fields f;
    f << d.panel << d.name << d.image << d.pos << d.knx.priority << d.knx.switch_length
      << d.knx.dimming_length << d.knx.status_length << d.knx.switch_group
      << d.knx.brightness_group << d.knx.absolute_group << d.interval_period << d.addr_485
      << d.data << d.function_485 << d.status << d.mode;
    // Five entries per node follow the fixed fields, so records with different numbers of nodes
    // give texts of different length.
    for (const DimmingNode_S &n : d.dim_nodes)
        f << n.name << n.x << n.y << n.image << n.size;
    return f.text();
}

// Lets a curtain node be streamed like a plain value; it adds three entries and returns f, so
// calls can be chained.
inline Fields &operator<<(Fields &f, const CurtainNode_S &n)
{
    return f << n.name << n.image << n.pos;
}

inline QString describe(const Curtain_S &c)
{
    Fields f;
    const CurtainMain_S &m = c.main;
    f << c.panel << m.name << m.image << m.pos << m.length << m.priority << m.travel_addr
      << m.stop_addr << m.flag << m.addr_485 << m.function_485 << m.data << m.status
      << c.part.text << c.part.curtain_type;
    // Four nodes of three entries each, twelve in all; the order tells which part an entry belongs
    // to.
    f << c.part.open << c.part.close << c.part.stop << c.part.back;
    return f.text();
}

inline QString describe(const Scene_S &s)
{
    Fields f;
    f << s.panel << s.name << s.image << s.pos << s.length << s.priority << s.group_add << s.value1
      << s.value2 << s.flag << s.addr_485 << s.function_485 << s.status << s.data;
    return f.text();
}

inline QString describe(const Customize_S &c)
{
    Fields f;
    // The number of telegrams goes in ahead of the telegrams themselves. The int() makes the int
    // overload match whatever type size() returns.
    f << c.panel << c.name << c.image << c.pos << c.priority << c.num << c.addr_485
      << c.function_485 << c.data << c.status << int(c.telegrams.size());
    for (const Telegram_S &t : c.telegrams)
        f << t.length << t.addr << t.value;
    return f.text();
}

// Gives watch() a describe() for curtain parts, whose dialog emits a bare node instead of a whole
// record.
inline QString describe(const CurtainNode_S &n)
{
    Fields f;
    f << n;
    return f.text();
}

// ---- one dialog under test ----------------------------------------------------------

enum class Kind {
    SwitchKnx, SwitchRs485, DimmingKnx, DimmingRs485, Curtain, Scene, CustomKnx, CustomRs485,
    CurtainPart
};

// A dialog loaded with a record, its signals counted and the last emitted
// record kept as text.
struct Handle {
    // Owns the dialog. The line edits and the functions below point into it, so they are invalid
    // once it is reset or replaced.
    std::unique_ptr<MySettingWidget> dialog;
    int saves = 0;
    int updates = 0;
    QString saved;                        // describe() of the last emitted record
    QList<QLineEdit *> addressEdits;      // in check order
    QLineEdit *functionEdit = nullptr;    // RS485 custom
    // Reads the dialog's m_parameter at the time of the call, so the same function shows the
    // addresses before and after an edit. Left empty for a curtain part.
    std::function<QStringList()> storedAddresses;   // the record's, in check order
    // Set for the RS485 switch, dimming and custom dialogs and for curtain and scene. For the
    // other kinds it is empty, and calling an empty std::function throws std::bad_function_call.
    std::function<void()> showMessage;    // presses the telegram button
    QString loaded;                       // describe() of the loaded record
};

// Dialog is the class that declares the save signal, not the concrete KNX or RS485 class, so one
// instantiation serves both. The counters are never set back here: opening a second dialog on the
// same Handle goes on counting from the old values.
template<typename Dialog, typename Record, typename Signal>
void watch(Handle &h, Dialog *d, Signal signal)
{
    QObject::connect(d, signal, [&h](Record r) {
        ++h.saves;
        h.saved = describe(r);
    });
    QObject::connect(d, &MySettingWidget::eNeedUpdate, [&h] { ++h.updates; });
}

inline void openSwitch(Handle &h, Kind kind, Switch_S r)
{
    SwitchSetWid *d;
    if (kind == Kind::SwitchKnx) {
        auto *k = new SwitchSetWid_Knx;
        h.addressEdits = {k->lineedit_switch_addr, k->lineedit_status_addr};
        // Captures the concrete pointer because h.dialog is a MySettingWidget, through which the
        // members of the KNX class cannot be reached.
        h.storedAddresses = [k] { return QStringList{k->m_parameter.knx.addr, k->m_parameter.knx.addr_read}; };
        d = k;
    } else {
        auto *s = new SwitchSetWid_Rs485;
        h.addressEdits = {s->lineedit_addr};
        h.storedAddresses = [s] { return QStringList{s->m_parameter.addr_485}; };
        h.showMessage = [s] { s->btn_show_message->click(); };
        d = s;
    }
    h.dialog.reset(d);
    // Connected before the record is loaded; the other way round, a signal sent by mSetParameter()
    // would be missed.
    watch<SwitchSetWid, Switch_S>(h, d, &SwitchSetWid::eSaveSwitchParameter);
    d->mSetParameter(r);
    // Taken from r, not from the dialog's m_parameter, so a value the dialog changes while loading
    // shows up as a difference from loaded.
    h.loaded = describe(r);
}

inline void openDimming(Handle &h, Kind kind, Dimming_S r)
{
    DimmingSetWid *d;
    if (kind == Kind::DimmingKnx) {
        auto *k = new DimmingSetWid_Knx(nullptr, &r.panel);
        h.addressEdits = {k->lineedit_switch_addr, k->lineedit_dimming_addr, k->lineedit_status_addr};
        h.storedAddresses = [k] {
            // Must follow the order of addressEdits, as tests pair the two by index: the dimming
            // edit goes with absolute_group and the status edit with brightness_group.
            return QStringList{k->m_parameter.knx.switch_group, k->m_parameter.knx.absolute_group,
                               k->m_parameter.knx.brightness_group};
        };
        d = k;
    } else {
        auto *s = new DimmingSetWid_Rs485(nullptr, &r.panel);
        h.addressEdits = {s->lineedit_addr};
        h.storedAddresses = [s] { return QStringList{s->m_parameter.addr_485}; };
        h.showMessage = [s] { s->btn_show_message->click(); };
        d = s;
    }
    h.dialog.reset(d);
    watch<DimmingSetWid, Dimming_S>(h, d, &DimmingSetWid::eSaveSwitchParameter);
    d->mSetParameter(r);
    h.loaded = describe(r);
}

inline void openCurtain(Handle &h, Curtain_S r)
{
    auto *d = new CurtainSetWid(nullptr, r.panel);
    h.dialog.reset(d);
    // One dialog serves both buses, so the two group addresses and the RS485 address are listed
    // whichever panel the record is on.
    h.addressEdits = {d->lineedit_travel_addr, d->lineedit_stop_addr, d->lineedit_addr};
    h.storedAddresses = [d] {
        return QStringList{d->m_parameter.main.travel_addr, d->m_parameter.main.stop_addr,
                           d->m_parameter.main.addr_485};
    };
    h.showMessage = [d] { d->btn_show_message->click(); };
    watch<CurtainSetWid, Curtain_S>(h, d, &CurtainSetWid::eSaveSwitchParameter);
    d->setParameter(r);
    h.loaded = describe(r);
}

inline void openScene(Handle &h, Scene_S r)
{
    auto *d = new SceneSetWid(nullptr, r.panel);
    h.dialog.reset(d);
    h.addressEdits = {d->lineedit_group_addr, d->lineedit_addr};
    h.storedAddresses = [d] { return QStringList{d->m_parameter.group_add, d->m_parameter.addr_485}; };
    h.showMessage = [d] { d->btn_show_message->click(); };
    watch<SceneSetWid, Scene_S>(h, d, &SceneSetWid::eSaveSwitchParameter);
    d->setParameter(r);
    h.loaded = describe(r);
}

inline void openCustom(Handle &h, Kind kind, Customize_S r)
{
    CustomSetWid *d;
    if (kind == Kind::CustomKnx) {
        auto *k = new CustomSettingDialog_Knx(r.panel);
        // Rows are appended, unlike the assignments in the other branches, so h.addressEdits has
        // to be empty on entry.
        for (const auto &row : k->telegram_rows)
            h.addressEdits << row.lineedit_addr;
        h.storedAddresses = [k] {
            QStringList l;
            for (const Telegram_S &t : k->m_parameter.telegrams)
                l << t.addr;
            // Keeps the first six telegrams at most: a record with eight gives six addresses, one
            // with two gives two.
            return l.mid(0, 6);
        };
        d = k;
    } else {
        auto *s = new CustomSettingDialog_RS485(r.panel);
        h.addressEdits = {s->lineedit_addr};
        h.functionEdit = s->lineedit_function;
        h.storedAddresses = [s] { return QStringList{s->m_parameter.addr_485}; };
        h.showMessage = [s] { s->btn_show_message->click(); };
        d = s;
    }
    h.dialog.reset(d);
    watch<CustomSetWid, Customize_S>(h, d, &CustomSetWid::eSaveSwitchParameter);
    d->mSetParameter(r);
    h.loaded = describe(r);
}

// A node carries no panel of its own, so the panel is passed beside it. The address lists and the
// telegram function of the Handle stay as they were, empty in a new one.
inline void openCurtainPart(Handle &h, const Panel_S &panel, int part, CurtainNode_S node)
{
    auto *d = new CurtainPartSetWid;
    h.dialog.reset(d);
    watch<CurtainPartSetWid, CurtainNode_S>(h, d, &CurtainPartSetWid::eSaveCurtainPartParameter);
    d->setPartIndex(part);
    d->setParameter(panel, node);
    h.loaded = describe(node);
}

// New records as a control on the panel would carry them.
template<typename Record>
Record recordOn(const Panel_S &panel)
{
    Record r;
    r.panel = panel;
    return r;
}

// Curtains need their own maker because curtain_type sits in the nested part record, which
// recordOn() does not touch.
inline Curtain_S curtainOn(const Panel_S &panel, int curtainType = 1)
{
    Curtain_S c;
    c.panel = panel;
    c.part.curtain_type = curtainType;
    return c;
}

// Opens a dialog of the kind with a new control's record on the panel.
inline void openNew(Handle &h, Kind kind, const Panel_S &panel)
{
    // The kind alone picks the dialog; nothing here checks that the panel is of the same bus, so
    // the caller must pass a matching pair. Without a default branch, compilers can warn when a
    // new Kind is not handled.
    switch (kind) {
    case Kind::SwitchKnx:
    case Kind::SwitchRs485: openSwitch(h, kind, recordOn<Switch_S>(panel)); break;
    case Kind::DimmingKnx:
    case Kind::DimmingRs485: openDimming(h, kind, recordOn<Dimming_S>(panel)); break;
    case Kind::Curtain: openCurtain(h, curtainOn(panel)); break;
    case Kind::Scene: openScene(h, recordOn<Scene_S>(panel)); break;
    case Kind::CustomKnx:
    case Kind::CustomRs485: openCustom(h, kind, recordOn<Customize_S>(panel)); break;
    case Kind::CurtainPart: openCurtainPart(h, panel, 1, CurtainNode_S()); break;
    }
}

// click() does nothing on a disabled button, so saves then stays unchanged. The handlers connected
// in watch() run directly, so a record emitted during the click is already in h.saved on return.
inline void pressOk(Handle &h)
{
    h.dialog->btn_ok->click();
}

} // namespace dialogtest

// Lets a Kind be stored in a QVariant and so be a column of a data-driven test. The macro has to
// stand outside the namespace.
Q_DECLARE_METATYPE(dialogtest::Kind)
