// The common controls on a real stage: text label layout and pass-through,
// text buttons and the dialog button with their hover tint, the picture
// controls' anchors and hit areas, and the photo button.

#include "Items/Assets.h"
#include "Items/Fotopic.h"
#include "Items/Myshrinkingtext.h"
#include "MyGraphics/MyDarken.h"
#include "MyGraphics/MyLargeButton.h"
#include "MyGraphics/MyLine.h"
#include "MyGraphics/MyMediumButton.h"
#include "MyGraphics/MySmallButton.h"
#include "MyGraphics/Navibutton_Neu.h"
#include "display/Picture.h"
#include "display/Stage.h"
#include "eigeneKlasse/AppVars.h"
#include "files/OwnFiles.h"
#include "myFields/MyTextfield.h"
#include "myItems/Deletebtn.h"
#include "myItems/Editbtn.h"
#include "myItems/Mapsbtn.h"
#include "myItems/Micropic.h"
#include "myItems/MyAbort.h"
#include "myItems/MyFeature.h"
#include "myItems/MyMultitouch.h"
#include "myItems/MyOk.h"
#include "myItems/MyPhotorotation.h"
#include "myItems/MyStatusbar.h"
#include "myItems/MyStatusbarDevice.h"
#include "myItems/MySunrotation.h"
#include "myItems/My_balloon.h"
#include "myItems/Notipic.h"
#include "myItems/Refreshbtn.h"
#include "myItems/Savebtn.h"
#include "myItems/Searchbtn.h"
#include "myItems/SettingsGreen_btn.h"
#include "myItems/Sharebtn.h"
#include "myItems/Vcardbtn.h"
#include "support/ManualClock.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>

#include <functional>

namespace {

// One stage shown so that pointer events go through the view's real
// hit-testing. The root takes the presses nothing else takes, like a screen.
struct World {
    Stage stage;
    DisplayObject *root = new DisplayObject;
    World()
    {
        root->setHitArea(QRectF(0, 0, 480, 800));
        stage.setRoot(root);
        stage.resize(480, 800);
        stage.show();
    }
    // The tests name places in stage units. Mouse events and grabbed images need viewport pixels,
    // so each place passes through here first.
    QPoint at(QPointF p) const { return stage.toViewport(p); }
    // The event goes to the viewport, not to a control, so whatever lies on top at that place
    // decides who gets it.
    void click(QPointF p) { QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, at(p)); }
    void hover(QPointF p) { QTest::mouseMove(stage.viewport(), at(p)); }
};

double tintOf(DisplayObject *o)
{
    return o->tintStrength();
}

// The natural size is read from the asset's viewBox, so the expected values follow when a picture
// is replaced by one of another size.
QSizeF svgSize(const QString &asset)
{
    return QSvgRenderer(asset).viewBoxF().size();
}

using Factory = std::function<DisplayObject *()>;

} // namespace

// Lets QVariant carry a Factory, which a test data column needs; the macro has to stand outside
// every namespace. The rows hold factories and not controls because the data function runs before
// the test has made its TestEnv.
Q_DECLARE_METATYPE(Factory)

class tst_Controls : public QObject {
    Q_OBJECT
private slots:
    void textfieldWrapsAndCutsAtTheBottom();
    void textfieldWithoutWrapKeepsOneLine();
    void textfieldAutoSizeKeepsCentre();
    void textfieldLetsPressesThrough();
    void textButtonTintsOnHover_data();
    void textButtonTintsOnHover();
    void removeRolloverEndsHighlight();
    void navibuttonLabelAndTint();
    void pictureControlAnchors_data();
    void pictureControlAnchors();
    void pictureControlResized();
    void controlColumns();
    void fotopicShowsPhotoOrCamera_data();
    void fotopicShowsPhotoOrCamera();
    void lineAndBand();
};

