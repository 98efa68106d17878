// Paints Pinvale's five built-in background pictures (480 x 800 JPEGs, 0.jpg ... 4.jpg)
// into the folder given as the first argument. Every scene draws from its own fixed
// random seed, so two builds produce the same pictures byte for byte.

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace {

constexpr int W = 480;
constexpr int H = 800;

using Stops = std::initializer_list<std::pair<qreal, QColor>>;

qreal rnd(QRandomGenerator &rng, qreal lo, qreal hi)
{
    return lo + rng.generateDouble() * (hi - lo);
}

QLinearGradient vertical(qreal y0, qreal y1, Stops stops)
{
    QLinearGradient g(0, y0, 0, y1);
    for (const auto &[at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

void fillSky(QPainter &p, qreal y0, qreal y1, Stops stops)
{
    p.fillRect(QRectF(0, y0, W, y1 - y0), vertical(y0, y1, stops));
}

// A soft round light: the colour at the centre fading to nothing at the radius.
void glow(QPainter &p, QPointF centre, qreal radius, QColor colour)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    colour.setAlpha(colour.alpha() / 3);
    g.setColorAt(0.35, colour);
    colour.setAlpha(0);
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// Heights along the width by midpoint displacement: rough = 0.5 gives natural mountain
// ridges, lower values give gentle hills.
std::vector<qreal> ridgeHeights(QRandomGenerator &rng, qreal amp, qreal rough, int levels)
{
    const int n = 1 << levels;
    std::vector<qreal> h(n + 1, 0.0);
    h[0] = rnd(rng, -amp, amp) / 2;
    h[n] = rnd(rng, -amp, amp) / 2;
    for (int step = n; step > 1; step /= 2, amp *= rough)
        for (int i = step / 2; i < n; i += step)
            h[i] = (h[i - step / 2] + h[i + step / 2]) / 2 + rnd(rng, -amp, amp);
    return h;
}

// A closed silhouette from a ridge line at baseY down to the bottom edge.
QPainterPath silhouette(const std::vector<qreal> &h, qreal baseY, qreal bottom = H)
{
    QPainterPath path(QPointF(-10, bottom));
    const qreal dx = (W + 20.0) / (h.size() - 1);
    for (size_t i = 0; i < h.size(); ++i)
        path.lineTo(-10 + i * dx, baseY + h[i]);
    path.lineTo(W + 10, bottom);
    path.closeSubpath();
    return path;
}

QPainterPath ridge(QRandomGenerator &rng, qreal baseY, qreal amp, qreal rough, qreal bottom = H)
{
    return silhouette(ridgeHeights(rng, amp, rough, 7), baseY, bottom);
}

// Rolling hills: a few sine waves of random phase added up, smooth to the eye.
QPainterPath hills(QRandomGenerator &rng, qreal baseY, qreal amp)
{
    const qreal ph1 = rnd(rng, 0, 6.28), ph2 = rnd(rng, 0, 6.28), f1 = rnd(rng, 0.006, 0.01);
    QPainterPath path(QPointF(0, H));
    for (int x = 0; x <= W; x += 4)
        path.lineTo(x, baseY + amp * (std::sin(x * f1 + ph1) + 0.4 * std::sin(x * 0.023 + ph2)));
    path.lineTo(W, H);
    path.closeSubpath();
    return path;
}

void fillPath(QPainter &p, const QPainterPath &path, Stops stops)
{
    const QRectF r = path.boundingRect();
    p.setBrush(vertical(r.top(), r.bottom(), stops));
    p.drawPath(path);
}

// A horizontal band of haze that fades out above and below.
void mist(QPainter &p, qreal y, qreal height, QColor colour)
{
    QColor clear = colour;
    clear.setAlpha(0);
    p.fillRect(QRectF(0, y - height / 2, W, height),
               vertical(y - height / 2, y + height / 2, {{0, clear}, {0.5, colour}, {1, clear}}));
}

// Long flat clouds made of overlapping soft ellipses; the painter is squashed so that the
// radial fade is elliptical too and no cloud shows a hard edge.
void cloudStreaks(QPainter &p, QRandomGenerator &rng, int count, qreal y0, qreal y1, QColor colour)
{
    for (int i = 0; i < count; ++i) {
        const QPointF c(rnd(rng, -40, W + 40), rnd(rng, y0, y1));
        const qreal w = rnd(rng, 60, 200), squash = rnd(rng, 0.06, 0.14);
        for (int puff = 0; puff < 4; ++puff) {
            const QPointF at(c.x() + rnd(rng, -0.6, 0.6) * w, c.y() + rnd(rng, -3, 3));
            const qreal r = w * rnd(rng, 0.4, 0.8);
            p.save();
            p.translate(at);
            p.scale(1, squash);
            QRadialGradient g(QPointF(0, 0), r);
            g.setColorAt(0, colour);
            g.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
            p.setBrush(g);
            p.drawEllipse(QPointF(0, 0), r, r);
            p.restore();
        }
    }
}

void stars(QPainter &p, QRandomGenerator &rng, int count, qreal maxY)
{
    for (int i = 0; i < count; ++i) {
        const qreal y = rnd(rng, 0, maxY);
        const int a = int(rnd(rng, 60, 230) * (1 - 0.7 * y / maxY));
        p.setBrush(QColor(255, 250, 235, a));
        const qreal r = rng.bounded(12) == 0 ? 1.4 : 0.8;
        p.drawEllipse(QPointF(rnd(rng, 0, W), y), r, r);
    }
}

// A pine tree silhouette: stacked triangles on a thin trunk.
void pine(QPainter &p, QPointF foot, qreal height, QColor colour)
{
    p.setBrush(colour);
    const qreal w = height * 0.36;
    p.drawRect(QRectF(foot.x() - w * 0.06, foot.y() - height * 0.15, w * 0.12, height * 0.15));
    for (int tier = 0; tier < 3; ++tier) {
        const qreal bottom = foot.y() - height * (0.1 + tier * 0.25);
        const qreal tw = w * (1 - tier * 0.25) / 2;
        const QPointF tri[3] = {{foot.x() - tw, bottom},
                                {foot.x(), bottom - height * (0.5 - tier * 0.05)},
                                {foot.x() + tw, bottom}};
        p.drawPolygon(tri, 3);
    }
}

// Film grain makes flat gradients read as a photograph.
void addGrain(QImage &img, QRandomGenerator &rng, int grain)
{
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int n = int(rng.bounded(2 * grain + 1)) - grain;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255),
                           qBound(0, qBlue(c) + n, 255));
        }
    }
}

