#include "gui/common/Widgets.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include <limits>

namespace slgui {

bool readsNone(const QString& text) { return text.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0; }

bool selectedReadsNone(const QComboBox* box) { return box->currentIndex() >= 0 && readsNone(box->currentText()); }

QComboBox* makeList(const char* name) {
    auto* box = named(new QComboBox, name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
    box->setMaxVisibleItems(24);
    return box;
}

QSpinBox* makeSpin(const char* name, int minimum, int maximum, int step) {
    auto* spin = named(new QSpinBox, name);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setAccelerated(true);
    spin->setKeyboardTracking(true);
    return spin;
}

QLabel* makeLabel(const char* name, const QString& caption) { return named(new QLabel(caption), name); }

QToolButton* makeHelpButton(const char* name) {
    auto* b = named(new QToolButton, name);
    b->setText(QStringLiteral("?"));
    b->setToolTip(QObject::tr("Help"));
    b->setAutoRaise(true);
    return b;
}

int showSpin(QSpinBox* spin, int64_t value) {
    const QSignalBlocker block(spin);
    int64_t clamped = value;
    if (clamped < spin->minimum())
        clamped = spin->minimum();
    if (clamped > spin->maximum())
        clamped = spin->maximum();
    spin->setValue(static_cast<int>(clamped));
    return spin->value();
}

void selectEntry(QComboBox* box, int index) {
    if (index < -1 || index >= box->count())
        return;
    const QSignalBlocker block(box);
    box->setCurrentIndex(index);
}

void refillList(QComboBox* box, const QStringList& items) {
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
}

namespace {

class TextGuard : public QObject {
public:
    explicit TextGuard(QLineEdit* edit) : QObject(edit), edit_(edit) {
        edit->installEventFilter(this);
        QObject::connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (!text.contains(QLatin1Char('"')))
                return;
            const int cursor = edit_->cursorPosition();
            QString fixed = text;
            fixed.replace(QLatin1Char('"'), QLatin1Char('\''));
            const QSignalBlocker block(edit_);
            edit_->setText(fixed);
            edit_->setCursorPosition(cursor);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == edit_ && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->text() == QLatin1String("|"))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* edit_;
};

} // namespace

void guardTextEdit(QLineEdit* edit) {
    // Connected first, so the apostrophe is in place before other handlers read the text.
    new TextGuard(edit);
}

void guardComboEdit(QComboBox* box) {
    if (box->lineEdit())
        guardTextEdit(box->lineEdit());
}

} // namespace slgui
