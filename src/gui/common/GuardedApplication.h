#pragma once

#include <QApplication>

#include <functional>

namespace slgui {

// Every slot runs inside an event's delivery, so catching here guards them all:
// an exception a handler lets through is shown to the designer instead of
// ending the editor with the project unsaved.
class GuardedApplication : public QApplication {
public:
    using Report = std::function<void(const QString&)>;
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    void setReport(Report report) { report_ = std::move(report); }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Report report_;
};

} // namespace slgui
