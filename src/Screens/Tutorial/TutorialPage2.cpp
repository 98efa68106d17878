/*
 * Queues five groups of one item each, so card, arrow and phone appear strictly in turn between
 * the two texts, about 2.5 s in all at 500 ms a move.
 */
#include "Screens/Tutorial/TutorialPage2.h"

#include "myFields/MyTextfield.h"
#include "myItems/PicPfeil.h"
#include "myItems/PicSmartphone.h"
#include "myItems/Vcardbtn.h"

void TutorialPage2::build()
{
    queue(
        {text(german() ? QStringLiteral("EINFACH\nAdresse ins Phone importieren..\nVcard -> Phone")
                       : QStringLiteral("EASY\nImport to Contacts\nVcard -> Phone"),
              140, 200)},
        From::Left);
    auto *vcard = new Vcardbtn;
    // Set before queue, which records x 50 as the target and then moves the card to -480.
    vcard->setPos(50, 330);
    queue({vcard}, From::Left);
    auto *arrow = new PicPfeil;
    arrow->setPos(240, 350);
    queue({arrow}, From::Left);
    auto *phone = new PicSmartphone;
    phone->setPos(400, 350);
    queue({phone}, From::Left);
    queue({text(german() ? QStringLiteral("BEINHALTET\nAdresse und Postleitzahl\n&\nKoordinaten")
                         : QStringLiteral("INCLUDES\naddress and postcode\n&\nGoogle Maps data"),
                450, 200)},
          From::Right);
}