// 0 - Dawn over rolling hills: violet sky warming to orange at the horizon, a rising sun,
// five ranges of hills that grow darker and greener towards the viewer, mist between them.
void dawnHills(QPainter &p, QRandomGenerator &rng, QImage &)
{
    fillSky(p, 0, 560,
            {{0, 0x1c2a58}, {0.35, 0x5b4f92}, {0.62, 0xd8849a}, {0.82, 0xf9b27a}, {1, 0xffe2a6}});
    glow(p, QPointF(310, 410), 340, QColor(255, 214, 150, 190));
    glow(p, QPointF(310, 410), 70, QColor(255, 250, 230, 255));
    p.setBrush(QColor(0xfff6dc));
    p.drawEllipse(QPointF(310, 410), 20, 20);
    cloudStreaks(p, rng, 14, 150, 400, QColor(255, 186, 170, 90));
    const QColor tops[5] = {0x9a86b5, 0x7c6d9c, 0x55587e, 0x33465a, 0x1c2c2a};
    const QColor feet[5] = {0xc9a7b9, 0x8d7ea4, 0x5d6a7c, 0x2d4a45, 0x13201c};
    for (int i = 0; i < 5; ++i) {
        fillPath(p, hills(rng, 440 + i * 70, 22 + i * 10), {{0, tops[i]}, {1, feet[i]}});
        if (i < 4) mist(p, 500 + i * 70, 60, QColor(255, 225, 210, 70 - i * 12));
    }
    for (int i = 0; i < 22; ++i) // a row of trees on the nearest crest
        pine(p, QPointF(rnd(rng, 0, W), rnd(rng, 735, 790)), rnd(rng, 40, 90), QColor(0x0d1714));
}

