/*
 * Reads the input as a copy list for one control kind and checks that an accepted list copies out
 * and back unchanged. The same list is then pasted onto a page, whether or not the item accepted
 * it.
 */
#include "fuzztargets.h"
#include "input.h"

#include "items/nodeui.h"
#include "model/controlkinds.h"
#include "model/panelparameter.h"
#include "scene/graphicsscene.h"
#include "scene/itemfactory.h"

#include <memory>

namespace fuzz {

namespace {

constexpr int MaxElements = 512;

QList<int> itemTypes()
{
    // The order of the kinds decides which one a first byte picks, so changing it changes what
    // stored inputs test.
    QList<int> types;
    forEachControlKind([&types](auto kind) { types << decltype(kind)::itemType; });
    return types;
}

// The panel of the protocol, with the shipped catalogue loaded for it.
Panel_S usePanel(bool rs485)
{
    // Starts at -1, which is neither panel type, so the first call loads the panel; later calls
    // load only when the protocol changes.
    static int current = -1;
    Panel_S panel;
    panel.panel_type = rs485 ? 50 : 0;
    panel.panel_size = QSize(320, 240);
    if (current != panel.panel_type) {
        PanelParameter::getInstance()->setPanel(panel);
        current = panel.panel_type;
    }
    return panel;
}

} // namespace

int records(const uint8_t *data, size_t size)
{
    static const QList<int> types = itemTypes();
    Input in(data, size);
    const uint8_t pick = in.take<uint8_t>();
    const int type = types.at(pick % types.size());
    // The top bit picks the protocol and the whole byte the kind: with 10 kinds, 0x83 (131) gives
    // index 1 on an RS485 panel.
    const Panel_S panel = usePanel(pick & 0x80);
    QStringList list = QString::fromUtf8(in.rest()).split(QLatin1Char('\n'));
    if (list.size() > MaxElements)
        list.resize(MaxElements);

    std::unique_ptr<NodeUI> item(createItem(type, panel));
    check(item != nullptr, "every control kind has an item");
    if (item->setFromStringList(list)) {
        // What was read copies out and reads back to the same list.
        const QStringList first = item->toStringList();
        // A new item, so nothing left over from the first read can hide an element the list lost.
        std::unique_ptr<NodeUI> copy(createItem(type, panel));
        check(copy->setFromStringList(first), "a copied list is accepted");
        check(copy->toStringList() == first, "a copied list reads back unchanged");
    }

    Panel_S p = panel;
    GraphicsScene page(nullptr, &p);
    page.pasteItem(QStringList{QString::number(type)} + list);
    return 0;
}

} // namespace fuzz
