#include "platform/IniDocument.h"

#include "platform/Codepage.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QSet>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The file as lines without their line ends; a write puts back the line end the file used.
struct IniLines {
    QByteArray start; // a byte-order mark some editors put in front, kept as it was
    QList<QByteArray> lines;
    QByteArray lineEnd = "\r\n";
};

enum class FileState { loaded, missing, unreadable };

FileState load(const QString& path, IniLines& ini)
{
    QFile file(path);
    if (!file.exists())
        return FileState::missing;
    if (!file.open(QIODevice::ReadOnly))
        return FileState::unreadable;
    QByteArray all = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileState::unreadable;
    if (all.startsWith("\xEF\xBB\xBF")) {
        ini.start = all.left(3);
        all.remove(0, 3);
    }
    ini.lines = all.split('\n');
    // The file's line end is the one its first line with text uses: a line of nothing but CRs
    // says nothing about it, and in a file of bare line feeds it is kept as it was. When only
    // the unfinished last line has text, a CR at its end counts as the start of a CR LF: read
    // as a bare line feed file, the next write would give that line a CR LF, and the write after
    // it would read the file as CR LF and change every line end.
    if (all.contains('\n')) {
        bool crlf = all.contains("\r\n");
        bool decided = false;
        for (qsizetype i = 0; i + 1 < ini.lines.size(); ++i) {
            const QByteArray& line = ini.lines[i];
            if (line.count('\r') == line.size())
                continue;
            crlf = line.endsWith('\r');
            decided = true;
            break;
        }
        const QByteArray& last = ini.lines.back();
        if (!decided && last.endsWith('\r') && last.count('\r') != last.size())
            crlf = true;
        if (!crlf)
            ini.lineEnd = "\n";
    }
    if (!ini.lines.isEmpty() && ini.lines.back().isEmpty())
        ini.lines.removeLast(); // the final line end, not an empty last line
    if (ini.lineEnd == "\r\n")
        for (QByteArray& line : ini.lines)
            if (line.endsWith('\r'))
                line.chop(1);
    return FileState::loaded;
}

bool sameName(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    return fromWin1252(a).compare(fromWin1252(b), Qt::CaseInsensitive) == 0;
}

// The name of a section header line, or nothing when the line is no header.
std::optional<QByteArray> sectionName(const QByteArray& line)
{
    const QByteArray t = line.trimmed();
    if (!t.startsWith('['))
        return std::nullopt;
    qsizetype end = t.indexOf(']');
    if (end < 0)
        end = t.size();
    return t.mid(1, end - 1).trimmed();
}

struct KeyLine {
    QByteArray key;
    QByteArray value;
};

std::optional<KeyLine> keyLine(const QByteArray& line)
{
    const QByteArray t = line.trimmed();
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('['))
        return std::nullopt;
    const qsizetype eq = t.indexOf('=');
    if (eq < 0)
        return std::nullopt;
    return KeyLine { t.left(eq).trimmed(), t.mid(eq + 1).trimmed() };
}

// Line range [first, last) of the first section of that name; first is the header's index.
struct SectionRange {
    qsizetype header = -1;
    qsizetype end = -1;
};

SectionRange findSection(const IniLines& ini, const QByteArray& section)
{
    SectionRange r;
    for (qsizetype i = 0; i < ini.lines.size(); ++i) {
        const auto name = sectionName(ini.lines[i]);
        if (!name)
            continue;
        if (r.header >= 0) {
            r.end = i;
            return r;
        }
        if (sameName(*name, section))
            r.header = i;
    }
    if (r.header >= 0)
        r.end = ini.lines.size();
    return r;
}

