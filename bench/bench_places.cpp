// A broad place search as the user waits for it: from the tap on OK in the
// search dialog to the first frame that shows the results fully drawn (the
// list's slide-in over, the rows in its window built and painted, the frame
// handed to the window system). The answer of about 1 MB (some 800 matches)
// comes over real HTTP on loopback from a server in a thread of its own. In
// between lie the waiting balloon's drop (600 ms), after which the request
// goes out, and the result list's slide-in (500 ms); the counter
// `beyond_animations_ms` is what the app adds to those. The event loop runs
// and draws all the way; the result list of the search before is freed when
// the search button opens the dialog, as in the app. On an X server under
// tools/bench.sh.
//
// The anchor, in the same run: a bare Qt program's way to the same screen —
// on a tap, a QNetworkAccessManager GET of the same answer from the same
// server, read with QXmlStreamReader, and a bare QGraphicsView filled with
// one text row per match, timed to the frame that shows them. The answer's
// reading alone (BM_ParseForward1MB) shows how the parts grow.

#include "BareList.h"
#include "BenchAnswer.h"
#include "ShownApp.h"

#include "Items/Alerts/Alert_Search.h"
#include "Main.h"
#include "MyGraphics/MyMediumButton.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Places_Screen.h"
#include "geocoding/GooglePlaces.h"
#include "myListinlays/MyList.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {
constexpr double kListY = 125;
// The waiting balloon's drop before the request, and the results' slide-in.
constexpr double kAnimationsMs = 600 + 500;

const QByteArray &answer()
{
    static const QByteArray body = benchGeocodingAnswer(1000 * 1000);
    return body;
}

/**
 * A loopback HTTP server in a thread of its own: a forward search (a query
 * with "address=") gets the answer of about 1 MB, any other request (the
 * start's address lookup) an answer without results.
 */
