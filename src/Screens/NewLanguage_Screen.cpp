/*
 * Builds one row for each entry of Lang::spracharray, slides the list and the back button in, and
 * applies a pick at once. onSelect() gets the row's index as text, hands it to Lang::select_lang()
 * and refreshes the texts shown here. Going back slides both items out and switches to the
 * settings when that ends.
 */
#include "Screens/NewLanguage_Screen.h"

#include "Main.h"
#include "MyGraphics/MyMediumButton.h"
#include "Screens/MainScreen_handler.h"
#include "Screens/Overlays/Status_Screen.h"
#include "Sprache/Lang.h"
#include "display/Tween.h"
#include "eigeneKlasse/AppVars.h"
#include "myListinlays/Inlay_Speech.h"
#include "myListinlays/MyList.h"

namespace {
constexpr double kListY = 120;
constexpr double kBackX = 120, kBackY = 680;
// The stage is 800 high, so items parked here lie just below it.
constexpr double kOffstage = 800;
} // namespace

NewLanguage_Screen::NewLanguage_Screen() = default;
NewLanguage_Screen::~NewLanguage_Screen() = default;

QString NewLanguage_Screen::statusLine()
{
    return Lang::language + QStringLiteral(" - ") + QString::number(Lang::spracharray.size());
}

void NewLanguage_Screen::onAddedToStage()
{
    Main::ms()->status_Screen->set_Status(statusLine());

    list = new MyList(540);
    list->setPos(0, kOffstage);
    addChild(list);
    for (int i = 0; i < Lang::spracharray.size(); ++i) {
        auto *row = new Inlay_Speech;
        row->myindex = i;
        row->infotext = Lang::spracharray.at(i);
        row->setY(i * Inlay_Speech::rowHeight);
        list->mc->addChild(row);
        connect(row, &Inlay_Speech::on_select_Item, this, &NewLanguage_Screen::onSelect);
        rows.append(row);
    }
    if (Lang::speech_index >= 0 && Lang::speech_index < rows.size())
        rows.at(Lang::speech_index)->make_dark();
    // The current language is the top row, even where that leaves the window
    // empty below the last row; the first drag brings the list back into range.
    list->mc->setY(-Lang::speech_index * Inlay_Speech::rowHeight);

    backBtn = new MyMediumButton;
    backBtn->setText(Lang::back);
    backBtn->set_text_color(QColor(AppVars::green));
    backBtn->setPos(kBackX, kOffstage);
    addChild(backBtn);
    connect(backBtn, &DisplayObject::clicked, this, &NewLanguage_Screen::on_Back_Click);

    // Both were parked at y 800 and travel together, the list to 120 and the button to 680.
    Tween::to(list, slideMs, {.y = kListY});
    Tween::to(backBtn, slideMs, {.y = kBackY});
}

void NewLanguage_Screen::onSelect(const QString &index)
{
    for (Inlay_Speech *row : std::as_const(rows))
        row->remove_tint();
    // The language has to change first: the status line and the back text below are read from
    // Lang.
    Lang::select_lang(index.toInt());
    Main::ms()->status_Screen->set_Status(statusLine());
    backBtn->setText(Lang::back);
    // The choice survives any ending from this moment on.
    AppVars::speicherSO();
}

void NewLanguage_Screen::on_Back_Click()
{
    // A second press during the slide would start another slide and another switchTo().
    if (m_leaving) return;
    m_leaving = true;
    Tween::to(list, slideMs, {.y = kOffstage});
    // The switch hangs on the button's slide alone; the list's slide takes just as long.
    Tween::to(backBtn, slideMs, {.y = kOffstage}, Tween::defaultEase(),
              [] { Main::ms()->switchTo(Screen::Settings_Screen); });
}

template <> BaseScreen *makeScreen<Screen::NewLanguage_Screen>()
{
    return new NewLanguage_Screen;
}
