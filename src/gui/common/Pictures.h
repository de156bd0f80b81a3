#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <functional>

class QWidget;

namespace slgui {

// Pictures for screens of any pixel density: a picture meant to cover `logical`
// units of a widget is made at that size times the screen's device pixel
// ratio, from the source, so it is never a small picture blown up.

// A blank pixmap covering `logical` units at `ratio`, to paint on in units.
QPixmap blankPixmap(QSize logical, qreal ratio);

// `source` scaled to cover `logical` units at `ratio`.
QPixmap pictureAt(const QImage& source, QSize logical, qreal ratio,
                  Qt::TransformationMode mode = Qt::SmoothTransformation);

// The size a picture is shown at in `room` units: its own size, or smaller
// with its aspect kept when it does not fit.
QSize shownSize(QSize picture, QSize room);

// The ratio of the screen `widget` is on (of the primary screen before it is shown).
qreal screenRatio(const QWidget* widget);

// An icon drawn at 1x, 2x and the screen's ratio, so it stays sharp wherever
// it is shown. `draw` paints on a pixmap made with blankPixmap.
QIcon drawnIcon(QSize logical, const std::function<void(QPixmap&)>& draw);

} // namespace slgui
