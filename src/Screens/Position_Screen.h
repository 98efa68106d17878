#pragma once

#include "Screens/BaseScreen.h"

#include <QPointer>

class Alert_Share;
class Fotopic;
class Inlay_Positions_neu;
class Refreshbtn;
class Savebtn;
class Searchbtn;
class SettingsGreen_btn;

/**
 * The home screen: the current fix as one position row, with store, share,
 * map, photo, search, stored positions, settings and refresh.
 */
class Position_Screen : public BaseScreen {
    Q_OBJECT
public:
    Position_Screen();
    ~Position_Screen() override;

    bool medium_clicked = false;
    bool search_clicked = false;
    bool settings_clicked = false;
    bool saved_positons_clicked = false;
    bool refresh_clicked = false;
    bool save_clicked = false;
    QString general_message;

    /** The photo icon, on the manager's layer while the screen is shown. */
    QPointer<Fotopic> fotopic;
    /** The share dialog while it exists. */
    QPointer<Alert_Share> alshare;

    Inlay_Positions_neu *row = nullptr;
    SettingsGreen_btn *settingsBtn = nullptr;
    Savebtn *savedBtn = nullptr;
    Searchbtn *searchBtn = nullptr;
    Refreshbtn *refreshBtn = nullptr;

    /**
     * Stores the prepared record at the front of the list (replacing the same
     * place). When the list is full nothing changes, `message` (when given)
     * says why and false is returned.
     */
    static bool storePosition(QString *message = nullptr);
    /** Whether the current address is none: empty, or the no-address text. */
    static bool hasNoAddress();

    /** The back key: closes the open share dialog without sharing, otherwise the app's exit. */
    void onBackKey() override;

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void leave();
    void afterSlideOut();
    void onMaps();
    void onShare();
    void onPreset(const QString &text);
    void onWindowsGone();

    bool m_leaving = false;
};
