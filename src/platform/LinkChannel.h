#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

namespace platform {

/**
 * How a second start of the app reaches the one already running, so that a
 * link opened from a browser or a command run in a terminal lands in the
 * open window instead of a second one. On the desktop it is a local socket
 * that only the same user can connect to, named after the app's data folder
 * (two users, or two test homes, never meet). A message is one line of text;
 * the answer is one line too.
 */
class LinkChannel : public QObject {
    Q_OBJECT
public:
    /** Longest message or answer that is read. */
    static constexpr qint64 maxMessageBytes = 64 * 1024;

    explicit LinkChannel(QObject *parent = nullptr);
    ~LinkChannel() override;

    /** Starts taking messages; false when another instance already does. */
    bool listen();
    /** Whether listen() succeeded. */
    bool isListening() const;

    /**
     * Hands `message` to the running instance and waits up to `timeoutMs` for
     * its answer; false when none runs or it did not answer.
     */
    static bool sendToRunning(const QByteArray &message, QByteArray *answer, int timeoutMs = 5000);

    /** The socket name of this user and data folder. */
    static QString serverName();

    /** What answers a message that arrived: the message in, the reply line out. */
    using Handler = std::function<QByteArray(const QByteArray &message)>;
    void setHandler(Handler handler) { m_handler = std::move(handler); }

private:
    void onNewConnection();
    QLocalServer *m_server = nullptr;
    Handler m_handler;
};

} // namespace platform
