#pragma once

#include <QDialog>

class QCheckBox;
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

    QLineEdit* Edit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
};

// TForm17 "Route Templates": the saved routes, how much of the mission a load
// replaces, and Delete and "Nadpisz" (save over the selected one).
class RouteTemplatesDialog : public QDialog {
    Q_OBJECT
public:
    explicit RouteTemplatesDialog(QWidget* parent = nullptr);
    void retranslate();

    // No radio button checked, all four disabled, the load button disabled.
    void resetChoices();
    // The radio buttons a template with these flags offers.
    void offerChoices(bool shipInfo, bool missionInfo);
    // The load mode the checked radio button stands for.
    int loadMode() const;

    QListWidget* ListBox1 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton45 = nullptr;

private:
    void check(QRadioButton* button);
};

// TForm9 "Name ship template".
class ShipNameDialog : public QDialog {
    Q_OBJECT
public:
    explicit ShipNameDialog(QWidget* parent = nullptr);
    void retranslate();

    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
};

// TForm8 "Templates ships": the ship templates in file order.
class ShipTemplatesDialog : public QDialog {
    Q_OBJECT
public:
    explicit ShipTemplatesDialog(QWidget* parent = nullptr);
    void retranslate();

    QListWidget* ListBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
};

} // namespace slgui