qsizetype findKey(const IniLines& ini, const SectionRange& r, const QByteArray& key)
{
    for (qsizetype i = r.header + 1; i < r.end; ++i) {
        const auto kv = keyLine(ini.lines[i]);
        if (kv && sameName(kv->key, key))
            return i;
    }
    return -1;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool save(const IniLines& ini, const QString& path)
{
    if (path.isEmpty())
        return false;
    QByteArray all = ini.start;
    for (const QByteArray& line : ini.lines) {
        all += line;
        all += ini.lineEnd;
    }
    // A settings file that is a link stays one: its target is replaced.
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(info.isSymLink() ? info.canonicalFilePath() : path);
    if (target.isEmpty())
        return false;
    const QByteArray temporary = target + ".~tmp";

    // A helper left by a save that was cut short goes first; the new one is made afresh and
    // never through a link someone put in its place.
    ::unlink(temporary.constData());
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat old { };
    if (::stat(target.constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    bool written = writeAll(fd, all) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.constData(), target.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

// Names that would break the file's structure are refused instead of written.
bool validName(const QByteArray& name, const char* forbidden)
{
    if (name.isEmpty() || name.startsWith(';') || name.startsWith('['))
        return false;
    for (const char* c = forbidden; *c; ++c)
        if (name.contains(*c))
            return false;
    return !name.contains('\r') && !name.contains('\n');
}

} // namespace

struct IniDocument::Data : IniLines { };

IniDocument::IniDocument()
    : data(std::make_unique<Data>())
{
}

IniDocument::~IniDocument() = default;

IniDocument::LoadResult IniDocument::load(const QString& path)
{
    *data = Data {};
    switch (platform::load(path, *data)) {
    case FileState::loaded:
        return LoadResult::loaded;
    case FileState::missing:
        return LoadResult::missing;
    case FileState::unreadable:
        break;
    }
    *data = Data {};
    return LoadResult::unreadable;
}

std::optional<QByteArray> IniDocument::value(const QByteArray& section, const QByteArray& key) const
{
    const SectionRange r = findSection(*data, section.trimmed());
    if (r.header < 0)
        return std::nullopt;
    const qsizetype i = findKey(*data, r, key.trimmed());
    if (i < 0)
        return std::nullopt;
    return keyLine(data->lines[i])->value;
}

int32_t IniDocument::readInt(const QByteArray& section, const QByteArray& key, int32_t fallback) const
{
    const auto v = value(section, key);
    if (!v || v->isEmpty())
        return fallback;
    qsizetype i = 0;
    bool negative = false;
    if ((*v)[0] == '-' || (*v)[0] == '+') {
        negative = (*v)[0] == '-';
        ++i;
    }
    int64_t n = 0;
    for (; i < v->size() && (*v)[i] >= '0' && (*v)[i] <= '9'; ++i) {
        n = n * 10 + ((*v)[i] - '0');
        if (n > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            n = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    }
    if (negative)
        n = -n;
    if (n > std::numeric_limits<int32_t>::max())
        n = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(n);
}

QByteArray IniDocument::readString(
    const QByteArray& section, const QByteArray& key, const QByteArray& fallback, int bufferSize) const
{
    if (bufferSize <= 0)
        return {};
    const auto v = value(section, key);
    if (!v || v->isEmpty())
        return fallback.left(bufferSize - 1);
    return v->left(bufferSize - 1);
}

bool IniDocument::setString(const QByteArray& section, const QByteArray& key, const QByteArray& value)
{
    const QByteArray sec = section.trimmed();
    const QByteArray k = key.trimmed();
    if (!validName(sec, "]") || !validName(k, "=") || value.contains('\r') || value.contains('\n'))
        return false;
    IniLines& ini = *data;
    const SectionRange r = findSection(ini, sec);
    if (r.header < 0) {
        if (!ini.lines.isEmpty() && !ini.lines.back().trimmed().isEmpty())
            ini.lines.append(QByteArray());
        ini.lines.append('[' + sec + ']');
        ini.lines.append(k + '=' + value);
        return true;
    }
    const qsizetype i = findKey(ini, r, k);
    if (i >= 0) {
        // Keep the spelling of the key already in the file.
        ini.lines[i] = keyLine(ini.lines[i])->key + '=' + value;
        return true;
    }
    // A new key goes right after the section's last non-blank line, before any blank separator.
    qsizetype insertAt = r.end;
    while (insertAt > r.header + 1 && ini.lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    ini.lines.insert(insertAt, k + '=' + value);
    return true;
}

bool IniDocument::setInt(const QByteArray& section, const QByteArray& key, int32_t value)
{
    return setString(section, key, QByteArray::number(value));
}

bool IniDocument::removeKey(const QByteArray& section, const QByteArray& key)
{
    const SectionRange r = findSection(*data, section.trimmed());
    if (r.header < 0)
        return false;
    bool removed = false;
    for (qsizetype i = r.end - 1; i > r.header; --i) {
        const auto kv = keyLine(data->lines[i]);
        if (kv && sameName(kv->key, key.trimmed())) {
            data->lines.removeAt(i);
            removed = true;
        }
    }
    return removed;
}

QList<QByteArray> IniDocument::keys(const QByteArray& section) const
{
    QList<QByteArray> keys;
    const SectionRange r = findSection(*data, section.trimmed());
    if (r.header < 0)
        return keys;
    // Names compare without regard to case; a set keeps the walk linear for large sections.
    QSet<QString> seen;
    for (qsizetype i = r.header + 1; i < r.end; ++i) {
        const auto kv = keyLine(data->lines[i]);
        if (!kv || kv->key.isEmpty())
            continue;
        if (!seen.contains(fromWin1252(kv->key).toCaseFolded()) ) {
            seen.insert(fromWin1252(kv->key).toCaseFolded());
            keys.append(kv->key);
        }
    }
    return keys;
}

bool IniDocument::save(const QString& path) const
{
    return platform::save(*data, path);
}

} // namespace platform