void tst_Controls::textfieldWrapsAndCutsAtTheBottom()
{
    // Locals are destroyed in reverse order: the world goes first, then the clock, then the
    // environment. Keep this order when adding a test.
    TestEnv env;
    ManualClock clock;
    World w;
    auto *back = new MyDarken; // black backdrop: every painted pixel of the text is lighter
    w.root->addChild(back);
    auto *t = new MyTextfield;
    t->setFontsize(40);
    t->setSize(460, 330);
    t->setPos(10, 240);
    t->setWordWrap(true);
    t->setText(QStringLiteral("a message far longer than the area of the dialog can hold, so "
                              "that the lines below the area are not shown at all, not even in "
                              "part, and nothing scrolls inside the dialog either way"));
    w.root->addChild(t);

    // lineCount() counts all lines of the layout, visibleLineCount() only those shown, so a
    // difference proves that the text really is too long for the box.
    QVERIFY(t->lineCount() > t->visibleLineCount());
    QVERIFY(t->visibleLineCount() >= 4);
    // In the field's own coordinates; on the stage the box runs from 240 to 240 + 330 = 570.
    QVERIFY(t->boundingRect().bottom() <= 330);
    QCOMPARE(t->width(), 460.0);

    // Painted: text inside the box, nothing below it.
    const QImage img = w.stage.grab().toImage();
    // True if a pixel in the rows y0 up to but not including y1 is lighter than grey 100, over the
    // full width of 480.
    auto lit = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 480; ++x)
                if (qGray(img.pixel(w.at(QPointF(x, y)))) > 100) return true;
        return false;
    };
    QVERIFY(lit(240, 570));
    // Starts two units below the box's end at 570, so a soft edge at the border is not taken for a
    // line of text.
    QVERIFY(!lit(572, 800));
}

void tst_Controls::textfieldWithoutWrapKeepsOneLine()
{
    TestEnv env;
    MyTextfield t;
    t.setSize(100, 45);
    t.setText(QStringLiteral("a line that is much wider than its one hundred units"));
    QCOMPARE(t.lineCount(), 1);
    // textSize() measures the whole line, even the part that the box of 100 cuts off.
    QVERIFY(t.textSize().width() > 100);
    // Clipped to the box sideways.
    QCOMPARE(t.boundingRect().width(), 100.0);

    // Both kinds of line end count as one break; a \r taken for a break of its own would give four
    // lines.
    t.setText(QStringLiteral("first\nsecond\r\nthird"));
    QCOMPARE(t.lineCount(), 3);
    t.setFontsize(20);
    // The 45 from setSize() is replaced by the font size. All three lines stay in the layout, but
    // the box now has room for one.
    QCOMPARE(t.height(), 20.0);        // the size sets the height
    QCOMPARE(t.visibleLineCount(), 1); // the first line always shows
}

void tst_Controls::textfieldAutoSizeKeepsCentre()
{
    TestEnv env;
    MyTextfield t;
    t.setSize(240, 45);
    t.setAutoSize(true);
    t.setText(QStringLiteral("OK"));
    // The box was 0 to 240, so its centre is 120. That centre, not the left edge, is what
    // auto-size keeps.
    QCOMPARE(t.box().center().x(), 120.0);
    QVERIFY(t.width() < 240);
    // The gutter is added once on each side of the text.
    QCOMPARE(t.width(), t.textSize().width() + 2 * MyTextfield::gutter);
    t.setText(QStringLiteral("a label wider than the button it sits on"));
    // The box grows to both sides and its left edge goes below zero: a width of 300 would reach
    // from -30 to 270.
    QVERIFY(t.width() > 240);
    QCOMPARE(t.box().center().x(), 120.0);
    QCOMPARE(t.visibleLineCount(), 1);
}

void tst_Controls::textfieldLetsPressesThrough()
{
    TestEnv env;
    ManualClock clock;
    World w;
    auto *b = new MyMediumButton;
    b->setPos(100, 400);
    w.root->addChild(b);
    auto *t = new MyTextfield;
    t->setSize(480, 100);
    t->setPos(0, 380);
    t->setText(QStringLiteral("over the button"));
    // Added after the button, so it lies on top. The click at (220, 425) is inside both: the label
    // covers y 380 to 480, the button x 100 to 340 and y 400 to 450.
    w.root->addChild(t);
    QSignalSpy clicks(b, &DisplayObject::clicked);
    w.click(QPointF(220, 425));
    QCOMPARE(clicks.count(), 1);
}

