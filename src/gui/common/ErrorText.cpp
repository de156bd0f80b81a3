/*
 * Turns core errors into interface text. message maps each error kind and its string arguments to
 * a translated sentence, a load error gets its place put in front, and any other exception falls
 * back to its what() text. Arguments are read by position, and a missing one reads as empty, so a
 * kind given too few arguments still yields a sentence.
 */
#include "gui/common/ErrorText.h"

#include "core/util/LoadError.h"

#include <QCoreApplication>

namespace slgui {

namespace {

QString message(sl::ErrorKind kind, const std::vector<std::string>& args) {
    // Reads past the end as an empty string instead of indexing out of range.
    auto a = [&](size_t i) { return i < args.size() ? QString::fromStdString(args[i]) : QString(); };
    switch (kind) {
    case sl::ErrorKind::Plain:
        return a(0);
    case sl::ErrorKind::InvalidInteger:
        return QCoreApplication::translate("ErrorText", "\"%1\" is an invalid integer").arg(a(0));
    case sl::ErrorKind::ListIndex:
        return QCoreApplication::translate("ErrorText", "List index out of bounds (%1)").arg(a(0));
    case sl::ErrorKind::TooFewFields: {
        // The first argument is both shown and used as the plural count, and the missing field is
        // numbered one past it. With "3", the text says field 4 and "3 field(s)". Text that is not
        // a number counts as 0.
        const int found = a(0).toInt();
        return QCoreApplication::translate(
                   "ErrorText",
                   "List index out of bounds (%1): field %2 \"%3\" is missing; the line has %n field(s), %4 "
                   "expected",
                   nullptr, found)
            .arg(a(0))
            .arg(found + 1)
            .arg(a(1), a(2));
    }
    case sl::ErrorKind::TooFewNumbers: {
        // The first argument is both the plural count and %1; %2 and %3 take the other two
        // arguments.
        const int numbers = a(0).toInt();
        return QCoreApplication::translate(
                   "ErrorText", "List index out of bounds (%1): \"%2\" has %n number(s), %3 expected",
                   nullptr, numbers)
            .arg(a(0), a(1), a(2));
    }
    case sl::ErrorKind::FileNotFound:
        return QCoreApplication::translate("ErrorText", "File not found.");
    case sl::ErrorKind::CannotRead:
        return QCoreApplication::translate("ErrorText", "The file cannot be read: %1.").arg(a(0));
    case sl::ErrorKind::NotAFile:
        // The core's kind word picks one of four sentences, and any other word gets the general
        // one.
        if (a(0) == QLatin1String("directory"))
            return QCoreApplication::translate("ErrorText", "It is a directory, not a regular file.");
        if (a(0) == QLatin1String("FIFO"))
            return QCoreApplication::translate("ErrorText", "It is a FIFO, not a regular file.");
        if (a(0) == QLatin1String("device"))
            return QCoreApplication::translate("ErrorText", "It is a device, not a regular file.");
        if (a(0) == QLatin1String("socket"))
            return QCoreApplication::translate("ErrorText", "It is a socket, not a regular file.");
        return QCoreApplication::translate("ErrorText", "It is not a regular file.");
    case sl::ErrorKind::TooLarge:
        return QCoreApplication::translate(
                   "ErrorText",
                   "The file is too large (%1; files above %2 are refused, setting MaxFileSizeMB).")
            .arg(a(0), a(1));
    case sl::ErrorKind::NoMemoryToRead:
        return a(0).isEmpty()
                   ? QCoreApplication::translate("ErrorText", "Not enough memory to read the file.")
                   : QCoreApplication::translate("ErrorText", "Not enough memory to read the file (%1).")
                         .arg(a(0));
    case sl::ErrorKind::NoMemoryToLoad:
        return QCoreApplication::translate("ErrorText", "Not enough memory to load the project.");
    case sl::ErrorKind::NoGame:
        return QCoreApplication::translate("ErrorText", "No game is chosen.");
    case sl::ErrorKind::GameLacks:
        // Any argument other than "game profile" reads as a missing project template.
        return a(0) == QLatin1String("game profile")
                   ? QCoreApplication::translate("ErrorText", "The game has no game profile.")
                   : QCoreApplication::translate("ErrorText", "The game has no project template.");
    case sl::ErrorKind::CannotWrite:
        return QCoreApplication::translate("ErrorText", "Cannot write \"%1\": %2").arg(a(0), a(1));
    case sl::ErrorKind::CannotCreateDirectory:
        return QCoreApplication::translate("ErrorText", "Cannot create the directory \"%1\": %2")
            .arg(a(0), a(1));
    }
    // A kind the switch does not cover shows its first argument as given.
    return a(0);
}

} // namespace

QString errorText(const sl::LoadError& error) {
    // The place string is put in front exactly as given; no separator is added here.
    return QString::fromStdString(error.place()) + message(error.kind(), error.args());
}

QString errorText(const sl::SaveError& error) {
    return message(error.kind(), error.args());
}

QString errorText(const std::exception& error) {
    // dynamic_cast picks the typed overload, so a LoadError caught as std::exception still gets
    // its place and translated message.
    if (const auto* load = dynamic_cast<const sl::LoadError*>(&error))
        return errorText(*load);
    if (const auto* save = dynamic_cast<const sl::SaveError*>(&error))
        return errorText(*save);
    // Any other exception's text is read as UTF-8.
    return QString::fromUtf8(error.what());
}

} // namespace slgui
