/*
 * Wraps each event delivery in a try block; an escaping exception becomes text for report_ and the
 * event counts as unhandled.
 */
#include "gui/common/GuardedApplication.h"

#include "gui/common/ErrorText.h"

#include <exception>
#include <new>

namespace slgui {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    QString text;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        text = tr("Not enough memory for that; the project is as it was before.");
    } catch (const std::exception& e) {
        text = errorText(e);
    }
    if (report_)
        report_(text);
    return false;
}

} // namespace slgui
