#include "gui/common/Launcher.h"

#include <QProcess>
#include <QTimer>

namespace slgui {

bool ProcessLauncher::start(const QString& program, const QStringList& arguments, const QString& workingDir) {
    return QProcess::startDetached(program, arguments, workingDir);
}

void ProcessLauncher::after(int milliseconds, QObject* context, std::function<void()> then) {
    QTimer::singleShot(milliseconds, context, std::move(then));
}

} // namespace slgui
