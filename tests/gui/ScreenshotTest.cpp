#include "GuiFixture.h"

#include <QApplication>
#include <QTabWidget>

// Not a check: with SLMED_SCREENSHOTS=DIR it saves pictures of the pages of a
// sample project, for looking at the window without a display.
TEST_F(GuiTest, Screenshots) {
    const QString out = qEnvironmentVariable("SLMED_SCREENSHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "set SLMED_SCREENSHOTS=DIR to save pictures";
    window->resize(1366, 820);
    window->show();
    QApplication::processEvents();
    window->grab().save(out + "/0-start.png");
    for (int game : {0, 3}) {
        newProject(game);
        choose("ComboBox16", 1);
        auto* pages = find<QTabWidget>("PageControl1");
        const QString prefix = out + QString("/%1-").arg(game == 0 ? "sl1" : "sl2");
        for (int page = 0; page < 3; ++page) {
            pages->setCurrentIndex(page);
            QApplication::processEvents();
            window->grab().save(prefix + QString("page%1.png").arg(page));
        }
        auto* tabs = find<QTabWidget>("PageControl2");
        if (game == 0) {
            tabs->setCurrentIndex(1);
            window->grab().save(prefix + "campaign.png");
            tabs->setCurrentIndex(0);
        }
    }
}
