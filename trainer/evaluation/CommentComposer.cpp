/*
 * Puts together the German comment on an exercise from sentence tables, the measured figures and
 * random draws. CommentInputs::fromState gathers the figures, and composeComment builds praise, an
 * error sentence, a speed sentence and a tip from them. The tables are split into bands of values:
 * bandOf finds the band, pick draws a sentence from it and formatted puts in the number. Advice on
 * the tempo, and after it advice on uneven typing, can take the place of the tip, and either one
 * removes the speed sentence.
 */
#include "trainer/evaluation/CommentComposer.h"

#include "platform/Codepage.h"
#include "trainer/core/RandomGenerator.h"
#include "trainer/core/TrainerState.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr QChar lineEnd = QChar(13);
constexpr int noUpperBound = std::numeric_limits<int>::max();

// What replaces "%i" in a sentence.
enum class Arg { none, wrong, percent, speed };

// The text is UTF-8. arg must name the right number wherever the text has a "%i". composeComment
// looks at it for the error sentences, while the speed sentences are given the keystrokes per
// minute in any case.
struct Sentence {
    const char* text;
    Arg arg;
};

// The sentences of the values from the previous band's upper bound + 1 up to upper.
struct Band {
    // Inclusive. A table must be in ascending order of upper, since bandOf stops at the first
    // bound that is not below the value.
    int upper;
    std::vector<Sentence> sentences;
};

