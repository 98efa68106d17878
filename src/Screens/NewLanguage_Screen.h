#pragma once

#include "Screens/BaseScreen.h"

#include <QList>

class Inlay_Speech;
class MyList;
class MyMediumButton;

/**
 * The language picker: the 36 languages as a kinetic list with the current
 * one on top and highlighted, and back. A press on a row chooses its
 * language at once and stores the choice; the status line, the back button
 * and the title bars follow at once, every other screen when it is next
 * built.
 */
class NewLanguage_Screen : public BaseScreen {
    Q_OBJECT
public:
    NewLanguage_Screen();
    ~NewLanguage_Screen() override;

    MyList *list = nullptr;
    MyMediumButton *backBtn = nullptr;
    QList<Inlay_Speech *> rows;

    /** Back (button or back key): slide out, then the settings. */
    void on_Back_Click();
    void onBackKey() override { on_Back_Click(); }
    /** The status line: Lang.language, " - " and the number of languages. */
    static QString statusLine();

    static constexpr int slideMs = 500;

protected:
    void onAddedToStage() override;

private:
    void onSelect(const QString &index);
    bool m_leaving = false;
};
