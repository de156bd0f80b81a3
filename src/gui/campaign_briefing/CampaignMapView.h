#pragma once

#include "core/check/Routes.h"
#include "core/editing/CampaignMap.h"

#include <QRectF>
#include <QWidget>

#include <vector>

class QAction;

namespace slgui {

class ProjectDocument;

// The campaign's branches drawn as a graph: a box per system with its name,
// active missions and wingman, green arrows for success and red ones for
// failure, labelled with the ship granted, and the game's endings as small
// terminal boxes. What the route analysis finds is marked on the boxes with a
// sign and a tip, never by colour alone: systems no route reaches are faded,
// systems of a route that never ends and systems whose success score cannot be
// reached carry a mark. A chosen route is drawn highlighted. A click selects
// the system. Ctrl+wheel, + and - zoom; 0 (or the context menu) fits the whole
// map into the room the scroll area around it gives.
class CampaignMapView : public QWidget {
    Q_OBJECT
public:
    explicit CampaignMapView(ProjectDocument& doc, QWidget* parent = nullptr);

    void projectReplaced();
    void refresh();
    void setCurrentSystem(int system);
    // The box of a system in widget coordinates; empty when it is not drawn.
    QRectF boxOf(int system) const;
    // The route analysis the map shows (made with each refresh).
    const sl::RouteAnalysis& routes() const { return routes_; }
    // What a system's box says beyond its name: its marks, one a line; empty when none.
    QString marksOf(int system) const;
    // Draws this route highlighted (none: an empty route).
    void highlightRoute(const sl::Route& route);
    const sl::Route& highlightedRoute() const { return highlighted_; }
    QSize sizeHint() const override { return {420, 360}; }

    double zoom() const { return zoom_; }
    void zoomIn();
    void zoomOut();
    // The whole map in the visible room (never above its own size).
    void fitToWindow();
    QAction* zoomInAction() const { return zoomInAction_; }
    QAction* zoomOutAction() const { return zoomOutAction_; }
    QAction* fitAction() const { return fitAction_; }

signals:
    // The route analysis was made anew (the campaign changed).
    void routesChanged();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void retranslate();
    void setZoom(double zoom);
    // The map's size at zoom 1.
    QSizeF naturalSize() const;
    // A box at zoom 1.
    QRectF naturalBox(const sl::CampaignMapNode& node) const;
    // What a box says first: the system's number and its name in the project.
    QString title(int system) const;

    ProjectDocument& doc_;
    sl::CampaignMapLayout layout_;
    sl::RouteAnalysis routes_;
    sl::Route highlighted_;
    int current_ = -1;
    double zoom_ = 1;
    double boxWidth_ = 150;
    QAction* zoomInAction_ = nullptr;
    QAction* zoomOutAction_ = nullptr;
    QAction* fitAction_ = nullptr;
};

} // namespace slgui
