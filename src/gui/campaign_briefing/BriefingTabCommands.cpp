// The briefing tab's command wizard and its mission text file.
#include "gui/campaign_briefing/BriefingTab.h"

#include "core/editing/CommandStrings.h"
#include "core/editing/ListRules.h"
#include "core/export/DialogueText.h"
#include "core/project/Project.h"
#include "core/util/FileIO.h"
#include "core/util/LoadError.h"
#include "core/util/Paths.h"
#include "gui/campaign_briefing/CommandEditor.h"
#include "gui/common/ErrorText.h"
#include "gui/common/Prompts.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QComboBox>
#include <QLineEdit>

namespace slgui {

// Takes the commands from the tab's field, the game catalogue, the conversation's jump list and
// the selected line's text into a CommandEditor::Setup, then runs the editor through runDialog_
// when one is set, else through exec(). Only an accepted dialog changes anything.
void BriefingTab::runCommandWizard() {
    if (!project_)
        return;
    const sl::Limits& l = project_->limits();
    const sl::Selection& sel = doc_.selection();
    // Each index can be -1 when its list or selection is empty; the checks below keep such values
    // away from the project's arrays.
    const int s = systemList_->currentIndex(), m = missionList_->currentIndex(), c = conversation(),
              k = line();
    CommandEditor::Setup setup;
    setup.commands = ss(commandsEdit_->text());
    if (games_) {
        try {
            setup.catalogue = sl::loadCommandCatalogue(programDir_, *games_);
        } catch (const sl::LoadError& e) {
            // The editor still opens; with empty lists nothing can be added.
            prompts_.error(errorText(e));
        }
    }
    // The indices are checked against the project's limits before conversation(s, m, c) is called,
    // so an empty or out-of-range selection still opens the editor, only without jumps or line
    // text.
    const bool conversationShown =
        s >= 0 && m >= 0 && c >= 0 && s <= l.MaxSystem && m <= l.MaxMission && c <= l.MaxBriefing;
    if (conversationShown)
        setup.jumps = sl::jumpList(project_->briefing->conversation(s, m, c), l);
    // "$TEXT" and the caption name the tab's text entry by its position.
    const bool entry = lineList_->currentIndex() >= 0 && lineList_->count() > 0;
    // With an empty line list the editor falls back to position 0 and the caption "TEXT0".
    setup.textPosition = entry ? lineList_->currentIndex() : 0;
    setup.textCaption = entry ? qs(sl::lineLabel(lineList_->currentIndex())) : QStringLiteral("TEXT0");
    if (conversationShown && k >= 0 && k <= l.MaxBriefingConversation) {
        setup.lineSelected = true;
        setup.lineText = project_->briefing->conversation(s, m, c).Lines[static_cast<size_t>(k)].Text;
    }

    CommandEditor editor(prompts_, setup, this);
    const int result = runDialog_ ? runDialog_(editor) : editor.exec();
    if (result != QDialog::Accepted)
        return;
    const std::string commands = editor.commandString();
    // The field shows the new commands even when no change is recorded below, for example when the
    // selection has no mission.
    commandsEdit_->setText(qs(commands));
    if (conversationShown && k >= 0 && k <= l.MaxBriefingConversation && sel.hasMission(l))
        doc_.applyChanges(
            {sl::changeTo(*project_, sl::dialogLineRef(s, m, c, k), {sl::Field::LineCommands}, commands)},
            tr("Command wizard"));
}

void BriefingTab::exportMissionDialogText() {
    const sl::Selection& sel = doc_.selection();
    if (!project_ || !sel.hasMission(project_->limits()))
        return;
    // The full path is shown first, then the file is written. A failed write is reported as an
    // error, and nothing else changes.
    const std::filesystem::path file = sl::resolvePath(programDir_, "mission_dialog_text.txt");
    prompts_.message(QString::fromStdString(file.string()));
    try {
        sl::writeFileAtomic(file, sl::missionDialogTextFile(*project_->briefing, project_->limits(),
                                                            sel.system, sel.mission));
    } catch (const sl::SaveError& e) {
        prompts_.error(errorText(e));
    }
}

} // namespace slgui
