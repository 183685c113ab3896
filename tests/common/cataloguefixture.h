#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

// A small catalogue file in a temporary folder, with the tables of setting.db
// and no rows; tests add exactly the rows they need (columns by position) and
// point PanelParameter at it. The destructor points it back at the shipped file.
//
//   CatalogueFixture f;
//   f.addRow("generalSetting", {{1, 320}, {2, 240}, {14, 30}});
//   f.addControl("KNX", "3.5", 320, 240, 0, "switch/开关/Schalter", {{7, ":/x/switch"}});
//   PanelParameter *p = f.load(0, 320, 240);
class PanelParameter;

class CatalogueFixture
{
public:
    using Columns = QMap<int, QVariant>;   // column position -> value; others stay ''

    CatalogueFixture();
    ~CatalogueFixture();

    QString path() const { return m_path; }
    bool isValid() const { return m_ok; }

    // Runs SQL statements (separated by ";") on the fixture file.
    bool exec(const QString &sql);
    bool addRow(const QString &table, const Columns &columns);
    // table "KNX" or "RS485"; columns 6.. from extra.
    bool addControl(const QString &table, const QString &model, int width, int height, int type,
                    const QString &name, const Columns &extra = {});
    bool addLayout(int width, int height, const QString &name, const QStringList &slotTexts);
    bool dropTable(const QString &table);

    // Fresh catalogue singleton reading this file, loaded for the panel.
    PanelParameter *load(int type = 0, int width = 320, int height = 240);

    // Fresh catalogue singleton reading the shipped setting.db beside the tests.
    static PanelParameter *loadShipped(int type = 0, int width = 320, int height = 240);
    static QString shippedPath();
    // Data rows "type" (int) and "size" (QSize), one per model of the shipped catalogue.
    static void addShippedModelRows();
    // Number of columns of a catalogue table (by position, column 0 the id).
    static int columnCount(const QString &table);

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_ok = false;
};