void tst_Controls::textButtonTintsOnHover_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<double>("width");
    // The tint strength at the end of the fade, not a step of it.
    QTest::addColumn<double>("amount");
    QTest::newRow("large") << Factory([] { return new MyLargeButton; }) << 480.0 << 0.5;
    QTest::newRow("medium") << Factory([] { return new MyMediumButton; }) << 240.0 << 0.7;
    QTest::newRow("small") << Factory([] { return new MySmallButton; }) << 160.0 << 0.5;
}

void tst_Controls::textButtonTintsOnHover()
{
    QFETCH(Factory, make);
    QFETCH(double, width);
    QFETCH(double, amount);
    TestEnv env;
    ManualClock clock;
    World w;
    // Valid only because every factory in the data makes a text button; a row with another kind of
    // control must not be added here.
    auto *b = static_cast<MyTextButton *>(make());
    b->setPos(0, 300);
    w.root->addChild(b);
    QCOMPARE(b->text(), QStringLiteral("Test"));
    QCOMPARE(b->bg->width(), width);
    QCOMPARE(b->bg->height(), 50.0);
    QCOMPARE(b->bg->alpha(), 0.3);
    QCOMPARE(b->mt->y(), 5.0);
    b->setText(QStringLiteral("back"));
    QCOMPARE(b->text(), QStringLiteral("back"));

    // The pointer is first put outside the button, so that the next move really enters it,
    // wherever an earlier test left the pointer.
    w.hover(QPointF(10, 100));
    w.hover(QPointF(width / 2, 325));
    clock.advance(150);
    const double half = tintOf(b->bg);
    // After 150 ms the fade must be under way but not done: for the medium button with 0.7 the
    // strength has to lie between 0.05 and 0.65. A tint that jumps to its end fails here.
    QVERIFY2(half > 0.05 && half < amount - 0.05, qPrintable(QString::number(half)));
    clock.advance(200);
    // 150 + 200 = 350 ms have passed on the manual clock, and the full strength must be reached by
    // then.
    QCOMPARE(tintOf(b->bg), amount);
    QCOMPARE(b->bg->tintColor(), QColor(AppVars::yellow));

    w.hover(QPointF(width / 2, 500));
    clock.advance(350);
    QCOMPARE(tintOf(b->bg), 0.0);

    QSignalSpy clicks(b, &DisplayObject::clicked);
    w.click(QPointF(width / 2, 325));
    // The button stands at y 300 and its band ends at 350, so this press is 5 units too low and
    // must not count.
    w.click(QPointF(width / 2, 355)); // below the 50-high band
    QCOMPARE(clicks.count(), 1);
}

void tst_Controls::removeRolloverEndsHighlight()
{
    TestEnv env;
    ManualClock clock;
    World w;
    auto *b = new MyMediumButton;
    b->setPos(0, 300);
    w.root->addChild(b);
    w.hover(QPointF(100, 320));
    clock.advance(350);
    QCOMPARE(tintOf(b->bg), 0.7);
    b->removeRollover();
    // Only 20 ms, far less than the fade takes: the highlight has to go at once and not fade out.
    clock.advance(20);
    QCOMPARE(tintOf(b->bg), 0.0);
    // Leaving and entering again would start a new fade if the hover handling were still active.
    w.hover(QPointF(100, 500));
    w.hover(QPointF(100, 320));
    clock.advance(350);
    QCOMPARE(tintOf(b->bg), 0.0);
}

