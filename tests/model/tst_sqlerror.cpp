// SQLite's words for what went wrong are English: the errors an installer
// can act on are said in the interface's language, any other as SQLite
// says it.
#include "pseudotranslator.h"
#include "testsupport.h"

#include "model/sqlerror.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

class TestSqlError : public QObject
{
    Q_OBJECT

private slots:
    void saidInTheInterfacesLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("error");   // what goes wrong
        QTest::addColumn<QString>("said");    // what the catalogue says; empty: SQLite's words
        for (const char *language : {"German", "Chinese"}) {
            const bool german = QLatin1String(language) == QLatin1String("German");
            QTest::addRow("%s, a full disk", language)
                << language << "full" << (german ? "der Datenträger ist voll" : "磁盘已满");
            QTest::addRow("%s, a commit that found a full disk", language)
                << language << "full commit" << (german ? "der Datenträger ist voll" : "磁盘已满");
            QTest::addRow("%s, a file that is no database", language)
                << language << "no database" << (german ? "die Datei ist keine Datenbank" : "该文件不是数据库");
            // An extended code holds its primary one in its low byte: 778 is a failed write, an I/O error.
            QTest::addRow("%s, a write that failed, its extended code", language)
                << language << "write failed"
                << (german ? "der Datenträger konnte nicht gelesen oder beschrieben werden" : "磁盘无法读取或写入");
            QTest::addRow("%s, a table that is missing", language) << language << "no table" << QString();
        }
    }
    void saidInTheInterfacesLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, error);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QSqlError e;
        if (error == "full") {
            e = QSqlError("Unable to execute statement", "database or disk is full", QSqlError::StatementError, "13");
        } else if (error == "write failed") {
            e = QSqlError("Unable to fetch row", "disk I/O error", QSqlError::StatementError, "778");
        } else if (error == "full commit") {
            // The driver keeps SQLite's text of a failed commit, not its code.
            e = QSqlError("Unable to commit transaction", "database or disk is full", QSqlError::TransactionError);
        } else {
            QFile file(dir.filePath("panel.db"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(error == "no database" ? QByteArray(4096, 'x') : QByteArray());
            file.close();
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "sqlerror");
                db.setDatabaseName(file.fileName());
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(!q.exec("select * from nothere"));
                e = q.lastError();
            }
            QSqlDatabase::removeDatabase("sqlerror");
        }
        InterfaceLanguage interface(language);
        QVERIFY2(interface.isValid(), "build the translations first");
        const QString text = sqlErrorText(e);
        if (said.isEmpty())
            QCOMPARE(text, e.text());
        else
            QCOMPARE(text, said);
        QCOMPARE(sqlErrorIsFull(e), error.startsWith("full"));
    }
};

QTEST_GUILESS_MAIN(TestSqlError)
#include "tst_sqlerror.moc"
