#pragma once

#include "core/editing/Fields.h"
#include "gui/common/Captions.h"

#include <QGraphicsView>
#include <QWidget>

class QComboBox;
class QGraphicsScene;
class QLabel;
class QToolButton;

namespace slgui {

class ProjectDocument;

// Which two axes of a nav point's centre the map shows, across and up.
enum class MapProjection { XY, XZ, YZ };

// The current mission drawn to scale: nav points as circles of their radius,
// the flight plan as arrows, triggers as dashed arrows, ship counts as badges.
// A click selects a nav point; a drag moves it (snapped, Shift for free).
class NavMapView : public QGraphicsView {
    Q_OBJECT
public:
    explicit NavMapView(ProjectDocument& doc, QWidget* parent = nullptr);

    // World units per scene unit.
    static constexpr double kScale = 100.0;
    static constexpr int kSnap = 500;

    void setProjection(MapProjection projection);
    MapProjection projection() const { return projection_; }
    // Draws the mission again now (edits schedule it for the next turn of the event loop).
    void rebuild();
    void fitAll();
    // Where a nav point's circle centre is in the scene; null when it is not drawn.
    QPointF navPointPos(int navPoint) const;
    int drawnNavPoints() const { return drawn_; }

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

private:
    void setZoomed(bool zoomed);
    void scheduleRebuild();
    void fieldChanged(const sl::ItemRef& ref, sl::FieldKey key);
    QPointF project(int x, int y, int z) const;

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
