#include "trainer/core/LessonFile.h"

#include "platform/Dialogs.h"
#include "platform/Services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// The file is handled through stdio rather than QFile so that the errno of a failing call is
// still at hand when the user is told why the lesson could not be stored.

namespace {

const QByteArray trailerLine = QByteArrayLiteral("!!! Datei nicht selbst ver\xe4"
                                                 "ndern !!!  ");
const QByteArray introductionPrefix = QByteArrayLiteral("Einf\xfc"
                                                        "hrung der Taste");
const QByteArray consolidationPrefix = QByteArrayLiteral("Festigung der Taste");
constexpr int linesPerLesson = 7;
constexpr qsizetype keyListLimit = 10;
constexpr qsizetype descriptionRoom = 300;
constexpr qsizetype editorTextRoom = 1000;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

FileHandle openFile(const QString& path, const char* mode)
{
    return FileHandle(std::fopen(QFile::encodeName(path).constData(), mode));
}

// Lines end at CR LF; a bare LF or CR ends one too, so a file touched by another editor still
// reads line by line. Past the end every line is empty.
class LineReader {
public:
    // room: the characters of a line that are kept; the rest of the line is skipped.
    explicit LineReader(std::FILE* source, qsizetype room = lessonLineRoom)
        : file(source)
        , room(room)
    {
    }

    QByteArray next()
    {
        QByteArray line;
        int c;
        while ((c = std::getc(file)) != EOF) {
            if (c == '\r') {
                const int following = std::getc(file);
                if (following != '\n' && following != EOF)
                    std::ungetc(following, file);
                break;
            }
            if (c == '\n')
                break;
            if (line.size() < room)
                line.append(char(c));
        }
        if (c == EOF && std::ferror(file) && !readError)
            readError = errno;
        return line;
    }

    void skip(qint64 count)
    {
        for (qint64 i = 0; i < count && !atEnd(); ++i)
            next();
    }

    bool atEnd()
    {
        const int c = std::getc(file);
        if (c == EOF) {
            if (std::ferror(file) && !readError)
                readError = errno;
            return true;
        }
        std::ungetc(c, file);
        return false;
    }

    // The errno of the first failed read, 0 while all went well.
    int readError = 0;

private:
    std::FILE* file;
    qsizetype room;
};

bool isHeaderLine(const QByteArray& line)
{
    return line.startsWith('#');
}

// A line break inside a practice text would shift every later line of the file out of its record.
QByteArray asOneLine(QByteArray text)
{
    return text.left(lessonLineRoom).replace('\r', ' ').replace('\n', ' ');
}

qint64 firstLineOf(int n)
{
    return qint64(linesPerLesson) * (n - 1);
}

QByteArray prefixFor(const QByteArray& firstDescription, const QByteArray& prefix)
{
    return firstDescription.size() < keyListLimit ? prefix : QByteArray();
}

QByteArray descriptionText(const LessonRecord& record, const QByteArray& prefix)
{
    const auto& d = record.descriptionLines;
    const QByteArray text = prefixFor(d[0], prefix) + d[0] + '\r' + d[1] + '\r' + d[2] + '\r' + d[3];
    return text.left(descriptionRoom);
}

QString causeText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Zugriff verweigert.");
    case ENOENT:
        return QStringLiteral("Die Datei oder das Verzeichnis gibt es nicht.");
    case EISDIR:
        return QStringLiteral("An dieser Stelle steht ein Verzeichnis.");
    case ENOSPC:
        return QStringLiteral("Der Datenträger ist voll.");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("Das Speicherkontingent ist erschöpft.");
#endif
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case EFBIG:
        return QStringLiteral("Die Datei wird zu groß.");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler des Datenträgers.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien geöffnet.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Dateiname ist zu lang.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Die Datei wird gerade benutzt.");
    default:
        return QStringLiteral("Systemfehler %1 (%2).").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

// Tells the user why storing failed; the lesson file is left as it was in every such case.
void reportFailure(
    QWidget* owner, const QString& problem, const QString& file, int error, const QString& lessonFilePath)
{
    QString text = problem + QStringLiteral("\r\r") + QDir::toNativeSeparators(file) + QStringLiteral("\r\r")
        + QStringLiteral("Ursache: ") + causeText(error) + QStringLiteral("\r\r")
        + QStringLiteral("Die Lektion wurde nicht gespeichert.");
    if (file != lessonFilePath)
        text += QStringLiteral(" Die Lektionsdatei ") + QDir::toNativeSeparators(lessonFilePath)
            + QStringLiteral(" ist unverändert.");
    else
        text += QStringLiteral(" Die Lektionsdatei ist unverändert.");
    platform::services().dialogs->messageBox(
        owner, text, QStringLiteral("Fehler"), platform::mb::Ok | platform::mb::IconStop);
}

// The new lesson file being assembled; remembers the first failed write.
class TemporaryWriter {
public:
    explicit TemporaryWriter(std::FILE* target)
        : file(target)
    {
    }

