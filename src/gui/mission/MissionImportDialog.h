#pragma once

#include "gui/common/Captions.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace slgui {

class ProjectDocument;

// TForm5: copies a whole mission (nav points, flight plan and mission info,
// optionally its ships and its briefing), or only its ships, from another
// mission of the project into the selected one, as one undo step.
class MissionImportDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Ships, Mission };
    MissionImportDialog(ProjectDocument& doc, QWidget* parent = nullptr);

    // Fills the source lists for a loaded project.
    void projectLoaded();
    // Resets the window for a mode; the caller shows it.
    void prepare(Mode mode);
    Mode mode() const { return mode_; }
    void importChosen();

protected:
    void changeEvent(QEvent* event) override;

private:
    Captions captions_; // the texts set again on a language change
    ProjectDocument& doc_;
    Mode mode_ = Mode::Mission;
    QComboBox* systemList_ = nullptr;
    QListWidget* missionList_ = nullptr;
    QCheckBox* withShipsCheck_ = nullptr;
    QCheckBox* withBriefingCheck_ = nullptr;
    QPushButton* importButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace slgui