// Chosen by the error rate in hundredths of a percent after a random shift, so 500 stands for 5%.
// These texts are output without going through formatted, hence the single percent sign in "5%
// Fehler"; a "%%" would appear as two signs, and a "%i" would stay as it is.
const Band praiseBands[] = {
    { 25,
        {
            { "Sie sind wirklich KLASSE!", Arg::none },
            { "Wenn alle so gut wie Sie wären, wären wir Programmierer arbeitslos!", Arg::none },
            { "Sie sind Chef-Sekräterin, stimmt's?!", Arg::none },
        } },
    { 50,
        {
            { "Prima, jetzt nur nicht nachlassen!", Arg::none },
            { "Saubere Arbeit!", Arg::none },
            { "Sie sind schon ganz nah am Profi-Tipper dran!", Arg::none },
        } },
    { 100,
        {
            { "Weiter so! In 3 Wochen sind Sie ein Schreib-Ass!", Arg::none },
            { "Hut ab, gute Tipparbeit!", Arg::none },
            { "Ihre Leistung kann sich sehen lassen.", Arg::none },
        } },
    { 200,
        {
            { "Nicht schlecht!", Arg::none },
            { "Sie haben es - das Tipptalent! Arbeiten Sie daran.", Arg::none },
            { "Sie sind auf dem besten Wege.", Arg::none },
        } },
    { 300,
        {
            { "Gut, doch in Ihnen steckt mehr!", Arg::none },
            { "Nur Ausdauer führt zum Erfolg - und die haben Sie!", Arg::none },
            { "Wer sag's denn?", Arg::none },
        } },
    { 400,
        {
            { "Schon ganz gut, aber Sie können es noch besser!", Arg::none },
            { "War doch gar nicht so übel.", Arg::none },
            { "Sie schaffen's locker, wenn Sie nur wirklich wollen!", Arg::none },
            { "Sie sind schon besser, als Sie denken, aber schlechter als Sie wollen!", Arg::none },
        } },
    { 500,
        {
            { "Das war wohl nicht das Gelbe vom Ei!", Arg::none },
            { "Strengen Sie sich gefälligst ein wenig an.", Arg::none },
            { "Nur Ausdauer führt zum Erfolg!", Arg::none },
        } },
    { noUpperBound,
        {
            { "Netter Versuch. Diese Übung dürfen Sie nochmal wiederholen.", Arg::none },
            { "Was war denn das?", Arg::none },
            { "Die 5% Fehler-Hürde zu nehmen, ist leichter, als Sie denken!", Arg::none },
        } },
};
// Chosen by the unshifted error rate in hundredths of a percent: 150 is 1.5%. These texts go
// through formatted, so a percent sign to be shown is written "%%". Arg::percent gives the rate
// without its decimals, Arg::wrong the number of wrong keystrokes.
const Band errorBands[] = {
    { 20,
        {
            { "Sie sind ein Perfektionist - Nur %i Falschanschläge.", Arg::wrong },
            { "Ihre Fehlerquote ist super - steigern Sie jetzt Ihr Tempo.", Arg::none },
            { "Ihre Präzision ist beispielhaft - Nur %i Falschanschläge.", Arg::wrong },
        } },
    { 40,
        {
            { "Wenn Sie sich sicher fühlen, erhöhen Sie ruhig Ihr Tempo.", Arg::none },
            { "Die wenigen Falschanschläge (%i) müssen noch weg.", Arg::wrong },
            { "Ihre Fehlerquote von %i %% ist wohl kaum zu unterbieten, ODER?", Arg::percent },
        } },
    { 80,
        {
            { "Die %i falschen Anschläge dürften für Sie kein Problem sein.", Arg::wrong },
            { "Trotz Ihrer guten Leistung - arbeiten Sie noch an Ihre Fehlerquote.", Arg::none },
            { "Sie haben Ihre Schwachstellen schon fast im Griff - %i%% Fehler.", Arg::percent },
        } },
    { 150,
        {
            { "Ihre Fehlerquote kann sich noch sehen lassen - %i %%.", Arg::percent },
            { "Versuchen Sie, in der nächsten Lektion bewußt keine Fehler zu machen.", Arg::none },
            { "Konzentrieren Sie sich immer auf den zu tippenden Buchstaben.", Arg::none },
        } },
    { 260,
        {
            { "Bevor Sie den falschen Buchstaben drücken, lieber erst auf die Monitortastatur sehen.", Arg::none },
            { "Sie machen noch zu viele Fehler.", Arg::none },
            { "Ihre Fehlerquote liegt bei %i %%.", Arg::percent },
        } },
    { 500,
        {
            { "Ihre Reserve liegt noch bei der Fehlerquote - %i %%.", Arg::percent },
            { "Schauen Sie nie auf Ihre Tastatur, sondern nur auf den Monitor.", Arg::none },
            { "Versuchen Sie, Ihre Tippfehler zu veringern.", Arg::none },
            { "Denken Sie daran: Viele Fehler machen letztendlich langsam.", Arg::none },
        } },
    { noUpperBound,
        {
            { "Konzentrieren Sie sich hautsächlich auf das RICHTIGE Abtippen der Buchstaben!", Arg::none },
            { "Ihre Fehlerquote von %i %% müssen Sie unbedingt vermindern.", Arg::percent },
            { "%i falsche Anschläge sind zuviel.", Arg::wrong },
        } },
};
// Chosen by correct keystrokes per minute: 70 still belongs to the first band, 71 to the second.
// As in the error table, "%%" would be needed for a percent sign.
const Band speedBands[] = {
    { 70,
        {
            { "Sie tippen noch zu zaghaft.", Arg::none },
            { "Ein gemütliches Tempo haben Sie beim Tippen drauf.", Arg::none },
            { "Versuchen Sie schneller zu tippen.", Arg::none },
        } },
    { 110,
        {
            { "%i Anschläge je Minute läßt sich doch steigern, oder?", Arg::speed },
            { "Behalten Sie das langsame Tempo ruhig bei - Wenig Fehler machen ist wichtiger.", Arg::none },
            { "Hauen Sie doch mal richtig auf die Tasten.", Arg::none },
        } },
    { 140,
        {
            { "Nicht verkrampfen, das macht langsam.", Arg::none },
            { "Sprechen Sie die einzelnen Buchstaben doch mal mit. So werden Sie schneller.", Arg::none },
            { "Versuchen Sie im Takt zu schreiben, um schneller zu werden.", Arg::none },
        } },
    { 180,
        {
            { "Wenn Sie die Hände locker lassen, werden Sie noch schneller.", Arg::none },
            { "Behalten Sie Ihr Tempo (%i Anschläge je Minute) ruhig bei.", Arg::speed },
            { "Ihre Tippgeschwindigkeit ist ausreichend.", Arg::none },
        } },
    { 220,
        {
            { "%i Anschläge je Minute kann sich sehen lassen.", Arg::speed },
            { "Sie tippen zwar recht zügig, aber Geschwindigkeit ist nicht das Wichtigste.", Arg::none },
            { "Versuchen Sie, weiter in diesem Tempo zu tippen.", Arg::none },
        } },
    { 260,
        {
            { "Ihr Tempo ist ja recht flott.", Arg::none },
            { "Keep your speed.", Arg::none },
            { "Auch bei Ihrem Tempo von %i Anschläge/Minute müssen die Hände locker bleiben.", Arg::speed },
        } },
    { 450,
        {
            { "Mit Ihrem Tempo können Sie Sekretärin werden.", Arg::none },
            { "Ihr Tempo stimmt.", Arg::none },
            { "Geschwindigkeit ist Ihre Stärke.", Arg::none },
            { "Die nächste Übung können Sie ruhig mal langsamer angehen.", Arg::none },
        } },
    { noUpperBound,
        {
            { "Sie tippen fast so schnell, wie Sie lesen.", Arg::none },
            { "Sie kommen ganz schön in Fahrt beim Tippen.", Arg::none },
            { "%i Anschläge je Minute ist absolute Spitze.", Arg::speed },
        } },
};
// composeComment draws from a range larger than this table, so adding a tip makes it likelier that
// one is shown. These texts have no line end and are not formatted.
const char* const tips[] = {
    "Sitzen Sie wirklich noch gerade?!",
    "Gymnastik: Mit den Fingern einzeln auf den Tisch trommeln.",
    "Lockerung: Mit der rechten Hand das linke Handgelenk umfassen und die linke Hand kreisen lassen.",
    "Gymnastik: Hände abwechselnd schnell öffnen und schließen.",
    "Gymnastik: Spreizen Sie die Finger, dann jeden Finger einzeln zur Faust rollen.",
    "Lockerung: Speizen der Finger, dann jeden einzelnen Finger nach allen Richtungen bewegen.",
    "Oberarm senkrecht, Unterarm anwinkeln. Hände nun weit nach unten abwinkeln und wieder hochheben ...",
    "Hände mit Innenflächen aneinanderlegen. Fingerspitzen nach oben. Langsam beide Ellenbogen anheben.",
    "Kopf und Wirbelsäule nicht verkrampfen.",
    "Stellen Sie die Füße fest auf.",
    "Lockerung: Arme entspannt hängen lassen; schütteln Sie Arme und Hände.",
    "Gymnastik: Finger auf Schulter legen und mit Ellenbogen große Kreise beschreiben.",
    "Zur Lockerung die Finger spreizen und fest aneinanderdrücken.",
    "Beim Schreiben nicht zusammensacken. Gerade Sitzen!",
    "Lockerung: Kopfkreisen.",
    "Gymnastik: Beschreiben Sie mit den ausgestreckten Armen große Kreise.",
    "Dehnung: Rechte Schulter bis zum Ohr heben, dann die linke.",
    "Tip : Vermeiden Sie Spiegelungen im Bildschirm.",
    "Schwierig: Verschränken Sie die Arme hinter den Rücken.",
    "Lockerung: Kreisen mit den Schultern - entgegengesetzt.",
    "Gymnastik: Drehen Sie Ihren Oberkörper 5 mal nach links und rechts.",
    "Zur Erholung: 40 Liegestütze und 30 Hock-Streck-Sprünge!",
    "Lockerung: Hände und Arme kräftig ausschütteln.",
    "Ist Ihr Monitor überhaupt flimmerfrei? (70Hz und mehr).",
    "Ist Ihr Monitor überhaupt strahlungsarm? (MPR II).",
    "Es muß nicht immer eine Cherry-Tastatur sein, aber sie darf sich nicht durchbiegen lassen.",
    "Setzen Sie sich Ziele für die nächste Lektion!",
    "Achten Sie darauf, daß Sie nicht verkrampfen!",
    "Für Vielschreiber ist der Monitor das Wichtigste!",
};

