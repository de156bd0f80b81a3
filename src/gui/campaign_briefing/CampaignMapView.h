#pragma once

#include "core/editing/CampaignMap.h"

#include <QRectF>
#include <QWidget>

#include <vector>

namespace slgui {

class ProjectDocument;

// The campaign's branches drawn as a graph: a box per system with its name,
// active missions and wingman, green arrows for success and red ones for
// failure, labelled with the ship granted. A click selects the system.
class CampaignMapView : public QWidget {
    Q_OBJECT
public:
    explicit CampaignMapView(ProjectDocument& doc, QWidget* parent = nullptr);

    void projectReplaced() { refresh(); }
    void refresh();
    void setCurrentSystem(int system);
    // The box of a system in widget coordinates; empty when it is not drawn.
    QRectF boxOf(int system) const;
    QSize sizeHint() const override { return {420, 360}; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ProjectDocument& doc_;
    sl::CampaignMapLayout layout_;
    int current_ = -1;
};

} // namespace slgui
