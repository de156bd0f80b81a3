#include "gui/app/InterfaceDump.h"

#include "core/ini/IniEditor.h"
#include "core/util/Text.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

namespace slgui {

namespace {

// What a control shows as its caption: a label's or button's text, a group's
// title, a tab page's tab, an edit's or list's text.
QString captionOf(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        return s->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            return tabs->tabText(tabs->indexOf(w));
    return {};
}

void collect(QWidget* root, QWidget* w, std::vector<std::pair<QString, QString>>& out) {
    for (QObject* child : w->children()) {
        auto* c = qobject_cast<QWidget*>(child);
        // Another window (a dialog the main window keeps) has a section of its own.
        if (!c || (c->isWindow() && c != root))
            continue;
        const QString name = c->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
            const QString caption = captionOf(c);
            if (!caption.isEmpty() && caption != QLatin1String("0"))
                out.emplace_back(name + QStringLiteral(".Caption"), caption);
            if (!c->toolTip().isEmpty())
                out.emplace_back(name + QStringLiteral(".Hint"), c->toolTip());
        }
        // The controls inside a spin box or list belong to it.
        if (!qobject_cast<QAbstractSpinBox*>(c) && !qobject_cast<QComboBox*>(c))
            collect(root, c, out);
    }
}

} // namespace

std::vector<std::pair<QString, QString>> interfaceTexts(QWidget* window) {
    std::vector<std::pair<QString, QString>> out;
    collect(window, window, out);
    return out;
}

void DumpInterfaceTexts(const std::filesystem::path& file,
                        const std::vector<std::pair<QString, QWidget*>>& windows) {
    sl::IniEditor ini(file);
    for (const auto& [section, window] : windows) {
        if (!window)
            continue;
        for (const auto& [key, value] : interfaceTexts(window))
            ini.setValue(section.toStdString(), key.toStdString(),
                         sl::lineBreaksToBlanks(value.toStdString()));
    }
    ini.save();
}

} // namespace slgui
