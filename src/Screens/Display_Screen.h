#pragma once

#include "Screens/BaseScreen.h"

#include <QPointer>

#include <functional>

class Alert_Yes;
class Bildholer;
class Listholder_Galerie;
class MyDarken;
class MyLargeButton;
class MyMediumButton;
class MyTextfield;

/**
 * The display settings: the darkening slider, reset, the picture strip with
 * the built-in and own pictures, a new own picture from the gallery (placed
 * in the picture editor), more pictures from the catalogue, and back.
 */
class Display_Screen : public BaseScreen {
    Q_OBJECT
public:
    Display_Screen();
    ~Display_Screen() override;

    MyMediumButton *resetBtn = nullptr;
    MyMediumButton *pictureBtn = nullptr;
    MyMediumButton *morePicsBtn = nullptr;
    MyMediumButton *deviceBtn = nullptr;
    MyLargeButton *backBtn = nullptr;
    Listholder_Galerie *galerie = nullptr;
    /** The slider: its backdrop takes the presses, its bar's horizontal scale is the value. */
    DisplayObject *slider = nullptr;
    MyDarken *sliderBar = nullptr;
    MyTextfield *sliderText = nullptr;
    QPointer<Alert_Yes> alert_Wifi;
    Bildholer *bildholer = nullptr;

    /** Whether the slider is held. */
    bool move = false;

    /** Whether the picture strip is open (the picture button then reads "back"). */
    bool stripOpen() const;

    /** The back button and the back key: store, slide out, the home screen. */
    void on_Back_Click();
    void onBackKey() override { on_Back_Click(); }

    /** The darkening for a pointer at `x`, or a negative number where the pointer changes nothing.
     */
    static double sliderValue(double x);
    /** The slider's text for the value `v` ("50 %"). */
    static QString percentText(double v);
    /** How much one Left or Right key changes the darkening while the slider has the focus. */
    static constexpr double keyStep = 0.05;
    /**
     * The darkening after a key moved it `steps` keySteps on from `v`: on the
     * nearest step, within 0..1.
     */
    static double steppedValue(double v, int steps);

    static constexpr int slideMs = 500;
    static constexpr double stripY = 180, stripHiddenY = -300;
    static constexpr double topRowY = 120, lowerRowY = 500, sliderY = 590, backY = 680;
    static constexpr double sliderLeft = 20, sliderWidth = 430;

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;

private:
    void onTick();
    void showDarken(double v);
    bool onSliderKey(int key);
    void onReset();
    void onPicture();
    void openStrip();
    void closeStrip(std::function<void()> done = {});
    void onDevice();
    void onMorePictures();
    void leave(Screen target);

    double m_pointerX = 0;
    bool m_leaving = false;
};
