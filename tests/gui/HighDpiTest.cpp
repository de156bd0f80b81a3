#include "GuiFixture.h"

#include "gui/campaign_briefing/BriefingTab.h"
#include "gui/campaign_briefing/ScenePreview.h"
#include "gui/common/Pictures.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>

// On a screen of twice the pixel density the pictures the views show are
// made at that density from their sources, not small pictures blown up.
// The test binary runs itself again with QT_SCALE_FACTOR=2 for this.
class HighDpi : public GuiTest {};

TEST_F(HighDpi, PicturesAreMadeAtTheScreensPixelDensity) {
    if (qApp->devicePixelRatio() != 2) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=HighDpi.*")});
        ASSERT_TRUE(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
        return;
    }
    window->show();
    newProject(0);
    choose("ComboBox16", 2);

    // A ship's picture: its own size on the page, twice the pixels.
    find<QListWidget>("MissionShipListBox")->setCurrentRow(2);
    choose("ShipType", 1);
    const QImage ship(QString::fromStdString((dir / "Images/Sl1/1.png").string()));
    ASSERT_FALSE(ship.isNull());
    auto* picture = find<QLabel>("Image1");
    const QSize logical = slgui::shownSize(ship.size(), picture->size() - QSize(8, 8));
    const QPixmap shown = picture->pixmap();
    EXPECT_EQ(shown.devicePixelRatio(), 2);
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), logical);
    EXPECT_EQ(shown.size(), logical * 2);

    // The briefing scene: each game pixel a sharp block of 4 x 4.
    slgui::ScenePreview* preview = window->briefingTab()->preview();
    const QPixmap scene = preview->sceneLabel()->pixmap();
    EXPECT_EQ(scene.devicePixelRatio(), 2);
    EXPECT_EQ(scene.size(), preview->canvas().size() * 4);

    // Drawn icons carry a picture for the density, not one stretched.
    auto* objectives = find<QComboBox>("SystemObjective1");
    EXPECT_EQ(objectives->itemIcon(1).pixmap(QSize(20, 20), 2.0).size(), QSize(40, 40));

    // The paint view's figure is drawn at the screen's density.
    window->setModalRunDialog(false);
    window->showPaintView();
    auto* paintView = window->findChild<QDialog*>(QStringLiteral("TForm14"));
    ASSERT_NE(paintView, nullptr);
    const QPixmap figure = paintView->findChild<QLabel*>(QStringLiteral("PaintBox1"))->pixmap();
    EXPECT_EQ(figure.devicePixelRatio(), 2);
    EXPECT_EQ(figure.size(), QSize(505, 384) * 2);
    EXPECT_EQ(figure.toImage().pixelColor(504, 384), QColor(0, 0, 255));
}
