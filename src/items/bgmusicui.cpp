/*
 * Holds one Background_Music record and links it to the page's touch areas, tooltips, settings
 * dialog and copy list. Which fields count, and how the tooltips read, depends on whether the
 * panel type is an RS485 one or KNX. toStringList() and setFromStringList() walk the same ordered
 * field table, so what one writes the other can read back. A double-click on the list key takes
 * three steps: the hover move notes that the pointer is on the key, the double-click turns that
 * into a request, and the following release builds the list page if needed and emits the signals
 * that show it.
 */
#include "items/bgmusicui.h"

#include "items/bgmusicsecondscene.h"
#include "items/copylist.h"
#include "items/itemslog.h"
#include "model/fullpagefields.h"
#include "model/notifier.h"
#include "model/panelparameter.h"

#include <QGraphicsSceneHoverEvent>

using namespace copylist;

namespace {

constexpr int HeadLength = 4;   // panel type, name, x, y

// Returns the run of AcValueCount fields that starts at first, so a group can be named by its
// first member alone.
QList<MusicField> valueGroup(MusicField first)
{
    QList<MusicField> f;
    for (int i = 0; i < AcValueCount; ++i)
        f << musicField(first, i);
    return f;
}

// KNX fields in copy-list order. An element carries no field name, only its place, so inserting or
// swapping an entry here shifts the meaning of each later element in lists already copied.
const QList<MusicField> &knxFields()
{
    static const QList<MusicField> fields =
        QList<MusicField>{MusicField::obj_set_mode_addr, MusicField::obj_status_mode_addr,
                          MusicField::obj_mode_setting_value}
        + valueGroup(MusicField::obj_set_mode_value_0)
        + valueGroup(MusicField::obj_status_mode_value_0)
        + QList<MusicField>{MusicField::obj_set_music_format_addr,
                            MusicField::obj_status_music_format_addr,
                            MusicField::obj_music_format_setting_value}
        + valueGroup(MusicField::obj_set_music_format_value_0)
        + valueGroup(MusicField::obj_status_music_format_value_0)
        + QList<MusicField>{MusicField::obj_set_playstop_addr, MusicField::obj_stauts_playstop_addr,
                            MusicField::obj_playstop_setting_value,
                            MusicField::obj_power_setting_value, MusicField::obj_set_power_addr,
                            MusicField::obj_status_power_addr,
                            MusicField::obj_prenext_setting_value, MusicField::obj_set_prenext_addr,
                            MusicField::obj_volum_setting_value, MusicField::obj_set_volum_addr,
                            MusicField::obj_status_volum_addr, MusicField::volum_init,
                            MusicField::volum_type};
    return fields;
}

// RS485 fields in copy-list order, under the same rule of place. There are 11, so with the head a
// list needs at least 15 elements: element 4 is isOpen and element 14 is volume_addr.
const QList<MusicField> &rs485Fields()
{
    static const QList<MusicField> fields = {
        MusicField::isOpen,          MusicField::isPlay,
        MusicField::mode,            MusicField::voice_source,
        MusicField::volume,          MusicField::mode_addr,
        MusicField::music_former_next_addr, MusicField::open_close_addr,
        MusicField::play_stop_addr,  MusicField::source_addr,
        MusicField::volume_addr};
    return fields;
}

// Touch areas of the 320 x 240 and 480 x 800 pictures, in hit order.
const QList<HoverArea> &areasOfSize(const QSize &size)
{
    static const QList<HoverArea> small = {
        hoverArea(0, 12, 0, 58, 46),      hoverArea(1, 262, 0, 308, 46),
        hoverArea(2, 52, 64, 98, 111),    hoverArea(3, 221, 64, 267, 110),
        hoverArea(4, 125, 43, 194, 111),  hoverArea(5, 96, 128, 142, 174),
        hoverArea(6, 177, 128, 223, 174)};
    static const QList<HoverArea> large = {
        hoverArea(0, 123, 0, 202, 79),    hoverArea(1, 277, 0, 356, 79),
        hoverArea(2, 34, 161, 113, 240),  hoverArea(3, 366, 161, 445, 240),
        hoverArea(4, 174, 136, 305, 265), hoverArea(5, 123, 322, 202, 401),
        hoverArea(6, 277, 322, 356, 401)};
    // Static like the other two, because the function returns a reference that must outlive the
    // call. An empty list tells hoverMoveEvent() that this panel size has no touch areas.
    static const QList<HoverArea> none;
    if (size == QSize(320, 240))
        return small;
    if (size == QSize(480, 800))
        return large;
    return none;
}

// The four values of a send-value group.
QList<int> valuesOf(const Background_Music &b, MusicField first)
{
    QList<int> values;
    for (MusicField f : valueGroup(first))
        values << musicInt(b, f);
    return values;
}

} // namespace