void tst_Controls::navibuttonLabelAndTint()
{
    TestEnv env;
    ManualClock clock;
    World w;
    auto *n = new Navibutton_Neu;
    n->setScale(0.5);
    n->setPos(120, 670);
    w.root->addChild(n);
    const QRectF pic = n->bg->pictureRect();
    // The origin is the middle of the picture, so setPos() places the button's centre.
    QCOMPARE(pic.center(), QPointF(0, 0));
    QCOMPARE(pic.size(), svgSize(Assets::ButtonBg));
    // Picture and label are compared in the button's own units; the scale of 0.5 does not enter
    // here.
    QCOMPARE(n->label->y(), pic.top() + 15);
    // The box centre is in the label's coordinates, so the label's x is added to bring it into the
    // button's. The sum 0 is the button's middle.
    QCOMPARE(n->label->box().center().x() + n->label->x(), 0.0);
    QCOMPARE(n->label->fontsize(), 50);
    QCOMPARE(n->text(), QStringLiteral("Test"));

    w.hover(QPointF(120, 670));
    clock.advance(350);
    QCOMPARE(tintOf(n->bg), 0.5);

    QSignalSpy clicks(n, &DisplayObject::clicked);
    // Half the width at scale 0.5 is a quarter of the natural width. A picture 400 wide would end
    // at 120 + 100 = 220, so 217 hits and the next click at 225 misses.
    w.click(QPointF(120 + pic.width() / 4 - 3, 670)); // right end, at half size
    w.click(QPointF(120 + pic.width() / 4 + 5, 670)); // beyond it
    QCOMPARE(clicks.count(), 1);
}

void tst_Controls::pictureControlAnchors_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("asset");
    QTest::addColumn<QPointF>("topLeft"); // of the picture, relative to the origin
    QTest::addColumn<double>("factor");   // drawn size / natural size

    // For controls whose origin is the picture's top left corner, drawn at natural size.
    auto corner = [](const char *name, Factory f, const QString &a) {
        QTest::newRow(name) << f << a << QPointF(0, 0) << 1.0;
    };
    corner(
        "Micropic", [] { return new Micropic; }, Assets::Micropng);
    corner(
        "Notipic", [] { return new Notipic; }, Assets::Notipng);
    corner(
        "My_balloon", [] { return new My_balloon; }, Assets::MySplash);
    corner(
        "MyFeature", [] { return new MyFeature; }, Assets::MyFeat);
    corner(
        "SettingsGreen_btn", [] { return new SettingsGreen_btn; }, Assets::MySettingsgreen);
    corner(
        "Savebtn", [] { return new Savebtn; }, Assets::MySave);
    corner(
        "Searchbtn", [] { return new Searchbtn; }, Assets::MySearch);
    corner(
        "Editbtn", [] { return new Editbtn; }, Assets::MyEdit);
    corner(
        "Deletebtn", [] { return new Deletebtn; }, Assets::MyDelete);
    corner(
        "Vcardbtn", [] { return new Vcardbtn; }, Assets::MyVcard);
    corner(
        "Mapsbtn", [] { return new Mapsbtn; }, Assets::MyMaps);
    corner(
        "Sharebtn", [] { return new Sharebtn; }, Assets::MyShare);
    corner(
        "MyMultitouch", [] { return new MyMultitouch; }, Assets::Multi);
    // Its picture begins 50 units left of the origin but level with it at the top, so neither
    // helper fits.
    QTest::newRow("Refreshbtn") << Factory([] { return new Refreshbtn; }) << Assets::MyRefresh
                                << QPointF(-50, 0) << 1.0;
    // For controls whose origin is the picture's middle. The offset is half the drawn size, so the
    // factor enters it too: a 100 x 80 picture at factor 2 is drawn 200 x 160 and starts at (-100,
    // -80).
    auto centre = [](const char *name, Factory f, const QString &a, double factor) {
        const QSizeF s = svgSize(a) * factor;
        QTest::newRow(name) << f << a << QPointF(-s.width() / 2, -s.height() / 2) << factor;
    };
    centre(
        "MyOk", [] { return new MyOk; }, Assets::OK, 1);
    centre(
        "MyPhotorotation", [] { return new MyPhotorotation; }, Assets::Photorotation, 1);
    centre(
        "MySunrotation", [] { return new MySunrotation; }, Assets::Sunrotation, 1);
    centre(
        "MyAbort", [] { return new MyAbort; }, Assets::MyDelete, 2);
}

