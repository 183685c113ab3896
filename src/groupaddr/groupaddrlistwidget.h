#pragma once

#include "model/records.h"

#include <QList>
#include <QListWidget>

#include <functional>

class QDrag;
class QMenu;
class QMimeData;

// The group-address list of the address dock. It keeps its entries for the
// whole run (never saved); while rows are shown they mirror the kept entries
// one to one, in order. Clearing the rows for a closed project keeps the
// entries, so a project of the same panel model shows them again.
class GroupAddrListWidget : public QListWidget
{
    Q_OBJECT
public:
    GroupAddrListWidget(QWidget *parent, const Panel_S &panel);

    // A panel of another model (type or size) drops the kept entries and rows.
    void setPanel(const Panel_S &panel);
    Panel_S panel() const { return m_panel; }
    // Removes the rows; the kept entries stay.
    void clearRows();
    QList<GroupAddrData> addrDataList() const { return m_list; }

    // The context menu for a point of the viewport, built but not run; the
    // caller owns it.
    QMenu *createContextMenu(const QPoint &pos);
    // What a drag of the current row carries (its text as text/plain), or
    // nullptr without a current row; the caller owns it.
    QMimeData *createDragMimeData() const;
    static QPixmap dragPixmap(const QString &text);
    // Runs a row's drag to its end; the program's runs QDrag::exec, tests
    // install one that does not block.
    using DragRunner = std::function<void(QDrag *drag)>;
    static void setDragRunner(DragRunner runner);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

public slots:
    void sAddItem();
    // Removes the rows and the kept entries.
    void sClearAll();
    // Opens an edit window for the current row; its OK changes that row.
    void sEditAddr();
    void sDeleteAddr();
    // Keeps a new address and adds its row at the end; the rows in view and
    // the current row stay as they are. A control character in the name or
    // length becomes a space (as in sEditGroupAddr).
    void sAddGroupAddr(QString addr, QString lenght, QString name);
    // Changes the current row and its kept entry.
    void sEditGroupAddr(QString addr, QString lenght, QString name);
    void sImportFromFile();
    void sExportToFile();
    // Replaces the kept entries and the rows.
    void sSetAddrDataList(QList<GroupAddrData> list);

private:
    QString rowText(const GroupAddrData &entry) const;
    void fillRows(const QList<GroupAddrData> &list);
    // chooseRow: the new row becomes current and is scrolled into view.
    void addEntry(const QString &addr, const QString &lenght, const QString &name, bool chooseRow);
    void editRow(int row, const QString &addr, const QString &length, const QString &name);
    void startRowDrag();

    QList<GroupAddrData> m_list;
    Panel_S m_panel;
    bool m_drag = false;
};
