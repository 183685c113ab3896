#pragma once

// Builds the fixed 12-byte RS485 telegrams as text:
//   send:     A5 5A a b XX YY 00 d 00 00 c1 c2
//   feedback: 5A A5 a b XX YY 00 d 00 00 c1 c2
// a/b are the decimal parts of the address "a/b", XX/YY the hexadecimal parts
// of the function code "XX/YY", d the data value; every value keeps its low
// eight bits. The check bytes c1 c2 cover bytes 0..9 and follow the verify
// mode: 0 CRC (preset 0xC1E0), 1 XOR (00, xor of the bytes), 2 Modbus RTU CRC,
// anything else 00 00. An empty address or function code gives "0".

#include <QByteArray>
#include <QObject>
#include <QString>

class CRC_check : public QObject
{
    Q_OBJECT
public:
    explicit CRC_check(QObject *parent = nullptr);

    QString sendMessage(const QString &address, const QString &function, int data, int verifyMode) const;
    QString feedbackMessage(const QString &address, const QString &function, int data, int verifyMode) const;

    // Upper-case hexadecimal pairs separated by single spaces.
    QString toHexString(const QByteArray &bytes) const;

    // High byte is the first check byte, low byte the second.
    quint16 crcCheck(const unsigned char *data, unsigned int length) const;
    quint16 modbusCrc(const unsigned char *data, unsigned int length) const;
    char xorCheck(const char *data, int length) const;

private:
    QString build(char header0, char header1, const QString &address, const QString &function, int data,
                  int verifyMode) const;
};
