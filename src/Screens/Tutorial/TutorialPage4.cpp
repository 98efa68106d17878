/*
 * Queues heading, phone, arrow, computer and closing text as five single-item groups; the order of
 * the queue calls is the order of arrival.
 */
#include "Screens/Tutorial/TutorialPage4.h"

#include "myFields/MyTextfield.h"
#include "myItems/PicComputer.h"
#include "myItems/PicPfeil.h"
#include "myItems/PicSmartphone.h"

void TutorialPage4::build()
{
    queue(
        {text(german() ? QStringLiteral("EINFACH\nCSV Export") : QStringLiteral("EASY\nCSV Export"),
              140, 200)},
        From::Left);
    auto *phone = new PicSmartphone;
    phone->setPos(70, 350);
    queue({phone}, From::Left);
    auto *arrow = new PicPfeil;
    arrow->setPos(240, 350);
    queue({arrow}, From::Left);
    // Its resting x of 370 makes queue shift it by -850 to wait at -480, like the single items
    // before it.
    auto *computer = new PicComputer;
    computer->setPos(370, 350);
    queue({computer}, From::Left);
    queue({text(german() ? QStringLiteral("CSV -> PC\nStandorte in den PC\nExcel kompatibel")
                         : QStringLiteral("CSV -> PC\nExcel support"),
                450, 200)},
          From::Right);
}