void tst_Controls::pictureControlAnchors()
{
    QFETCH(Factory, make);
    QFETCH(QString, asset);
    QFETCH(QPointF, topLeft);
    QFETCH(double, factor);
    TestEnv env;
    ManualClock clock;
    World w;
    DisplayObject *c = make();
    const QPointF origin(200, 300);
    c->setPos(origin);
    w.root->addChild(c);

    const QRectF expected(origin + topLeft, svgSize(asset) * factor);
    // The picture's place on the stage, whatever the control holds inside.
    QRectF drawn;
    // Joins the places of all Pictures among the children and grandchildren into one rectangle. A
    // picture nested deeper would not be found, and a second one elsewhere would widen the result
    // and fail the comparison.
    for (QGraphicsItem *i : c->childItems()) {
        if (auto *p = dynamic_cast<Picture *>(i)) drawn |= p->mapRectToScene(p->pictureRect());
        for (QGraphicsItem *j : i->childItems())
            if (auto *p = dynamic_cast<Picture *>(j)) drawn |= p->mapRectToScene(p->pictureRect());
    }
    QCOMPARE(drawn, expected);
    // The hit area has to match the drawn picture exactly, so the size and the anchor may only
    // change for both together.
    QCOMPARE(c->mapRectToScene(c->hitArea()), expected);

    QSignalSpy clicks(c, &DisplayObject::clicked);
    w.click(expected.center());
    w.click(expected.topLeft() + QPointF(2, 2));
    // Three units beyond the corner. Of the three presses only the centre and the one just inside
    // the top left corner count.
    w.click(expected.bottomRight() + QPointF(3, 3));
    QCOMPARE(clicks.count(), 2);
}

void tst_Controls::pictureControlResized()
{
    TestEnv env;
    Savebtn s;
    s.setSize(50, 50);
    // A new size keeps the anchor: this control still starts at its origin, while MyOk below stays
    // centred on it, from -25 to 25.
    QCOMPARE(s.hitArea(), QRectF(0, 0, 50, 50));
    MyOk ok;
    ok.setSize(50, 50);
    QCOMPARE(ok.hitArea(), QRectF(-25, -25, 50, 50));
}

void tst_Controls::controlColumns()
{
    TestEnv env;
    MyStatusbar bar;
    QCOMPARE(bar.pos(), QPointF(50, 50));
    QCOMPARE(bar.abort->pos(), QPointF(0, 0));
    // Positions are relative to the column, which itself stands at (50, 50). The controls follow
    // each other at steps of 110; in the device's column `ok` takes the third place, where this
    // one has `sun`.
    QCOMPARE(bar.photo->pos(), QPointF(0, 110));
    QCOMPARE(bar.sun->pos(), QPointF(0, 220));
    QCOMPARE(bar.share->pos(), QPointF(0, 330));
    MyStatusbarDevice dev;
    QCOMPARE(dev.pos(), QPointF(50, 50));
    QCOMPARE(dev.abort->pos(), QPointF(0, 0));
    QCOMPARE(dev.photo->pos(), QPointF(0, 110));
    QCOMPARE(dev.ok->pos(), QPointF(0, 220));
}

void tst_Controls::fotopicShowsPhotoOrCamera_data()
{
    QTest::addColumn<QString>("url"); // "PHOTO" and "PHOTO-URL" name a photo the test writes
    QTest::addColumn<bool>("photo");
    QTest::newRow("photo file") << "PHOTO" << true;
    QTest::newRow("photo as file URL") << "PHOTO-URL" << true;
    // A picture outside the app's folders, as a record from another phone may name.
    QTest::newRow("photo elsewhere") << "PHOTO-ELSEWHERE" << false;
    QTest::newRow("no url") << "" << false;
    QTest::newRow("file gone") << "/nonexistent/Pinvale/photo_1.jpg" << false;
    QTest::newRow("broken JPEG") << "SHARED:images/malformed/missing-sos.jpg" << false;
}

