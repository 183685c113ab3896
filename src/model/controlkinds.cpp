/*
 * Adds, collects and looks up controls without naming a single kind. For one record, std::visit
 * finds its type, withKindOf the matching kind, and the kind's member pointers lead to the right
 * list. Functions that go through a page use forEachControlKind, so their results come in kind
 * order.
 */
#include "model/controlkinds.h"

int controlItemType(const ControlRecord &record)
{
    return std::visit(
        [](const auto &r) {
            int type = 0;
            // The callback runs only for the kind whose record type equals that of r; its type
            // code is passed out through the captured variable.
            withKindOf<std::decay_t<decltype(r)>>([&type](auto kind) { type = decltype(kind)::itemType; });
            return type;
        },
        record);
}

QPointF controlPos(const ControlRecord &record)
{
    return std::visit([](const auto &r) { return positionOf(r); }, record);
}

void addControl(Page_S &page, int pageNum, const ControlRecord &record)
{
    std::visit(
        [&page, pageNum](const auto &r) {
            withKindOf<std::decay_t<decltype(r)>>([&](auto kind) {
                using Kind = decltype(kind);
                (page.*Kind::pageList).append(typename Kind::Entry{pageNum, r});
            });
        },
        record);
}

void addControl(OnePage_S &page, const ControlRecord &record)
{
    std::visit(
        [&page](const auto &r) {
            withKindOf<std::decay_t<decltype(r)>>(
                [&](auto kind) { (page.*decltype(kind)::onePageList).append(r); });
        },
        record);
}

OnePage_S controlsOfPage(const Page_S &page, int pageNum)
{
    OnePage_S one;
    // The number is kept once for the whole page, since the entries' own page numbers are dropped
    // below; a page without controls gives empty lists.
    one.page_num = pageNum;
    forEachControlKind([&](auto kind) {
        using Kind = decltype(kind);
        for (const auto &entry : page.*Kind::pageList) {
            if (entry.page_num == pageNum)
                (one.*Kind::onePageList).append(entry.node);
        }
    });
    return one;
}

QList<ControlRecord> controlsOf(const OnePage_S &page)
{
    QList<ControlRecord> records;
    forEachControlKind([&](auto kind) {
        for (const auto &record : page.*decltype(kind)::onePageList)
            records.append(record);
    });
    return records;
}

bool hasFullPageControl(const OnePage_S &page)
{
    bool found = false;
    forEachControlKind([&](auto kind) {
        using Kind = decltype(kind);
        if (isFullPageItemType(Kind::itemType) && !(page.*Kind::onePageList).isEmpty())
            found = true;
    });
    return found;
}

QStringList slotControlPictures(const Page_S &page)
{
    QStringList paths;
    forEachControlKind([&](auto kind) {
        using Kind = decltype(kind);
        // The test is made at compile time, so pictureOf is never built for full-page kinds, whose
        // records then need no image field.
        if constexpr (isSlotItemType(Kind::itemType)) {
            for (const auto &entry : page.*Kind::pageList)
                paths << pictureOf(entry.node);
        }
    });
    paths.removeDuplicates();
    return paths;
}

const ControlKindFacts *controlKindFacts(int itemType)
{
    // The pointer returned leads into the constant table, so it stays valid and the caller must
    // not delete it.
    for (const ControlKindFacts &facts : ControlKindFactsTable) {
        if (facts.itemType == itemType)
            return &facts;
    }
    return nullptr;
}
