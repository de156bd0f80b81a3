#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace slgui {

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
    // Empty when cancelled.
    virtual QString openFileName(const QString& caption, const QString& dir, const QString& filter) = 0;
    virtual QString saveFileName(const QString& caption, const QString& dir, const QString& filter,
                                 const QString& defaultSuffix) = 0;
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
    QString openFileName(const QString& caption, const QString& dir, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& dir, const QString& filter,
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
    QStringList fileDialogs; // the caption and the filter of each file dialog
    QString openFileName(const QString& caption, const QString&, const QString& filter) override {
        fileDialogs << caption << filter;
        return nextFile();
    }
    QString saveFileName(const QString& caption, const QString&, const QString& filter,
                         const QString&) override {
        fileDialogs << caption << filter;
        return nextFile();
    }

private:
    QString nextFile() { return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst(); }
};

} // namespace slgui
