#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace slgui {

// The kinds of file the editor's file dialogs ask for. Each kind opens where
// the last dialog of that kind ended.
enum class FileKind { Project, Camp, Briefing };

// Everything that asks or tells the user in a modal box goes through here, so
// tests can script the answers and read what was shown.
class Prompts {
public:
    enum class SaveChoice { Save, Discard, Cancel };

    virtual ~Prompts() = default;
    // "Save changes?" with Save, Discard and Cancel.
    virtual SaveChoice askSave(const QString& text) = 0;
    // A task dialog with custom buttons (result, caption; the first is the
    // default) and Cancel; returns the chosen button's result, 0 for Cancel.
    struct TaskButton {
        int result;
        QString caption;
    };
    virtual int taskDialog(const QString& caption, const QString& title, const QString& text,
                           const QList<TaskButton>& buttons) = 0;
    // The recovery copies to offer, a row each with Open and Discard. Gives the
    // row to open (-1: none) and the rows discarded; rows left alone are
    // offered again at the next start.
    struct RecoveryChoice {
        int open = -1;
        QList<int> discard;
    };
    virtual RecoveryChoice chooseRecovery(const QString& text, const QStringList& rows) = 0;
    virtual void message(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    virtual bool question(const QString& text) = 0;
    // A line of text to edit (a new name); false when cancelled.
    virtual bool askText(const QString& title, const QString& label, QString& text) = 0;

    // File dialogs; empty when cancelled. They start in the folder the last
    // dialog of the kind ended in while it exists, else in `dir`; a save
    // offers `fileName` there.
    QString openFileName(FileKind kind, const QString& caption, const QString& dir, const QString& filter);
    QString saveFileName(FileKind kind, const QString& caption, const QString& dir, const QString& filter,
                         const QString& defaultSuffix, const QString& fileName = {});
    // The folders are kept in this INI file (the desktop settings); none is
    // kept while it is empty.
    void setFolderSettings(const QString& iniFile) { folderSettings_ = iniFile; }
    // The folder `file` lies in becomes the kind's folder.
    void rememberFolder(FileKind kind, const QString& file);
    // The kind's folder while it exists, else `fallback`.
    QString startFolder(FileKind kind, const QString& fallback) const;

protected:
    // The dialogs themselves, started in `dir` (a folder, or a file to offer).
    virtual QString askOpenFileName(const QString& caption, const QString& dir, const QString& filter) = 0;
    virtual QString askSaveFileName(const QString& caption, const QString& dir, const QString& filter,
                                    const QString& defaultSuffix) = 0;

private:
    QString folderSettings_;
};

class WidgetPrompts : public Prompts {
public:
    explicit WidgetPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    SaveChoice askSave(const QString& text) override;
    int taskDialog(const QString& caption, const QString& title, const QString& text,
                   const QList<TaskButton>& buttons) override;
    RecoveryChoice chooseRecovery(const QString& text, const QStringList& rows) override;
    void message(const QString& text) override;
    void error(const QString& text) override;
    bool question(const QString& text) override;
    bool askText(const QString& title, const QString& label, QString& text) override;

protected:
    QString askOpenFileName(const QString& caption, const QString& dir, const QString& filter) override;
    QString askSaveFileName(const QString& caption, const QString& dir, const QString& filter,
                            const QString& defaultSuffix) override;

private:
    QWidget* parent_;
};

// Records every prompt; answers questions and file dialogs from queues.
class RecordingPrompts : public Prompts {
public:
    QStringList messages;
    QStringList errors;
    QStringList questions;
    QList<bool> answers;     // popped per question; true when empty
    QStringList fileAnswers; // popped per file dialog; "" (cancel) when empty
    QStringList saveQuestions;
    QList<SaveChoice> saveAnswers; // popped per "Save changes?"; Discard when empty

    QStringList taskTexts;
    QList<int> taskAnswers; // popped per task dialog; Cancel (0) when empty
    int taskDialog(const QString& caption, const QString& title, const QString& text,
                   const QList<TaskButton>& buttons) override {
        QStringList captions;
        for (const TaskButton& b : buttons)
            captions << QString::number(b.result) + "=" + b.caption;
        taskTexts << caption + "|" + title + "|" + text + "|" + captions.join(',');
        return taskAnswers.isEmpty() ? 0 : taskAnswers.takeFirst();
    }
    QList<QStringList> recoveryDialogs;    // the rows of each recovery dialog shown
    QList<RecoveryChoice> recoveryAnswers; // popped per dialog; nothing chosen when empty
    QStringList recoveryTexts;             // the text above the rows of each
    RecoveryChoice chooseRecovery(const QString& text, const QStringList& rows) override {
        recoveryTexts << text;
        recoveryDialogs << rows;
        return recoveryAnswers.isEmpty() ? RecoveryChoice{} : recoveryAnswers.takeFirst();
    }
    SaveChoice askSave(const QString& text) override {
        saveQuestions << text;
        return saveAnswers.isEmpty() ? SaveChoice::Discard : saveAnswers.takeFirst();
    }

    void message(const QString& text) override { messages << text; }
    void error(const QString& text) override { errors << text; }
    bool question(const QString& text) override {
        questions << text;
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    QStringList fileDialogs;    // the caption and the filter of each file dialog
    QStringList fileDirs;       // where each file dialog started
    QStringList textPrompts;    // "title|label|text" of each text asked for
    QList<QString> textAnswers; // popped per text asked for; cancelled when empty
    bool askText(const QString& title, const QString& label, QString& text) override {
        textPrompts << title + "|" + label + "|" + text;
        if (textAnswers.isEmpty())
            return false;
        text = textAnswers.takeFirst();
        return true;
    }

protected:
    QString askOpenFileName(const QString& caption, const QString& dir, const QString& filter) override {
        fileDialogs << caption << filter;
        fileDirs << dir;
        return nextFile();
    }
    QString askSaveFileName(const QString& caption, const QString& dir, const QString& filter,
                            const QString&) override {
        fileDialogs << caption << filter;
        fileDirs << dir;
        return nextFile();
    }

private:
    QString nextFile() { return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst(); }
};

} // namespace slgui
