#pragma once

#include "core/project/Recovery.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <optional>

class QTimer;

namespace slgui {

class ProjectDocument;

// Writes a recovery copy of a modified project at a fixed interval and removes
// it once the project is saved, replaced or closed cleanly.
class Autosave : public QObject {
    Q_OBJECT
public:
    Autosave(ProjectDocument& doc, std::filesystem::path dir, int intervalSeconds, QObject* parent = nullptr);
    ~Autosave() override;

    const std::filesystem::path& dir() const { return dir_; }
    // Writes the copy now when something is modified; true when one was written.
    bool writeNow();
    // Drops the copy of this session (after a save, a replace or at a clean exit).
    void discard();
    const std::optional<sl::RecoveryEntry>& current() const { return current_; }
    // Where the copy learns what the designer's file was when last read or saved.
    void setBaseSource(std::function<std::optional<sl::FileIdentity>()> source) { base_ = std::move(source); }

signals:
    void failed(const QString& text);

private:
    ProjectDocument& doc_;
    std::filesystem::path dir_;
    QTimer* timer_ = nullptr;
    std::optional<sl::RecoveryEntry> current_;
    std::function<std::optional<sl::FileIdentity>()> base_;
};

} // namespace slgui
