/*
 * Carries one edited cell of the property tree into the record of the control it belongs to. The
 * entry point picks the control's class from its item type, a template helper copies that
 * control's record, the matching overload changes the field named by the row's caption, and the
 * copy goes to the control's save slot. Rows are told apart by caption text alone, so the source
 * texts here have to stay the same as those the rows are built with. A caption that matches
 * nothing leaves the copy as it was, and it is still handed to the save slot.
 */
#include "properties/propertyapply.h"

#include "items/aircondictionui.h"
#include "items/airmeterui.h"
#include "items/bgmusicui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/nodeui.h"
#include "items/rgbui.h"
#include "items/sceneui.h"
#include "items/switchui.h"
#include "items/thermostatui.h"
#include "properties/applytexts.h"
#include "properties/propertieslog.h"
#include "properties/propertytexts.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QTreeWidgetItem>

using propertytexts::lengthCode;
using propertytexts::optionCode;
using propertytexts::sensorCode;
using namespace applytexts;

namespace {

bool isX(const PropertyEdit &e)
{
    return e.caption == QLatin1String("x");
}

bool isY(const PropertyEdit &e)
{
    return e.caption == QLatin1String("y");
}

// "x" or "y": the position takes the value.
bool applyPosition(QPointF &pos, const PropertyEdit &e)
{
    if (isX(e)) {
        pos.setX(real(e.value));
        return true;
    }
    if (isY(e)) {
        pos.setY(real(e.value));
        return true;
    }
    // False tells the caller that the caption is no coordinate and may still name another field.
    return false;
}

// 1..4 when the text is the translation of one of the four numbered texts.
int numberedText(const QString &text, const char *const (&sources)[4])
{
    // The result counts from 1 so that 0 can mean "no match": the text of sources[2] gives 3.
    // Callers test for 0 and subtract 1 before indexing.
    for (int n = 0; n < 4; ++n) {
        if (text == sw(sources[n]))
            return n + 1;
    }
    return 0;
}

// The position in the array is the number: entry 0 stands for page 1. The macro only marks the
// texts for translation, so each is still looked up through sw() when compared.
const char *const kPageTexts[4] = {
    QT_TRANSLATE_NOOP("ScreenWid", "page 1 setting"), QT_TRANSLATE_NOOP("ScreenWid", "page 2 setting"),
    QT_TRANSLATE_NOOP("ScreenWid", "page 3 setting"), QT_TRANSLATE_NOOP("ScreenWid", "page 4 setting")};
const char *const kFunctionTexts[4] = {
    QT_TRANSLATE_NOOP("ScreenWid", "function 1"), QT_TRANSLATE_NOOP("ScreenWid", "function 2"),
    QT_TRANSLATE_NOOP("ScreenWid", "function 3"), QT_TRANSLATE_NOOP("ScreenWid", "function 4")};

// A control item class with its record and save slot.
template<class Item, class Record>
void editItem(NodeUI *node, const PropertyEdit &edit)
{
    auto *item = dynamic_cast<Item *>(node);
    if (!item)
        return;
    // The overload works on a copy, so the item's own record is untouched until sEditSave receives
    // the whole edited record.
    Record copy = item->m_parameter;
    PropertyApplication::applyTo(copy, edit);
    item->sEditSave(copy);
}

// A whole-page control whose rows follow the panel's protocol.
template<class Item, class Record>
void editByPanel(NodeUI *node, const PropertyEdit &edit)
{
    auto *item = dynamic_cast<Item *>(node);
    if (!item)
        return;
    Record copy = item->m_parameter;
    // These records need the panel type as a third argument, taken from the item's own panel,
    // because the protocol decides which rows they have.
    PropertyApplication::applyTo(copy, edit, item->getPanel().panel_type);
    item->sEditSave(copy);
}

} // namespace

void PropertyApplication::applyTo(Switch_S &r, const PropertyEdit &e)
{
    // The protocol is not checked here: the caption alone decides between the KNX fields in this
    // block and the RS485 fields in the chain below. That second chain runs for every edit,
    // including one of a coordinate.
    if (!applyPosition(r.pos, e)) {
        if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "length")))
            r.knx.length = optionCode(e.value);
        else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "swtich addr.")))
            r.knx.addr = e.value;
        else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "status addr.")))
            r.knx.addr_read = e.value;
        else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "name")))
            r.name = e.value;
    }
    if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Address")))
        r.addr_485 = e.value;
    else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Status")))
        r.status = optionCode(e.value);
    else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Data")))
        r.data = integer(e.value);
}

