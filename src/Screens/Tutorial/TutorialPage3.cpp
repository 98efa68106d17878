/*
 * Builds a sender, a fan of arrows and three receivers as separate groups, so the picture unfolds
 * from left to right before the closing line arrives from the right.
 */
#include "Screens/Tutorial/TutorialPage3.h"

#include "myFields/MyTextfield.h"
#include "myItems/PicPfeil.h"
#include "myItems/PicSmartphone.h"
#include "myItems/PicWifi.h"

void TutorialPage3::build()
{
    queue({text(german() ? QStringLiteral("EINFACH\nExport zu anderen Geräten")
                         : QStringLiteral("EASY\nWiFi Export"),
                140, 200)},
          From::Left);

    auto *sender = new PicSmartphone;
    sender->setPos(70, 450);
    queue({sender}, From::Left);

    // A fan of arrows from the sending phone, with the Wi-Fi symbol at its root.
    QList<DisplayObject *> fan;
    // Pairs of y and rotation in degrees; negative turns counter-clockwise, so the outer arrows
    // spread apart around the level one at 450.
    const std::pair<double, double> arrows[] = {{405, -30}, {450, 0}, {495, 30}};
    for (const auto &[y, angle] : arrows) {
        auto *a = new PicPfeil;
        a->setPos(240, y);
        a->setRotation(angle);
        fan.append(a);
    }
    auto *wifi = new PicWifi;
    wifi->setScale(0.8);
    wifi->setPos(180, 450);
    fan.append(wifi);
    queue(fan, From::Left);

    QList<DisplayObject *> receivers;
    // The middle receiver is level with the sender at y 450, the others 130 above and below.
    for (double y : {320.0, 450.0, 580.0}) {
        auto *p = new PicSmartphone;
        p->setPos(400, y);
        receivers.append(p);
    }
    queue(receivers, From::Left);

    queue({text(QStringLiteral("Phone -> Phone"), 550, 100)}, From::Right);
}