void tst_Controls::fotopicShowsPhotoOrCamera()
{
    QFETCH(QString, url);
    QFETCH(bool, photo);
    TestEnv env;
    ManualClock clock;
    if (url.startsWith(QLatin1String("PHOTO"))) {
        QImage img(640, 480, QImage::Format_RGB32);
        img.fill(QColor(200, 30, 30));
        // The app's photos live in its photo folder; only those are shown.
        const bool own = url != QLatin1String("PHOTO-ELSEWHERE");
        const QString dir = own ? OwnFiles::photoFolder() : env.documents();
        QVERIFY(QDir().mkpath(dir));
        const QString file = dir + QStringLiteral("/photo.jpg");
        QVERIFY(img.save(file, "JPEG", 70));
        // Only the PHOTO-URL row hands over a file URL; the other two give the plain path.
        url = url == QLatin1String("PHOTO-URL") ? QUrl::fromLocalFile(file).toString() : file;
    } else if (url.startsWith(QLatin1String("SHARED:"))) {
        // Stands inside the branch, so that without the shared data only this row is skipped and
        // the others still run.
        SKIP_WITHOUT_SHARED_TESTDATA();
        // Drops the seven characters of "SHARED:".
        url = TestEnv::sharedTestData() + QLatin1Char('/') + url.mid(7);
    }
    World w;
    auto *f = new Fotopic;
    f->url = url;
    f->setPos(400, 130);
    w.root->addChild(f);
    // The photo is decoded off the UI thread; the button shows it when ready.
    QTRY_COMPARE(f->bg->shownSource(), photo ? url : Assets::Fotopng);
    QCOMPARE(f->showsPhoto(), photo);
    QCOMPARE(f->url, url); // the record keeps its path
    // The photo of 640 x 480 is drawn in a square of 50; the camera keeps the natural size of its
    // asset.
    const QSizeF size = photo ? QSizeF(50, 50) : svgSize(Assets::Fotopng);
    QCOMPARE(f->bg->pictureRect(), QRectF(QPointF(0, 0), size));
    if (photo) {
        const QImage shot = w.stage.grab().toImage();
        // The middle of the photo's square: (400, 130) plus 25 each way.
        const QRgb c = shot.pixel(w.at(QPointF(425, 155)));
        // The photo was filled with (200, 30, 30). The limits leave room for the small colour
        // shifts of JPEG.
        QVERIFY2(qRed(c) > 150 && qGreen(c) < 80, qPrintable(QColor(c).name()));
    }
    QSignalSpy clicks(f, &DisplayObject::clicked);
    w.click(QPointF(425, 155));
    QCOMPARE(clicks.count(), 1);

    // Shown again after the photo went away: the camera.
    if (photo) {
        w.root->removeChild(f);
        // A plain path has no scheme, so isLocalFile() is false for it and the path is used as it
        // stands.
        QVERIFY(QFile::remove(QUrl(url).isLocalFile() ? QUrl(url).toLocalFile() : url));
        w.root->addChild(f);
        // Checked without waiting: the missing file has to be noticed while the button is being
        // added.
        QVERIFY(!f->showsPhoto());
        delete f;
    }
}

void tst_Controls::lineAndBand()
{
    TestEnv env;
    ManualClock clock;
    World w;
    auto *l = new MyLine;
    l->to_x = 200;
    l->to_y = 0;
    l->thickness = 2;
    l->color_line = Qt::white;
    l->setPos(0, 100);
    w.root->addChild(l);
    l->to_x = 480; // read when added, not later
    // The line was taken over with its end at 200; below 210 leaves room for its thickness, while
    // an end at 480 would fail.
    QVERIFY(l->boundingRect().right() < 210);

    auto *band = new Myshrinkingtext;
    band->setY(600);
    w.root->addChild(band);
    QCOMPARE(band->band->width(), 480.0);
    QCOMPARE(band->band->height(), 45.0);
    QCOMPARE(band->band->alpha(), 0.5);
    QCOMPARE(band->label->text(), QStringLiteral("reducing file size..."));

    const QImage shot = w.stage.grab().toImage();
    QCOMPARE(qGray(shot.pixel(w.at(QPointF(100, 100)))) > 200, true);
    // Lies between the old end at 200 and the later value 480. It stays dark, so the painting,
    // like the bounding rectangle, keeps to the values read on adding.
    QCOMPARE(qGray(shot.pixel(w.at(QPointF(300, 100)))) < 30, true);
}

QTEST_MAIN(tst_Controls)
#include "tst_controls.moc"
