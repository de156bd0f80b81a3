#pragma once

#include "core/util/FileIO.h"
#include "core/util/Random.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>

class QAction;
class QDialog;
class QMenu;
class QWidget;

namespace slgui {

class ProjectDocument;
class Prompts;
class RouteNameDialog;
class RouteTemplatesDialog;
class ShipNameDialog;
class ShipTemplatesDialog;

// The tools popup menu of the mission pages and the route and
// ship template commands behind it, with their four windows. Every load or
// apply is one undo step on the document.
class TemplateCommands : public QObject {
    Q_OBJECT
public:
    TemplateCommands(ProjectDocument& doc, Prompts& prompts, std::filesystem::path programDir,
                     const bool& labelledForm, QWidget* parent);
    void retranslate();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QMenu* popupMenu() const { return menu_; }
    // Made when first asked for.
    RouteNameDialog* routeNameDialog();
    RouteTemplatesDialog* routeTemplatesDialog();
    ShipNameDialog* shipNameDialog();
    ShipTemplatesDialog* shipTemplatesDialog();
    void createDialogs();
    // The editor's one random generator, seeded from the clock; tests seed it.
    sl::Random& random() { return random_; }
    // Windows open modally unless tests ask otherwise.
    void setModal(bool modal) { modal_ = modal; }
    // Template libraries and presets above this size are refused (MaxFileSizeMB).
    void setMaxFileBytes(std::uint64_t maxBytes) { maxBytes_ = maxBytes; }
    // Where each generation takes its seed from (the clock; tests fix it).
    void setSeedSource(std::function<uint32_t()> seed) { seed_ = std::move(seed); }

    // The tool buttons of the mission pages: the menu with only their submenu, at the button.
    void showToolsMenu(QWidget* button);
    void showTemplatesMenu(QWidget* button);

    // Tools: add and load routes.
    void onAddRoute();
    void onLoadRoute();
    // Tools: a simple mission from the generator's window.
    void onNewSimpleMission();
    // Tools: a new nav point at the first free position, selected.
    void onAddNavPoint();
    // Templates: add and load ships.
    void onAddShipTemplate();
    void onLoadShipTemplate();

signals:
    // A route was loaded: the top bar shows its system anew.
    void routeLoaded();
    // A mission was generated: the mission tab shows it anew.
    void missionGenerated();

private:
    // The template windows' buttons and list.
    void onSaveRoute();
    void onRouteTemplateChosen();
    void onLoadRouteTemplate();
    void onDeleteRouteTemplate();
    void onSaveOverRouteTemplate();
    void onSaveShipTemplate();
    void onApplyShipTemplate();
    void onDeleteShipTemplate();

    void popupAt(QWidget* button, bool tools);
    void show(QDialog* dialog);
    bool hasMission() const;
    // The generator makes first-family missions only.
    bool generatorAvailable() const;
    int selectedSlot() const;
    // The name trimmed, or empty after telling why it cannot be used.
    QString checkedName(const QString& typed, const char* emptyMessage);
    std::filesystem::path routeFile() const;
    std::filesystem::path shipFile() const;
    // Deletes the template chosen in a library window from its file, after asking.
    template <typename List> void deleteChosenTemplate(List& list, const std::filesystem::path& file);

    ProjectDocument& doc_;
    Prompts& prompts_;
    std::filesystem::path programDir_;
    const bool& labelledForm_;
    std::uint64_t maxBytes_ = sl::kDefaultMaxFileBytes;
    sl::Random random_;
    std::function<uint32_t()> seed_ = &sl::Random::clockSeed;
    bool modal_ = true;
    // Set by "Nadpisz", read once by the next route name dialog.
    QString rememberedName_;

    QMenu* menu_ = nullptr;
    QMenu* toolsMenu_ = nullptr;
    QMenu* templatesMenu_ = nullptr;
    QAction* addRouteAction_ = nullptr;
    QAction* loadRouteAction_ = nullptr;
    QAction* simpleMissionAction_ = nullptr;
    QAction* addNavPointAction_ = nullptr;
    QAction* addShipAction_ = nullptr;
    QAction* loadShipAction_ = nullptr;
    RouteNameDialog* routeNameWindow_ = nullptr;
    RouteTemplatesDialog* routeTemplatesWindow_ = nullptr;
    ShipNameDialog* shipNameWindow_ = nullptr;
    ShipTemplatesDialog* shipTemplatesWindow_ = nullptr;
};

} // namespace slgui
