#include "Screens/Tutorial/TutorialPage5.h"

#include "myFields/MyTextfield.h"
#include "myItems/Micropic.h"
#include "myItems/PicCar.h"
#include "myItems/PicEifel.h"

void TutorialPage5::build()
{
    MyTextfield *first = text(
        german() ? QStringLiteral("finde weltweite Orte - sogar mit Hausnummer...")
                 : QStringLiteral("Find places all over the world - even with house number..."),
        140, 200);
    MyTextfield *second =
        text(german() ? QStringLiteral("...und navigiere mit dem Auto direkt zum Ziel.")
                      : QStringLiteral("...and navigate by car directly to the destination."),
             350, 200);
    auto *micro = new Micropic;
    micro->setPos(400, 570);

    // The pictures stand in the room the texts leave: the landmark between
    // the two texts, the car between the second text and the microphone.
    // At their full size they covered "house number" and "destination".
    auto *landmark = new PicEifel;
    landmark->setRotation(30);
    landmark->setPos(350, 270);
    fitBetween(landmark, textBottom(first), second->y());
    auto *car = new PicCar;
    car->setRotation(30);
    car->setPos(350, 450);
    fitBetween(car, textBottom(second), micro->y());

    queue({first}, From::Left);
    queue({landmark}, From::Right);
    queue({second}, From::Left);
    queue({car}, From::Right);
    queue({micro}, From::Right);
}