class AnswerServer {
public:
    AnswerServer()
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            &m_context, [this] { listen(); }, Qt::BlockingQueuedConnection);
    }
    ~AnswerServer()
    {
        QMetaObject::invokeMethod(
            &m_context, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    QByteArray url() const { return "http://127.0.0.1:" + QByteArray::number(m_port); }

private:
    void listen()
    {
        m_server = new QTcpServer;
        m_server->listen(QHostAddress::LocalHost, 0);
        m_port = m_server->serverPort();
        QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] {
            while (QTcpSocket *s = m_server->nextPendingConnection()) {
                auto head = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [s, head] {
                    *head += s->readAll();
                    if (!head->contains("\r\n\r\n")) return;
                    const QByteArray line = head->left(head->indexOf("\r\n"));
                    const QByteArray body =
                        line.contains("address=")
                            ? answer()
                            : QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                         "<GeocodeResponse><status>ZERO_RESULTS</status>"
                                         "</GeocodeResponse>\n");
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: application/xml; charset=UTF-8\r\n"
                             "Connection: close\r\nContent-Length: " +
                             QByteArray::number(body.size()) + "\r\n\r\n");
                    s->write(body);
                    s->disconnectFromHost();
                    head->clear();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    QThread m_thread;
    QObject m_context;
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
};

// The server first: the app is made with its address.
struct Served {
    AnswerServer server;
};

// The whole app in its window, on the place search at rest.
struct App : Served, ShownApp {
    App() : ShownApp({{"GEOCODING_URL", server.url()}})
    {
        runUntil([] { return Main::ms()->active_Screen == Screen::Position_Screen; }, 10000);
        Main::ms()->switchTo(Screen::Places_Screen);
        runFor(900);
    }
    Places_Screen *screen() const { return Main::ms()->current<Places_Screen>(); }
};

App &app()
{
    return benchApp<App>();
}

void BM_ParseForward1MB(benchmark::State &state)
{
    const QByteArray &body = answer();
    for (auto _ : state) {
        const PlaceAnswer a = GooglePlaces::parse(body);
        benchmark::DoNotOptimize(a.matches.size());
        if (!a.ok) state.SkipWithError("answer not read");
    }
    state.counters["bytes"] = double(body.size());
    state.counters["matches"] = double(GooglePlaces::parse(body).matches.size());
}
BENCHMARK(BM_ParseForward1MB)->Unit(benchmark::kMillisecond);

void BM_PlaceSearchOkToResultsDrawn(benchmark::State &state)
{
    App &a = app();
    double firstFrame = 0;
    for (auto _ : state) {
        Places_Screen *places = a.screen();
        if (!places) {
            state.SkipWithError("not on the place search");
            return;
        }
        // The search button: the results before go, the dialog slides in.
        a.tap(places->searchBtn);
        runFor(900);
        Alert_Search *dialog = places->alert_search;
        if (!dialog) {
            state.SkipWithError("no search dialog");
            return;
        }
        dialog->mt->setText(QStringLiteral("Grafton Street"));
        QElapsedTimer clock;
        qint64 listSeen = -1;
        const auto drawn = [&] {
            MyList *list = places->list;
            if (!list) return false;
            if (listSeen < 0) listSeen = clock.nsecsElapsed();
            return std::abs(list->y() - kListY) < 0.01 && !places->rows().isEmpty();
        };
        clock.start();
        a.tap(dialog->ok_btn);
        if (!a.frames.until(drawn, 15000)) {
            state.SkipWithError("no results drawn within 15 s");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        firstFrame += double(listSeen) / 1e6;
    }
    const double iterations = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    // The first frame of the result list: the answer is read and listed.
    state.counters["first_list_frame_ms"] = firstFrame / iterations;
    state.counters["animations_ms"] = kAnimationsMs;
    state.counters["matches"] = double(a.screen() ? a.screen()->posarr.size() : 0);
}
BENCHMARK(BM_PlaceSearchOkToResultsDrawn)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The anchor: the same answer fetched, read and listed by bare Qt.
void BM_BarePlaceSearchToFrame(benchmark::State &state)
{
    App &a = app();
    BareList view;
    FrameWait frames(view.viewport());
    view.show();
    runFor(300);
    QNetworkAccessManager net;
    const QUrl url(
        QString::fromLatin1(a.server.url() + "/maps/api/geocode/xml?address=Grafton+Street"));
    bool filled = false;
    view.onTap = [&] {
        QNetworkReply *reply = net.get(QNetworkRequest(url));
        QObject::connect(reply, &QNetworkReply::finished, &view, [&, reply] {
            reply->deleteLater();
            QXmlStreamReader xml(reply->readAll());
            QStringList rows;
            QString address, lat, lng;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement()) {
                    if (xml.name() == QLatin1String("formatted_address"))
                        address = xml.readElementText();
                    else if (xml.name() == QLatin1String("location")) {
                        while (xml.readNextStartElement()) {
                            if (xml.name() == QLatin1String("lat"))
                                lat = xml.readElementText();
                            else if (xml.name() == QLatin1String("lng"))
                                lng = xml.readElementText();
                            else
                                xml.skipCurrentElement();
                        }
                    }
                } else if (xml.isEndElement() && xml.name() == QLatin1String("result")) {
                    rows.append(QStringLiteral("06.07.2015     14:11:05\n") + address +
                                QLatin1Char('\n') + lat + QStringLiteral("  ") + lng +
                                QStringLiteral("\naccuracy: 5 meter"));
                }
            }
            view.fill(rows);
            filled = true;
        });
    };
    for (auto _ : state) {
        filled = false;
        QElapsedTimer clock;
        clock.start();
        view.tap();
        if (!frames.until([&] { return filled; }, 15000)) {
            state.SkipWithError("the bare view drew no frame within 15 s");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["rows"] = double(view.rows());
}
BENCHMARK(BM_BarePlaceSearchToFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runAppBenchmarks<App>(argc, argv);
}
