#include "gui/common/Prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace slgui {

void WidgetPrompts::message(const QString& text) {
    QMessageBox::information(parent_, QApplication::applicationDisplayName(), text);
}

void WidgetPrompts::error(const QString& text) {
    QMessageBox::critical(parent_, QApplication::applicationDisplayName(), text);
}

Prompts::SaveChoice WidgetPrompts::askSave(const QString& text) {
    const auto answer = QMessageBox::question(parent_, QApplication::applicationDisplayName(), text,
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                              QMessageBox::Save);
    return answer == QMessageBox::Save      ? SaveChoice::Save
           : answer == QMessageBox::Discard ? SaveChoice::Discard
                                            : SaveChoice::Cancel;
}

int WidgetPrompts::taskDialog(const QString& caption, const QString& title, const QString& text,
                              const QList<TaskButton>& buttons) {
    QMessageBox box(QMessageBox::Information, caption, title, QMessageBox::Cancel, parent_);
    box.setInformativeText(text);
    QList<QPair<QAbstractButton*, int>> made;
    for (const TaskButton& b : buttons) {
        QPushButton* button = box.addButton(b.caption, QMessageBox::AcceptRole);
        made.append({button, b.result});
        if (made.size() == 1)
            box.setDefaultButton(button);
    }
    box.exec();
    for (const auto& [button, result] : made)
        if (box.clickedButton() == button)
            return result;
    return 0;
}

bool WidgetPrompts::question(const QString& text) {
    return QMessageBox::question(parent_, QApplication::applicationDisplayName(), text) == QMessageBox::Yes;
}

QString WidgetPrompts::openFileName(const QString& caption, const QString& dir, const QString& filter) {
    return QFileDialog::getOpenFileName(parent_, caption, dir, filter);
}

QString WidgetPrompts::saveFileName(const QString& caption, const QString& dir, const QString& filter,
                                    const QString& defaultSuffix) {
    QFileDialog dialog(parent_, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace slgui
