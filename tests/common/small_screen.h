#pragma once

#include <QFile>
#include <QTest>
#include <QtGlobal>

// A test of what a user sees on a small screen runs on one: the offscreen platform with a single
// screen of 800x600 (its own is 800x800), described in a file that the test writes in its
// working directory before QTEST_MAIN makes the application object.
inline bool UseSmallScreen()
{
    const char *path = "offscreen-800x600.json";
    QFile file(QString::fromLatin1(path));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true,
"screens": [{"name": "OffscreenScreen", "x": 0, "y": 0, "width": 800, "height": 600,
"logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + path);
    return true;
}

// QTEST_MAIN for a test on an 800x600 screen.
#define QTEST_MAIN_SMALL_SCREEN(TestObject)                                                        \
    [[maybe_unused]] static const bool smallScreenSet = UseSmallScreen();                          \
    QTEST_MAIN(TestObject)
