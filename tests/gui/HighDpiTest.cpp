#include "GuiFixture.h"

#include "gui/campaign_briefing/BriefingTab.h"
#include "gui/campaign_briefing/ScenePreview.h"
#include "gui/common/Icons.h"
#include "gui/common/Pictures.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QStyle>
#include <QToolButton>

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
    // The toolbar's icons are painted at the size asked for.
    const QPixmap save = find<QToolButton>("ToolButton4")->icon().pixmap(QSize(24, 24), 2.0);
    EXPECT_EQ(save.size(), QSize(48, 48));
    EXPECT_EQ(save.devicePixelRatio(), 2);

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

namespace {

// The share of a picture's alpha that is covered, 0 to 1.
double coverage(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    double alpha = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            alpha += qAlpha(image.pixel(x, y));
    return alpha / (255.0 * image.width() * image.height());
}

} // namespace

TEST(DrawnIcons, EveryIconCoversItsSquareAndIsFainterWhenDisabled) {
    for (int i = 0; i <= static_cast<int>(slgui::Icon::MoreTools); ++i) {
        const QIcon icon = slgui::icon(static_cast<slgui::Icon>(i));
        for (int side : {16, 24, 40}) {
            SCOPED_TRACE(testing::Message() << "icon " << i << " at " << side);
            const QPixmap normal = icon.pixmap(QSize(side, side));
            ASSERT_EQ(normal.size(), QSize(side, side) * normal.devicePixelRatio());
            // Drawn on a clear ground: neither empty nor a filled square.
            EXPECT_GT(coverage(normal), 0.1);
            EXPECT_LT(coverage(normal), 0.9);
            EXPECT_LT(coverage(icon.pixmap(QSize(side, side), QIcon::Disabled)), coverage(normal) * 0.5);
        }
    }
}

TEST(DrawnIcons, TheStyleDrawsTheClearAndExtensionButtonsAndLeavesTheRest) {
    QStyle* style = QApplication::style();
    auto image = [](const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); };
    EXPECT_EQ(image(style->standardIcon(QStyle::SP_LineEditClearButton)),
              image(slgui::icon(slgui::Icon::ClearText)));
    EXPECT_EQ(image(style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)),
              image(slgui::icon(slgui::Icon::MoreTools)));
    EXPECT_FALSE(style->standardIcon(QStyle::SP_MessageBoxQuestion).isNull());
    EXPECT_NE(image(style->standardIcon(QStyle::SP_MessageBoxQuestion)),
              image(slgui::icon(slgui::Icon::About)));
}
