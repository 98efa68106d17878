#pragma once

// Native extension contexts: the native side of a device extension, made by
// its extension id. The app calls named native functions with positional
// arguments and hears the native side's status messages (a code and a level
// text), which arrive later on the UI thread, one at a time.

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace platform {

/** A native function that failed, or a context that could not be made. */
class NativeError : public std::runtime_error {
public:
    explicit NativeError(const QString &what) : std::runtime_error(what.toStdString()) {}
};

/** One context of a native extension. */
class NativeContext : public QObject {
    Q_OBJECT
public:
    /**
     * Calls the native function `name` with `args` and returns its result
     * (invalid for a function without one). Throws NativeError when the
     * function is unknown or fails.
     */
    virtual QVariant call(const QString &name, const QVariantList &args) = 0;

signals:
    /** A status message of the native side. */
    void status(const QString &code, const QString &level);
};

/** Makes a new context of one extension. */
using NativeFactory = std::function<std::unique_ptr<NativeContext>()>;

/** The registry of native sides, by extension id. */
class NativeExtensions {
public:
    /** A new context of `extensionId`, or null when this platform has no such extension. */
    static std::unique_ptr<NativeContext> createContext(const QString &extensionId);
    /** Installs (or, with an empty factory, removes) the native side of `extensionId`. */
    static void install(const QString &extensionId, NativeFactory factory);
    /** Puts this platform's own native sides back (tests call it after installing doubles). */
    static void restoreDefaults();
};

/** This platform's native sides (one *_qt.cpp / *_none.cpp). */
void registerNativeExtensions();

} // namespace platform
