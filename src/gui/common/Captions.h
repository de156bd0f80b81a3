#pragma once

#include <QCoreApplication>
#include <QObject>

#include <functional>
#include <utility>
#include <vector>

namespace slgui {

// The texts a window shows, each set by a function that asks the catalogue
// (a literal tr() or a QT_TR_NOOP source inside): run when the text is made
// and again by the window's retranslate() when the language changes.
class Captions {
public:
    void add(std::function<void()> set) {
        set();
        sets_.push_back(std::move(set));
    }
    // A widget's text, a group's title or a tip from a source of the owner's
    // own class (QT_TR_NOOP there), so the owner's context translates it.
    template <typename W> W* text(const QObject* owner, W* w, const char* source) {
        add([owner, w, source] { w->setText(inContext(owner, source)); });
        return w;
    }
    template <typename W> W* title(const QObject* owner, W* w, const char* source) {
        add([owner, w, source] { w->setTitle(inContext(owner, source)); });
        return w;
    }
    template <typename W> W* tip(const QObject* owner, W* w, const char* source) {
        add([owner, w, source] { w->setToolTip(inContext(owner, source)); });
        return w;
    }
    void apply() const {
        for (const auto& set : sets_)
            set();
    }

    // A source in the context of the owner's own class.
    static QString inContext(const QObject* owner, const char* source) {
        return QCoreApplication::translate(owner->metaObject()->className(), source);
    }

private:
    std::vector<std::function<void()>> sets_;
};

} // namespace slgui