void PropertyApplication::applyTo(Dimming_S &r, const PropertyEdit &e)
{
    if (!applyPosition(r.pos, e)) {
        if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "switch addr.")))
            r.knx.switch_group = e.value;
        else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "switch length")))
            r.knx.switch_length = optionCode(e.value);
        else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "dimming addr.")))
            r.knx.absolute_group = e.value;
        else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "status addr.")))
            r.knx.brightness_group = e.value;
        else if (has(e, QT_TRANSLATE_NOOP("ScreenWid", "time")))
            r.interval_period = integer(e.value);
        else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "name")))
            r.name = e.value;
    }
    if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Address"))) {
        r.addr_485 = e.value;
    } else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Mode"))) {
        r.mode = optionCode(e.value);
        // The function text depends on the mode, so both change in one edit: mode 0 stores "11/03"
        // and mode 1 "11/02". Any other code keeps the earlier function text.
        if (r.mode == 0)
            r.function_485 = QStringLiteral("11/03");
        else if (r.mode == 1)
            r.function_485 = QStringLiteral("11/02");
    }
}

void PropertyApplication::applyTo(Curtain_S &r, const PropertyEdit &e)
{
    CurtainMain_S &m = r.main;
    if (!applyPosition(m.pos, e)) {
        if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "length")))
            m.length = optionCode(e.value);
        else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "travel addr.")))
            m.travel_addr = e.value;
        else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "stop(adjust) addr.")))
            m.stop_addr = e.value;
        else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "long press function")))
            m.flag = optionCode(e.value);
        else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "button type")))
            r.part.curtain_type = optionCode(e.value);
        else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "name")))
            m.name = e.value;
    }
    if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Address"))) {
        m.addr_485 = e.value;
    } else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "button type"))) {
        r.part.curtain_type = optionCode(e.value);
    } else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "curtain status"))) {
        // The same status text is read according to the curtain type already in the record, so the
        // type has to be set before the status is decoded. Changing the type later does not
        // convert the stored status code.
        m.status = propertytexts::curtainPositionCode(e.value, r.part.curtain_type != 0);
    }
}

void PropertyApplication::applyTo(Scene_S &r, const PropertyEdit &e)
{
    if (!applyPosition(r.pos, e) && is(e, QT_TRANSLATE_NOOP("ScreenWid", "name")))
        r.name = e.value;
    // Position and name are handled above because both protocols share them. An RS485 scene takes
    // only its address beyond that, and the return keeps it from reaching the KNX captions below.
    if (panelProtocol(r.panel.panel_type) == PanelProtocol::Rs485) {
        if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Address")))
            r.addr_485 = e.value;
        return;
    }
    if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "length")))
        r.length = optionCode(e.value);
    else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "group address")))
        r.group_add = e.value;
    else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "value")))
        r.value1 = integer(e.value);
    else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "save scene")))
        r.flag = optionCode(e.value);
}

void PropertyApplication::applyTo(Customize_S &r, const PropertyEdit &e)
{
    if (!applyPosition(r.pos, e) && is(e, QT_TRANSLATE_NOOP("ScreenWid", "name")))
        r.name = e.value;
    if (isRs485PanelType(r.panel.panel_type)) {
        if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Address")))
            r.addr_485 = e.value;
        else if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Function")))
            r.function_485 = e.value;
        return;
    }
    if (has(e, QT_TRANSLATE_NOOP("ScreenWid", "number of telegram"))) {
        // Only the count changes; the telegram list keeps its size and contents.
        r.num = integer(e.value);
        return;
    }
    // The count and the list size can differ, so the loop stops at the smaller one: a count of 5
    // with 3 telegrams gives 3, and a negative count gives 0.
    const int shown = qBound(0, r.num, int(r.telegrams.size()));
    for (int n = 1; n <= shown; ++n) {
        // Captions count from 1 and the list from 0, so "length 2" edits telegrams[1].
        Telegram_S &t = r.telegrams[n - 1];
        if (e.caption == sw(QT_TRANSLATE_NOOP("ScreenWid", "group addr. %1")).arg(n)) {
            t.addr = e.value;
        } else if (e.caption == sw(QT_TRANSLATE_NOOP("ScreenWid", "length %1")).arg(n)) {
            t.length = lengthCode(e.value);
            // A new length brings a new value range, so the stored value is pulled into it. If the
            // new length allowed at most 15, a value of 200 would become 15.
            t.value = qBound(propertytexts::getMinValue(t.length), t.value,
                             propertytexts::getMaxValue(t.length));
        } else if (e.caption == sw(QT_TRANSLATE_NOOP("ScreenWid", "value %1")).arg(n)) {
            t.value = integer(e.value);
        }
    }
}

