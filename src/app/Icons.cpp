/*
 * Draws every program icon in code on a 24-unit square grid, so one drawing serves all pixel
 * sizes. Small helpers paint the shared parts (page, folder, floppy, tester, arrow, earth symbol,
 * solar panel, plus badge), and paintIcon composes them for each IconId. ProgramIconPixmap scales
 * the grid to the requested size before painting, and ProgramIcon packs four sizes into one QIcon.
 * Helpers change the painter's pen and brush and do not restore them, so a picture step that draws
 * after a helper either sets its own pen and brush or knowingly uses what the helper left.
 */
#include "app/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace quendral::app {

namespace {

// One small palette keeps the tool bars calm.
const QColor kInk(0x2b, 0x3a, 0x4a);
const QColor kBlue(0x2f, 0x7a, 0xd1);
const QColor kLightBlue(0xc9, 0xdf, 0xf7);
const QColor kGreen(0x3a, 0x9d, 0x4a);
const QColor kOrange(0xe8, 0x91, 0x2d);
const QColor kRed(0xd6, 0x45, 0x41);
const QColor kYellow(0xf2, 0xc2, 0x30);
const QColor kPaper(0xfb, 0xfc, 0xfe);
const QColor kGrey(0x8a, 0x96, 0xa3);
const QColor kLightGrey(0xdd, 0xe3, 0xea);
const QColor kBrown(0x9c, 0x6b, 0x3f);

// Round joins and caps soften stroke ends at small sizes. The default is a 1.4-unit stroke in the
// ink colour.
QPen inkPen(qreal width = 1.4, const QColor& color = kInk) {
    QPen pen(color, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// The outline cuts the top-right corner on a diagonal, and the cut is then filled as a light-grey
// folded triangle. For r = (4.5, 2.5, 14, 19) the fold runs from (13.5, 2.5) to (18.5, 7.5).
void page(QPainter& p, const QRectF& r, const QColor& fill = kPaper) {
    const qreal fold = 5;
    QPolygonF outline;
    outline << r.topLeft() << QPointF(r.right() - fold, r.top())
            << QPointF(r.right(), r.top() + fold) << r.bottomRight() << r.bottomLeft();
    p.setPen(inkPen());
    p.setBrush(fill);
    p.drawPolygon(outline);
    QPolygonF corner;
    corner << QPointF(r.right() - fold, r.top()) << QPointF(r.right() - fold, r.top() + fold)
           << QPointF(r.right(), r.top() + fold);
    p.setBrush(kLightGrey);
    p.drawPolygon(corner);
}

// Draws count horizontal lines step apart, starting at top. For example, top 9, count 3 and step 3
// give lines at y 9, 12 and 15. The grey pen is left set for the caller.
void textLines(QPainter& p, qreal left, qreal right, qreal top, int count, qreal step = 3) {
    p.setPen(inkPen(1.1, kGrey));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * step), QPointF(right, top + i * step));
}

// The handle is drawn first, so the translucent lens (alpha 220) covers its inner end. The handle
// runs diagonally down-right from 0.7 r to 1.7 r past the centre.
void magnifier(QPainter& p, const QPointF& c, qreal r) {
    p.setPen(inkPen(2.2, kInk));
    p.drawLine(c + QPointF(r * 0.7, r * 0.7), c + QPointF(r * 1.7, r * 1.7));
    p.setPen(inkPen(1.5, kInk));
    p.setBrush(QColor(0xe6, 0xf1, 0xfc, 220));
    p.drawEllipse(c, r, r);
}

void arrow(QPainter& p, const QPointF& from, const QPointF& to, const QColor& color,
           qreal width = 2.4, qreal head = 4.5) {
    // u is the unit direction and n its normal. A zero-length arrow returns before dividing by
    // len.
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    if (len <= 0) return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    p.setPen(inkPen(width, color));
    // The shaft stops 0.6 head short of the tip, so the round cap stays hidden inside the filled
    // head.
    p.drawLine(from, to - u * head * 0.6);
    QPolygonF tip;
    // Tip triangle: its base lies head units back, and each base corner is 0.75 head to the side.
    // From (12, 1.5) to (12, 12.5) with head 4.5, the shaft ends at y 9.8 and the base lies at y 8
    // with x 8.625 and 15.375.
    tip << to << to - u * head + n * head * 0.75 << to - u * head - n * head * 0.75;
    // The pen is left as NoPen, so later steps must set their own pen.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(tip);
}

// Uses fixed grid coordinates with no rectangle argument. The darker back tab is drawn first, then
// a front flap that is slanted when open and flush when closed.
void folder(QPainter& p, bool open) {
    p.setPen(inkPen());
    p.setBrush(kYellow.darker(108));
    QPolygonF back;
    back << QPointF(2.5, 6) << QPointF(9, 6) << QPointF(11, 8) << QPointF(20.5, 8)
         << QPointF(20.5, 19.5) << QPointF(2.5, 19.5);
    p.drawPolygon(back);
    p.setBrush(kYellow);
    QPolygonF front;
    if (open)
        front << QPointF(5.5, 11) << QPointF(22.5, 11) << QPointF(19.5, 19.5) << QPointF(2.5, 19.5);
    else
        front << QPointF(2.5, 10.5) << QPointF(20.5, 10.5) << QPointF(20.5, 19.5)
              << QPointF(2.5, 19.5);
    p.drawPolygon(front);
}

// The body has a 3-unit cut corner. The paper shutter covers the top 36 % of the height, and the
// light-blue label fills the bottom 44 %, starting at 56 %.
void floppy(QPainter& p, const QRectF& r) {
    p.setPen(inkPen());
    p.setBrush(kBlue);
    QPolygonF body;
    body << r.topLeft() << QPointF(r.right() - 3, r.top()) << QPointF(r.right(), r.top() + 3)
         << r.bottomRight() << r.bottomLeft();
    p.drawPolygon(body);
    p.setBrush(kPaper);
    p.drawRect(QRectF(r.left() + 3, r.top(), r.width() - 7.5, r.height() * 0.36));
    p.setBrush(kLightBlue);
    p.drawRect(
        QRectF(r.left() + 2.5, r.top() + r.height() * 0.56, r.width() - 5, r.height() * 0.44));
}

// A hand-held tester: case, display and rotary switch.
void tester(QPainter& p, const QRectF& r) {
    // An orange case with a display over the top 36 % and a dark knob at 72 % of the height.
    p.setPen(inkPen());
    p.setBrush(kOrange);
    p.drawRoundedRect(r, 2.2, 2.2);
    p.setBrush(QColor(0xd8, 0xf0, 0xd0));
    p.drawRect(QRectF(r.left() + 2, r.top() + 2, r.width() - 4, r.height() * 0.36));
    p.setBrush(kInk);
    const QPointF knob(r.center().x(), r.top() + r.height() * 0.72);
    p.drawEllipse(knob, r.width() * 0.2, r.width() * 0.2);
    // The paper-coloured pointer reaches 0.17 width up from the knob centre, inside the knob's
    // 0.2-width radius.
    p.setPen(inkPen(1.2, kPaper));
    p.drawLine(knob, knob + QPointF(0, -r.width() * 0.17));
}

// A 5-unit stem with three bars 2.6 units apart, shrinking to 1, 0.67 and 0.34 of width. With
// width 9 the half-widths are 4.5, 3.015 and 1.53. The 1.6 ink pen is left set.
void earthSymbol(QPainter& p, const QPointF& top, qreal width) {
    p.setPen(inkPen(1.6));
    p.drawLine(top, top + QPointF(0, 5));
    for (int i = 0; i < 3; ++i) {
        const qreal w = width * (1.0 - i * 0.33) / 2;
        const qreal y = top.y() + 5 + i * 2.6;
        p.drawLine(QPointF(top.x() - w, y), QPointF(top.x() + w, y));
    }
}

void plusBadge(QPainter& p) {
    // A small green plus: "add" on the item buttons.
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    // Fixed at the lower-right corner, so each add icon calls it last to place the badge over its
    // picture.
    p.drawEllipse(QPointF(18.5, 18.5), 5, 5);
    p.setPen(inkPen(1.8, Qt::white));
    p.drawLine(QPointF(18.5, 15.8), QPointF(18.5, 21.2));
    p.drawLine(QPointF(15.8, 18.5), QPointF(21.2, 18.5));
}

void sineWave(QPainter& p, const QRectF& r, const QColor& color, qreal width = 1.6) {
    QPainterPath path;
    // 25 points cover one full period. The sine is subtracted because screen y grows downward, so
    // the wave rises first.
    for (int i = 0; i <= 24; ++i) {
        const qreal x = r.left() + r.width() * i / 24.0;
        const qreal y = r.center().y() - std::sin(i / 24.0 * 2 * M_PI) * r.height() / 2;
        if (i == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    p.setPen(inkPen(width, color));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// A dark-blue parallelogram whose top edge is shifted right by 18 % of the width, to suggest
// perspective.
void pvPanel(QPainter& p, const QRectF& r) {
    p.setPen(inkPen(1.3));
    p.setBrush(QColor(0x25, 0x4f, 0x8f));
    QPolygonF body;
    const qreal skew = r.width() * 0.18;
    body << QPointF(r.left() + skew, r.top()) << QPointF(r.right(), r.top())
         << QPointF(r.right() - skew, r.bottom()) << QPointF(r.left(), r.bottom());
    p.drawPolygon(body);
    p.setPen(inkPen(0.8, kLightBlue));
    // Two cell dividers at one and two thirds, each slanted parallel to the sides. A horizontal
    // divider then runs at mid-height, inset by half the skew.
    for (int i = 1; i < 3; ++i) {
        const qreal t = i / 3.0;
        p.drawLine(QPointF(r.left() + skew + (r.width() - skew) * t, r.top()),
                   QPointF(r.left() + (r.width() - skew) * t, r.bottom()));
    }
    const qreal mid = r.center().y();
    p.drawLine(QPointF(r.left() + skew / 2, mid), QPointF(r.right() - skew / 2, mid));
}

// Each case draws on the 24-unit grid with the painter already scaled. Cases set the pen and brush
// they need, because state carries over from earlier helper calls.
void paintIcon(QPainter& p, IconId id) {
    switch (id) {
        case IconId::Program: {
            p.setPen(inkPen(1.2));
            p.setBrush(kBlue);
            p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
            QPolygonF bolt;
            // The bolt's six points run zig-zag from the top down to the bottom tip and back.
            bolt << QPointF(13.5, 3.5) << QPointF(6.5, 13.5) << QPointF(11, 13.5)
                 << QPointF(9.5, 20.5) << QPointF(17.5, 9.5) << QPointF(12.5, 9.5);
            p.setPen(inkPen(1.0, kInk));
            p.setBrush(kYellow);
            p.drawPolygon(bolt);
            break;
        }
        case IconId::New:
            page(p, QRectF(4.5, 2.5, 14, 19));
            p.setPen(inkPen(1.5, kOrange));
            // Four lines through one centre at 45° steps, each reaching 3.8 units on both sides,
            // make an eight-rayed spark.
            for (int i = 0; i < 4; ++i) {
                const qreal a = i * M_PI / 4;
                const QPointF c(16.5, 7.5);
                p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 3.8,
                           c - QPointF(std::cos(a), std::sin(a)) * 3.8);
            }
            break;
        case IconId::Open:
            folder(p, true);
            break;
        case IconId::Save:
            floppy(p, QRectF(3.5, 3.5, 17, 17));
            break;
        case IconId::SaveAs:
            // A smaller floppy leaves room at the lower right for the pencil.
            floppy(p, QRectF(2.5, 2.5, 15, 15));
            p.setPen(inkPen(1.2));
            p.setBrush(kYellow);
            {
                QPolygonF pencil;
                pencil << QPointF(13, 21.5) << QPointF(14, 18) << QPointF(20.5, 11.5)
                       << QPointF(23, 14) << QPointF(16.5, 20.5);
                p.drawPolygon(pencil);
            }
            break;
        case IconId::Close:
            page(p, QRectF(3.5, 2.5, 14, 19));
            textLines(p, 6, 13.5, 9, 3);
            p.setPen(inkPen(2.4, kRed));
            p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
            p.drawLine(QPointF(21, 14.5), QPointF(14.5, 21));
            break;
        case IconId::Import:
            p.setPen(inkPen());
            p.setBrush(kBrown.lighter(150));
            p.drawRect(QRectF(3.5, 12.5, 17, 9));
            p.setBrush(kBrown.lighter(120));
            p.drawRect(QRectF(3.5, 12.5, 17, 3));
            // The arrow tip ends at the box's top edge, y 12.5.
            arrow(p, QPointF(12, 1.5), QPointF(12, 12.5), kBlue);
            break;
        case IconId::Exit:
            p.setPen(inkPen());
            p.setBrush(kBrown.lighter(140));
            p.drawRect(QRectF(3.5, 2.5, 11, 19));
            p.setBrush(kInk);
            p.drawEllipse(QPointF(12, 12), 0.9, 0.9);
            arrow(p, QPointF(10.5, 12), QPointF(22.5, 12), kRed);
            break;
        case IconId::DownLoad:
            // Data comes out of the tester.
            tester(p, QRectF(2.5, 2.5, 10, 17));
            arrow(p, QPointF(18, 3), QPointF(18, 21.5), kGreen, 2.6, 6);
            break;
        case IconId::Send:
            // Data goes into the tester.
            tester(p, QRectF(2.5, 2.5, 10, 17));
            // This arrow points left, from x 23 to 13, ending just right of the tester's case.
            arrow(p, QPointF(23, 11), QPointF(13, 11), kBlue, 2.6, 6);
            break;
        case IconId::InstrumentData:
            // An information badge: a blue dot with a white stem and point.
            tester(p, QRectF(5.5, 2.5, 11, 18));
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            p.drawEllipse(QPointF(18, 18), 4.8, 4.8);
            p.setPen(inkPen(1.7, Qt::white));
            p.drawLine(QPointF(18, 17), QPointF(18, 20.5));
            p.drawPoint(QPointF(18, 15));
            break;
        case IconId::PVModules:
            pvPanel(p, QRectF(2.5, 4.5, 13, 8));
            pvPanel(p, QRectF(8.5, 12.5, 13, 8));
            break;
        case IconId::ViewStructure: {
            // A small tree of one blue root and two green children, joined by grey branch lines,
            // with a magnifier over it.
            p.setPen(inkPen(1.3));
            p.setBrush(kBlue);
            p.drawRect(QRectF(2.5, 2.5, 6, 4.5));
            p.setBrush(kGreen);
            p.drawRect(QRectF(7.5, 10, 5, 4));
            p.drawRect(QRectF(7.5, 17, 5, 4));
            p.setPen(inkPen(1.2, kGrey));
            p.drawLine(QPointF(5.5, 7), QPointF(5.5, 19));
            p.drawLine(QPointF(5.5, 12), QPointF(7.5, 12));
            p.drawLine(QPointF(5.5, 19), QPointF(7.5, 19));
            magnifier(p, QPointF(16, 9), 4.2);
            break;
        }
        case IconId::ViewLightReport:
            page(p, QRectF(2.5, 2.5, 13, 18));
            textLines(p, 5, 12.5, 7, 4);
            magnifier(p, QPointF(15.5, 13), 4.3);
            break;
        case IconId::Graph:
            // Axes first, then two curves that share an origin, one blue and one orange.
            p.setPen(inkPen(1.4));
            p.drawLine(QPointF(3.5, 2.5), QPointF(3.5, 20.5));
            p.drawLine(QPointF(3.5, 20.5), QPointF(21.5, 20.5));
            {
                QPainterPath curve;
                curve.moveTo(4.5, 19);
                curve.cubicTo(9, 4, 13, 4, 20.5, 8);
                p.setPen(inkPen(2.0, kBlue));
                p.setBrush(Qt::NoBrush);
                p.drawPath(curve);
                QPainterPath second;
                second.moveTo(4.5, 19);
                second.cubicTo(11, 15, 15, 12, 20.5, 14);
                p.setPen(inkPen(2.0, kOrange));
                p.drawPath(second);
            }
            break;
        case IconId::PVAnalyse: {
            p.setPen(inkPen(1.2, kOrange));
            p.setBrush(kYellow);
            p.drawEllipse(QPointF(6.5, 6.5), 3.2, 3.2);
            // Eight rays at 45° steps, each from radius 4.4 to 5.8, leaving a gap around the
            // 3.2-radius sun.
            for (int i = 0; i < 8; ++i) {
                const qreal a = i * M_PI / 4;
                p.drawLine(QPointF(6.5, 6.5) + QPointF(std::cos(a), std::sin(a)) * 4.4,
                           QPointF(6.5, 6.5) + QPointF(std::cos(a), std::sin(a)) * 5.8);
            }
            p.setPen(inkPen(1.3));
            p.drawLine(QPointF(10.5, 21.5), QPointF(22, 21.5));
            p.drawLine(QPointF(10.5, 10), QPointF(10.5, 21.5));
            QPainterPath iu;  // an I-U curve: flat, then the knee
            iu.moveTo(10.5, 12.5);
            iu.lineTo(17, 13);
            iu.cubicTo(19.5, 13.5, 20.5, 16, 21.5, 21.5);
            p.setPen(inkPen(2.0, kBlue));
            p.setBrush(Qt::NoBrush);
            p.drawPath(iu);
            break;
        }
        case IconId::MoveUpDown:
            // One arrow up and one down, in different colours.
            arrow(p, QPointF(8, 20), QPointF(8, 3), kBlue, 2.4, 5);
            arrow(p, QPointF(16, 4), QPointF(16, 21), kGreen, 2.4, 5);
            break;
        // A text page plus the same pencil polygon as SaveAs.
        case IconId::CreateReport:
            page(p, QRectF(3.5, 2.5, 14, 19));
            textLines(p, 6, 13.5, 8, 4);
            p.setPen(inkPen(1.2));
            p.setBrush(kYellow);
            {
                QPolygonF pencil;
                pencil << QPointF(13, 21.5) << QPointF(14, 18) << QPointF(20.5, 11.5)
                       << QPointF(23, 14) << QPointF(16.5, 20.5);
                p.drawPolygon(pencil);
            }
            break;
        case IconId::PreviewReport:
            // A framed grid on the page stands for a report layout, with a magnifier beside it.
            page(p, QRectF(2.5, 2.5, 13, 18));
            p.setPen(inkPen(1.1, kGrey));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(5, 6.5, 8, 8));
            p.drawLine(QPointF(5, 9.5), QPointF(13, 9.5));
            p.drawLine(QPointF(9, 6.5), QPointF(9, 14.5));
            magnifier(p, QPointF(15.5, 13.5), 4.3);
            break;
        case IconId::Export:
            page(p, QRectF(2.5, 2.5, 13, 18));
            textLines(p, 5, 12.5, 8, 4);
            // The arrow starts inside the page and leaves its right edge at x 15.5.
            arrow(p, QPointF(11, 16), QPointF(22.5, 16), kGreen);
            break;
        case IconId::Delete:
            // A red cross, with no brush needed.
            p.setPen(inkPen(3.0, kRed));
            p.drawLine(QPointF(5, 5), QPointF(19, 19));
            p.drawLine(QPointF(19, 5), QPointF(5, 19));
            break;
        case IconId::AddObject: {
            p.setPen(inkPen());
            p.setBrush(kPaper);
            p.drawRect(QRectF(4.5, 10.5, 12, 10));
            QPolygonF roof;
            // The red roof is drawn after the walls so it covers their top edge.
            roof << QPointF(2.5, 11) << QPointF(10.5, 3) << QPointF(18.5, 11);
            p.setBrush(kRed);
            p.drawPolygon(roof);
            p.setBrush(kBrown.lighter(130));
            p.drawRect(QRectF(8.5, 14.5, 4, 6));
            plusBadge(p);
            break;
        }
        case IconId::AddBlock:
            p.setPen(inkPen());
            p.setBrush(kLightGrey);
            p.drawRect(QRectF(3.5, 2.5, 13, 17));
            p.setBrush(kInk);
            // Three dark slots 3.5 units apart, at x 5.5, 9 and 12.5.
            for (int i = 0; i < 3; ++i)
                p.drawRect(QRectF(5.5 + i * 3.5, 6, 2, 5));
            p.setPen(inkPen(1.0, kGrey));
            p.drawLine(QPointF(5, 13.5), QPointF(15, 13.5));
            plusBadge(p);
            break;
        case IconId::AddLightningRod: {
            p.setPen(inkPen(1.6));
            p.drawLine(QPointF(6.5, 4), QPointF(6.5, 21));
            p.drawLine(QPointF(3, 21), QPointF(10, 21));
            QPolygonF bolt;
            bolt << QPointF(14.5, 1.5) << QPointF(9.5, 9) << QPointF(12.5, 9) << QPointF(10.5, 15)
                 << QPointF(16.5, 7) << QPointF(13.5, 7);
            p.setPen(inkPen(0.9));
            p.setBrush(kYellow);
            p.drawPolygon(bolt);
            plusBadge(p);
            break;
        }
        case IconId::AddMPE:
            p.setPen(inkPen());
            p.setBrush(kGreen.lighter(140));
            p.drawRect(QRectF(2.5, 5.5, 15, 4));
            p.setPen(inkPen(1.4, kInk));
            // Three conductor stubs hang from the bar at x 5, 10 and 15. The earth symbol then
            // starts at the bar's lower edge.
            for (int i = 0; i < 3; ++i)
                p.drawLine(QPointF(5 + i * 5, 9.5), QPointF(5 + i * 5, 13.5));
            earthSymbol(p, QPointF(10, 9.5), 9);
            plusBadge(p);
            break;
        case IconId::AddFuse:
            p.setPen(inkPen(1.5));
            // A fuse body drawn over a vertical conductor line.
            p.drawLine(QPointF(10, 1.5), QPointF(10, 20.5));
            p.setBrush(kPaper);
            p.drawRect(QRectF(6.5, 5.5, 7, 11));
            plusBadge(p);
            break;
        case IconId::AddRCD:
            p.setPen(inkPen());
            p.setBrush(kLightGrey);
            p.drawRect(QRectF(3.5, 2.5, 12, 17));
            p.setBrush(kBlue);
            p.drawRect(QRectF(6, 5, 7, 3));
            p.setPen(inkPen(1.4, kInk));
            p.setBrush(Qt::NoBrush);
            {
                // An open delta triangle inside the breaker body.
                QPolygonF delta;
                delta << QPointF(9.5, 10.5) << QPointF(13, 16.5) << QPointF(6, 16.5);
                p.drawPolygon(delta);
            }
            plusBadge(p);
            break;
        case IconId::AddElectrode: {
            p.setPen(inkPen(1.2, kBrown));
            p.setBrush(kBrown.lighter(160));
            p.drawRect(QRectF(1.5, 9.5, 17, 12));
            QPolygonF rod;
            // The grey rod is pointed at its lower end and sits in the brown earth block.
            rod << QPointF(8.5, 2) << QPointF(11.5, 2) << QPointF(11.5, 17) << QPointF(10, 20.5)
                << QPointF(8.5, 17);
            p.setPen(inkPen(1.1));
            p.setBrush(kGrey);
            p.drawPolygon(rod);
            plusBadge(p);
            break;
        }
        case IconId::AddConnectionEl: {
            QPolygonF rod;
            rod << QPointF(13.5, 8) << QPointF(16, 8) << QPointF(16, 19) << QPointF(14.75, 21.5)
                << QPointF(13.5, 19);
            p.setPen(inkPen(1.1));
            p.setBrush(kGrey);
            p.drawPolygon(rod);
            p.setPen(inkPen(1.6, kGreen.darker(120)));
            // A green lead runs along the top and then down into the rod's head.
            p.drawLine(QPointF(3, 4), QPointF(14.75, 4));
            p.drawLine(QPointF(14.75, 4), QPointF(14.75, 8));
            p.setBrush(kInk);
            p.drawEllipse(QPointF(3, 4), 1.6, 1.6);
            plusBadge(p);
            break;
        }
        case IconId::AddConnectionMPE:
            p.setPen(inkPen());
            p.setBrush(kGreen.lighter(140));
            p.drawRect(QRectF(2.5, 13.5, 15, 4));
            p.setPen(inkPen(1.6, kGreen.darker(120)));
            // A green lead with a dark end dot drops onto the green bar.
            p.drawLine(QPointF(10, 3), QPointF(10, 13.5));
            p.setBrush(kInk);
            p.drawEllipse(QPointF(10, 3), 1.6, 1.6);
            plusBadge(p);
            break;
        case IconId::AddEarthing:
            earthSymbol(p, QPointF(10, 2.5), 13);
            // This stem uses the 1.6 ink pen that earthSymbol left set.
            p.drawLine(QPointF(10, 2.5), QPointF(10, 7.5));
            plusBadge(p);
            break;
        case IconId::AddFloor:
            p.setPen(inkPen());
            for (int i = 0; i < 3; ++i) {
                QPolygonF slab;
                // Three slabs rise by 5 units each, with y at 15, 10 and 5. The middle one is
                // filled darker.
                const qreal y = 15 - i * 5;
                slab << QPointF(2, y) << QPointF(12, y - 3) << QPointF(19, y) << QPointF(9, y + 3);
                p.setBrush(i == 1 ? kBlue : kLightBlue);
                p.drawPolygon(slab);
            }
            plusBadge(p);
            break;
        case IconId::AddRoom:
            p.setPen(inkPen(1.8));
            p.setBrush(kPaper);
            p.drawRect(QRectF(2.5, 3.5, 15, 15));
            p.setPen(inkPen(1.2, kBrown));
            // Qt arc angles are in sixteenths of a degree, so this is a quarter circle of radius 6
            // around the bottom-left corner (2.5, 18.5), from 0° to 90°: a door swing.
            p.drawArc(QRectF(2.5 - 6, 18.5 - 6, 12, 12), 0, 90 * 16);
            p.setPen(inkPen(2.0, kPaper));
            // A thick paper-coloured stroke blanks the wall under the door opening.
            p.drawLine(QPointF(3.5, 18.5), QPointF(8, 18.5));
            plusBadge(p);
            break;
        case IconId::AddTable:
            p.setPen(inkPen(1.2));
            p.setBrush(kPaper);
            p.drawRect(QRectF(2.5, 3.5, 15, 14));
            p.setBrush(kLightBlue);
            p.drawRect(QRectF(2.5, 3.5, 15, 3.5));
            // A header band and grid lines split the table into cells.
            p.drawLine(QPointF(7.5, 3.5), QPointF(7.5, 17.5));
            p.drawLine(QPointF(2.5, 10.5), QPointF(17.5, 10.5));
            p.drawLine(QPointF(2.5, 14), QPointF(17.5, 14));
            plusBadge(p);
            break;
        case IconId::AddConnection:
            p.setPen(inkPen());
            p.setBrush(kPaper);
            p.drawEllipse(QPointF(10, 10), 8, 8);
            p.setBrush(kInk);
            // Two dark contact holes, with short green stubs above and below them.
            p.drawEllipse(QPointF(7, 10), 1.5, 1.5);
            p.drawEllipse(QPointF(13, 10), 1.5, 1.5);
            p.setPen(inkPen(1.6, kGreen.darker(110)));
            p.drawLine(QPointF(10, 2.8), QPointF(10, 5));
            p.drawLine(QPointF(10, 15), QPointF(10, 17.2));
            plusBadge(p);
            break;
        case IconId::AddInverter:
            p.setPen(inkPen());
            p.setBrush(kLightGrey);
            p.drawRect(QRectF(2.5, 2.5, 16, 16));
            // A diagonal splits the box into an upper-left DC half, marked with two straight
            // lines, and a lower-right AC half, marked with a sine.
            p.drawLine(QPointF(2.5, 18.5), QPointF(18.5, 2.5));
            p.setPen(inkPen(1.5));
            p.drawLine(QPointF(4.5, 6), QPointF(10, 6));
            p.drawLine(QPointF(4.5, 8.5), QPointF(10, 8.5));
            sineWave(p, QRectF(10.5, 13, 6.5, 3.5), kInk, 1.4);
            plusBadge(p);
            break;
        case IconId::AddPanel:
            pvPanel(p, QRectF(1.5, 4.5, 17, 12));
            plusBadge(p);
            break;
        case IconId::AddString:
            // Two small panels joined by a red wire that runs out, down and back.
            pvPanel(p, QRectF(1, 2.5, 9, 6));
            pvPanel(p, QRectF(1, 10.5, 9, 6));
            p.setPen(inkPen(1.4, kRed));
            p.drawLine(QPointF(9, 5.5), QPointF(12, 5.5));
            p.drawLine(QPointF(12, 5.5), QPointF(12, 13.5));
            p.drawLine(QPointF(12, 13.5), QPointF(9, 13.5));
            plusBadge(p);
            break;
        case IconId::HelpContents:
            p.setPen(inkPen());
            p.setBrush(kBlue);
            p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
            {
                // The 15-pixel font is scaled with the painter, so the question mark keeps its
                // proportion at every size.
                QFont f = p.font();
                f.setPixelSize(15);
                f.setBold(true);
                p.setFont(f);
                p.setPen(Qt::white);
                p.drawText(QRectF(2.5, 2.5, 19, 19), Qt::AlignCenter, QStringLiteral("?"));
            }
            break;
        case IconId::About:
            p.setPen(inkPen());
            p.setBrush(kBlue);
            p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
            // An "i" made of a thick white stem and a dot above it.
            p.setPen(inkPen(2.6, Qt::white));
            p.drawLine(QPointF(12, 10.5), QPointF(12, 17));
            p.drawPoint(QPointF(12, 6.8));
            break;
        case IconId::Options: {
            const QPointF c(12, 12);
            p.setPen(inkPen(1.2));
            p.setBrush(kGrey);
            QPainterPath gear;
            // Sixteen points at 22.5° steps alternate between radius 10 and 7.5, giving an
            // eight-toothed star. closeSubpath then joins the last point back to the first.
            for (int i = 0; i < 16; ++i) {
                const qreal a = i * M_PI / 8;
                const qreal r = (i % 2 == 0) ? 10 : 7.5;
                const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * r;
                if (i == 0)
                    gear.moveTo(pt);
                else
                    gear.lineTo(pt);
            }
            gear.closeSubpath();
            p.drawPath(gear);
            p.setBrush(kPaper);
            p.drawEllipse(c, 3.2, 3.2);
            break;
        }
        case IconId::Language:
            p.setPen(inkPen(1.3));
            p.setBrush(kLightBlue);
            p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
            p.setBrush(Qt::NoBrush);
            // A narrow ellipse forms the meridian. The three lines form the equator and two
            // parallels.
            p.drawEllipse(QPointF(12, 12), 4, 9.5);
            p.drawLine(QPointF(2.5, 12), QPointF(21.5, 12));
            p.drawLine(QPointF(4, 7), QPointF(20, 7));
            p.drawLine(QPointF(4, 17), QPointF(20, 17));
            break;
        case IconId::ComPort: {
            QPolygonF shell;
            shell << QPointF(2, 6.5) << QPointF(22, 6.5) << QPointF(19.5, 17.5)
                  << QPointF(4.5, 17.5);
            p.setPen(inkPen());
            p.setBrush(kLightGrey);
            p.drawPolygon(shell);
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            // Five pins on the upper row and four offset pins below, on a trapezoid shell.
            for (int i = 0; i < 5; ++i)
                p.drawEllipse(QPointF(5.5 + i * 3.25, 10), 1, 1);
            for (int i = 0; i < 4; ++i)
                p.drawEllipse(QPointF(7.1 + i * 3.25, 14), 1, 1);
            break;
        }
        case IconId::Cascade:
            // Three windows, each offset 4 units down and right, each with a blue title bar.
            for (int i = 0; i < 3; ++i) {
                const QRectF r(2.5 + i * 4, 2.5 + i * 4, 12, 10);
                p.setPen(inkPen(1.2));
                p.setBrush(kPaper);
                p.drawRect(r);
                p.setBrush(kBlue);
                p.drawRect(QRectF(r.left(), r.top(), r.width(), 2.5));
            }
            break;
        case IconId::TileHorizontally:
            // Two windows stacked 10 units apart. The vertical tiling below mirrors this layout
            // along x.
            for (int i = 0; i < 2; ++i) {
                const QRectF r(2.5, 2.5 + i * 10, 19, 8.5);
                p.setPen(inkPen(1.2));
                p.setBrush(kPaper);
                p.drawRect(r);
                p.setBrush(kBlue);
                p.drawRect(QRectF(r.left(), r.top(), r.width(), 2.5));
            }
            break;
        case IconId::TileVertically:
            for (int i = 0; i < 2; ++i) {
                const QRectF r(2.5 + i * 10, 2.5, 8.5, 19);
                p.setPen(inkPen(1.2));
                p.setBrush(kPaper);
                p.drawRect(r);
                p.setBrush(kBlue);
                p.drawRect(QRectF(r.left(), r.top(), r.width(), 2.5));
            }
            break;
        case IconId::MinimizeAll:
            // Two minimized bars at the bottom with a downward arrow above them.
            for (int i = 0; i < 2; ++i) {
                const QRectF r(2.5 + i * 10, 16.5, 8.5, 4);
                p.setPen(inkPen(1.2));
                p.setBrush(kBlue);
                p.drawRect(r);
            }
            arrow(p, QPointF(12, 2.5), QPointF(12, 13.5), kInk, 2.0, 4);
            break;
        case IconId::Copy:
            // A grey page behind and a white page in front, offset to the lower right.
            page(p, QRectF(2.5, 2.5, 11, 14), kLightGrey);
            page(p, QRectF(9.5, 7.5, 11, 14));
            break;
        case IconId::SelectAll: {
            QPen dashed = inkPen(1.4, kBlue);
            dashed.setStyle(Qt::DashLine);
            p.setPen(dashed);
            p.setBrush(QColor(0xc9, 0xdf, 0xf7, 140));
            p.drawRect(QRectF(3.5, 3.5, 17, 17));
            textLines(p, 7, 17, 8, 3, 4);
            break;
        }
        // Count is not a picture, so it yields an empty transparent image.
        case IconId::Count:
            break;
    }
}

}  // namespace

QPixmap ProgramIconPixmap(IconId id, int sizePx) {
    QPixmap pixmap(sizePx, sizePx);
    // The pixmap is filled transparent first, so areas the icon leaves unpainted stay see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 24-unit grid onto the pixmap. At 16 px the scale is 2/3, so a 1.4-unit pen paints
    // about 0.93 px.
    p.scale(sizePx / 24.0, sizePx / 24.0);
    paintIcon(p, id);
    return pixmap;
}

QIcon ProgramIcon(IconId id) {
    QIcon icon;
    // Four prepared sizes let Qt pick the closest one for menus and tool bars, instead of
    // stretching a single bitmap.
    for (const int size : {16, 24, 32, 48})
        icon.addPixmap(ProgramIconPixmap(id, size));
    return icon;
}

}  // namespace quendral::app