// Builds the default record first, then decides once, for the life of the item, whether a music
// list page exists. secondScene() and the double-click both rely on that decision.
BgMusicUI::BgMusicUI(Panel_S panel)
    : FullPageUI(panel, QStringLiteral("bgmusic"))
{
    m_parameter = newBackgroundMusic(panel, tr("background music"));
    fillMusicAddresses(m_parameter);

    // The catalogue entry of the music control names the word in every language.
    const QString music = tr("Music");
    const QList<ControlUISetting_S> controls = PanelParameter::getInstance()->getCurrentModel().controls;
    for (const ControlUISetting_S &entry : controls) {
        // The match is on the translated word, so it holds only if the catalogue names and tr()
        // use the same language. An entry must also have parts; the first one that fits settles
        // it.
        if (entry.name.contains(music) && entry.hasParts) {
            m_hasList = true;
            break;
        }
    }
    setImage(PanelParameter::getInstance()->getDefaultBgMusicIcon());
}

BgMusicUI::~BgMusicUI()
{
    // The list page is created without a parent, so it is freed here. If it was never opened the
    // pointer is null and delete does nothing.
    delete m_secondScene;
}

// Builds the list page on the first call and hands out the same one afterwards. The cached pointer
// is mutable so that this can happen in a const getter.
BgMusicSecondScene *BgMusicUI::secondScene() const
{
    if (m_secondScene || !m_hasList)
        return m_secondScene;
    // The page's constructor takes a non-const record pointer and connect() needs a non-const
    // receiver, hence the cast.
    auto *self = const_cast<BgMusicUI *>(this);
    m_secondScene = new BgMusicSecondScene(&self->m_parameter);
    connect(m_secondScene, &BgMusicSecondScene::eShowCurrentPage, self, &NodeUI::eShowCurrentPage);
    return m_secondScene;
}

QSize BgMusicUI::getItemSize() const
{
    return PanelParameter::getInstance()->getBgMusicSize();
}

QPointF BgMusicUI::homePos() const
{
    return PanelParameter::getInstance()->getBgMusicPos();
}

// Pads the record before it is used, as the other ways in for a whole record do: sEditSave() and
// setFromStringList() also call padBackgroundMusic() before they touch single fields.
void BgMusicUI::mSetParam(Background_Music stru)
{
    m_parameter = stru;
    padBackgroundMusic(m_parameter);
    setPos(m_parameter.pos);
}

// Writes the four head elements, then one element for each field of the protocol's table. The
// table is chosen by the item's own panel, as in setFromStringList(), so both sides agree on the
// order.
QStringList BgMusicUI::toStringList() const
{
    const Background_Music &p = m_parameter;
    QStringList l;
    l << num(p.panel.panel_type) << p.name << coord(p.pos.x()) << coord(p.pos.y());
    for (MusicField f : isRs485PanelType(m_panel.panel_type) ? rs485Fields() : knxFields())
        l << musicText(p, f);
    return l;
}

