// SPDX-License-Identifier: GPL-3.0-or-later
#include "PgRelay.h"

#include "TempDatabase.h"

#include <QHostAddress>
#include <QLocalSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

namespace {

constexpr quint32 sslRequest = 80877103;
constexpr quint32 gssEncryptionRequest = 80877104;

quint32 int32At(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

} // namespace

/**
 * One client's connection and the server's: the client's messages are read one by one, so that the
 * COMMIT of a transaction that wrote is found; the server's too, so that its answer to that COMMIT
 * is held back.
 */
class PgRelayLink : public QObject {
public:
    PgRelayLink(QTcpSocket* client, std::atomic<int>& armed, std::atomic<int>& cuts, QObject* parent)
        : QObject(parent)
        , m_client(client)
        , m_server(new QLocalSocket(this))
        , m_armed(armed)
        , m_cuts(cuts)
    {
        m_client->setParent(this);
        connect(m_client, &QTcpSocket::readyRead, this, &PgRelayLink::fromClient);
        connect(m_server, &QLocalSocket::readyRead, this, &PgRelayLink::fromServer);
        connect(m_client, &QTcpSocket::disconnected, this, &PgRelayLink::close);
        connect(m_server, &QLocalSocket::disconnected, this, &PgRelayLink::close);
        m_server->connectToServer(TempDatabase::serverSocket());
        if (!m_server->waitForConnected(10000))
            close();
        else
            fromClient();
    }

private:
    void close()
    {
        if (m_closed)
            return;
        m_closed = true;
        m_client->abort();
        m_server->abort();
        deleteLater();
    }

    void fromClient()
    {
        m_fromClient += m_client->readAll();
        while (!m_closed) {
            if (m_startup) {
                if (m_fromClient.size() < 8 || m_fromClient.size() < int32At(m_fromClient, 0))
                    return;
                const qsizetype length = int32At(m_fromClient, 0);
                const quint32 code = int32At(m_fromClient, 4);
                if (code == sslRequest || code == gssEncryptionRequest)
                    ++m_singleByteAnswers;
                else
                    m_startup = false;
                m_server->write(m_fromClient.left(length));
                m_fromClient.remove(0, length);
                continue;
            }
            if (m_fromClient.size() < 5 || m_fromClient.size() < 1 + int32At(m_fromClient, 1))
                return;
            const qsizetype length = 1 + int32At(m_fromClient, 1);
            const QByteArray message = m_fromClient.left(length);
            m_fromClient.remove(0, length);
            const QByteArray text = message.mid(5).trimmed().toUpper();
            const bool ends = message.at(0) == 'Q' && (text.startsWith("COMMIT") || text.startsWith("ROLLBACK"));
            if (ends && m_wrote && text.startsWith("COMMIT")) {
                const int armed = m_armed.exchange(0);
                if (armed == 1) {
                    ++m_cuts;
                    close();
                    return;
                }
                m_holdAnswer = armed == 2;
            }
            if (ends)
                m_wrote = false;
            else if ((message.at(0) == 'Q' || message.at(0) == 'P')
                && (text.contains("UPDATE ") || text.contains("INSERT ") || text.contains("DELETE ")))
                m_wrote = true;
            m_server->write(message);
        }
    }

    void fromServer()
    {
        m_fromServer += m_server->readAll();
        while (!m_closed) {
            if (m_singleByteAnswers > 0) {
                if (m_fromServer.isEmpty())
                    return;
                --m_singleByteAnswers;
                m_client->write(m_fromServer.left(1));
                m_fromServer.remove(0, 1);
                continue;
            }
            if (m_fromServer.size() < 5 || m_fromServer.size() < 1 + int32At(m_fromServer, 1))
                return;
            const qsizetype length = 1 + int32At(m_fromServer, 1);
            const QByteArray message = m_fromServer.left(length);
            m_fromServer.remove(0, length);
            if (m_holdAnswer) {
                // Ready for the next query: the COMMIT is done, and its answer never reaches the client.
                if (message.at(0) == 'Z') {
                    ++m_cuts;
                    close();
                }
                continue;
            }
            m_client->write(message);
        }
    }

    QTcpSocket* m_client;
    QLocalSocket* m_server;
    std::atomic<int>& m_armed;
    std::atomic<int>& m_cuts;
    QByteArray m_fromClient;
    QByteArray m_fromServer;
    bool m_startup = true;
    int m_singleByteAnswers = 0;
    bool m_holdAnswer = false;
    bool m_wrote = false; // the client's transaction holds writes
    bool m_closed = false;
};

/** The relay's listener, living on the relay's thread with every link it made. */
class PgRelayWorker : public QObject {
public:
    explicit PgRelayWorker(PgRelay& relay)
        : m_relay(relay)
    {
    }

    quint16 listen()
    {
        m_listener = new QTcpServer(this);
        connect(m_listener, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = m_listener->nextPendingConnection())
                new PgRelayLink(client, m_relay.m_armed, m_relay.m_cuts, this);
        });
        return m_listener->listen(QHostAddress::LocalHost, 0) ? m_listener->serverPort() : 0;
    }

    void shutdown() { qDeleteAll(children()); }

private:
    PgRelay& m_relay;
    QTcpServer* m_listener = nullptr;
};

PgRelay::PgRelay()
{
    auto* worker = new PgRelayWorker(*this);
    m_worker = worker;
    worker->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(
        worker, [this, worker] { m_port = worker->listen(); }, Qt::BlockingQueuedConnection);
}

PgRelay::~PgRelay()
{
    auto* worker = static_cast<PgRelayWorker*>(m_worker);
    QMetaObject::invokeMethod(
        worker, [worker] { worker->shutdown(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete worker;
}

void PgRelay::cutAtNextCommit(Cut cut)
{
    m_armed = cut == Cut::BeforeCommit ? 1 : 2;
}
