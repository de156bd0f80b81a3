#include "gui/campaign_briefing/ScenePreview.h"

#include "core/editing/BriefingRules.h"
#include "core/util/Paths.h"
#include "gui/common/Pictures.h"
#include "gui/common/Widgets.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <vector>

namespace slgui {

namespace {
constexpr int kWidth = 320, kHeight = 129;
constexpr int kLargest = 4096; // no scene picture is near this; larger files are not drawn
} // namespace

ScenePreview::ScenePreview(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    sceneLabel_ = named(new QLabel, "back1");
    overlay_ = named(new QLabel, "front1");
    // Twice the game's size where there is room, smaller where there is not:
    // the preview never needs a scroll bar.
    sceneLabel_->setMinimumSize(kWidth / 2, kHeight / 2);
    sceneLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    overlay_->setAttribute(Qt::WA_TransparentForMouseEvents);
    grid->addWidget(sceneLabel_, 0, 0);
    grid->addWidget(overlay_, 0, 0);
    textLabel_ = named(new QLabel, "BriefingPreviewText");
    textLabel_->setWordWrap(true);
    textLabel_->setTextFormat(Qt::PlainText);
    textLabel_->setAutoFillBackground(true);
    QPalette dark = textLabel_->palette();
    dark.setColor(QPalette::Window, Qt::black);
    textLabel_->setPalette(dark);
    grid->addWidget(textLabel_, 1, 0);
    canvas_ = QImage(kWidth, kHeight, QImage::Format_RGB32);
    canvas_.fill(Qt::black);
    show();
}

void ScenePreview::draw(const std::filesystem::path& programDir, const sl::PreviewScene& scene) {
    overlay_->clear();
    struct Loaded {
        const QImage* image;
        int x, y;
    };
    std::vector<Loaded> pictures;
    int width = kWidth, height = kHeight;
    for (const sl::PreviewPicture& p : scene.pictures) {
        const QImage* image = picture(QString::fromStdString(sl::resolvePath(programDir, p.path).string()));
        if (!image)
            continue;
        width = std::max(width, p.x + image->width());
        height = std::max(height, p.y + image->height());
        pictures.push_back({image, p.x, p.y});
    }
    canvas_ = QImage(std::min(width, kLargest), std::min(height, kLargest), QImage::Format_RGB32);
    canvas_.fill(Qt::black);
    QPainter painter(&canvas_);
    for (const Loaded& l : pictures)
        painter.drawImage(l.x, l.y, *l.image);
    painter.end();
    show();
}

const QImage* ScenePreview::picture(const QString& file) {
    const QFileInfo info(file);
    if (!info.isFile()) {
        cache_.remove(file);
        return nullptr;
    }
    const qint64 modified = info.lastModified().toMSecsSinceEpoch();
    auto it = cache_.find(file);
    if (it != cache_.end() && it->modified == modified)
        return it->image.isNull() ? nullptr : &it->image;
    QImageReader reader(file);
    const QSize size = reader.size();
    QImage image;
    if (size.isValid() && size.width() <= kLargest && size.height() <= kLargest)
        image = reader.read();
    it = cache_.insert(file, {image, modified});
    return it->image.isNull() ? nullptr : &it->image;
}

void ScenePreview::showText(const QString& text, int textColor) {
    QString shown = text;
    textLabel_->setText(shown.replace(QLatin1String("$NEW_LINE"), QLatin1String("\n")));
    const std::optional<unsigned> rgb = sl::textColourRgb(textColor);
    QPalette p = textLabel_->palette();
    p.setColor(QPalette::WindowText, rgb ? QColor::fromRgb(*rgb) : QColor(Qt::white));
    textLabel_->setPalette(p);
}

void ScenePreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (sceneLabel_->pixmap().deviceIndependentSize().toSize() != shownSize())
        show();
}

QSize ScenePreview::shownSize() const {
    const double room = width() > 0 ? width() : kWidth * 2;
    const double scale = std::clamp(room / std::max(1, canvas_.width()), 0.5, 2.0);
    // Whole factors keep the game's pixels sharp blocks.
    const double factor = scale >= 2 ? 2 : scale;
    return {int(canvas_.width() * factor), int(canvas_.height() * factor)};
}

// Shown at twice the size, pixel for pixel, as the game's low resolution would
// look, or as large as the room allows; on a dense screen each game pixel covers
// as many screen pixels as it takes, blocks kept sharp where the factor is whole.
void ScenePreview::show() {
    const qreal ratio = screenRatio(sceneLabel_);
    const QSize logical = shownSize();
    const qreal factor = ratio * logical.width() / std::max(1, canvas_.width());
    const Qt::TransformationMode mode =
        factor == std::round(factor) ? Qt::FastTransformation : Qt::SmoothTransformation;
    sceneLabel_->setPixmap(pictureAt(canvas_, logical, ratio, mode));
}

} // namespace slgui