const Band& bandOf(const Band* bands, size_t count, int64_t value)
{
    // The last band is left out of the search and returned when no other fits, so its bound is not
    // compared at all. In the error table 40 still finds the second band and 41 the third.
    for (size_t i = 0; i + 1 < count; ++i)
        if (value <= bands[i].upper)
            return bands[i];
    return bands[count - 1];
}

// Takes the count from the array itself, so a table can gain or lose bands without a number to
// keep in step.
template <size_t N> const Band& bandOf(const Band (&bands)[N], int64_t value)
{
    return bandOf(bands, N, value);
}

const Sentence& pick(const Band& band, RandomGenerator& random)
{
    // Needs at least one sentence in the band and a draw from 0 to size - 1; anything else would
    // read outside the vector.
    return band.sentences[size_t(random.next(int(band.sentences.size())))];
}

// "%i" becomes the number, "%%" a single percent sign.
QString formatted(const char* text, int64_t number)
{
    // Decoded first, so that the loop steps over whole characters and not over the bytes of an
    // umlaut.
    const QString pattern = QString::fromUtf8(text);
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // A sign at the very end, or before any other character, falls through and is copied
        // unchanged. The extra ++i in the branches skips the second character of the pair: "%i %%"
        // with 3 becomes "3 %".
        if (pattern[i] == QLatin1Char('%') && i + 1 < pattern.size()) {
            if (pattern[i + 1] == QLatin1Char('i')) {
                out += QString::number(number);
                ++i;
                continue;
            }
            if (pattern[i + 1] == QLatin1Char('%')) {
                out += QLatin1Char('%');
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

QString keyName(int code)
{
    // A blank between the quotation marks could not be seen, so the space bar is given by its
    // name.
    return code == ' ' ? QStringLiteral("Leerzeichen") : QString(QChar(platform::win1252ToUnicode(uint8_t(code))));
}

} // namespace

CommentInputs CommentInputs::fromState(const TrainerState& state)
{
    // The counts mix two spans: errors are judged by the exercise alone, while the speed comes
    // from the correct keystrokes and typing time of the series.
    const ExerciseState& ex = state.ex;
    CommentInputs in;
    in.exerciseCorrect = ex.exerciseCorrect;
    in.exerciseWrong = ex.exerciseWrong;
    in.seriesCorrect = ex.seriesCorrect;
    in.seriesTypingTime = ex.seriesTypingTime;
    in.tempoPeriod = state.settings.tempoPeriod;
    in.adaptiveOffset = ex.adaptiveOffset;
    for (int c = 32; c <= 255; ++c)
        in.averageTime[size_t(c)] = ex.keyTally[size_t(c)].averageTime;
    return in;
}

QString composeComment(const CommentInputs& in, RandomGenerator& random)
{
    const int64_t keystrokes = in.exerciseCorrect + in.exerciseWrong;
    // These two flags guard the divisions below and also decide which sentences appear, so that no
    // rate is reported that was not measured.
    const bool hasKeystrokes = keystrokes > 0;
    const bool hasTime = in.seriesTypingTime > 0;

    // Multiplied before dividing, as integer division would otherwise cut a small share to 0. 3
    // wrong of 200 give 150, which is 1.5%, and wholePercent is then 1.
    const int64_t e = hasKeystrokes ? in.exerciseWrong * 10000 / keystrokes : 0; // hundredths of a percent
    const int64_t wholePercent = e / 100;
    // The time is in milliseconds: 500 correct keystrokes in 150000 ms give 200 per minute.
    const int64_t perMinute = hasTime ? in.seriesCorrect * 60000 / int64_t(in.seriesTypingTime) : 0;

    // The draw shifts the rate by -70 to +79, so equal results do not always earn the same praise.
    // A rate of 100 lands between 30 and 179, in the second to fourth band; an exercise without
    // errors stays below 80, in the first three.
    const int64_t praiseMetric = std::max<int64_t>(0, e - 70 + random.next(150));
    const Sentence& praise = pick(bandOf(praiseBands, praiseMetric), random);

    const Sentence& errorPick = pick(bandOf(errorBands, e), random);
    // A sentence without a number also gets the wrong count, which formatted then has no place
    // for.
    const int64_t errorArg = errorPick.arg == Arg::percent ? wholePercent : in.exerciseWrong;
    // The sentence is drawn even when it is then left out, so missing keystrokes do not change how
    // many numbers are taken from the generator up to here. The line end is part of the sentence,
    // so an omitted one leaves no blank line.
    QString errorSentence = hasKeystrokes ? formatted(errorPick.text, errorArg) + lineEnd : QString();

    const Sentence& speedPick = pick(bandOf(speedBands, perMinute), random);
    QString speedSentence = hasTime ? formatted(speedPick.text, perMinute) + lineEnd : QString();

    QString tip;
    // An index past the table means no tip: with 29 tips, 31 of the 60 values leave it empty.
    // Entries beyond the 60th could not be drawn.
    const int tipIndex = random.next(60);
    if (tipIndex < int(std::size(tips)))
        tip = QString::fromUtf8(tips[tipIndex]);

    // The offset is set against the distance of the period from 1010, and advice is given when it
    // exceeds half of that. The test for 1010 itself discards the quotient with a zero divisor.
    const double drift = double(in.adaptiveOffset) / double(1010 - in.tempoPeriod);
    if (in.tempoPeriod != 1010 && std::fabs(drift) > 0.5) {
        // Turns periods into tempo steps: 10 less in the period is one step more. A period of 710
        // with an offset of -200 gives a drift of about -0.67, and the advice is to go from 30 to
        // 50. A positive offset leads to a lower step.
        const int a = 101 - in.tempoPeriod / 10;
        const int b = 101 - (in.tempoPeriod + in.adaptiveOffset) / 10;
        tip = QStringLiteral("Wir empfehlen Ihnen das Grundtempo von ") + QString::number(a) + QStringLiteral(" auf ")
            + QString::number(b) + QStringLiteral(" einzustellen, z.B. während der Übung mit der F2-Taste.") + lineEnd;
        // Otherwise a remark on the speed could stand next to advice that says the opposite.
        speedSentence.clear();
    }

    // Finds the characters with the shortest and longest mean time. A time of 0 counts as no
    // measurement; in smallest, 0 also means that none has been found yet. Both comparisons are
    // strict, so of equal times the lowest code is kept.
    int fastKey = 0;
    int32_t smallest = 0;
    int slowKey = ' ';
    int32_t largest = 0;
    for (int c = 32; c <= 255; ++c) {
        const int32_t t = in.averageTime[size_t(c)];
        if (t > 0 && (smallest == 0 || t < smallest)) {
            smallest = t;
            fastKey = c;
        }
        if (t > largest) {
            largest = t;
            slowKey = c;
        }
    }
    // The order of the conditions matters: the number is drawn only if some character has a time,
    // so moving the draw would shift the later ones. The advice needs a slowest time above four
    // times the fastest: 80 and 360 qualify, as 320 is less than 360, and the text says 4. The
    // product is formed in 64 bits so that a large time cannot overflow.
    if (smallest > 0 && random.next(3) == 0 && int64_t(smallest) * 4 < largest) {
        // Replaces the drawn tip and also the tempo advice, which is why this step comes last. The
        // quotient is cut to a whole number and is at least 4 here.
        tip = QStringLiteral("Versuchen Sie gleichmäßiger zu schreiben! Sie schlagen das »") + keyName(fastKey)
            + QStringLiteral("« ") + QString::number(largest / smallest) + QStringLiteral(" mal schneller an als das »")
            + keyName(slowKey) + (slowKey == ' ' ? QStringLiteral("« ") : QStringLiteral("«.")) + lineEnd;
        speedSentence.clear();
    }

    // One draw in three puts the speed sentence before the error sentence. It is made even when
    // one or both are empty.
    const bool speedFirst = random.next(3) == 0;
    QString text;
    if (hasKeystrokes)
        text += QString::fromUtf8(praise.text) + lineEnd;
    text += speedFirst ? speedSentence + errorSentence : errorSentence + speedSentence;
    // The sentences bring their own line ends, so this one makes an empty line before the tip. It
    // is added even when no tip follows.
    text += lineEnd;
    text += tip;
    return text;
}