// 1 - Night city: a deep blue sky with stars and a moon, two layers of towers whose
// windows are lit at random, and their reflection as streaks in the harbour water.
void nightCity(QPainter &p, QRandomGenerator &rng, QImage &)
{
    fillSky(p, 0, 620, {{0, 0x040818}, {0.5, 0x101c48}, {0.85, 0x3a2f66}, {1, 0x8a4a6e}});
    stars(p, rng, 260, 420);
    glow(p, QPointF(360, 150), 120, QColor(190, 210, 255, 80));
    p.setBrush(QColor(0xf4f1e0));
    p.drawEllipse(QPointF(360, 150), 26, 26);
    p.setBrush(QColor(0xdcd8c4)); // a few soft maria on the moon
    p.drawEllipse(QPointF(352, 143), 6, 5);
    p.drawEllipse(QPointF(368, 158), 4, 4);
    const qreal water = 620;
    for (int layer = 0; layer < 2; ++layer) {
        const QColor body = layer == 0 ? QColor(0x1c2350) : QColor(0x0a0e22);
        qreal x = -rnd(rng, 0, 30);
        while (x < W) {
            const qreal bw = rnd(rng, 28, 70);
            const qreal top = water - (layer == 0 ? rnd(rng, 140, 330) : rnd(rng, 70, 240));
            p.setBrush(body);
            p.drawRect(QRectF(x, top, bw, water - top));
            if (rng.bounded(3) == 0) // a set-back upper storey
                p.drawRect(QRectF(x + bw * 0.2, top - bw * 0.4, bw * 0.6, bw * 0.4 + 1));
            else if (rng.bounded(4) == 0) { // an antenna with a red warning light
                p.fillRect(QRectF(x + bw / 2 - 1, top - 30, 2, 30), body);
                glow(p, QPointF(x + bw / 2, top - 30), 7, QColor(255, 70, 60, 220));
            }
            const int lit = layer == 0 ? 18 : 42; // percent of windows switched on
            for (qreal wy = top + 8; wy < water - 8; wy += 9)
                for (qreal wx = x + 5; wx < x + bw - 7; wx += 7)
                    if (int(rng.bounded(100)) < lit) {
                        const bool warm = rng.bounded(5) != 0;
                        p.fillRect(QRectF(wx, wy, 3.5, 4.5),
                                   warm ? QColor(255, 214, 130, layer ? 230 : 120)
                                        : QColor(170, 220, 255, layer ? 200 : 100));
                    }
            x += bw + rnd(rng, 0, 8);
        }
    }
    p.fillRect(QRectF(0, water, W, H - water), vertical(water, H, {{0, 0x1a1838}, {1, 0x05060f}}));
    for (int i = 0; i < 420; ++i) { // reflected lights, broken up by small waves
        const qreal y = rnd(rng, water + 2, H);
        const qreal fade = 1 - (y - water) / (H - water);
        QColor c = rng.bounded(4) ? QColor(255, 200, 120) : QColor(160, 200, 255);
        c.setAlpha(int(150 * fade * fade));
        p.fillRect(QRectF(rnd(rng, 0, W), y, rnd(rng, 4, 26), 1.5), c);
    }
    mist(p, water, 40, QColor(150, 110, 170, 90));
}

