/*
 * Draws the small symbol pictures by name on demand, with no image files. Each row of kSpecs gives
 * a name, a pixel size and a drawing recipe, and paintSymbol turns the recipe into painter calls
 * on a transparent pixmap. Text inside the pictures uses a 3 x 5 pixel font filled one pixel at a
 * time. The RCD current shapes come from sampled sine curves in drawWave. SymbolPicture paints
 * each name once and caches the pixmap for the rest of the run, and SymbolPictureList hands out
 * the names and sizes in table order.
 */
#include "app/SymbolPictures.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <array>
#include <cmath>

namespace quendral::app {

namespace {

// Shape selects the branch of paintSymbol. The wave, inverted, text and variant fields of Spec are
// its parameters, and each shape reads only the ones it needs.
enum class Shape {
    Blank,       // transparent: spacing only
    Wave,        // RCD test current: AC or A wave with its start phase, or B with its sign
    LabelWave,   // the type letters beside a small wave
    Multiplied,  // multiplier above a small wave
    Multiplier,  // "x" and the multiplier alone
    OutcomeBox,  // an inspection outcome code in a coloured frame
    Pass,
    Fail,
    Minus,
    CheckBox,
    Generator,
    Selective,
    Step,
    Clamp,
    Capacitive,
    Inductive,
    Direction,
    Ohm,
    GreaterEqual,
};

enum class Wave { None, AC, A, B };

// One table row: the name and size handed out by SymbolPictureList, plus the drawing recipe for
// that name.
struct Spec {
    SymbolPictureInfo info;
    Shape shape;
    Wave wave = Wave::None;
    bool inverted = false;       // 180 degrees start phase, or the negative B current
    std::string_view text = {};  // multiplier, label or outcome code
    int variant = 0;             // check box: 0 empty, 1 checked, 2 not selectable
};

// The row order is the order of SymbolPictureList. Lookup is a linear search, so the first row
// with a given name wins. Wave rows for B pass their text ("-" or "+") as the sign drawn beside
// the wave. Multiplied B rows instead derive the sign from inverted, because their text field
// holds the multiplier.
constexpr std::array kSpecs = {
    Spec{{"imSmer", 10, 13}, Shape::Direction},
    Spec{{"imOhm", 9, 13}, Shape::Ohm},
    Spec{{"imSpace4", 4, 13}, Shape::Blank},
    Spec{{"imVecenako", 9, 13}, Shape::GreaterEqual},
    Spec{{"imStep", 14, 16}, Shape::Step},
    Spec{{"imAc120", 15, 16}, Shape::Multiplied, Wave::AC, false, "1/2"},
    Spec{{"imX12", 10, 16}, Shape::Multiplier, Wave::None, false, "1/2"},
    Spec{{"imX1", 10, 16}, Shape::Multiplier, Wave::None, false, "1"},
    Spec{{"imX5", 10, 16}, Shape::Multiplier, Wave::None, false, "5"},
    Spec{{"imAc12180", 15, 16}, Shape::Multiplied, Wave::AC, true, "1/2"},
    Spec{{"imAC50", 15, 16}, Shape::Multiplied, Wave::AC, false, "5"},
    Spec{{"imA1180", 15, 16}, Shape::Multiplied, Wave::A, true, "1"},
    Spec{{"imA10", 15, 16}, Shape::Multiplied, Wave::A, false, "1"},
    Spec{{"imAC1180", 15, 16}, Shape::Multiplied, Wave::AC, true, "1"},
    Spec{{"imA12180", 15, 16}, Shape::Multiplied, Wave::A, true, "1/2"},
    Spec{{"imA120", 15, 16}, Shape::Multiplied, Wave::A, false, "1/2"},
    Spec{{"imAC10", 15, 16}, Shape::Multiplied, Wave::AC, false, "1"},
    Spec{{"imAC5180", 15, 16}, Shape::Multiplied, Wave::AC, true, "5"},
    Spec{{"imA50", 15, 16}, Shape::Multiplied, Wave::A, false, "5"},
    Spec{{"imA5180", 15, 16}, Shape::Multiplied, Wave::A, true, "5"},
    Spec{{"imGen", 13, 16}, Shape::Generator},
    Spec{{"imSel", 12, 16}, Shape::Selective},
    Spec{{"imAC0_s", 14, 16}, Shape::Wave, Wave::AC, false},
    Spec{{"imA0_s", 14, 16}, Shape::Wave, Wave::A, false},
    Spec{{"imB", 21, 16}, Shape::Wave, Wave::B, false},
    Spec{{"imBm", 21, 16}, Shape::Wave, Wave::B, true, "-"},
    Spec{{"imBp", 21, 16}, Shape::Wave, Wave::B, false, "+"},
    Spec{{"imB12m", 15, 16}, Shape::Multiplied, Wave::B, true, "1/2"},
    Spec{{"imB12p", 15, 16}, Shape::Multiplied, Wave::B, false, "1/2"},
    Spec{{"imClamp", 22, 16}, Shape::Clamp},
    Spec{{"imB1m", 15, 16}, Shape::Multiplied, Wave::B, true, "1"},
    Spec{{"imB5p", 15, 16}, Shape::Multiplied, Wave::B, false, "5"},
    Spec{{"imB5m", 15, 16}, Shape::Multiplied, Wave::B, true, "5"},
    Spec{{"imB1p", 15, 16}, Shape::Multiplied, Wave::B, false, "1"},
    Spec{{"imUnChecked", 11, 13}, Shape::CheckBox, Wave::None, false, {}, 0},
    Spec{{"imChecked", 11, 13}, Shape::CheckBox, Wave::None, false, {}, 1},
    Spec{{"imNonSelected", 11, 13}, Shape::CheckBox, Wave::None, false, {}, 2},
    Spec{{"imMinus", 15, 13}, Shape::Minus},
    Spec{{"imL", 15, 13}, Shape::OutcomeBox, Wave::None, false, "LIM"},
    Spec{{"imPass", 15, 13}, Shape::Pass},
    Spec{{"imBlanc", 15, 13}, Shape::Blank},
    Spec{{"imFail", 15, 13}, Shape::Fail},
    Spec{{"imEmpty", 13, 16}, Shape::Blank},
    Spec{{"imAC180_s", 14, 16}, Shape::Wave, Wave::AC, true},
    Spec{{"imA180_s", 14, 16}, Shape::Wave, Wave::A, true},
    Spec{{"imAC0", 21, 16}, Shape::Wave, Wave::AC, false},
    Spec{{"imAC180", 21, 16}, Shape::Wave, Wave::AC, true},
    Spec{{"imA180", 21, 16}, Shape::Wave, Wave::A, true},
    Spec{{"imA0", 21, 16}, Shape::Wave, Wave::A, false},
    Spec{{"imAC20", 15, 16}, Shape::Multiplied, Wave::AC, false, "2"},
    Spec{{"imAC2180", 15, 16}, Shape::Multiplied, Wave::AC, true, "2"},
    Spec{{"imA20", 15, 16}, Shape::Multiplied, Wave::A, false, "2"},
    Spec{{"imA2180", 15, 16}, Shape::Multiplied, Wave::A, true, "2"},
    Spec{{"imB2p", 15, 16}, Shape::Multiplied, Wave::B, false, "2"},
    Spec{{"imB2m", 15, 16}, Shape::Multiplied, Wave::B, true, "2"},
    Spec{{"imC_charact", 6, 13}, Shape::Capacitive},
    Spec{{"imL_charact", 7, 13}, Shape::Inductive},
    Spec{{"imC2", 15, 13}, Shape::OutcomeBox, Wave::None, false, "C2"},
    Spec{{"imC1", 15, 13}, Shape::OutcomeBox, Wave::None, false, "C1"},
    Spec{{"imFI", 15, 13}, Shape::OutcomeBox, Wave::None, false, "FI"},
    Spec{{"imNA", 15, 13}, Shape::OutcomeBox, Wave::None, false, "N/A"},
    Spec{{"imC3", 15, 13}, Shape::OutcomeBox, Wave::None, false, "C3"},
    Spec{{"imAC0_v", 21, 16}, Shape::LabelWave, Wave::AC, false, "AC"},
    Spec{{"imAC180_v", 21, 16}, Shape::LabelWave, Wave::AC, true, "AC"},
    Spec{{"imA0_v", 21, 16}, Shape::LabelWave, Wave::A, false, "A"},
    Spec{{"imA180_v", 21, 16}, Shape::LabelWave, Wave::A, true, "A"},
    Spec{{"imBp_s", 15, 16}, Shape::Wave, Wave::B, false, "+"},
    Spec{{"imBm_s", 15, 16}, Shape::Wave, Wave::B, true, "-"},
};

const QColor kInk(0x1f, 0x2d, 0x3d);
const QColor kWave(0x15, 0x4c, 0x96);
const QColor kGreen(0x2e, 0x8b, 0x3e);
const QColor kRed(0xc8, 0x32, 0x2e);
const QColor kOrange(0xd8, 0x7a, 0x10);
const QColor kBlue(0x1d, 0x5f, 0xb0);
const QColor kPurple(0x7a, 0x3d, 0xa8);
const QColor kGrey(0x7a, 0x86, 0x93);

// A 3 x 5 pixel font: crisp at the sizes of these pictures, where a scalable
// font blurs. '.' is empty, anything else a pixel.
struct PixelGlyph {
    char c;
    // Five rows, top to bottom, each three characters wide.
    const char* rows[5];
};

// Only these characters draw pixels. Any other character leaves a blank one letter wide, because
// drawPixelText still advances the pen.
constexpr PixelGlyph kGlyphs[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", ".##", "..#", "###"}},
    {'5', {"###", "#..", "###", "..#", "###"}}, {'/', {"..#", "..#", ".#.", "#..", "#.."}},
    {'x', {"...", "#.#", ".#.", "#.#", "..."}}, {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {'C', {".##", "#..", "#..", "#..", ".##"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"#.#", "###", "###", "###", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}}, {'G', {".##", "#..", "#.#", "#.#", ".##"}},
    {'+', {"...", ".#.", "###", ".#.", "..."}}, {'-', {"...", "...", "###", "...", "..."}},
    {'=', {"...", "###", "...", "###", "..."}},
};

const PixelGlyph* glyphOf(char c) {
    for (const auto& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}

// Width in pixels of a text in the pixel font at `scale`, one pixel between letters.
int pixelTextWidth(std::string_view text, int scale = 1) {
    if (text.empty()) return 0;
    // Each letter is 3 pixels wide plus a 1-pixel gap, minus the trailing gap. For example, "1/2"
    // at scale 1 is 3*4-1 = 11 pixels, and "5" at scale 2 is 4*2-2 = 6 pixels.
    return static_cast<int>(text.size()) * 4 * scale - scale;
}

void drawPixelText(QPainter& p, int x, int y, std::string_view text, const QColor& color,
                   int scale = 1) {
    // Each glyph pixel becomes a scale x scale square. The pen moves 4*scale per character whether
    // or not the character has a glyph.
    for (const char c : text) {
        if (const auto* g = glyphOf(c)) {
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (g->rows[row][col] != '.')
                        p.fillRect(x + col * scale, y + row * scale, scale, scale, color);
        }
        x += 4 * scale;
    }
}

void drawPixelTextCentred(QPainter& p, const QRect& box, std::string_view text, const QColor& color,
                          int scale = 1) {
    // Integer division centres the text and rounds leftovers towards the top left. For "C2" in a
    // 15 x 13 box, the width is 7, so x = (15-7)/2 = 4 and y = (13-5)/2 = 4.
    const int x = box.left() + (box.width() - pixelTextWidth(text, scale)) / 2;
    const int y = box.top() + (box.height() - 5 * scale) / 2;
    drawPixelText(p, x, y, text, color, scale);
}

// The test current of an RCD test in the box: AC a full sine (starting
// downwards for 180 degrees), A only the half-waves of one polarity, B a small
// sine over the smooth DC line with the DC's sign beside it.
void drawWave(QPainter& p, const QRectF& box, Wave wave, bool inverted, std::string_view sign) {
    // Antialiasing is on only for the curves. It is switched off again before drawing the
    // pixel-font sign and before returning, so pixel text and fillRect squares stay sharp.
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(kWave, 1.3);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    if (wave == Wave::B) {
        // 4 pixels is one glyph plus its gap. The wave narrows by that width plus one pixel,
        // leaving room for the sign at the right edge.
        const int signWidth = sign.empty() ? 0 : 4;
        // The B sine uses only the top half of the box, and its DC line is drawn 1.5 pixels above
        // the box's bottom edge.
        const QRectF waveBox(box.left(), box.top(), box.width() - signWidth - 1,
                             box.height() * 0.5);
        QPainterPath path;
        // 33 samples cover exactly one period.
        for (int i = 0; i <= 32; ++i) {
            const qreal t = i / 32.0;
            const QPointF pt(waveBox.left() + waveBox.width() * t,
                             waveBox.center().y() - std::sin(t * 2 * M_PI) * waveBox.height() / 2);
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        p.setPen(pen);
        p.drawPath(path);
        const qreal lineY = box.bottom() - 1.5;
        p.drawLine(QPointF(waveBox.left(), lineY), QPointF(waveBox.right(), lineY));
        p.setRenderHint(QPainter::Antialiasing, false);
        if (!sign.empty())
            drawPixelText(p, static_cast<int>(box.right()) - 3,
                          static_cast<int>(box.center().y()) - 2, sign, kInk);
        return;
    }
    QPainterPath path;
    const qreal mid = box.center().y();
    const qreal amp = box.height() / 2;
    // direction flips the whole curve, so an inverted start phase makes the AC sine go downward
    // first.
    const qreal direction = inverted ? -1.0 : 1.0;
    // AC: one full period, so its start shows the phase. A: two periods of
    // which only the half-waves of one polarity remain, on the zero line.
    const qreal periods = wave == Wave::A ? 2 : 1;
    // 49 samples; y grows downward, so a positive v is drawn above the mid line through mid - v *
    // amp.
    for (int i = 0; i <= 48; ++i) {
        const qreal t = i / 48.0;
        qreal v = std::sin(t * periods * 2 * M_PI) * direction;
        // v * direction equals the raw sine, so samples where the sine is negative are flattened
        // to zero. Without inversion the positive half-waves remain; with inversion the same
        // half-waves are drawn below the line.
        if (wave == Wave::A && v * direction < 0) v = 0;
        const QPointF pt(box.left() + box.width() * t, mid - v * amp);
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    p.setPen(pen);
    p.drawPath(path);
    p.setRenderHint(QPainter::Antialiasing, false);
}

QPen roundPen(const QColor& color, qreal width) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void paintSymbol(QPainter& p, const Spec& s) {
    const int w = s.info.widthPx;
    const int h = s.info.heightPx;
    switch (s.shape) {
        case Shape::Blank:
            break;
        case Shape::Wave:
            // The half-pixel offsets put 1-pixel lines on pixel centres. For imAC0 (21 x 16), the
            // wave box is 18 x 9 at (1.5, 3.5).
            drawWave(p, QRectF(1.5, 3.5, w - 3, h - 7), s.wave, s.inverted, s.text);
            break;
        case Shape::LabelWave: {
            drawPixelText(p, 1, (h - 5) / 2, s.text, kInk);
            // For imAC0_v, "AC" is 7 pixels wide, so the wave starts at 1 + 7 + 2 = 10. Its box is
            // 9 pixels wide (21 - 10 - 2) and 7 high (16 - 9).
            const int left = 1 + pixelTextWidth(s.text) + 2;
            drawWave(p, QRectF(left + 0.5, 4.5, w - left - 2, h - 9), s.wave, s.inverted, {});
            break;
        }
        case Shape::Multiplied: {
            // The multiplier is centred in the strip of rows 1 to 5. In a 16-high picture the wave
            // fills a 6-pixel-high box starting at y 8.5.
            drawPixelTextCentred(p, QRect(0, 1, w, 5), s.text, kInk);
            const std::string_view sign =
                s.wave == Wave::B ? (s.inverted ? "-" : "+") : std::string_view{};
            drawWave(p, QRectF(1.5, 8.5, w - 3, h - 10), s.wave, s.inverted, sign);
            break;
        }
        case Shape::Multiplier: {
            if (s.text == "1/2") {
                // x and a stacked fraction: 1 over a bar over 2.
                drawPixelText(p, 1, 6, "x", kInk);
                drawPixelText(p, 6, 1, "1", kInk);
                p.fillRect(5, 7, 5, 1, kInk);
                drawPixelText(p, 6, 9, "2", kInk);
            } else {
                drawPixelText(p, 0, 6, "x", kInk);
                // A whole-number multiplier is drawn at double size. "5" covers x 4 to 9 and y 3
                // to 12, which fits inside the 10 x 16 picture beside the small x.
                drawPixelText(p, 4, 3, s.text, kInk, 2);
            }
            break;
        }
        case Shape::OutcomeBox: {
            // Codes without their own colour below keep the ink colour; N/A and LIM are grey.
            QColor color = kInk;
            if (s.text == "C1") color = kRed;
            if (s.text == "C2") color = kOrange;
            if (s.text == "C3") color = kBlue;
            if (s.text == "FI") color = kPurple;
            if (s.text == "N/A" || s.text == "LIM") color = kGrey;
            p.setPen(color);
            p.setBrush(Qt::NoBrush);
            // With a 1-pixel pen, a rectangle of w-1 by h-1 puts the frame on the outermost pixels
            // of the picture.
            p.drawRect(0, 0, w - 1, h - 1);
            drawPixelTextCentred(p, QRect(0, 0, w, h), s.text, color);
            break;
        }
        case Shape::Pass: {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(roundPen(kGreen, 2.2));
            QPainterPath tick;
            tick.moveTo(3, 6.5);
            tick.lineTo(6, 10);
            tick.lineTo(12, 2.5);
            p.drawPath(tick);
            break;
        }
        case Shape::Fail:
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(roundPen(kRed, 2.2));
            p.drawLine(QPointF(3.5, 2.5), QPointF(11.5, 10.5));
            p.drawLine(QPointF(11.5, 2.5), QPointF(3.5, 10.5));
            break;
        case Shape::Minus:
            p.fillRect(3, 6, 9, 2, kInk);
            break;
        case Shape::CheckBox: {
            const QColor frame = s.variant == 2 ? kGrey : kInk;
            // Variant 0 is an empty white box, variant 1 adds a tick, and variant 2 gets a grey
            // fill, a grey frame and a dash. The 9 x 9 fill sits inside the 11 x 11 frame.
            p.fillRect(1, 1, 9, 9, s.variant == 2 ? QColor(0xe4, 0xe8, 0xec) : QColor(Qt::white));
            p.setPen(frame);
            p.setBrush(Qt::NoBrush);
            p.drawRect(0, 0, 10, 10);
            if (s.variant == 1) {
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setPen(roundPen(kInk, 1.6));
                QPainterPath tick;
                tick.moveTo(2.5, 5.5);
                tick.lineTo(4.5, 7.8);
                tick.lineTo(8.3, 2.8);
                p.drawPath(tick);
            } else if (s.variant == 2) {
                p.fillRect(3, 5, 5, 1, kGrey);
            }
            break;
        }
        case Shape::Generator:
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(kInk, 1.1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(0.5, 2.5, 12, 12));
            // Antialiasing is turned off before the letter so the pixel glyph stays sharp. The G
            // is centred at x = (13-3)/2 = 5 and y = 3 + (12-5)/2 = 6.
            p.setRenderHint(QPainter::Antialiasing, false);
            drawPixelTextCentred(p, QRect(0, 3, 13, 12), "G", kInk);
            break;
        case Shape::Selective:
            p.setPen(kInk);
            p.setBrush(Qt::NoBrush);
            // The frame spans x 0 to 11 and y 2 to 13, and the S is centred in the same area.
            p.drawRect(0, 2, 11, 11);
            drawPixelTextCentred(p, QRect(0, 2, 12, 12), "S", kInk);
            break;
        case Shape::Step: {
            // A rising staircase: the ramp of a step-by-step trip test.
            p.setPen(kWave);
            QPolygon stairs;
            // Four steps, each 3 pixels across and 3 pixels up, rise from row 13 to row 1, above a
            // baseline at row 14.
            stairs << QPoint(0, 13) << QPoint(3, 13) << QPoint(3, 10) << QPoint(6, 10)
                   << QPoint(6, 7) << QPoint(9, 7) << QPoint(9, 4) << QPoint(12, 4) << QPoint(12, 1)
                   << QPoint(13, 1);
            p.drawPolyline(stairs);
            p.drawLine(0, 14, 13, 14);
            break;
        }
        case Shape::Clamp:
            // A current clamp: the jaws round the conductor, then the handle.
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(kInk, 1.6));
            p.setBrush(Qt::NoBrush);
            // Qt angles are in sixteenths of a degree. The arc runs from 30 to 330 degrees,
            // leaving a 60-degree opening on the right that faces the handle at x 12.5.
            p.drawArc(QRectF(1.5, 2.5, 11, 11), 30 * 16, 300 * 16);
            p.setBrush(kRed);
            p.setPen(Qt::NoPen);
            // The red dot is the conductor inside the jaws.
            p.drawEllipse(QPointF(7, 8), 1.8, 1.8);
            p.setPen(QPen(kInk, 1.0));
            p.setBrush(QColor(0xf2, 0xc2, 0x30));
            p.drawRoundedRect(QRectF(12.5, 5.5, 8.5, 5), 1.2, 1.2);
            break;
        case Shape::Capacitive:
            // Two 2-pixel-wide leads meet two plates at rows 5 and 7.
            p.fillRect(2, 0, 2, 5, kInk);
            p.fillRect(0, 5, 6, 1, kInk);
            p.fillRect(0, 7, 6, 1, kInk);
            p.fillRect(2, 8, 2, 5, kInk);
            break;
        case Shape::Inductive: {
            // A coil: three turns between two leads.
            static constexpr const char* kCoil[] = {
                ".#.....", ".#.....", ".###...", "....#..", ".###...", "....#..", ".###...",
                "....#..", ".###...", ".#.....", ".#.....", ".#.....", "......."};
            // In this 7 x 13 bitmap only '#' draws, unlike the glyph font, where any character
            // other than '.' draws.
            for (int y = 0; y < 13; ++y)
                for (int x = 0; x < 7; ++x)
                    if (kCoil[y][x] == '#') p.fillRect(x, y, 1, 1, kInk);
            break;
        }
        case Shape::Direction: {
            // A clockwise arrow: the direction of the phase sequence.
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(roundPen(kWave, 1.4));
            p.setBrush(Qt::NoBrush);
            // The arc starts at 100 degrees and sweeps 290 degrees clockwise (negative span). The
            // filled head near the top marks its direction.
            p.drawArc(QRectF(1, 2.5, 8, 8), 100 * 16, -290 * 16);
            QPolygonF head;
            head << QPointF(5.5, 0.3) << QPointF(8.5, 2.5) << QPointF(5.5, 4.8);
            p.setPen(Qt::NoPen);
            p.setBrush(kWave);
            p.drawPolygon(head);
            break;
        }
        case Shape::Ohm: {
            QFont font;
            font.setPixelSize(12);
            p.setFont(font);
            p.setPen(kInk);
            // The only picture drawn with a scalable font rather than pixel glyphs, so its look
            // depends on the platform's default font at 12 pixels.
            p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, QString(QChar(0x03A9)));
            break;
        }
        case Shape::GreaterEqual:
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(roundPen(kInk, 1.2));
            // Two strokes meet at x 7.5 to form the ">", and a bar below it completes the sign.
            p.drawLine(QPointF(1.5, 2.5), QPointF(7.5, 5.5));
            p.drawLine(QPointF(7.5, 5.5), QPointF(1.5, 8.5));
            p.drawLine(QPointF(1.5, 10.5), QPointF(7.5, 10.5));
            break;
    }
}

}  // namespace

std::span<const SymbolPictureInfo> SymbolPictureList() {
    // The array is built once, on the first call. The returned span refers to this static array
    // for the whole run.
    static const auto list = [] {
        std::array<SymbolPictureInfo, kSpecs.size()> infos{};
        for (std::size_t i = 0; i < kSpecs.size(); ++i)
            infos[i] = kSpecs[i].info;
        return infos;
    }();
    return list;
}

QPixmap SymbolPicture(std::string_view name) {
    // Keyed by name and never cleared, so each picture is painted at most once per run.
    static QHash<QString, QPixmap> cache;
    const QString key = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    if (const auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    for (const auto& spec : kSpecs) {
        if (spec.info.name != name) continue;
        QPixmap pixmap(spec.info.widthPx, spec.info.heightPx);
        // The transparent fill makes Blank pictures pure spacing and lets the background show
        // around every other shape.
        pixmap.fill(Qt::transparent);
        {
            // The painter's block ends before the pixmap is cached and returned, so painting is
            // complete by then.
            QPainter p(&pixmap);
            paintSymbol(p, spec);
        }
        cache.insert(key, pixmap);
        return pixmap;
    }
    // An unknown name gives a null pixmap and is not cached, so each lookup of it searches the
    // table again.
    return {};
}

}  // namespace quendral::app
