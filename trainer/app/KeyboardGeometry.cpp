/*
 * Turns a window width into a flat list of control rectangles, with sizes derived from a key unit
 * of a sixteenth of that width. The key rows are laid from top to bottom; RowBuilder appends each
 * key and hands back the x where the next one starts, so closing keys can fill the rest of a row.
 * The strip, the two fields and the statistic labels and values follow in the same list, which
 * find searches by id.
 */
#include "trainer/app/KeyboardGeometry.h"

#include <algorithm>

#include "trainer/core/Ids.h"

#include <cstdlib>

namespace {

// Captions of character keys: the letter rows show capitals; umlauts are left for the window
// set-up, which names them itself.
QString keyCaption(unsigned char c)
{
    // Only the caption is raised: the id stays the small letter, so the key showing A is found
    // under 'a'.
    if (c >= 'a' && c <= 'z')
        c = static_cast<unsigned char>(c - 'a' + 'A');
    return QString(QChar(char16_t(c)));
}

struct RowBuilder {
    KeyboardGeometry& g;
    void key(int id, int x, int y, int w, int h, const QString& caption)
    {
        g.controls.push_back({ id, ControlKind::keyButton, QRect(x, y, w, h), caption });
    }
    // Character keys one step (U + 1) apart from x; returns the x of the next step.
    int characterKeys(const char16_t* keys, int x, int y)
    {
        const int u = g.unit;
        for (const char16_t* k = keys; *k; ++k) {
            key(int(*k), x, y, u, u, keyCaption(static_cast<unsigned char>(*k)));
            x += u + 1;
        }
        return x;
    }
};

} // namespace

int mulDiv(int a, int b, int c)
{
    // The product is taken in 64 bits so it cannot overflow, and rounding works on absolute values
    // with the sign put back last: 7 * 1 / 2 gives (14 + 2) / 4 = 4, and -7 gives -4. c must not
    // be zero.
    const long long p = static_cast<long long>(a) * b;
    const long long q = (std::llabs(p) * 2 + std::llabs(c)) / (2 * std::llabs(static_cast<long long>(c)));
    return static_cast<int>(((p < 0) != (c < 0)) ? -q : q);
}

const ControlPlace* KeyboardGeometry::find(int id) const
{
    for (const auto& c : controls)
        if (c.id == id)
            return &c;
    return nullptr;
}

int fittingScreenWidth(const QSize& available, int decoration)
{
    // The layout is as wide as the area unless its height (0.64 of the width) would not fit;
    // on 4:3 and 5:4 screens the width always rules.
    int w = available.width();
    const int room = available.height() - decoration;
    // With 1920 x 1080 available and a decoration of 40, room is 1040 but the height would be
    // 1229, so the width drops to 1625, whose height is exactly 1040.
    if (room > 0 && mulDiv(w, 64, 100) > room) {
        w = room * 100 / 64;
        while (w > 1 && mulDiv(w, 64, 100) > room)
            --w;
    }
    return std::max(w, 1);
}

KeyboardGeometry keyboardGeometry(int w)
{
    KeyboardGeometry g;
    g.screenWidth = w;
    const int u = w / 16;
    const int m = u / 3;
    // Right edge shared by the closing keys, which take r - x as their width and so absorb what
    // integer division leaves over. At w = 1024, u is 64, m 21 and r 1003; thirteen keys end at x
    // = 866, leaving 137 for the last.
    const int r = w - m;
    g.unit = u;
    g.windowSize = QSize(w, mulDiv(w, 64, 100));
    RowBuilder b { g };

    const int y0 = mulDiv(u, 3, 2);
    int x = b.characterKeys(u"^1234567890\u00DF\u00B4", m, y0);
    b.key(8, x, y0, r - x, u, QStringLiteral("RÜCK"));

    const int y1 = y0 + u + 1;
    b.key(9, u / 3, y1, mulDiv(u, 3, 2) - 1, u, QStringLiteral("TAB"));
    b.characterKeys(u"qwertzuiop\u00FC+", mulDiv(u, 11, 6), y1);

    const int y2 = y1 + u + 1;
    b.key(350, u / 3, y2, 2 * u - 1, u, QStringLiteral("Caps"));
    x = b.characterKeys(u"asdfghjkl\u00F6\u00E4", mulDiv(u, 14, 6), y2);
    const int hashWidth = mulDiv(u, 8, 10);
    b.key('#', x, y2, hashWidth, u, QStringLiteral("#"));
    const int enterX = x + hashWidth + 1;
    // Starts in the row above and spans both rows with the one-pixel gap between them, hence 2 * u
    // + 1.
    b.key(140, enterX, y1, r - enterX, 2 * u + 1, QStringLiteral("Stop"));

    const int y3 = y2 + u + 1;
    b.key(351, u / 3, y3, mulDiv(u, 3, 2) - 1, u, QStringLiteral("Shift"));
    x = b.characterKeys(u"<yxcvbnm,.-", mulDiv(u, 11, 6), y3);
    b.key(356, x, y3, r - x, u, QStringLiteral("Shift"));

    const int y4 = y3 + u + 1;
    b.key(352, u / 3, y4, 2 * u - 1, u, QStringLiteral("Strg"));
    b.key(353, 3 * u, y4, 2 * u - 1, u, QStringLiteral("Alt"));
    b.key(32, 5 * u, y4, mulDiv(13, u, 2) - 1, u, QStringLiteral("STARTEN mit Leertaste"));
    b.key(354, mulDiv(u, 23, 2), y4, 2 * u, u, QStringLiteral("Alt Gr"));
    b.key(355, 14 * u, y4, r - 14 * u, u, QStringLiteral("Strg"));

    g.controls.push_back({ 400, ControlKind::strip, QRect(mulDiv(u, 3, 2), u / 4, 13 * u, u), {} });
    const int fieldY = u / 4 + u / 10;
    const int fieldH = u - 2 * (u / 10);
    g.controls.push_back({ 401, ControlKind::field, QRect(u / 3, fieldY, u, fieldH), {} });
    g.controls.push_back({ 402, ControlKind::field, QRect(r - u, fieldY, u, fieldH), {} });

    g.statisticBand = QRect(0, mulDiv(u, 137, 20), w, mulDiv(u, 30, 18));

    static const char* const labels[6]
        = { "Richtig :", "Falsch :", "Fehler :", "Anschl/min :", "Tempo :", "Lektion :" };
    for (int k = 0; k < 6; ++k) {
        const int c = k / 2;
        const int row = k % 2;
        const int y = mulDiv(u, 2 * row, 3) + mulDiv(u, 142, 20);
        const int h = mulDiv(u, 2, 3);
        // The fourth label is one unit wider and starts one unit further left, keeping its right
        // edge; the second value, its left neighbour in the lower row, gives up that unit.
        const int e = k == 3 ? u : 0;
        const int f = k == 1 ? u : 0;
        g.controls.push_back({ 311 + k, ControlKind::label, QRect(mulDiv(w, 2 * c + 1, 7) - u - e, y, w / 7 + e, h),
            QString::fromUtf8(labels[k]) });
        // The six value ids must be consecutive, in the order of the labels.
        g.controls.push_back({ idOf(ControlId::correctField) + k, ControlKind::value, QRect(mulDiv(w, 2 * c + 2, 7) - u + 5, y, w / 7 - f, h),
            QStringLiteral("0") });
    }
    return g;
}
