/*
 * Runs the GUI tests under Google Test, with Qt set to the offscreen platform unless
 * QT_QPA_PLATFORM already names one, and the editor style applied.
 */
#include "gui/common/Icons.h"

#include <QApplication>
#include <QStyle>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // This must come before the QApplication is built, because the platform is chosen when it is
    // constructed.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setStyle(slgui::editorStyle(QApplication::style()->name()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
