// The floor of the editor's start-up: an empty QMainWindow, shown maximised
// like the editor, that leaves as soon as its first frame has been painted,
// or with SLMED_QUIT_AFTER_PAINT=close closes in order, as the editor does
// for the same measurements.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdlib>

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            if (qgetenv("SLMED_QUIT_AFTER_PAINT") == "close")
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            else
                QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.installEventFilter(new QuitAfterFirstPaint(&app));
    QMainWindow window;
    window.showMaximized();
    return app.exec();
}
