#pragma once

#include "Screens/BaseScreen.h"

class MyFeature;
class MyLargeButton;
class MyMediumButton;
class MyTextfield;

/**
 * The settings: display settings, recommend, language, rate and more apps,
 * the feature tour, the upright reminder switch, the version and back. The
 * navigating entries slide the screen out first; the others act at once and
 * leave the screen standing.
 */
class Settings_Screen : public BaseScreen {
    Q_OBJECT
public:
    Settings_Screen();
    ~Settings_Screen() override;

    // One flag per navigation target, set by the press and read when the slide-out ends.
    bool design_clicked = false;
    bool language_clicked = false;
    bool feature_clicked = false;
    bool back_clicked = false;

    MyMediumButton *designBtn = nullptr;
    MyMediumButton *recommendBtn = nullptr;
    MyMediumButton *languageBtn = nullptr;
    MyMediumButton *rateBtn = nullptr;
    MyMediumButton *moreAppsBtn = nullptr;
    MyFeature *featureBtn = nullptr;
    MyLargeButton *notiBtn = nullptr;
    MyTextfield *versionText = nullptr;
    MyLargeButton *backBtn = nullptr;

    /** The back button (also the hardware back key): slide out, then the home screen. */
    void on_Back_Click();
    void onBackKey() override { on_Back_Click(); }

    /** The switch's label for a reminder setting ("weekly" is on, anything else off). */
    static QString switchLabel(const QString &intervall);
    /** The title and text handed to the share sheet by the recommend entry. */
    static QString recommendTitle();
    static QString recommendText();
    /** The maker's page of its other apps. */
    static QString moreAppsUrl();

    static constexpr int slideMs = 500;

protected:
    void onAddedToStage() override;

private:
    void leave();
    void afterSlideOut();
    void onRecommend();
    void onMoreApps();
    void onNotificationSwitch();
    void showSwitchState();

    bool m_leaving = false;
};