// 2 - Sea coast at dusk: the sun sets over the sea, its path glitters on the waves, a
// headland with a lighthouse on the left and dark rocks on the beach in front.
void seaDusk(QPainter &p, QRandomGenerator &rng, QImage &)
{
    const qreal horizon = 500;
    fillSky(p, 0, horizon,
            {{0, 0x22183e}, {0.4, 0x6e3c6e}, {0.72, 0xd86a5a}, {0.92, 0xf7a95c}, {1, 0xffd38a}});
    cloudStreaks(p, rng, 18, 120, 430, QColor(255, 150, 130, 80));
    glow(p, QPointF(300, horizon), 300, QColor(255, 190, 110, 150));
    p.setBrush(QColor(0xfff0c8));
    p.drawChord(QRectF(270, horizon - 30, 60, 60), 0, 180 * 16);
    p.fillRect(QRectF(0, horizon, W, H - horizon),
               vertical(horizon, H, {{0, 0x7a4a6a}, {0.3, 0x3d2d55}, {1, 0x141230}}));
    for (int i = 0; i < 700; ++i) { // the sun's path widens towards the viewer
        const qreal t = std::pow(rng.generateDouble(), 1.6);
        const qreal y = horizon + 2 + t * (H - horizon);
        const qreal spread = 20 + t * 200;
        const qreal x = 300 + rnd(rng, -1, 1) * rnd(rng, 0, 1) * spread;
        p.fillRect(QRectF(x, y, rnd(rng, 4, 14 + t * 30), 1 + t * 2),
                   QColor(255, 200, 130, int(200 * (1 - t * 0.75))));
    }
    QPainterPath cape(QPointF(-10, H)); // the headland rises from the sea
    cape.lineTo(-10, 360);
    cape.cubicTo(40, 350, 90, 380, 120, 420);
    cape.cubicTo(150, 460, 175, 480, 215, 500);
    cape.lineTo(215, 503);
    cape.cubicTo(150, 520, 100, 600, 70, H);
    fillPath(p, cape, {{0, 0x2a1c33}, {1, 0x120c1c}});
    p.setBrush(QColor(0xe9e1dc)); // lighthouse with its beam
    p.drawPolygon(QPolygonF({{52, 358}, {66, 358}, {63, 300}, {55, 300}}));
    p.setBrush(QColor(0xb33c3c));
    p.drawRect(QRectF(55, 320, 8, 9));
    p.drawRect(QRectF(52, 292, 14, 8));
    glow(p, QPointF(59, 296), 40, QColor(255, 240, 190, 230));
    QLinearGradient beam(59, 296, 300, 250);
    beam.setColorAt(0, QColor(255, 240, 190, 90));
    beam.setColorAt(1, QColor(255, 240, 190, 0));
    p.setBrush(beam);
    p.drawPolygon(QPolygonF({{59, 293}, {320, 215}, {320, 290}, {59, 299}}));
    fillPath(p, ridge(rng, 740, 40, 0.55), {{0, 0x1a1424}, {1, 0x07060c}});
}

