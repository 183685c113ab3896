// The palette drag's payload: its byte layout, and what the scene reads back
// from the mime data the palette fills.
#include "model/controldrag.h"

#include <QMimeData>
#include <QtTest>

namespace {

quint32 be32(const QByteArray &bytes, int at)
{
    return (quint32(quint8(bytes[at])) << 24) | (quint32(quint8(bytes[at + 1])) << 16)
        | (quint32(quint8(bytes[at + 2])) << 8) | quint32(quint8(bytes[at + 3]));
}

} // namespace

class TstControlDrag : public QObject
{
    Q_OBJECT
private slots:
    void layout()
    {
        const QByteArray bytes = controldrag::encode({"ab", "", QString(), -2});
        // "ab": byte count 4, then UTF-16 big-endian.
        QCOMPARE(be32(bytes, 0), 4u);
        QCOMPARE(bytes.mid(4, 4), QByteArray("\0a\0b", 4));
        QCOMPARE(be32(bytes, 8), 0u);            // empty string
        QCOMPARE(be32(bytes, 12), 0xffffffffu);  // null string
        QCOMPARE(be32(bytes, 16), 0xfffffffeu);  // int32 -2
        QCOMPARE(bytes.size(), 20);
    }

    void throughMimeData()
    {
        QMimeData mime;
        QVERIFY(!controldrag::carries(&mime));
        QVERIFY(!controldrag::carries(nullptr));
        mime.setText("switch");
        QVERIFY(!controldrag::carries(&mime));

        controldrag::setPayload(mime, {"/img/bgMusic/0.png", "背景音乐 function", "a/b", 7});
        QVERIFY(controldrag::carries(&mime));
        const controldrag::Payload p = controldrag::payloadOf(mime);
        QCOMPARE(p.iconPath, QString("/img/bgMusic/0.png"));
        QCOMPARE(p.category, QString("背景音乐 function"));
        QCOMPARE(p.control, QString("a/b"));
        QCOMPARE(p.categoryIndex, 7);
    }
};

QTEST_GUILESS_MAIN(TstControlDrag)
#include "tst_controldrag.moc"