void PropertyApplication::applyTo(AirMeter_S &r, const PropertyEdit &e)
{
    if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "Page Number"))) {
        r.page_num = integer(e.value);
        qCDebug(lcProperties) << "airmeter_s.page_num" << r.page_num;
        return;
    }
    if (is(e, QT_TRANSLATE_NOOP("ScreenWid", "AQI group addr."))) {
        // The caption is the same under every page, so the parent row's text tells which page is
        // meant. A page that is unknown or beyond the stored pages is ignored.
        const int page = numberedText(e.parent, kPageTexts);
        if (page > 0 && page <= r.pages.size())
            r.pages[page - 1].aqi_addr = e.value;
        return;
    }
    const bool addr = is(e, QT_TRANSLATE_NOOP("ScreenWid", "addr."));
    if (!addr && !is(e, QT_TRANSLATE_NOOP("ScreenWid", "function")))
        return;
    // These rows lie two levels deep: "addr." under "function 2" under "page 3 setting" edits
    // pages[2].functions[1].
    const int function = numberedText(e.parent, kFunctionTexts);
    const int page = numberedText(e.granddad, kPageTexts);
    // The page has to be checked before its function list is read, since at(page - 1) needs a
    // valid index; the order of the conditions ensures that.
    if (function <= 0 || page <= 0 || page > r.pages.size()
        || function > r.pages.at(page - 1).functions.size())
        return;
    AirMeterFunc_S &f = r.pages[page - 1].functions[function - 1];
    if (addr)
        f.addr = e.value;
    else
        f.function_id = sensorCode(e.value);
}

void PropertyApplication::applyTo(Rgb_knx &r, const PropertyEdit &e)
{
    // The plain captions set the dimming addresses and the feedback captions the status addresses,
    // one per colour.
    if (has(e, QT_TRANSLATE_NOOP("ScreenWid", "R group addr")))
        r.r_dimming = e.value;
    else if (has(e, QT_TRANSLATE_NOOP("ScreenWid", "G group addr")))
        r.g_dimming = e.value;
    else if (has(e, QT_TRANSLATE_NOOP("ScreenWid", "B group addr")))
        r.b_dimming = e.value;
    else if (has(e, QT_TRANSLATE_NOOP("ScreenWid", "R feedback group addr")))
        r.r_status = e.value;
    else if (has(e, QT_TRANSLATE_NOOP("ScreenWid", "G feedback group addr")))
        r.g_status = e.value;
    else if (has(e, QT_TRANSLATE_NOOP("ScreenWid", "B feedback group addr")))
        r.b_status = e.value;
}

void PropertyApplication::apply(QGraphicsItem *item, QTreeWidgetItem *cell, const QString &parent,
                                const QString &granddad)
{
    if (!item || !cell)
        return;
    qCDebug(lcProperties) << "apply:" << cell->text(0) << cell->text(1);
    // Only the controls of a page; the buttons of a sub-page take no edit.
    if (!qobject_cast<GraphicsScene *>(item->scene()))
        return;
    // An item of a page that is not a NodeUI has no record to edit and is skipped.
    auto *node = dynamic_cast<NodeUI *>(item);
    if (!node)
        return;
    const PropertyEdit edit{cell->text(0), cell->text(1), parent, granddad};
    // The type code and the class named beside it must belong together: the helper casts to that
    // class and silently drops the edit if the cast fails. Types not listed are ignored.
    switch (item->type()) {
    case SwitchItemType: return editItem<SwitchUI, Switch_S>(node, edit);
    case DimmingItemType: return editItem<DimmingUI, Dimming_S>(node, edit);
    case CurtainItemType: return editItem<CurtainUI, Curtain_S>(node, edit);
    case SceneItemType: return editItem<SceneUI, Scene_S>(node, edit);
    case CustomItemType: return editItem<CustomUI, Customize_S>(node, edit);
    case ThermostatItemType: return editItem<ThermostatUI, Thermostat_S>(node, edit);
    case AirCondictionItemType: return editByPanel<AirCondictionUI, Aircondiction>(node, edit);
    case BgMusicItemType: return editByPanel<BgMusicUI, Background_Music>(node, edit);
    case AirMeterItemType: return editItem<AirMeterUi, AirMeter_S>(node, edit);
    case RgbItemType: return editItem<RgbUI, Rgb_knx>(node, edit);
    default: return;
    }
}

void installPropertyEditor()
{
    // ScreenWid gets the function as a pointer, so this has to run before an edit can reach
    // apply() that way.
    ScreenWid::setPropertyEditApplier(&PropertyApplication::apply);
}