// 3 - Mountain lake: snow-capped peaks under a clear afternoon sky, a shore of pines,
// and the whole scene mirrored in the still lake with a few ripples.
void mountainLake(QPainter &p, QRandomGenerator &rng, QImage &img)
{
    const qreal shore = 480;
    fillSky(p, 0, shore, {{0, 0x2a5a9c}, {0.55, 0x86b2df}, {1, 0xe3edf3}});
    cloudStreaks(p, rng, 9, 70, 230, QColor(255, 255, 255, 150));
    const QPainterPath far = ridge(rng, 280, 200, 0.52, shore);
    fillPath(p, far, {{0, 0x5d7393}, {1, 0x98abc2}});
    p.save(); // snow on everything of the far range above a ragged snow line
    p.setClipPath(far);
    QPainterPath snow = silhouette(ridgeHeights(rng, 12, 0.7, 7), 285, 0);
    fillPath(p, snow, {{0, 0xffffff}, {0.85, 0xdde6f0}, {1, 0xb9c7d8}});
    QLinearGradient light(0, 150, W, 350); // afternoon sun from the left
    light.setColorAt(0, QColor(255, 245, 225, 50));
    light.setColorAt(1, QColor(20, 30, 60, 60));
    p.fillRect(QRectF(0, 0, W, shore), light);
    p.restore();
    fillPath(p, ridge(rng, 390, 55, 0.5, shore), {{0, 0x3e5867}, {1, 0x5f7b86}});
    mist(p, 440, 70, QColor(230, 240, 245, 110));
    fillPath(p, ridge(rng, 455, 14, 0.45, shore + 2), {{0, 0x1f3a34}, {1, 0x244238}});
    for (int i = 0; i < 80; ++i)
        pine(p, QPointF(rnd(rng, -10, W + 10), shore + 2 - rnd(rng, 0, 12)), rnd(rng, 24, 72),
             QColor(0x10241c));
    const QImage above = img.copy(0, int(shore - 320), W, 320).mirrored(false, true);
    p.setOpacity(0.7);
    p.drawImage(QPointF(0, shore), above);
    p.setOpacity(1);
    p.fillRect(QRectF(0, shore, W, H - shore),
               vertical(shore, H, {{0, QColor(30, 70, 100, 70)}, {1, QColor(8, 28, 48, 230)}}));
    for (int i = 0; i < 160; ++i) { // ripples catch the sky's light
        const qreal y = rnd(rng, shore + 4, H);
        p.fillRect(QRectF(rnd(rng, 0, W), y, rnd(rng, 10, 60), 1), QColor(220, 235, 245, 40));
    }
    p.fillRect(QRectF(0, shore, W, 1.5), QColor(235, 242, 245, 90));
}

// A crown of leaves: soft blobs for its body, then many small crisp leaf clusters on top.
void crown(QPainter &p, QRandomGenerator &rng, QPointF centre, qreal size, qreal shade)
{
    static const QColor leafs[6] = {0xe8742a, 0xc9441f, 0xf2a93b, 0xa8321c, 0xf6c552, 0x9c5a1e};
    for (int b = 0; b < 8; ++b) {
        QColor c = leafs[rng.bounded(6)].darker(int(120 + shade * 60));
        c.setAlpha(200);
        glow(p, centre + QPointF(rnd(rng, -0.6, 0.6) * size, rnd(rng, -0.5, 0.5) * size),
             size * rnd(rng, 0.5, 0.8), c);
    }
    for (int b = 0; b < int(30 + size * size / 50); ++b) {
        const qreal a = rnd(rng, 0, 6.283), d = std::sqrt(rng.generateDouble()) * size;
        const QPointF at = centre + QPointF(std::cos(a) * d, std::sin(a) * d * 0.8);
        QColor c = leafs[rng.bounded(6)].darker(int(100 + shade * 50 + rng.bounded(35)));
        c.setAlpha(int(170 + rng.bounded(80)));
        p.setBrush(c);
        const qreal r = 1.5 + size * rnd(rng, 0.015, 0.045);
        p.drawEllipse(at, r, r * 0.8);
    }
}

