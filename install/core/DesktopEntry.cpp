/*
 * Builds launcher text in layers: execArgument quotes one argument, execValue joins the quoted
 * arguments and passes the line through escapeValue, and entryText sets finished values into
 * lines. A refusal travels upwards as an empty optional, so one bad argument makes the whole
 * command line fail. entryText checks nothing itself, which is why values have to be escaped
 * before they reach it.
 */
#include "install/core/DesktopEntry.h"

namespace desktop {

namespace {

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

} // namespace

std::optional<QString> escapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    // One pass over the input, so backslashes added here are not escaped again. Line feed, tab and
    // carriage return are control characters themselves and must be matched before the isControl
    // test.
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char(' ') && i == 0)
            out += QLatin1String("\\s"); // a leading space would be taken for the gap after '='
        else if (isControl(c))
            return std::nullopt;
        else
            out += c;
    }
    return out;
}

std::optional<QString> execArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument becomes a pair of quotes; without them it would vanish from the joined
    // line.
    bool quote = argument.isEmpty();
    QString body;
    for (QChar c : argument) {
        // Tested first, so tab and line feed are refused here although escapeValue could write
        // them.
        if (isControl(c))
            return std::nullopt;
        if (reserved.contains(c))
            quote = true;
        // Inside double quotes these four keep their meaning unless escaped.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            body += QLatin1Char('\\');
        body += c;
    }
    // A single '%' would start a field code such as %f. It does not force quotes: 50% becomes
    // 50%%.
    body.replace(QLatin1Char('%'), QLatin1String("%%"));
    return quote ? QLatin1Char('"') + body + QLatin1Char('"') : body;
}

// The argument a$b first becomes "a\$b" with its quotes, and the second escaping turns that into
// "a\\$b" in the file. A reader undoes the two layers in the opposite order.
std::optional<QString> execValue(const QStringList& commandLine)
{
    QStringList parts;
    for (const QString& argument : commandLine) {
        const std::optional<QString> quoted = execArgument(argument);
        if (!quoted)
            return std::nullopt;
        parts << *quoted;
    }
    // The Exec line is itself a string value, so its backslashes are escaped once more.
    return escapeValue(parts.join(QLatin1Char(' ')));
}

QString entryText(const std::vector<std::pair<QString, QString>>& keys)
{
    QString text = QStringLiteral("[Desktop Entry]\n");
    for (const auto& [key, value] : keys)
        text += key + QLatin1Char('=') + value + QLatin1Char('\n');
    return text;
}

} // namespace desktop
