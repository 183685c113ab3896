#pragma once

// The property tree at work as in the program: the screen host showing one
// page scene of real control items, the property tree wired as the main
// window and the docks wire it (presses list a control, edited cells reach the
// edit application installed in the screen host), the recording notifier and
// the catalogue of the panel. For tests that link panel_properties.
//
//   PropertyHarness h(0);                       // KNX 320 x 240
//   NodeUI *sw = h.add(SwitchItemType);
//   h.press(sw);                                // the tree lists it
//   QWidget *editor = h.openEditor(h.row({vt("name")}));
//   h.type(editor, "Hall");                     // through the real editor
//   h.commit(editor);                           // applied, tree rebuilt

#include "cataloguefixture.h"
#include "recordingnotifier.h"
#include "testsupport.h"

#include "items/nodeui.h"
#include "model/panelparameter.h"
#include "model/uipointsetclass.h"
#include "properties/mytreewidget.h"
#include "properties/propertyapply.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QList>
#include <QSpinBox>
#include <QStringList>
#include <QTest>
#include <QTreeWidgetItem>

#include <functional>

namespace propertytest {

// A caption or option text as the tree shows it.
inline QString vt(const char *source, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("ViewTree", source, disambiguation);
}

inline Panel_S panelOf(int type, int width = 320, int height = 240)
{
    Panel_S p;
    p.panel_type = type;
    p.panel_size = QSize(width, height);
    return p;
}

// The shipped catalogue and the layout state for the panel, as New Project sets them.
inline PanelParameter *useCatalogue(const Panel_S &panel)
{
    PanelParameter *catalogue = CatalogueFixture::loadShipped(
        panel.panel_type, panel.panel_size.width(), panel.panel_size.height());
    UiPointSetClass *layout = UiPointSetClass::getInstance();
    layout->panelPara.panelSize = panel.panel_size;
    layout->setPanelType(panel.panel_type);
    layout->updateLayoutList();
    layout->location.currentCell = 1;
    layout->location.slotTarget = false;
    catalogue->setScaleX(1.0);
    return catalogue;
}

// The page's layout: index into the panel's layout list; the list's size is the free layout.
inline void useLayout(int index)
{
    UiPointSetClass::getInstance()->panelPara.whichLayout = index;
}

inline void useFreeLayout()
{
    useLayout(int(PanelParameter::getInstance()->getLayoutNames().size()));
}

// Each row as "<indent>caption=value", two blanks per level; "*" marks a
// value cell that takes edits.
inline QStringList dumpRows(const QTreeWidget &tree)
{
    QStringList out;
    std::function<void(QTreeWidgetItem *, int)> walk = [&](QTreeWidgetItem *row, int depth) {
        QString line = QString(depth * 2, QLatin1Char(' ')) + row->text(0);
        if (row->columnCount() > 1 || !row->text(1).isEmpty())
            line += QLatin1Char('=') + row->text(1);
        if (row->flags() & Qt::ItemIsEditable)
            line += QLatin1Char('*');
        out << line;
        for (int i = 0; i < row->childCount(); ++i)
            walk(row->child(i), depth + 1);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i), 0);
    return out;
}

// Chooses the item in a combo box editor as the user does; fails the test
// when the editor is no combo box or does not offer the item.
inline void pick(QWidget *editor, const QString &text)
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    QVERIFY2(combo, "a combo box");
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text + " is offered"));
    combo->setCurrentIndex(index);
}

// The control's record as the variant holds it.
template<typename Record>
Record recordOf(NodeUI *item)
{
    return std::get<Record>(item->record());
}

// The row reached through the captions, top level first; nullptr when there is none.
inline QTreeWidgetItem *findRow(const QTreeWidget &tree, const QStringList &path)
{
    QTreeWidgetItem *row = nullptr;
    for (const QString &caption : path) {
        QTreeWidgetItem *next = nullptr;
        const int count = row ? row->childCount() : tree.topLevelItemCount();
        for (int i = 0; i < count && !next; ++i) {
            QTreeWidgetItem *candidate = row ? row->child(i) : tree.topLevelItem(i);
            if (candidate->text(0) == caption)
                next = candidate;
        }
        if (!next)
            return nullptr;
        row = next;
    }
    return row;
}

