/*
 * Makes pixmaps at device resolution while callers keep working in logical units. Each size is
 * multiplied by a device pixel ratio for the pixel buffer, and the ratio is stored on the pixmap
 * so painting still happens in logical units. drawnIcon feeds blankPixmap to a caller's painter
 * once per ratio.
 */
#include "gui/common/Pictures.h"

#include <QGuiApplication>
#include <QWidget>

#include <QList>

namespace slgui {

QPixmap blankPixmap(QSize logical, qreal ratio) {
    // A logical 24x24 at ratio 1.5 gives a 36x36 buffer. QSize times qreal rounds each side.
    QPixmap pixmap(logical * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap pictureAt(const QImage& source, QSize logical, qreal ratio, Qt::TransformationMode mode) {
    if (source.isNull() || logical.isEmpty())
        return {};
    const QSize device = logical * ratio;
    QPixmap pixmap = QPixmap::fromImage(
        source.size() == device ? source : source.scaled(device, Qt::IgnoreAspectRatio, mode));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QSize shownSize(QSize picture, QSize room) {
    if (picture.width() <= room.width() && picture.height() <= room.height())
        return picture;
    // The room is raised to at least 1x1 so that a zero room cannot scale the picture to nothing,
    // and the result is never below 1x1 either.
    return picture.scaled(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

qreal screenRatio(const QWidget* widget) {
    return widget ? widget->devicePixelRatioF() : qApp->devicePixelRatio();
}

QIcon drawnIcon(QSize logical, const std::function<void(QPixmap&)>& draw) {
    QIcon icon;
    QList<qreal> ratios = {1, 2};
    if (!ratios.contains(qApp->devicePixelRatio()))
        ratios.push_back(qApp->devicePixelRatio());
    for (qreal ratio : ratios) {
        QPixmap pixmap = blankPixmap(logical, ratio);
        draw(pixmap);
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace slgui
