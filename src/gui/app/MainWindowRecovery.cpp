// The main window's offer of the recovery copies left by an editor that
// stopped before its project was saved.
#include "gui/app/MainWindow.h"

#include "core/project/Recovery.h"
#include "gui/app/Autosave.h"
#include "gui/common/ErrorText.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"
#include "gui/document/ProjectFileGuard.h"

#include <QDateTime>
#include <QStatusBar>

#include <chrono>

namespace slgui {

namespace {

// Many notes make one message: the first few named, the rest counted.
constexpr int kNamedInMessage = 5;
// The newest copies offered at one start; the rest wait for the next.
constexpr int kOffered = 20;

QString path(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

QString when(std::filesystem::file_time_type t) {
    const auto sys = std::chrono::file_clock::to_sys(t);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sys.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

} // namespace

void MainWindow::offerRecovery() {
    const std::filesystem::path dir = autosave_->dir();
    const sl::RecoveryScan scan = sl::scanRecoveries(dir);

    // Notes that cannot be read: one message, the notes kept aside.
    const int unreadable = static_cast<int>(scan.unreadable.size() + scan.notMoved.size());
    if (unreadable > 0) {
        QStringList names;
        for (const auto& p : scan.unreadable)
            if (names.size() < kNamedInMessage)
                names << QString::fromStdString(p.filename().string());
        QString text = tr("%n recovery note(s) could not be read; they were moved to %1 and will not be "
                          "offered again.",
                          "", unreadable)
                           .arg(path(sl::unreadableRecoveryDir(dir)));
        if (!names.isEmpty())
            text += QLatin1Char('\n') + names.join(QStringLiteral(", ")) +
                    (unreadable > names.size() ? QStringLiteral(", …") : QString());
        for (const std::string& problem : scan.notMoved)
            text += QLatin1Char('\n') + tr("Not moved: %1").arg(QString::fromStdString(problem));
        prompts_.message(text);
    }

    // Offers that cannot be opened: say why, then drop them from the folder.
    std::vector<sl::RecoveryEntry> offers;
    std::vector<sl::RecoveryEntry> unknownGame;
    for (const sl::RecoveryEntry& e : scan.offers) {
        const bool known = e.gameIndex >= 0 && e.gameIndex < sl::kGameTableSize &&
                           !games_.SlTypes[static_cast<size_t>(e.gameIndex)].Game.empty();
        (known ? offers : unknownGame).push_back(e);
    }
    const auto projectName = [this](const sl::RecoveryEntry& e) {
        return e.original.empty() ? tr("a project that was never saved") : path(e.original);
    };
    if (!scan.copyMissing.empty() || !unknownGame.empty()) {
        QStringList lines;
        for (const sl::RecoveryEntry& e : scan.copyMissing)
            lines << tr("%1: its recovery copy %2 is missing.").arg(projectName(e), path(e.copy));
        for (const sl::RecoveryEntry& e : unknownGame)
            lines << tr("%1: game %2 is not in the game table; the copy was moved to %3.")
                         .arg(projectName(e))
                         .arg(e.gameIndex)
                         .arg(path(sl::unreadableRecoveryDir(dir)));
        prompts_.message(tr("These recovery copies cannot be opened:") + QLatin1Char('\n') +
                         lines.join(QLatin1Char('\n')));
        for (const sl::RecoveryEntry& e : scan.copyMissing)
            sl::removeRecovery(e);
        for (const sl::RecoveryEntry& e : unknownGame) {
            try {
                sl::setRecoveryAside(e);
            } catch (const std::exception& x) {
                prompts_.error(errorText(x));
            }
        }
    }

    if (offers.empty())
        return;
    if (offers.size() > static_cast<size_t>(kOffered))
        offers.resize(kOffered);
    QStringList rows;
    for (const sl::RecoveryEntry& e : offers)
        rows << tr("%1 (%2, %3)")
                    .arg(projectName(e), qs(games_.SlTypes[static_cast<size_t>(e.gameIndex)].Game),
                         when(e.written));
    const Prompts::RecoveryChoice choice = prompts_.chooseRecovery(
        tr("The editor stopped before these projects were saved. Open a recovered copy, or discard the "
           "copies you do not need; the others are offered again at the next start."),
        rows);
    for (int i : choice.discard)
        if (i >= 0 && i < rows.size() && i != choice.open)
            sl::removeRecovery(offers[static_cast<size_t>(i)]);
    if (choice.open < 0 || choice.open >= rows.size())
        return;
    const sl::RecoveryEntry& e = offers[static_cast<size_t>(choice.open)];
    if (!openProjectFile(e.gameIndex, path(e.copy), false)) {
        // The reason was shown; a copy that does not open is not offered again.
        try {
            const auto aside = sl::setRecoveryAside(e);
            statusBar()->showMessage(tr("The recovery copy was moved to %1").arg(path(aside.parent_path())),
                                     8000);
        } catch (const std::exception& x) {
            prompts_.error(errorText(x));
        }
        return;
    }
    // The recovered project stands for its original file: that file is the one locked and watched.
    const QString original = path(e.original);
    if (!claimFile(original)) {
        openReadOnly_ = false;
        doc_->setFileName(QString());
        fileAdopted(QString());
    } else {
        doc_->setFileName(original);
        fileAdopted(original);
        // The file as the stopped editor knew it: anything that changed it since
        // is a change on disk, and a save asks before overwriting it.
        if (e.base) {
            fileGuard_->rememberAs(original, *e.base);
            if (fileGuard_->changedOnDisk())
                diskBar_->show();
        }
    }
    doc_->markAllModified();
    sl::removeRecovery(e);
    autosave_->writeNow();
    updateStatus();
}

} // namespace slgui
