// The floor of the editor's start-up: an empty QMainWindow, shown maximised
// like the editor, that leaves once its first frame has been painted.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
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
