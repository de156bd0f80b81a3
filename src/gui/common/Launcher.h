#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace slgui {

// Starting outside programs and the fixed waits. Programs always get an
// argument list, never a shell command line.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts without waiting; false when the program could not be started.
    virtual bool start(const QString& program, const QStringList& arguments, const QString& workingDir) = 0;
    virtual void wait(int milliseconds) = 0;
};

class ProcessLauncher : public Launcher {
public:
    bool start(const QString& program, const QStringList& arguments, const QString& workingDir) override;
    void wait(int milliseconds) override;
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
    bool result = true;

    bool start(const QString& program, const QStringList& arguments, const QString& workingDir) override {
        calls.append({program, arguments, workingDir});
        return result;
    }
    void wait(int milliseconds) override { waits.append(milliseconds); }
};

} // namespace slgui
