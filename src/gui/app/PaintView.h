#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;

namespace slgui {

// TForm14: a paint box showing a fixed figure.
class PaintView : public QDialog {
    Q_OBJECT
public:
    explicit PaintView(QWidget* parent = nullptr);

    // The blue rectangle over the whole box and the ellipse inside it, drawn
    // once onto the box's canvas; repaints only show what was drawn.
    void drawFigure();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* PaintBox1 = nullptr;
    QPixmap canvas_;
};

} // namespace slgui
