#pragma once

// A value cell of the property tree edited through its delegate alone: the
// editor the delegate makes for the row, filled from the cell, acted on as
// the user does and written back. For tests that link panel_properties.
//
//   DelegateCell cell([](QObject *tree) { return std::make_unique<TreeDelegate>(tree, panel); },
//                     QString(), {"name=lamp"}, "name");
//   QWidget *editor = cell.open();
//   QCOMPARE(describe(editor), QString("line lamp"));
//   cell.act(editor, "type:hall");
//   QCOMPARE(cell.commit(editor), QString("hall"));

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <QValidator>

#include <functional>
#include <memory>

namespace celltest {

// "combo a|b @current" (@- when none is current), "spin min..max =value[ suffix]",
// "decimal min..max =value suffix", "line text[ knx| function| rs485]" (by
// what the validator takes: a group address, a function code or neither),
// "other" or "none".
inline QString describe(QWidget *editor)
{
    if (!editor)
        return "none";
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return "combo " + items.join('|') + " @"
            + (combo->currentIndex() < 0 ? QString("-") : combo->currentText());
    }
    if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        const QString suffix = spin->suffix().isEmpty() ? QString() : " " + spin->suffix();
        return QString("spin %1..%2 =%3").arg(spin->minimum()).arg(spin->maximum()).arg(spin->value())
            + suffix;
    }
    if (auto *decimal = qobject_cast<QDoubleSpinBox *>(editor)) {
        return QString("decimal %1..%2 =%3 %4")
            .arg(decimal->minimum())
            .arg(decimal->maximum())
            .arg(decimal->value())
            .arg(decimal->suffix());
    }
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        QString kind;
        if (const QValidator *v = line->validator()) {
            int pos = 0;
            QString probe = "1/2/3";
            QString hex = "0a/1F";
            kind = v->validate(probe, pos) == QValidator::Acceptable ? " knx"
                : v->validate(hex, pos) == QValidator::Acceptable    ? " function"
                                                                     : " rs485";
        }
        return "line " + line->text() + kind;
    }
    return "other";
}

// Rows "caption=value" under a group row (top level when the group is empty)
// in a two-column tree; the delegate that `make` makes for the tree edits the
// value cell of the first row of `caption`.
struct DelegateCell
{
    using MakeDelegate = std::function<std::unique_ptr<QAbstractItemDelegate>(QObject *tree)>;

    QTreeWidget tree;
    QTreeWidgetItem *row = nullptr;
    std::unique_ptr<QAbstractItemDelegate> delegate;

    DelegateCell(const MakeDelegate &make, const QString &group, const QStringList &rows,
                 const QString &caption)
    {
        tree.setColumnCount(2);
        QTreeWidgetItem *parent = nullptr;
        if (!group.isEmpty()) {
            parent = new QTreeWidgetItem(QStringList(group));
            tree.addTopLevelItem(parent);
        }
        for (const QString &line : rows) {
            auto *item = new QTreeWidgetItem(QStringList() << line.section('=', 0, 0)
                                                           << line.section('=', 1));
            if (parent)
                parent->addChild(item);
            else
                tree.addTopLevelItem(item);
            if (item->text(0) == caption && !row)
                row = item;
        }
        delegate = make(&tree);
    }

    QModelIndex index() const { return tree.indexFromItem(row, 1); }

    // The delegate's editor for the cell, filled from it; nullptr when it makes none.
    QWidget *open()
    {
        QStyleOptionViewItem option;
        QWidget *editor = delegate->createEditor(tree.viewport(), option, index());
        if (editor)
            delegate->setEditorData(editor, index());
        return editor;
    }

    // action: "keep", "type:<keys>" (typed into a line edit or spin box) or
    // "pick:<item>" (chosen in a combo box).
    void act(QWidget *editor, const QString &action)
    {
        const QString arg = action.section(':', 1);
        if (action.startsWith("type:")) {
            if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor)) {
                spin->selectAll();
                QTest::keyClick(spin, Qt::Key_Delete);
                QTest::keyClicks(spin, arg);
            } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
                line->clear();
                QTest::keyClicks(line, arg);
            }
        } else if (action.startsWith("pick:")) {
            auto *combo = qobject_cast<QComboBox *>(editor);
            QVERIFY(combo);
            combo->setCurrentIndex(combo->findText(arg));
        }
    }

    // Writes the editor back into the cell; the cell's text after it.
    QString commit(QWidget *editor)
    {
        delegate->setModelData(editor, tree.model(), index());
        return row->text(1);
    }
};

} // namespace celltest
