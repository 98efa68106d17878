/*
 * Queues three groups, the heading, the sentence buttons and two pictures, which
 * TutorialPage::moveNext slides in one after another; each item gets its position before queue,
 * which reads x as the resting place.
 */
#include "Screens/Tutorial/TutorialPage1.h"

#include "MyGraphics/MyLargeButton.h"
#include "Sprache/Lang.h"
#include "eigeneKlasse/AppVars.h"
#include "myFields/MyTextfield.h"
#include "myItems/PicSms.h"
#include "myItems/PicWhatsapp.h"

void TutorialPage1::build()
{
    queue({text(german() ? QStringLiteral("EINFACH\nPosition mit Text teilen..")
                         : QStringLiteral("EASY\nFind your position and share it.."),
                140, 200)},
          From::Left);

    // The preset sentences as they are offered when sharing; here they only show.
    QList<DisplayObject *> sentences;
    const std::pair<QString, QRgb> rows[] = {{Lang::my_postion, AppVars::green},
                                             {Lang::on_the_way, AppVars::yellow},
                                             {Lang::be_late, AppVars::yellow},
                                             {Lang::need_help, AppVars::red}};
    // Rows sit 50 apart at y 250, 300, 350 and 400.
    double y = 250;
    for (const auto &[sentence, color] : rows) {
        auto *b = new MyLargeButton(sentence, color);
        b->setPos(0, y);
        sentences.append(b);
        y += 50;
    }
    queue(sentences, From::Right);

    // With resting x 150 and 350, queue shifts both by -830, so they start at -680 and -480.
    auto *messenger = new PicWhatsapp;
    messenger->setPos(150, 550);
    auto *sms = new PicSms;
    sms->setPos(350, 550);
    queue({messenger, sms}, From::Left);
}