    void write(const QByteArray& line)
    {
        if (writeError)
            return;
        if (std::fwrite(line.constData(), 1, size_t(line.size()), file) != size_t(line.size())
            || std::fwrite("\r\n", 1, 2, file) != 2)
            writeError = errno ? errno : EIO;
    }

    // Flushes the data to the disk before the rename makes it the lesson file.
    void finish()
    {
        if (!writeError && (std::fflush(file) != 0 || ::fsync(fileno(file)) != 0))
            writeError = errno;
    }

    int writeError = 0;

private:
    std::FILE* file;
};

} // namespace

std::optional<LessonRecord> readLessonRecord(const QString& lessonFilePath, int n)
{
    if (n < 1)
        return std::nullopt;
    FileHandle file = openFile(lessonFilePath, "rb");
    if (!file)
        return std::nullopt;
    LineReader reader(file.get());
    reader.skip(firstLineOf(n));
    LessonRecord record;
    record.headerLine = reader.next();
    if (!isHeaderLine(record.headerLine))
        return std::nullopt;
    for (auto& line : record.descriptionLines)
        line = reader.next();
    record.firstText = reader.next();
    record.secondText = reader.next();
    if (reader.readError)
        return std::nullopt;
    return record;
}

LessonTexts readLessonTexts(const QString& lessonFilePath, int n)
{
    if (n < 1)
        return {};
    FileHandle file = openFile(lessonFilePath, "rb");
    if (!file)
        return {};
    LineReader reader(file.get());
    reader.skip(firstLineOf(n) + 5);
    LessonTexts texts;
    texts.firstText = reader.next();
    texts.secondText = reader.next();
    if (reader.readError)
        return {};
    return texts;
}

QByteArray keyIntroductionText(const LessonRecord& record)
{
    return descriptionText(record, introductionPrefix);
}

QByteArray keyConsolidationText(const LessonRecord& record)
{
    return descriptionText(record, consolidationPrefix);
}

std::pair<QByteArray, QByteArray> editorSummaryTexts(const LessonRecord& record)
{
    const auto& d = record.descriptionLines;
    const QByteArray left = prefixFor(d[0], introductionPrefix) + d[0] + "\r\r" + d[1] + '\r' + d[2] + '\r';
    const QByteArray right = d[3] + '\r';
    return { left.left(editorTextRoom), right.left(editorTextRoom) };
}