// Takes over a copied list, or leaves the record untouched and returns false. It changes the
// record only: the item is not moved here and no change signal is emitted.
bool BgMusicUI::setFromStringList(const QStringList &list)
{
    // Bound by reference to a static table, so the length check and the loop below work from the
    // same field order.
    const QList<MusicField> &fields = isRs485PanelType(m_panel.panel_type) ? rs485Fields()
                                                                           : knxFields();
    // A list of another panel model, or of the other protocol, does not fit this page.
    if (list.size() < HeadLength + fields.size() || toInt(list.at(0), -1) != m_panel.panel_type) {
        qCDebug(lcItems) << "background music copy list refused" << list.size();
        return false;
    }
    // Works on a copy that replaces the record only at the end. The current values also serve as
    // fallbacks for coordinates that cannot be read.
    Background_Music p = m_parameter;
    padBackgroundMusic(p);
    p.panel.panel_type = toInt(list.at(0), p.panel.panel_type);
    p.name = list.at(1);
    p.pos = QPointF(toCoord(list.at(2), p.pos.x()), toCoord(list.at(3), p.pos.y()));
    // Field i sits at element HeadLength + i, so the first field is read from element 4, right
    // after the y position.
    for (int i = 0; i < fields.size(); ++i)
        setMusicText(p, fields.at(i), list.at(HeadLength + i));
    m_parameter = p;
    return true;
}

const QList<HoverArea> &BgMusicUI::hoverAreas() const
{
    return areasOfSize(m_panel.panel_size);
}

QString BgMusicUI::idleToolTip() const
{
    return tr("Background Music");
}

// Modes 1 to 3 have names of their own; 0 and other values read as order cycle.
QString BgMusicUI::getPlayModeName() const
{
    switch (m_parameter.mode) {
    case 1: return tr("single cycle");
    case 2: return tr("random");
    case 3: return tr("all repeate");
    default: return tr("order cycle");
    }
}

// Sources 1 to 3 have names of their own; 0 and other values read as the U disk.
QString BgMusicUI::getSourceName() const
{
    switch (m_parameter.voice_source) {
    case 1: return tr("SD card");
    case 2: return tr("External audio source");
    case 3: return tr("FM");
    default: return tr("U disk");
    }
}

// The tooltip for one touch area, by the ids used in areasOfSize(). The protocol is taken from the
// record's panel type, and an id outside 0 to 6 gives an empty text.
QString BgMusicUI::getAreaToolTip(int area) const
{
    const Background_Music &p = m_parameter;
    auto text = [&p](MusicField f) { return musicText(p, f); };
    if (isRs485PanelType(p.panel.panel_type)) {
        switch (area) {
        case 0:
            // The four texts go into a single arg() call, which replaces the placeholders in one
            // pass. Chained calls would also replace a %1 that happened to stand inside an
            // address.
            return tr("List key\nPlay mode:%1\nAudio source:%2\nPlay mode addr:%3\nAudio source addr:%4")
                .arg(getPlayModeName(), getSourceName(), text(MusicField::mode_addr),
                     text(MusicField::source_addr));
        case 1:
            return (p.isOpen != 0 ? tr("Status:open\nAddr:%1") : tr("Status:close\nAddr:%1"))
                .arg(text(MusicField::open_close_addr));
        case 2: return tr("Previous track");
        case 3: return tr("Next track");
        case 4:
            return (p.isPlay != 0 ? tr("Play status:play\nAddr:%1") : tr("Play status:stop\nAddr:%1"))
                .arg(text(MusicField::play_stop_addr));
        case 5: return tr("Volumn down");
        case 6: return tr("Volumn up");
        default: return QString();
        }
    }
    switch (area) {
    case 0:
        return tr("List key:\nmode status set addr:%1\nmode feedback status addr:%2\n"
                  "music source status set addr:%3\nmusic source feedback status addr:%4")
            .arg(text(MusicField::obj_set_mode_addr), text(MusicField::obj_status_mode_addr),
                 text(MusicField::obj_set_music_format_addr),
                 text(MusicField::obj_status_music_format_addr));
    case 1:
        return tr("power setting:\nstatus set addr:%1\nfeedback status addr:%2")
            .arg(text(MusicField::obj_set_power_addr), text(MusicField::obj_status_power_addr));
    // On KNX, previous and next share one address, so both areas show the same text. The two
    // volume areas below share theirs in the same way.
    case 2:
    case 3:
        return tr("pre-next music setting:\nstatus set addr:%1").arg(text(MusicField::obj_set_prenext_addr));
    case 4:
        return tr("play-stop setting:\nstatus set addr:%1\nfeedback status addr:%2")
            .arg(text(MusicField::obj_set_playstop_addr), text(MusicField::obj_stauts_playstop_addr));
    case 5:
    case 6:
        return tr("volumn setting:\nstatus set addr:%1\nfeedback status addr:%2")
            .arg(text(MusicField::obj_set_volum_addr), text(MusicField::obj_status_volum_addr));
    default:
        return QString();
    }
}

