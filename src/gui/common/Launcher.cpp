/*
 * The live Launcher hands each call straight to Qt: a detached process, a single-shot timer tied
 * to `context`, and the desktop's handler for a local-file URL.
 */
#include "gui/common/Launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QTimer>
#include <QUrl>

namespace slgui {

bool ProcessLauncher::start(const QString& program, const QStringList& arguments, const QString& workingDir) {
    return QProcess::startDetached(program, arguments, workingDir);
}

void ProcessLauncher::after(int milliseconds, QObject* context, std::function<void()> then) {
    QTimer::singleShot(milliseconds, context, std::move(then));
}

bool ProcessLauncher::openDocument(const QString& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

} // namespace slgui