// 4 - Autumn forest road: a road runs towards a bright gap in the trees; trunks and
// glowing orange, red and gold foliage on both sides, fallen leaves along the verges.
void autumnRoad(QPainter &p, QRandomGenerator &rng, QImage &)
{
    const QPointF vanish(245, 430);
    fillSky(p, 0, 500, {{0, 0xe9b877}, {0.6, 0xf6dcae}, {1, 0xfdf0d2}});
    glow(p, vanish, 240, QColor(255, 246, 215, 230));
    // The forest floor, warm brown under the leaves.
    p.setBrush(vertical(vanish.y(), H, {{0, 0x9a6a3e}, {1, 0x3c2414}}));
    p.drawRect(QRectF(0, vanish.y(), W, H - vanish.y()));
    for (int i = 0; i < 60; ++i) // a far wall of trees along the horizon
        crown(p, rng, QPointF(rnd(rng, 0, W), vanish.y() - rnd(rng, 5, 30)), rnd(rng, 10, 22), 0.6);
    p.setBrush(vertical(vanish.y(), H, {{0, 0x7a716a}, {1, 0x2c2826}}));
    p.drawPolygon(
        QPolygonF({{vanish.x() - 5, vanish.y()}, {vanish.x() + 5, vanish.y()}, {460, H}, {20, H}}));
    for (qreal t = 0.03; t < 1; t *= 1.45) { // centre line, dashes growing towards the viewer
        const qreal t2 = t * 1.22;
        const auto at = [&](qreal u) {
            return QPointF(vanish.x() + (240 - vanish.x()) * u, vanish.y() + (H - vanish.y()) * u);
        };
        p.setPen(QPen(QColor(245, 226, 170, 210), 1 + 7 * t, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(at(t), at(t2));
    }
    p.setPen(Qt::NoPen);
    // Trees from the distance to the front, so nearer ones cover farther ones.
    const int trees = 34;
    for (int i = 0; i < trees; ++i) {
        const qreal depth = std::pow((i + 1.0) / trees, 1.5); // 0 far .. 1 near
        const int side = i % 2 == 0 ? -1 : 1;
        const qreal x = vanish.x() + side * (25 + depth * 250 + rnd(rng, 0, 15 + depth * 50));
        const qreal foot = vanish.y() + 4 + depth * (H - vanish.y()) * 0.9;
        const qreal size = (16 + depth * 170) * rnd(rng, 0.8, 1.2);
        p.setBrush(QColor(0x2a1a12).darker(int(100 + depth * 60)));
        p.drawPolygon(QPolygonF({{x - size * 0.07, foot},
                                 {x + size * 0.07, foot},
                                 {x + size * 0.03, foot - size * 3},
                                 {x - size * 0.03, foot - size * 3}}));
        crown(p, rng, QPointF(x - side * size * 0.3, foot - size * rnd(rng, 2.3, 2.9)), size * 1.1,
              depth);
    }
    for (int i = 0; i < 9; ++i) { // branches meeting overhead leave a gap above the road
        const qreal x = i < 5 ? rnd(rng, -40, 150) : rnd(rng, 340, 520);
        crown(p, rng, QPointF(x, rnd(rng, -40, 60)), rnd(rng, 70, 120), 1);
    }
    for (int i = 0; i < 900; ++i) { // fallen leaves, thick on the verges, sparse on the road
        const qreal t = std::sqrt(rng.generateDouble());
        const qreal y = vanish.y() + 6 + t * (H - vanish.y());
        const qreal half = (y - vanish.y()) / (H - vanish.y()) * 225;
        const qreal x = vanish.x() + (rng.bounded(2) ? 1 : -1) * half * rnd(rng, 0.55, 1.6);
        QColor c = QColor::fromHsv(int(rnd(rng, 8, 42)), 200, int(rnd(rng, 150, 245)), 210);
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), 1 + t * 4, 0.6 + t * 2);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_backgrounds <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "make_backgrounds: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    using Scene = void (*)(QPainter &, QRandomGenerator &, QImage &);
    const Scene scenes[] = {dawnHills, nightCity, seaDusk, mountainLake, autumnRoad};
    for (size_t i = 0; i < std::size(scenes); ++i) {
        QRandomGenerator rng(quint32(1000 + i));
        QImage img(W, H, QImage::Format_RGB32);
        img.fill(Qt::black);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen); // everything is filled, nothing outlined
            scenes[i](p, rng, img);
            QRadialGradient vignette(W / 2.0, H * 0.45, H * 0.75);
            vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
            vignette.setColorAt(1, QColor(0, 0, 0, 110));
            p.fillRect(img.rect(), vignette);
        }
        addGrain(img, rng, 5);
        const QString file = out.filePath(QString::number(i) + ".jpg");
        if (!img.save(file, "JPG", 90)) {
            std::fprintf(stderr, "make_backgrounds: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
