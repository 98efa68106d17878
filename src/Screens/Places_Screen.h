#pragma once

#include "Screens/BaseScreen.h"
#include "VO/PositionVO.h"
#include "geocoding/PlaceAnswer.h"

#include <QHash>
#include <QList>
#include <QPointer>

class Alert_Search;
class GeocodingRequest;
class Inlay_Positions_neu;
class My_balloon;
class MyList;
class NearRows;
class MyMediumButton;
class MyTextfield;

/**
 * The place search: the user types (or speaks) a place, the geocoding
 * service answers with its matches, and each match is listed as a position
 * row that opens in the map or is stored as a new position.
 *
 * States: intro (hint text, no request), dialog open, request running (the
 * waiting balloon is down), results shown, failure message shown. A search
 * sent while another is running replaces it: only the newest answer is
 * listed.
 */
class Places_Screen : public BaseScreen {
    Q_OBJECT
public:
    Places_Screen();
    ~Places_Screen() override;

    /** The search text of the current request. */
    QString eingabe;
    /** The search dialog while it exists, and whether it is open (the back key reads both). */
    QPointer<Alert_Search> alert_search;
    bool alertsearch_is_shown = false;
    /** The matches of the last answer, in answer order. */
    QList<PositionVO> posarr;
    bool back_clicked = false;
    bool save_clicked = false;

    MyMediumButton *backBtn = nullptr;
    MyMediumButton *searchBtn = nullptr;
    /** The intro panel: the hint text with the balloon below it. */
    DisplayObject *intro = nullptr;
    MyTextfield *hint = nullptr;
    /** The balloon that drops into the middle while a request runs. */
    My_balloon *waiting = nullptr;
    /** The result list while one is shown. */
    QPointer<MyList> list;

    /** Leaves the screen for the home screen (the back button, and the back key without dialog). */
    void on_Back_Click();
    /** The search button: opens the search dialog. */
    void on_Search_Click();
    /** The hardware back key: submits the open dialog, otherwise leaves. */
    void onBackKey() override;
    /** Whether the intro panel stands in its place (or counts as standing there). */
    bool introInPlace() const { return m_introInPlace; }
    /** Replaces the result list by one of `posarr`, sliding in from below. */
    void fillList();
    /** The rows currently built (only those near the visible window), top first. */
    QList<Inlay_Positions_neu *> rows() const;

    /** The records of an answer's matches, dated `now` (date and time texts). */
    static QList<PositionVO> recordsOf(const PlaceAnswer &answer, const QDateTime &now);
    /** The text of the store's accuracy field of a match: "accuracy: 5 meter" in English. */
    static QString accuracyText();

protected:
    void onAddedToStage() override;

private:
    void addButtons();
    void showIntro();
    void introBack();
    void onDialogConfirmed(const QString &text);
    void send(const QString &text);
    void onAnswer(const PlaceAnswer &answer);
    void onNetworkFailed(const QString &reason);
    void raiseWaiting();
    void removeList();
    /** Row i of the results, ready to show. */
    Inlay_Positions_neu *makeRow(int i);
    void onMaps(int i);
    void onSave(int i);
    bool isMatch(int i) const;
    void leave();

    GeocodingRequest *m_request = nullptr;
    bool m_introInPlace = false;
    bool m_leaving = false;
    quint64 m_drop = 0;        // counts drops of the waiting balloon; only the last one sends
    QPointer<NearRows> m_rows; // the rows near the list's window
};
