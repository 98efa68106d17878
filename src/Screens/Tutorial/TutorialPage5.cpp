#include "Screens/Tutorial/TutorialPage5.h"

#include "myFields/MyTextfield.h"
#include "myItems/Micropic.h"
#include "myItems/PicCar.h"
#include "myItems/PicEifel.h"

void TutorialPage5::build()
{
    queue({text(german()
                    ? QStringLiteral("finde weltweite Orte - sogar mit Hausnummer...")
                    : QStringLiteral("Find places all over the world - even with house number..."),
                140, 200)},
          From::Left);
    auto *landmark = new PicEifel;
    landmark->setRotation(30);
    landmark->setPos(350, 270);
    queue({landmark}, From::Right);
    queue({text(german() ? QStringLiteral("...und navigiere mit dem Auto direkt zum Ziel.")
                         : QStringLiteral("...and navigate by car directly to the destination."),
                350, 200)},
          From::Left);
    auto *car = new PicCar;
    car->setRotation(30);
    car->setPos(350, 450);
    queue({car}, From::Right);
    auto *micro = new Micropic;
    micro->setPos(400, 570);
    queue({micro}, From::Right);
}
