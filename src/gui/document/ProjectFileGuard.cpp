#include "gui/document/ProjectFileGuard.h"

#include "core/util/FileIO.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLockFile>

namespace slgui {

namespace {

std::filesystem::path fsPath(const QString& file) {
    return std::filesystem::path(file.toStdString());
}

} // namespace

ProjectFileGuard::ProjectFileGuard(QObject* parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)), maxBytes_(sl::kDefaultMaxFileBytes) {
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &ProjectFileGuard::check);
    // A save by rename replaces the file: the folder hears of it, and the file
    // is watched again.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &ProjectFileGuard::check);
}

ProjectFileGuard::~ProjectFileGuard() {
    unlock();
}

void ProjectFileGuard::remember(const QString& file) {
    if (file != file_)
        forget();
    file_ = file;
    known_ = file.isEmpty() ? std::nullopt : sl::identifyFile(fsPath(file), maxBytes_);
    reported_ = false;
    rearm();
}

void ProjectFileGuard::rememberAs(const QString& file, const sl::FileIdentity& known) {
    remember(file);
    if (!file.isEmpty())
        known_ = known;
}

void ProjectFileGuard::forget() {
    if (!watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty())
        watcher_->removePaths(watcher_->directories());
    file_.clear();
    known_.reset();
    reported_ = false;
}

void ProjectFileGuard::rearm() {
    if (file_.isEmpty())
        return;
    const QString dir = QFileInfo(file_).absolutePath();
    if (!watcher_->directories().contains(dir))
        watcher_->addPath(dir);
    if (!watcher_->files().contains(file_) && QFileInfo::exists(file_))
        watcher_->addPath(file_);
}

bool ProjectFileGuard::changedOnDisk() const {
    if (file_.isEmpty())
        return false;
    // A file that could not be read when remembered: any file there now is news.
    if (!known_)
        return QFileInfo::exists(file_);
    return sl::changedSince(*known_, fsPath(file_), maxBytes_);
}

void ProjectFileGuard::check() {
    rearm();
    if (reported_ || !changedOnDisk())
        return;
    reported_ = true;
    emit changed();
}

ProjectFileGuard::LockResult ProjectFileGuard::lock(const QString& file, Holder& holder) {
    if (!lockedFile_.isEmpty() && QFileInfo(lockedFile_) == QFileInfo(file))
        return LockResult::Locked;
    auto lock =
        std::make_unique<QLockFile>(QString::fromStdString(sl::projectLockPath(fsPath(file)).string()));
    // Held as long as the editor runs; only a lock of a process that ended is stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError)
            return LockResult::Failed;
        QString app;
        // Another user's lock or a damaged one still holds the file; only its owner is unknown.
        holder.readable = lock->getLockInfo(&holder.pid, &holder.host, &app);
        return LockResult::HeldElsewhere;
    }
    unlock();
    lock_ = std::move(lock);
    lockedFile_ = file;
    return LockResult::Locked;
}

void ProjectFileGuard::unlock() {
    if (lock_)
        lock_->unlock();
    lock_.reset();
    lockedFile_.clear();
}

} // namespace slgui
