/*
 * Keeps a recovery copy of a modified project on disk: a timer calls writeNow, which writes
 * through sl::writeRecovery and keeps the entry in current_, and discard removes that entry once
 * the document turns unmodified or its project is replaced.
 */
#include "gui/app/Autosave.h"

#include "gui/common/ErrorText.h"
#include "gui/document/ProjectDocument.h"

#include <QCoreApplication>
#include <QTimer>

namespace slgui {

Autosave::Autosave(ProjectDocument& doc, std::filesystem::path dir, int intervalSeconds, QObject* parent)
    : QObject(parent), doc_(doc), dir_(std::move(dir)), timer_(new QTimer(this)) {
    // Intervals under five seconds become 5000 ms, but a value of 0 or below leaves the timer
    // stopped, so copies are then written only by direct writeNow calls.
    timer_->setInterval(std::max(5, intervalSeconds) * 1000);
    connect(timer_, &QTimer::timeout, this, &Autosave::writeNow);
    if (intervalSeconds > 0)
        timer_->start();
    connect(&doc_, &ProjectDocument::modifiedChanged, this, [this] {
        if (!doc_.isModified())
            discard();
    });
    connect(&doc_, &ProjectDocument::projectReplaced, this, &Autosave::discard);
}

Autosave::~Autosave() = default;

bool Autosave::writeNow() {
    if (!doc_.project() || !doc_.isModified())
        return false;
    try {
        const std::filesystem::path original = doc_.fileName().toStdString();
        const std::string stem = sl::recoveryStem(original, QCoreApplication::applicationPid());
        // The base identity is asked for only when a source is set and the document has a file
        // name.
        current_ = sl::writeRecovery(dir_, stem, *doc_.project(), original,
                                     base_ && !original.empty() ? base_() : std::nullopt);
        return true;
    } catch (const std::exception& e) {
        emit failed(errorText(e));
        return false;
    }
}

void Autosave::discard() {
    if (current_)
        sl::removeRecovery(*current_);
    current_.reset();
}

} // namespace slgui
