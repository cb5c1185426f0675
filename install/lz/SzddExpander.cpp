/*
 * Decodes an SZDD file from memory into a caller's sink by giving libmspack callbacks in place of
 * file access. The header is read first, because its size caps the output and decides at the end
 * whether the result is complete. Two MemoryFile objects, passed through libmspack as file names,
 * carry the position, the byte count and the failure flags between the callbacks and expandSzdd.
 * Bytes reach the sink before the outcome is known, so a failed run can leave partial output
 * there.
 */
#include "install/lz/SzddExpander.h"

#include <mspack.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <new>

namespace lz {

namespace {

// libmspack reaches its files only through an mspack_system; ours reads the compressed bytes
// from memory and hands the output to the sink, so nothing touches the file system here.
// The "file names" libmspack passes back to open() are pointers to these handles.
struct MemoryFile {
    std::span<const std::uint8_t> input; // reading
    // Also tells the two directions apart: null marks an input, and openFile and seekFile go by
    // that.
    const ByteSink* sink = nullptr;      // writing
    std::size_t position = 0;
    std::uint64_t written = 0;
    std::uint64_t limit = 0; // writing: the size the header announced
    bool sinkFailed = false;
    bool overrun = false;
};

struct Handle {
    MemoryFile* file;
};

mspack_file* openFile(mspack_system*, const char* name, int mode)
{
    auto* file = reinterpret_cast<MemoryFile*>(const_cast<char*>(name));
    if (!file)
        return nullptr;
    if (mode == MSPACK_SYS_OPEN_READ && file->sink)
        return nullptr;
    if (mode == MSPACK_SYS_OPEN_WRITE && !file->sink)
        return nullptr;
    if (mode != MSPACK_SYS_OPEN_READ && mode != MSPACK_SYS_OPEN_WRITE)
        return nullptr;
    // Each open gets its own Handle, but the position lives in the MemoryFile, so two handles on
    // one file would share it. Closing frees only the Handle.
    auto* handle = new (std::nothrow) Handle { file };
    if (handle)
        file->position = 0;
    return reinterpret_cast<mspack_file*>(handle);
}

void closeFile(mspack_file* f)
{
    delete reinterpret_cast<Handle*>(f);
}

MemoryFile& fileOf(mspack_file* f)
{
    return *reinterpret_cast<Handle*>(f)->file;
}

int readFile(mspack_file* f, void* buffer, int bytes)
{
    MemoryFile& file = fileOf(f);
    if (bytes < 0)
        return -1;
    // Seeking keeps position within the input, so this cannot wrap. With 10 bytes left, a request
    // for 4096 returns 10 and the next one 0, which libmspack takes as the end.
    const std::size_t left = file.input.size() - file.position;
    const std::size_t n = std::min<std::size_t>(left, static_cast<std::size_t>(bytes));
    if (n)
        std::memcpy(buffer, file.input.data() + file.position, n);
    file.position += n;
    return static_cast<int>(n);
}

int writeFile(mspack_file* f, void* buffer, int bytes)
{
    MemoryFile& file = fileOf(f);
    if (bytes < 0)
        return -1;
    // Decoding on past the announced size means damaged data; stop before storing it.
    if (file.written + static_cast<std::uint64_t>(bytes) > file.limit) {
        // With a limit of 100 and 96 bytes written, a block of 8 would reach 104, so none of it
        // goes to the sink. The flag keeps the cause, which the bare -1 cannot carry.
        file.overrun = true;
        return -1;
    }
    if (!(*file.sink)({ static_cast<const std::uint8_t*>(buffer), static_cast<std::size_t>(bytes) })) {
        file.sinkFailed = true;
        return -1;
    }
    file.written += static_cast<std::uint64_t>(bytes);
    return bytes;
}

int seekFile(mspack_file* f, off_t offset, int mode)
{
    MemoryFile& file = fileOf(f);
    // Output is a one-way stream: bytes given to the sink cannot be taken back.
    if (file.sink)
        return -1;
    off_t base = 0;
    switch (mode) {
    case MSPACK_SYS_SEEK_START:
        base = 0;
        break;
    case MSPACK_SYS_SEEK_CUR:
        base = static_cast<off_t>(file.position);
        break;
    case MSPACK_SYS_SEEK_END:
        base = static_cast<off_t>(file.input.size());
        break;
    default:
        return -1;
    }
    const off_t target = base + offset;
    if (target < 0 || target > static_cast<off_t>(file.input.size()))
        return -1;
    file.position = static_cast<std::size_t>(target);
    return 0;
}

off_t tellFile(mspack_file* f)
{
    MemoryFile& file = fileOf(f);
    return file.sink ? static_cast<off_t>(file.written) : static_cast<off_t>(file.position);
}

void message(mspack_file*, const char*, ...) { }

void* allocate(mspack_system*, size_t bytes)
{
    return std::malloc(bytes);
}

void release(void* p)
{
    std::free(p);
}

// Source comes first here, the reverse of memcpy.
void copyBytes(void* src, void* dest, size_t bytes)
{
    std::memcpy(dest, src, bytes);
}

// Filled by position, so the order must stay that of the mspack_system members.
mspack_system memorySystem = {
    openFile, closeFile, readFile, writeFile, seekFile, tellFile, message, allocate, release, copyBytes, nullptr,
};

const char* asName(MemoryFile& file)
{
    return reinterpret_cast<const char*>(&file);
}

} // namespace

ExpandResult expandSzdd(std::span<const std::uint8_t> compressed, const ByteSink& sink)
{
    const std::optional<SzddHeader> header = readHeader(compressed);
    if (!header)
        return ExpandResult::badFormat;
    if (header->method != methodA)
        return ExpandResult::unknownMethod;

    // Checks that the library and this code agree on the size of off_t, which the seek and tell
    // callbacks exchange.
    int selftest = 0;
    MSPACK_SYS_SELFTEST(selftest);
    if (selftest != MSPACK_ERR_OK)
        return ExpandResult::badFormat;

    msszdd_decompressor* decompressor = mspack_create_szdd_decompressor(&memorySystem);
    if (!decompressor)
        return ExpandResult::noMemory;

    // Both objects must outlive the decompressor's use of them, since the handles hold plain
    // pointers to them.
    MemoryFile input;
    input.input = compressed;
    MemoryFile output;
    output.sink = &sink;
    output.limit = header->expandedSize;

    ExpandResult result = ExpandResult::ok;
    msszddd_header* opened = decompressor->open(decompressor, asName(input));
    if (!opened) {
        const int error = decompressor->last_error(decompressor);
        result = error == MSPACK_ERR_NOMEMORY ? ExpandResult::noMemory : ExpandResult::badFormat;
    } else {
        const int error = decompressor->extract(decompressor, opened, asName(output));
        // The flags are read before libmspack's error, because either one makes writeFile fail and
        // the library's code would not tell damaged data from a full target.
        if (output.overrun)
            result = ExpandResult::badFormat;
        else if (output.sinkFailed)
            result = ExpandResult::writeFailed;
        else if (error == MSPACK_ERR_NOMEMORY)
            result = ExpandResult::noMemory;
        else if (error != MSPACK_ERR_OK)
            result = ExpandResult::badFormat;
        else if (output.written != header->expandedSize)
            result = ExpandResult::badFormat; // cut off, or more data than the header announced
        // The opened header belongs to the decompressor and is released before it is destroyed.
        decompressor->close(decompressor, opened);
    }
    mspack_destroy_szdd_decompressor(decompressor);
    return result;
}

ExpandResult expandSzddToVector(std::span<const std::uint8_t> compressed, std::vector<std::uint8_t>& out)
{
    // Earlier content is dropped even when expansion then fails; out may then hold the part
    // decoded so far.
    out.clear();
    return expandSzdd(compressed, [&out](std::span<const std::uint8_t> bytes) {
        out.insert(out.end(), bytes.begin(), bytes.end());
        return true;
    });
}

std::string expandedName(const std::string& storedName, const std::optional<SzddHeader>& header)
{
    if (!header || storedName.empty() || storedName.back() != '_')
        return storedName;
    // Unsigned, so that bytes from 0x80 up fail the range test instead of turning negative where
    // char is signed. With 'E' stored, "SETUP.EX_" becomes "SETUP.EXE".
    const unsigned char c = static_cast<unsigned char>(header->missingChar);
    // Only a printable ASCII character that cannot change the folder the name lands in.
    if (c <= 0x20 || c >= 0x7F || c == '/' || c == '\\')
        return storedName;
    std::string name = storedName;
    name.back() = static_cast<char>(c);
    // A stored '.' would turn "_" into "." and "._" into "..", which name folders.
    if (name == "." || name == "..")
        return storedName;
    return name;
}

} // namespace lz
