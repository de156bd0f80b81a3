#include "gui/app/PaintView.h"

#include "gui/common/Pictures.h"
#include "gui/common/Widgets.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace slgui {

PaintView::PaintView(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm14"));
    resize(516, 396);
    // Placed, not laid out: the box keeps its size when the window is resized.
    PaintBox1 = named(new QLabel(this), "PaintBox1");
    PaintBox1->setGeometry(8, 8, 505, 384);
    // As many pixels as the screen has there, painted in the box's units.
    canvas_ = blankPixmap(PaintBox1->size(), screenRatio(this));
    canvas_.fill(palette().color(QPalette::Window));
    PaintBox1->setPixmap(canvas_);
    retranslate();
}

void PaintView::retranslate() {
    setWindowTitle(tr("Form14"));
}

void PaintView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void PaintView::drawFigure() {
    const int w = PaintBox1->width(), h = PaintBox1->height();
    {
        QPainter painter(&canvas_);
        // The pen of a fresh canvas (black, one pixel). The figure stops just
        // short of the far corner, and a stroked shape is one pixel wider
        // than its size: hence w - 1 and w - 12.
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QBrush(QColor(0, 0, 255), Qt::SolidPattern));
        painter.drawRect(0, 0, w - 1, h - 1);
        painter.drawEllipse(11, 11, w - 12, h - 12);
    }
    PaintBox1->setPixmap(canvas_);
}

} // namespace slgui