// Compares each value with those after it and stops at the first equal pair, so at most one
// message appears. For 1, 2, 3, 2 the pair at positions 1 and 3 is found and the result is false.
// Fewer than two values cannot clash, so they pass.
bool BgMusicUI::checkSendValue(const int *values, int count)
{
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (values[i] == values[j]) {
                notifier().information(nullptr, tr("Send data format error"),
                                       tr("Send data must be different value!"));
                return false;
            }
        }
    }
    return true;
}

void BgMusicUI::sEditWidShow()
{
    openSettings(DialogFactory::BgMusicSettings, isRs485PanelType(m_panel.panel_type));
}

// Checks the four send-value groups of an edited record before taking it over. If one group holds
// a duplicate, the old record and position stay.
void BgMusicUI::sEditSave(Background_Music stru)
{
    padBackgroundMusic(stru);
    bool ok = true;
    // Each group is checked by itself, so the same value may appear in two different groups. The
    // loop ends at the first bad group, which keeps it to one message.
    for (MusicField first : {MusicField::obj_set_mode_value_0, MusicField::obj_status_mode_value_0,
                             MusicField::obj_set_music_format_value_0,
                             MusicField::obj_status_music_format_value_0}) {
        const QList<int> values = valuesOf(stru, first);
        if (!checkSendValue(values.constData(), int(values.size()))) {
            ok = false;
            break;
        }
    }
    if (ok) {
        m_parameter = stru;
        setPos(m_parameter.pos);
        checkPos();
    }
    emit ePressUI();
    emit eChange();
}

void BgMusicUI::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    // The base class goes first because the area state in m_paint_area, read just below, belongs
    // to this move only after it has run.
    FullPageUI::hoverMoveEvent(event);
    // On a panel size without touch areas the flag is left alone and keeps its initial false, so a
    // double-click there does not ask for the list page.
    if (!hoverAreas().isEmpty())
        m_listKeyHovered = m_paint_area.current_flg && m_paint_area.show_id == ListKeyArea;
}

void BgMusicUI::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // The page is shown once this double-click's release has reached the page
    // scene, so no press or grab of it is left behind there.
    m_listRequested = m_listKeyHovered && m_hasList;
    FullPageUI::mouseDoubleClickEvent(event);
}

void BgMusicUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // The base class finishes the release before the page is switched, so its handling still runs
    // while this page is the one shown.
    FullPageUI::mouseReleaseEvent(event);
    if (m_listRequested) {
        // Cleared before the signals go out, so a further release that arrives while they are
        // handled cannot open the page again. The request is set only when m_hasList is true, so
        // secondScene() returns a page here.
        m_listRequested = false;
        BgMusicSecondScene *list = secondScene();
        emit DoubleClickListUI(list);
        emit eShowSubPage(list);
        // The list page takes the pointer away from this page; the hover that
        // the page scene still sends for this release comes first.
        QMetaObject::invokeMethod(this, [this] {
            // Runs from the event loop after this handler has returned. The item is the context
            // object of the call, so if it is destroyed before then, the call is dropped.
            m_paint_area.inside_flg = false;
            update();
        }, Qt::QueuedConnection);
    }
}
