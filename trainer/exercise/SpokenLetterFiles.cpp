#include "trainer/exercise/SpokenLetterFiles.h"

#include "platform/Codepage.h"

#include <QChar>

namespace {
struct FixedName {
    unsigned char c;
    const char* name;
};

// Signs that are unsafe or awkward in a file name on some file system or tool, and the
// underscore, whose own name belongs to the blank.
// clang-format off
constexpr FixedName fixedNames[] = {
    { '!', "~Ausrufezeichen.wav" },
    { '"', "~Anfuehrungszeichen.wav" },
    { '#', "~Raute.wav" },
    { '$', "~Dollar.wav" },
    { '%', "~Prozent.wav" },
    { '&', "~Und.wav" },
    { '\'', "~Apostroph.wav" },
    { '(', "~KlammerAuf.wav" },
    { ')', "~KlammerZu.wav" },
    { '*', "~Stern.wav" },
    { '/', "~Schraegstrich.wav" },
    { ':', "~Doppelpunkt.wav" },
    { ';', "~Semikolon.wav" },
    { '<', "~Kleiner.wav" },
    { '>', "~Groesser.wav" },
    { '?', "~Fragezeichen.wav" },
    { '^', "~Zirkumflex.wav" },
    { '_', "~Unterstrich.wav" },
    { '`', "~Gravis.wav" },
    { 0xA7, "~Paragraph.wav" }, // §
    { 0xB0, "~Grad.wav" }, // °
};
// clang-format on

// Signs that are harmless in a file name everywhere and keep their own character.
bool isPlainSign(unsigned char c)
{
    return c == '+' || c == ',' || c == '-' || c == '.' || c == '=';
}

QString fileFor(QChar ch)
{
    return QStringLiteral("~") + ch + QStringLiteral(".wav");
}
} // namespace

QString spokenLetterFile(unsigned char c)
{
    if (c == ' ')
        return QStringLiteral("~_.wav");
    for (const FixedName& fixed : fixedNames)
        if (fixed.c == c)
            return QString::fromLatin1(fixed.name);
    const QChar ch(platform::win1252ToUnicode(c));
    if (isPlainSign(c) || (c >= 0x80 ? ch.isLetter() : QChar::isLetterOrNumber(c)))
        return fileFor(ch);
    return {};
}

QStringList spokenLetterCandidates(unsigned char c)
{
    const QString own = spokenLetterFile(c);
    if (own.isEmpty())
        return {};
    QStringList names { own };
    const QChar ch(platform::win1252ToUnicode(c));
    if (!ch.isLetter())
        return names;
    const QChar other = ch.isUpper() ? ch.toLower() : ch.toUpper();
    // Only a partner inside the code page counts (ß has none; ÿ's capital Ÿ is 0x9F).
    if (other != ch && platform::unicodeToWin1252(other.unicode()) >= 0)
        names << fileFor(other);
    return names;
}
