#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace slgui {

// Starting outside programs and the fixed waits. Programs always get an
// argument list, never a shell command line.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts without waiting; false when the program could not be started.
    virtual bool start(const QString& program, const QStringList& arguments, const QString& workingDir) = 0;
    // Runs `then` after the given time, while the window goes on working; not
    // at all when `context` is gone by then.
    virtual void after(int milliseconds, QObject* context, std::function<void()> then) = 0;
    // Shows a document in the desktop's own viewer for its kind.
    virtual bool openDocument(const QString& file) = 0;
};

class ProcessLauncher : public Launcher {
public:
    bool start(const QString& program, const QStringList& arguments, const QString& workingDir) override;
    void after(int milliseconds, QObject* context, std::function<void()> then) override;
    bool openDocument(const QString& file) override;
};

class RecordingLauncher : public Launcher {
public:
    struct Call {
        QString program;
        QStringList arguments;
        QString workingDir;
    };
    QList<Call> calls;
    QList<int> waits;
    QStringList documents;
    bool result = true;

    bool start(const QString& program, const QStringList& arguments, const QString& workingDir) override {
        calls.append({program, arguments, workingDir});
        return result;
    }
    // The wait is recorded and over at once.
    void after(int milliseconds, QObject*, std::function<void()> then) override {
        waits.append(milliseconds);
        then();
    }
    bool openDocument(const QString& file) override {
        documents.append(file);
        return result;
    }
};

} // namespace slgui
