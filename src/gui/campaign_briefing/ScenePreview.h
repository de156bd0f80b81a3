#pragma once

#include "core/editing/BriefingPreview.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <filesystem>

namespace slgui {

// The briefing scene preview: the scene label (`back1`) shows the canvas the
// scene's pictures are drawn on; the overlay (`front1`) over it is only cleared.
class ScenePreview : public QWidget {
    Q_OBJECT
public:
    explicit ScenePreview(QWidget* parent = nullptr);
    // Draws the pictures that exist; the canvas is at least 320 x 129 and grows
    // to what is drawn. It is shown as large as the width allows, up to twice. Missing, unreadable or
    // oversized pictures are skipped.
    void draw(const std::filesystem::path& programDir, const sl::PreviewScene& scene);
    QLabel* sceneLabel() const { return sceneLabel_; }
    // The line's text under the scene, in its colour; "$NEW_LINE" breaks the line.
    void showText(const QString& text, int textColor);
    QLabel* textLabel() const { return textLabel_; }
    const QImage& canvas() const { return canvas_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void show();
    // The scene's size on screen: twice the canvas where the width allows,
    // down to half of it.
    QSize shownSize() const;
    // Pictures once read, by path, with the file's time then; a changed file is read again.
    const QImage* picture(const QString& file);
    struct Cached {
        QImage image;
        qint64 modified = 0;
    };
    QHash<QString, Cached> cache_;
    QLabel* sceneLabel_ = nullptr;
    QLabel* overlay_ = nullptr;
    QLabel* textLabel_ = nullptr;
    QImage canvas_;
};

} // namespace slgui