class PropertyHarness
{
public:
    explicit PropertyHarness(int panelType = 0, int width = 320, int height = 240)
        : panel(panelOf(panelType, width, height)),
          catalogue(useCatalogue(panel)),
          screen(nullptr, &panel),
          page(nullptr, &panel),
          tree(nullptr, &panel)
    {
        testsupport::registerImages();
        installPropertyEditor();
        screen.sGraphicsSceneToShow(&page);
        QObject::connect(&page, &GraphicsScene::ePressFocusUI, &tree, &ViewTree::sViewUI);
        QObject::connect(&page, &GraphicsScene::eClearFocus, &tree, &ViewTree::sClear);
        QObject::connect(&tree, &ViewTree::sChangeItem, &screen, &ScreenWid::eItemChanged);
        QObject::connect(&tree, &ViewTree::sUpadteGroupAddrList, &tree,
                         [this](const QString &address, const QString &length, const QString &) {
                             announced << address + QLatin1Char('|') + length;
                         });
        QObject::connect(&page, &GraphicsScene::eChange, &tree, [this] { ++changes; });
        tree.resize(400, 600);
        tree.show();
    }

    ~PropertyHarness() { ScreenWid::setPropertyEditApplier({}); }

    // A new control on the page (whole-page controls at their catalogue place).
    NodeUI *add(int itemType, QPointF pos = QPointF(30, 45))
    {
        return page.addControl(itemType, pos);
    }

    // A click on the control: it becomes the page's current item and the tree lists it.
    void press(QGraphicsItem *item)
    {
        const QPointF at = item->sceneBoundingRect().center();
        for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
            QGraphicsSceneMouseEvent event(type);
            event.setScenePos(at);
            event.setButton(Qt::LeftButton);
            event.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton
                                                                      : Qt::NoButton);
            QCoreApplication::sendEvent(&page, &event);
        }
        settle();
    }

    QTreeWidgetItem *row(const QStringList &path) const { return findRow(tree, path); }
    QStringList rows() const { return dumpRows(tree); }

    // Opens the value cell's editor as a double click does; nullptr when the
    // row has none.
    QWidget *openEditor(QTreeWidgetItem *row)
    {
        if (!row)
            return nullptr;
        const QList<QWidget *> before = editors();
        tree.setCurrentItem(row, 1);
        tree.editItem(row, 1);
        for (QWidget *w : editors()) {
            if (!before.contains(w))
                return w;
        }
        return nullptr;
    }

    // Replaces a line edit's or spin box's text by typing, as the keyboard does.
    static void type(QWidget *editor, const QString &text)
    {
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Delete);
            QTest::keyClicks(line, text);
        } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor)) {
            spin->selectAll();
            QTest::keyClick(spin, Qt::Key_Delete);
            QTest::keyClicks(spin, text);
        }
    }

    // Ends the edit with Return, as the user does, and lets the tree rebuild.
    void commit(QWidget *editor)
    {
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
    }

    // Closes the editor without writing anything, as Escape does.
    void cancel(QWidget *editor)
    {
        QTest::keyClick(editor, Qt::Key_Escape);
        settle();
    }

    // Ends the edit by a commit without a key (as leaving a valid editor does).
    void commitAndClose(QWidget *editor)
    {
        QAbstractItemDelegate *delegate = tree.itemDelegateForColumn(1);
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor);
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    Panel_S panel;
    RecordingNotifier notes;
    PanelParameter *catalogue;
    ScreenWid screen;
    GraphicsScene page;
    ViewTree tree;
    QStringList announced;   // "address|length" per announcement
    int changes = 0;

private:
    QList<QWidget *> editors() const
    {
        QList<QWidget *> out;
        for (QWidget *w : tree.viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isVisible() || w->parentWidget() == tree.viewport())
                out << w;
        }
        return out;
    }
};

} // namespace propertytest
