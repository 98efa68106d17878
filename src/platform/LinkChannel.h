#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace platform {

/**
 * One app per data folder. Two windows on one store would each write their
 * own list over the other's, so the first start of a data folder holds this
 * lock for its whole run and every later start hands over to it. The lock is
 * an flock() on a file in the data folder: the system releases it when the
 * process ends in any way (a crash or kill -9 included), so a lock is never
 * stale. Two data folders (two test homes, the Wi-Fi exchange tried on one
 * machine) have two locks and run side by side.
 */
class InstanceLock {
public:
    enum class State {
        /** This process holds the lock: it is the app of this data folder. */
        Held,
        /** Another process holds it: the app of this data folder runs already. */
        HeldElsewhere,
        /** No lock could be made (a read-only data folder, say): going on without one. */
        Unavailable,
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    /** Tries to take the lock without waiting; the outcome is state() too. */
    State tryLock();
    State state() const { return m_state; }
    /** Lets go of the lock (also done by the destructor). */
    void release();

    /** The lock file of the current data folder. */
    static QString lockPath();

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
};

/**
 * How a second start of the app reaches the one already running, so that a
 * link opened from a browser, a command run in a terminal or a plain second
 * start lands in the open window instead of a second one. On the desktop it
 * is a local socket in a folder only the user can enter ($XDG_RUNTIME_DIR,
 * else the app's data folder), named after the data folder, and both ends
 * check that the other runs as the same user (SO_PEERCRED) before a word is
 * trusted. A message is one line of text; the answer is one line too.
 */
class LinkChannel : public QObject {
    Q_OBJECT
public:
    /** Longest message or answer that is read. */
    static constexpr qint64 maxMessageBytes = 64 * 1024;
    /** Longest activation token that is passed on. */
    static constexpr qsizetype maxTokenChars = 512;

    explicit LinkChannel(QObject *parent = nullptr);
    ~LinkChannel() override;

    /** Starts taking messages; false when another instance already does. */
    bool listen();
    /** Whether listen() succeeded. */
    bool isListening() const;

    /** Outcome of sendToRunning(). */
    enum class Sent {
        /** The running app answered. */
        Answered,
        /** Nobody listens (or did not answer in time). */
        NoAnswer,
        /** Something listens that runs as another user: not talked to. */
        Untrusted,
    };

    /**
     * Hands `message` to the running instance and waits up to `timeoutMs` for
     * its answer. The activation token of this start (XDG_ACTIVATION_TOKEN or
     * DESKTOP_STARTUP_ID) goes with it, so the running window may come to the
     * front.
     */
    static Sent send(const QByteArray &message, QByteArray *answer, int timeoutMs = 5000);
    /** send() for callers that only ask whether an answer came. */
    static bool sendToRunning(const QByteArray &message, QByteArray *answer, int timeoutMs = 5000);

    /** The socket of this user and data folder. */
    static QString serverName();
    /** The folder the socket lies in (made 0700 when missing or looser). */
    static QString socketFolder();

    /**
     * What answers a message that arrived: the message and the sender's
     * activation token (empty when it had none) in, the reply line out.
     */
    using Handler = std::function<QByteArray(const QByteArray &message, const QByteArray &token)>;
    void setHandler(Handler handler) { m_handler = std::move(handler); }

private:
    void onNewConnection();
    void answer(QLocalSocket *socket, QByteArray line);
    QLocalServer *m_server = nullptr;
    Handler m_handler;
};

/**
 * Whether the other end of the connected local socket `fd` runs as this
 * process's user, by the kernel's word (SO_PEERCRED), not the peer's.
 */
bool peerIsSameUser(qintptr fd);

} // namespace platform
