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

// The tools popup menu of the mission pages (PopupMenu2) and the route and
// ship template commands behind it, with their four windows. Every load or
// apply is one undo step on the document.
class TemplateCommands : public QObject {
    Q_OBJECT
public:
    TemplateCommands(ProjectDocument& doc, Prompts& prompts, std::filesystem::path programDir,
                     const bool& labelledForm, QWidget* parent);
    void retranslate();

    QMenu* popupMenu() const { return PopupMenu2; }
    RouteNameDialog* routeNameDialog() const { return form16_; }
    RouteTemplatesDialog* routeTemplatesDialog() const { return form17_; }
    ShipNameDialog* shipNameDialog() const { return form9_; }
    ShipTemplatesDialog* shipTemplatesDialog() const { return form8_; }
    // The editor's one random generator, seeded from the clock; tests seed it.
    sl::Random& random() { return random_; }
    // Windows open modally unless tests ask otherwise.
    void setModal(bool modal) { modal_ = modal; }
    // Template libraries and presets above this size are refused (MaxFileSizeMB).
    void setMaxFileBytes(std::uint64_t maxBytes) { maxBytes_ = maxBytes; }
    // Where each generation takes its seed from (the clock; tests fix it).
    void setSeedSource(std::function<uint32_t()> seed) { seed_ = std::move(seed); }

    // The speed buttons: the menu with only their submenu, at the button.
    void SpeedButton29Click(QWidget* button);
    void SpeedButton30Click(QWidget* button);

    // Tools: add and load routes.
    void MenuItem168Click();
    void MenuItem169Click();
    void Form16BitBtn1Click();
    void Form17ListBox1Click();
    void Form17BitBtn1Click();
    void Form17SpeedButton8Click();
    void Form17SpeedButton1Click();
    // Tools: a simple mission from the generator's window.
    void MenuItem146Click();
    // Templates: add and load ships.
    void MenuItem8Click();
    void MenuItem9Click();
    void Form9BitBtn1Click();
    void Form8BitBtn1Click();

signals:
    // A route was loaded: the top bar shows its system anew.
    void routeLoaded();
    // A mission was generated: the mission tab shows it anew.
    void missionGenerated();

private:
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

    QMenu* PopupMenu2 = nullptr;
    QMenu* MenuItem5 = nullptr; // Tools
    QMenu* MenuItem7 = nullptr; // Templates
    QAction* MenuItem168 = nullptr;
    QAction* MenuItem169 = nullptr;
    QAction* MenuItem146 = nullptr;
    QAction* MenuItem6 = nullptr;
    QAction* MenuItem8 = nullptr;
    QAction* MenuItem9 = nullptr;
    RouteNameDialog* form16_ = nullptr;
    RouteTemplatesDialog* form17_ = nullptr;
    ShipNameDialog* form9_ = nullptr;
    ShipTemplatesDialog* form8_ = nullptr;
};

} // namespace slgui