StoreResult storeOwnLesson(
    const QString& lessonFilePath, int n, const QByteArray& firstText, const QByteArray& secondText, QWidget* owner)
{
    if (n <= fixedLessonCount)
        return StoreResult::fixedLesson;

    const QString temporaryPath = QFileInfo(lessonFilePath).dir().filePath(QString::fromLatin1(lessonTempFileName));
    FileHandle source = openFile(lessonFilePath, "rb");
    if (!source) {
        reportFailure(owner, QStringLiteral("Die Lektionsdatei kann nicht geöffnet werden:"), lessonFilePath, errno,
            lessonFilePath);
        return StoreResult::failed;
    }
    // The helper file is always made new: a stale one (or anything planted under its name) is
    // removed, never written through, and no link is followed.
    const QByteArray temporaryName = QFile::encodeName(temporaryPath);
    ::unlink(temporaryName.constData());
    const int targetFd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    FileHandle target(targetFd >= 0 ? ::fdopen(targetFd, "wb") : nullptr);
    if (!target && targetFd >= 0) {
        const int fdopenError = errno;
        ::close(targetFd);
        ::unlink(temporaryName.constData());
        errno = fdopenError;
    }
    if (!target) {
        reportFailure(owner, QStringLiteral("Die Hilfsdatei zum Speichern kann nicht angelegt werden:"), temporaryPath,
            errno, lessonFilePath);
        return StoreResult::failed;
    }
    // From here on every way out that does not end in the rename takes the temporary file away.
    auto discard = [&] {
        target.reset();
        std::remove(QFile::encodeName(temporaryPath).constData());
    };

    // Other lessons' lines are copied whole, however long they are.
    LineReader reader(source.get(), std::numeric_limits<qsizetype>::max());
    TemporaryWriter writer(target.get());
    for (qint64 i = 0; i < firstLineOf(n - 1); ++i)
        writer.write(reader.next());
    const QByteArray predecessorHeader = reader.next();
    if (!isHeaderLine(predecessorHeader) && !reader.readError) {
        discard();
        return StoreResult::predecessorMissing;
    }
    auto failReading = [&] {
        discard();
        reportFailure(owner, QStringLiteral("Die Lektionsdatei kann nicht gelesen werden:"), lessonFilePath,
            reader.readError, lessonFilePath);
        return StoreResult::failed;
    };
    if (reader.readError)
        return failReading();
    writer.write(predecessorHeader);
    for (int i = 1; i < linesPerLesson; ++i)
        writer.write(reader.next());

    if (!firstText.isEmpty()) {
        writer.write("#LEKTION " + QByteArray::number(n));
        writer.write("Selbsterstellte Lektion");
        for (int i = 0; i < 3; ++i)
            writer.write(" ");
        writer.write(asOneLine(firstText));
        writer.write(asOneLine(secondText));
    }

    // The lessons behind lesson n keep their places; stray lines and the old trailer go.
    std::rewind(source.get());
    reader.skip(firstLineOf(n + 1));
    while (!reader.atEnd()) {
        const QByteArray line = reader.next();
        if (!isHeaderLine(line))
            continue;
        writer.write(line);
        for (int i = 1; i < linesPerLesson; ++i)
            writer.write(reader.next());
    }
    writer.write(trailerLine);
    writer.write(QByteArray());
    if (reader.readError)
        return failReading();

    struct stat sourceStatus { };
    if (::fstat(fileno(source.get()), &sourceStatus) == 0)
        ::fchmod(fileno(target.get()), sourceStatus.st_mode & 07777);
    source.reset();
    writer.finish();
    int closeError = 0;
    if (std::fclose(target.release()) != 0)
        closeError = errno;
    const int writeError = writer.writeError ? writer.writeError : closeError;
    if (writeError) {
        discard();
        reportFailure(owner, QStringLiteral("Die Hilfsdatei zum Speichern kann nicht geschrieben werden:"),
            temporaryPath, writeError, lessonFilePath);
        return StoreResult::failed;
    }
    // One rename in the same directory: the lesson file is at every moment either the old or
    // the new one.
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(lessonFilePath).constData()) != 0) {
        const int renameError = errno;
        discard();
        reportFailure(owner, QStringLiteral("Die Lektionsdatei kann nicht ersetzt werden:"), lessonFilePath,
            renameError, lessonFilePath);
        return StoreResult::failed;
    }
    return StoreResult::stored;
}
