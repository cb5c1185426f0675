#pragma once
// Text of freedesktop desktop entries: values escaped as the freedesktop desktop-entry rules ask
// ("\s", "\n", "\t", "\r", "\\"), arguments of the Exec key quoted by its own rules, and
// control characters refused, since no escape makes them safe in a launcher line.
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace desktop {

// A value of a string or localestring key; nothing when it holds control characters other than
// the ones the format can escape (tab, line feed, carriage return).
std::optional<QString> escapeValue(const QString& value);

// One argument of an Exec line: quoted when it holds a reserved character, '%' doubled.
// Nothing when it holds a control character.
std::optional<QString> execArgument(const QString& argument);

// The Exec value for a program and its arguments, escaped for the file; nothing on control
// characters anywhere.
std::optional<QString> execValue(const QStringList& commandLine);

// The text of one entry: "[Desktop Entry]" and the keys in the order given. Values must already
// be escaped (see escapeValue and execValue).
QString entryText(const std::vector<std::pair<QString, QString>>& keys);

} // namespace desktop
