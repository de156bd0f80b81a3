#pragma once

#include "core/editing/Fields.h"
#include "core/editing/Selection.h"

#include <QWidget>

class QComboBox;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace slgui {

class MissionInfoPage;
class NavPointPage;
class ProjectDocument;
class Prompts;
class ShipPage;

// The "Mission" tab: the hidden selectors, "Test mission" and the three pages.
// It shows what the document's selection points at and follows its changes.
class MissionTab : public QWidget {
    Q_OBJECT
public:
    MissionTab(ProjectDocument& doc, Prompts& prompts, const QString& programDir, QWidget* parent = nullptr);

    // After a project was loaded: fills every list and applies the family's layout.
    void projectLoaded();
    // The pages behind the first are made with the first project or when asked
    // for: before a project is open only the first page shows.
    void buildPages();

    // View refresh.
    void ShowMission(int system, int mission);
    void ShowNavPoint(int system, int mission, int navPoint);
    void ShowShipSlot(int slot, int system, int mission);
    void RelabelShipSlots(int system, int mission);
    void SelectMission();
    void ReloadMission();
    // The page captions name the mission; shown again after a language switch.
    void retranslateCaptions();

    // Selector handlers.
    void onSystemChosen();
    void onMissionChosen();

    // Brings the nav point page to the front.
    void showFirstPage();

signals:
    void testMissionRequested();
    // The import buttons of the nav point page (whole mission) and the ship page (ships).
    void missionImportRequested(bool shipsOnly);
    void paintViewRequested();
    // The route tools and ship template menus, to be shown at the button that asked.
    void toolsMenuRequested(QWidget* button);
    void templatesMenuRequested(QWidget* button);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void selectionChanged();
    void fieldChanged(const sl::ItemRef& ref, sl::FieldKey key);
    void showAll();

    ProjectDocument& doc_;
    Prompts& prompts_;
    sl::Selection shown_;
    int captionMission_ = 0;

    QWidget* selectorPanel_ = nullptr;
    QComboBox* systemList_ = nullptr;
    QComboBox* missionList_ = nullptr;
    QToolButton* reloadButton_ = nullptr;
    QPushButton* testMissionButton_ = nullptr;
    QTabWidget* pages_ = nullptr;
    NavPointPage* navPage_ = nullptr;
    MissionInfoPage* infoPage_ = nullptr;
    ShipPage* shipPage_ = nullptr;
    // Where the later pages go once made.
    QWidget* infoSheet_ = nullptr;
    QWidget* shipSheet_ = nullptr;
    QString programDir_;
};

} // namespace slgui
