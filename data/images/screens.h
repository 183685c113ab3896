#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// One panel size: its folder name, screen, control-icon edge, whole-page control size,
// background-music list picture size, curtain-page button and back-button edges,
// one-key button edge, and whether RS485 panels of this size exist.
struct ScreenSpec
{
    QString dir;
    QSize screen;
    int icon;
    QSize full;
    QSize second;
    int button;
    int back;
    int onekey;
    bool rs485;
};

enum class BgFamily { Page, Onekey, Catalogue, SecondLevel };

QImage background(const QSize &size, int variant, BgFamily family);
QImage thermostat(const ScreenSpec &s);
QImage airConditioner(const ScreenSpec &s);
QImage bgMusic(const ScreenSpec &s);
QImage bgMusicSecond(const ScreenSpec &s);
QImage airMeter(const ScreenSpec &s);
QImage rgbPage(const ScreenSpec &s);
