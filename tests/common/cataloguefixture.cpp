/*
 * Builds a throwaway SQLite catalogue and points the PanelParameter singleton at it. The
 * constructor creates the empty tables, the add functions each insert one row by column position,
 * and load() then makes a new singleton on that file. Each database call opens and closes its own
 * connection, so nothing stays open between calls. The catalogue path and the singleton are
 * process-wide state: the latest load() or loadShipped() decides which file is in use, and the
 * destructor goes back to the shipped one.
 */
#include "cataloguefixture.h"

#include "testsupport.h"

#include "model/panelparameter.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSize>
#include <QtTest>

namespace {
const char *const kConnection = "catalogue_fixture";

const QStringList kTables = {
    QStringLiteral("knx_project"), QStringLiteral("rs485_project"),
    QStringLiteral("generalSetting"), QStringLiteral("layout"),
    QStringLiteral("ControlUISetting_KNX"), QStringLiteral("ControlUISetting_RS485"),
};
}

// The count includes the id. A name not listed here, even an unknown one, gets the 17 of the
// control tables.
int CatalogueFixture::columnCount(const QString &table)
{
    if (table == QLatin1String("knx_project"))
        return 16;
    if (table == QLatin1String("rs485_project"))
        return 30;
    if (table == QLatin1String("generalSetting"))
        return 20;
    if (table == QLatin1String("layout"))
        return 21;
    return 17; // control tables
}

CatalogueFixture::CatalogueFixture()
{
    // Leaves m_ok false and m_path empty, so isValid() tells the test.
    if (!m_dir.isValid())
        return;
    m_path = m_dir.filePath(QStringLiteral("setting.db"));
    QStringList ddl;
    for (const QString &table : kTables) {
        QStringList columns{QStringLiteral("id INTEGER PRIMARY KEY")};
        // Columns are named by position and have no type, so SQLite keeps numbers and text as they
        // are bound; layout gets id and c1 to c20.
        for (int i = 1; i < columnCount(table); ++i)
            columns << QStringLiteral("c%1").arg(i);
        ddl << QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(QStringLiteral(", ")));
    }
    m_ok = exec(ddl.join(QLatin1Char(';')));
}

CatalogueFixture::~CatalogueFixture()
{
    PanelParameter::setCataloguePath(shippedPath());
    PanelParameter::resetInstance();
}

bool CatalogueFixture::exec(const QString &sql)
{
    bool ok = true;
    {
        // The inner block destroys db and query before removeDatabase(), which needs the
        // connection to be out of use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QLatin1String(kConnection));
        db.setDatabaseName(m_path);
        ok = db.open();
        QSqlQuery query(db);
        // Splits at every semicolon, also one inside a quoted string, so statements passed here
        // must not contain such text.
        for (const QString &statement : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // After a failure the remaining statements are skipped; those already run stay in
            // effect, as there is no transaction.
            if (!ok || statement.trimmed().isEmpty())
                continue;
            if (!query.exec(statement)) {
                qWarning() << "fixture:" << query.lastError().text() << statement;
                ok = false;
            }
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(kConnection));
    return ok;
}

bool CatalogueFixture::addRow(const QString &table, const Columns &columns)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QLatin1String(kConnection));
        db.setDatabaseName(m_path);
        ok = db.open();
        if (ok) {
            const int n = columnCount(table);
            // NULL for the INTEGER PRIMARY KEY makes SQLite assign the id, so the bound values
            // start at column 1.
            QStringList marks{QStringLiteral("NULL")};
            for (int i = 1; i < n; ++i)
                marks << QStringLiteral("?");
            QSqlQuery query(db);
            ok = query.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)")
                                       .arg(table, marks.join(QStringLiteral(", "))));
            // A position not given is stored as an empty string, not NULL; keys of 0 or from n up
            // are ignored.
            for (int i = 1; ok && i < n; ++i)
                query.addBindValue(columns.value(i, QStringLiteral("")));
            if (ok && !query.exec()) {
                qWarning() << "fixture:" << query.lastError().text() << table;
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(kConnection));
    return ok;
}

bool CatalogueFixture::addControl(const QString &table, const QString &model, int width,
                                  int height, int type, const QString &name, const Columns &extra)
{
    // Entries of extra at 1 to 5 are overwritten by the named arguments.
    Columns columns = extra;
    columns[1] = model;
    columns[2] = width;
    columns[3] = height;
    columns[4] = type;
    columns[5] = name;
    if (!columns.contains(13))
        columns[13] = 0;
    return addRow(QStringLiteral("ControlUISetting_") + table, columns);
}

bool CatalogueFixture::addLayout(int width, int height, const QString &name,
                                 const QStringList &slotTexts)
{
    Columns columns{{1, width}, {2, height}, {3, name}, {4, int(slotTexts.size())}};
    // Three texts give 3 in column 4, the texts in columns 5 to 7 and "0" in 8 to 20.
    for (int i = 0; i < 16; ++i)
        columns[5 + i] = slotTexts.value(i, QStringLiteral("0"));
    return addRow(QStringLiteral("layout"), columns);
}

bool CatalogueFixture::dropTable(const QString &table)
{
    return exec(QStringLiteral("DROP TABLE %1").arg(table));
}

PanelParameter *CatalogueFixture::load(int type, int width, int height)
{
    // The path is set before the reset, so that the instance made next reads this file.
    PanelParameter::setCataloguePath(m_path);
    PanelParameter::resetInstance();
    PanelParameter *p = PanelParameter::getInstance();
    if (type != 0 || width != 320 || height != 240)
        p->setPanel(type, width, height);
    return p;
}

QString CatalogueFixture::shippedPath()
{
    return testsupport::binDir() + QStringLiteral("/setting.db");
}

PanelParameter *CatalogueFixture::loadShipped(int type, int width, int height)
{
    PanelParameter::setCataloguePath(shippedPath());
    PanelParameter::resetInstance();
    PanelParameter *p = PanelParameter::getInstance();
    if (type != 0 || width != 320 || height != 240)
        p->setPanel(type, width, height);
    return p;
}

void CatalogueFixture::addShippedModelRows()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    // Replaces the current singleton, including one from a fixture's load().
    const PanelModels_S models = loadShipped()->getPanelModels();
    for (int i = 0; i < models.types.size(); ++i)
        QTest::addRow("%s type %d", qPrintable(models.names.at(i)), models.types.at(i))
            << models.types.at(i) << models.sizes.at(i);
}
