#pragma once

#include "core/editing/Fields.h"
#include "core/editing/MapLabels.h"
#include "gui/common/Captions.h"

#include <QGraphicsView>
#include <QWidget>

#include <vector>

class QComboBox;
class QGraphicsItem;
class QGraphicsScene;
class QLabel;
class QToolButton;

namespace slgui {

class ProjectDocument;

// Which two axes of a nav point's centre the map shows, across and up.
enum class MapProjection { XY, XZ, YZ };

// The current mission drawn to scale over a grid: nav points as circles of
// their radius, the flight plan as arrows, triggers as dashed arrows, ship
// counts as badges, names beside the circles without overlapping, and a scale
// bar. A click selects a nav point; a drag moves it (snapped, Shift for free).
//
// Until the designer zooms, the whole mission stays fitted to the view. Once
// zoomed, edits of the shown mission keep the zoom; showing another mission,
// or the shown one replaced as a whole (undo or redo of a reset, import or
// generation, a reload), fits it again.
class NavMapView : public QGraphicsView {
    Q_OBJECT
public:
    explicit NavMapView(ProjectDocument& doc, QWidget* parent = nullptr);

    // World units per scene unit.
    static constexpr double kScale = 100.0;
    static constexpr int kSnap = 500;
    // Grid lines are at least this far apart on the screen.
    static constexpr double kMinGridPixels = 48;
    // Room kept around the mission when it is fitted, in pixels.
    static constexpr double kFitMargin = 8;
    // Pixels per scene unit: from a whole sector to a single ship's neighbourhood.
    static constexpr double kMinZoom = 0.001, kMaxZoom = 50;

    void setProjection(MapProjection projection);
    MapProjection projection() const { return projection_; }
    // Draws the mission again now (edits schedule it for the next turn of the event loop).
    void rebuild();
    void fitAll();
    // Where a nav point's circle centre is in the scene; null when it is not drawn.
    QPointF navPointPos(int navPoint) const;
    int drawnNavPoints() const { return drawn_; }
    bool zoomed() const { return zoomed_; }
    // The grid spacing in map units at the current zoom; the scale bar is one
    // spacing long and says so.
    double gridStep() const;
    QString scaleBarText() const;
    // The names drawn (one item per label; nav points at one spot share one).
    QList<QGraphicsItem*> labelItems() const { return labels_; }

    // A drag ended: the nav point's projected axes take the position, snapped
    // unless free. One undo step.
    void moveNavPoint(int navPoint, QPointF scenePos, bool free);
    void navPointPressed(int navPoint);
    // While a circle is held the map is not drawn anew.
    void setGrabbing(bool grabbing);

protected:
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void setZoomed(bool zoomed);
    void scheduleRebuild();
    void fieldChanged(const sl::ItemRef& ref, sl::FieldKey key);
    QPointF project(int x, int y, int z) const;
    double zoom() const { return transform().m11(); }
    // Where the names go at a zoom, in pixels from the scene origin.
    std::vector<sl::MapLabel> layoutLabels(double zoom) const;
    // The circles and names at a zoom, in scene units.
    QRectF labelledBounds(const std::vector<sl::MapLabel>& labels, double zoom) const;
    // Puts the names where laid out and makes the scene as large as what is drawn.
    void placeLabels(const std::vector<sl::MapLabel>& labels, double zoom);

    struct Spot {
        QGraphicsItem* circle = nullptr;
        QPointF centre;    // scene units
        double radius = 0; // scene units
        QString text;
        bool badge = false;
    };
    std::vector<Spot> spots_;
    QList<QGraphicsItem*> labels_;

    ProjectDocument& doc_;
    QGraphicsScene* scene_ = nullptr;
    MapProjection projection_ = MapProjection::XZ;
    bool rebuildPending_ = false;
    bool grabbing_ = false;
    bool fitPending_ = true;
    bool zoomed_ = false;
    int drawn_ = 0;
    QRectF content_;
    int shownSystem_ = -1, shownMission_ = -1;
};

// The dock's content: the projection choice, "Fit" and the map.
class NavMapPanel : public QWidget {
    Q_OBJECT
public:
    explicit NavMapPanel(ProjectDocument& doc, QWidget* parent = nullptr);
    NavMapView* view() const { return view_; }
    QComboBox* projectionBox() const { return projection_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    Captions captions_; // the texts set again on a language change
    NavMapView* view_ = nullptr;
    QComboBox* projection_ = nullptr;
    QToolButton* fit_ = nullptr;
};

} // namespace slgui
