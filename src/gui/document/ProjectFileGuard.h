#pragma once

#include "core/util/FileIdentity.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QFileSystemWatcher;
class QLockFile;

namespace slgui {

// The project's file on disk: what it was when last read or saved (size, time
// and a hash of the content), a watch that says when something else changed it,
// and the lock beside it that keeps a second editor from writing it too.
class ProjectFileGuard : public QObject {
    Q_OBJECT
public:
    explicit ProjectFileGuard(QObject* parent = nullptr);
    ~ProjectFileGuard() override;

    void setMaxBytes(std::uint64_t maxBytes) { maxBytes_ = maxBytes; }

    // After the file was read or saved: remember it as it is now and watch it.
    void remember(const QString& file);
    // A file taken up again after the editor stopped (a recovered project):
    // remembered as the stopped session knew it, so a change made since then
    // counts as a change on disk.
    void rememberAs(const QString& file, const sl::FileIdentity& known);
    void forget();
    const QString& file() const { return file_; }
    // The file as it was last read or saved here; nullopt when not known.
    const std::optional<sl::FileIdentity>& known() const { return known_; }
    // True when the file is no longer what was remembered.
    bool changedOnDisk() const;

    // The lock of a project file. Another editor's lock names its host and
    // process; a lock left by a process that ended is taken over.
    struct Holder {
        qint64 pid = 0;
        QString host;
        bool readable = true; // false: the lock is there, but who holds it cannot be read
    };
    enum class LockResult { Locked, HeldElsewhere, Failed };
    LockResult lock(const QString& file, Holder& holder);
    void unlock();
    // The file this editor holds the lock of; empty when none.
    const QString& lockedFile() const { return lockedFile_; }

public slots:
    // Looks at the file now (the watch calls it; tests call it directly) and
    // emits changed() once per change that was not this editor's own.
    void check();

signals:
    void changed();

private:
    void rearm();

    QFileSystemWatcher* watcher_ = nullptr;
    QString file_;
    std::optional<sl::FileIdentity> known_;
    std::uint64_t maxBytes_;
    bool reported_ = false;
    std::unique_ptr<QLockFile> lock_;
    QString lockedFile_;
};

} // namespace slgui
