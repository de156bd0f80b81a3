#pragma once

#include <QDialog>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace slgui {

// TForm16 "Name Weypoint Trase": the name a route is saved under and whether
// the mission's ships and mission info go with it.
class RouteNameDialog : public QDialog {
    Q_OBJECT
public:
    explicit RouteNameDialog(QWidget* parent = nullptr);
    void retranslate();

    // Before showing: the proposed name, mission info not included.
    void prepare(const QString& name);
    QString routeName() const;
    bool includesMissionInfo() const;

    QLineEdit* nameEdit() const { return nameEdit_; }
    QCheckBox* missionInfoCheck() const { return missionInfoCheck_; }
    QPushButton* okButton() const { return okButton_; }

signals:
    // OK: the window stays open until the route was saved.
    void saveRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* nameLabel_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QCheckBox* missionInfoCheck_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// TForm17 "Route Templates": the saved routes, how much of the mission a load
// replaces, and Delete and "Nadpisz" (save over the selected one).
class RouteTemplatesDialog : public QDialog {
    Q_OBJECT
public:
    explicit RouteTemplatesDialog(QWidget* parent = nullptr);
    void retranslate();

    // An empty list, no choice offered, "Nadpisz" shown.
    void clearTemplates();
    // Appends the names, none of them selected.
    void addTemplates(const std::vector<std::string>& names);
    // The selected template's name as the file holds it.
    std::optional<std::string> selectedTemplate() const;
    // Removes the selected template from the list and offers no choice.
    void removeSelectedTemplate();

    // No radio button checked, all four disabled, the load button disabled.
    void resetChoices();
    // The radio buttons a template with these flags offers.
    void offerChoices(bool shipInfo, bool missionInfo);
    // The load mode the checked radio button stands for.
    int loadMode() const;

    QListWidget* templateList() const { return templateList_; }
    QRadioButton* routeShipsAndInfoRadio() const { return routeShipsAndInfoRadio_; }
    QRadioButton* routeAndShipsRadio() const { return routeAndShipsRadio_; }
    QRadioButton* clearShipsRadio() const { return clearShipsRadio_; }
    QRadioButton* routeOnlyRadio() const { return routeOnlyRadio_; }
    QPushButton* loadButton() const { return loadButton_; }
    QToolButton* deleteButton() const { return deleteButton_; }
    QToolButton* saveOverButton() const { return saveOverButton_; }

signals:
    // The user selected a template (not the program's own selection).
    void templateChosen();
    void loadRequested();
    void deleteRequested();
    void saveOverRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::array<QRadioButton*, 4> radios() const;
    void check(QRadioButton* button);

    QListWidget* templateList_ = nullptr;
    QRadioButton* routeShipsAndInfoRadio_ = nullptr;
    QRadioButton* routeAndShipsRadio_ = nullptr;
    QRadioButton* clearShipsRadio_ = nullptr;
    QRadioButton* routeOnlyRadio_ = nullptr;
    QPushButton* loadButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QToolButton* deleteButton_ = nullptr;
    QToolButton* saveOverButton_ = nullptr;
    QToolButton* inactiveButton_ = nullptr;
};

// TForm9 "Name ship template".
class ShipNameDialog : public QDialog {
    Q_OBJECT
public:
    explicit ShipNameDialog(QWidget* parent = nullptr);
    void retranslate();

    void clearName();
    QString templateName() const;

    QLineEdit* nameEdit() const { return nameEdit_; }
    QPushButton* okButton() const { return okButton_; }

signals:
    // OK: the window stays open until the template was written.
    void saveRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* nameLabel_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// TForm8 "Templates ships": the ship templates in file order, and Delete.
class ShipTemplatesDialog : public QDialog {
    Q_OBJECT
public:
    explicit ShipTemplatesDialog(QWidget* parent = nullptr);
    void retranslate();

    void clearTemplates();
    // Appends the names, none of them selected.
    void addTemplates(const std::vector<std::string>& names);
    // The selected template's name as the file holds it.
    std::optional<std::string> selectedTemplate() const;
    // Removes the selected template from the list; none is selected after.
    void removeSelectedTemplate();

    QListWidget* templateList() const { return templateList_; }
    QPushButton* applyButton() const { return applyButton_; }
    QToolButton* deleteButton() const { return deleteButton_; }

signals:
    void applyRequested();
    void deleteRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    QListWidget* templateList_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QToolButton* deleteButton_ = nullptr;
};

} // namespace slgui
