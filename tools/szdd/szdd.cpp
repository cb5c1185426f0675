// The build's tool for the installation medium.
//   szdd compress <input> <output>     one file into SZDD, its last name character stored
//   szdd expand <input> <output>       one SZDD file back, as the installer expands it
//   szdd medium <program dir> <medium> the whole medium: executables as they are, every other
//                                      file compressed under its name with the last character
//                                      replaced by '_', state files left out; each compressed
//                                      file is expanded again with libmspack and compared.
#include "install/lz/FileKinds.h"
#include "install/lz/SzddExpander.h"
#include "tools/szdd/SzddCompressor.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Replaces whatever bytes held before with the file's raw content. An empty file is a success and
// leaves an empty vector; a file that cannot be opened gives false and leaves bytes alone.
bool readAll(const fs::path& path, std::vector<std::uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeAll(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write error that shows only then, such as a full disk,
    // still reaches the stream state tested below.
    out.close();
    return static_cast<bool>(out);
}

// The result is false on every call, so a caller can report and leave in one return statement.
bool fail(const std::string& what)
{
    std::cerr << "szdd: " << what << '\n';
    return false;
}

// Compresses one file and proves that libmspack gives the same bytes back.
bool compressVerified(const fs::path& input, const fs::path& output)
{
    std::vector<std::uint8_t> data;
    if (!readAll(input, data))
        return fail("cannot read " + input.string());
    const std::string name = input.filename().string();
    // The header keeps the character that makeMedium replaces in the file name: "manual.txt"
    // stores 't'. The empty test is needed because back() on an empty string is undefined.
    const std::vector<std::uint8_t> packed = lz::compressSzdd(data, name.empty() ? '\0' : name.back());
    std::vector<std::uint8_t> check;
    // The round trip runs in memory before anything is written, so a mismatch leaves the output
    // path untouched.
    if (lz::expandSzddToVector(packed, check) != lz::ExpandResult::ok || check != data)
        return fail("expanding " + output.string() + " does not give " + input.string() + " back");
    if (!writeAll(output, packed))
        return fail("cannot write " + output.string());
    return true;
}

bool expandOne(const fs::path& input, const fs::path& output)
{
    std::vector<std::uint8_t> packed;
    if (!readAll(input, packed))
        return fail("cannot read " + input.string());
    std::vector<std::uint8_t> data;
    const lz::ExpandResult result = lz::expandSzddToVector(packed, data);
    if (result != lz::ExpandResult::ok)
        return fail(input.string() + ": not expandable, code " + std::to_string(static_cast<int>(result)));
    if (!writeAll(output, data))
        return fail("cannot write " + output.string());
    // The restored name is only printed; the data has already gone to the path the caller gave.
    std::cout << lz::expandedName(input.filename().string(), lz::readHeader(packed)) << '\n';
    return true;
}

// The owner's execute bit alone decides, not the content or the extension. When the status cannot
// be read the answer is false, and makeMedium then takes the compressing branch.
bool isExecutable(const fs::path& path)
{
    std::error_code ec;
    const auto perms = fs::status(path, ec).permissions();
    return !ec && (perms & fs::perms::owner_exec) != fs::perms::none;
}

// Rebuilds the medium from nothing and stops at the first file that fails. The program directory
// is checked before the old medium is removed, so a mistyped source path does not cost the
// existing one.
bool makeMedium(const fs::path& programDir, const fs::path& medium)
{
    std::error_code ec;
    if (!fs::is_directory(programDir, ec))
        return fail("no program directory " + programDir.string());
    fs::remove_all(medium, ec);
    fs::create_directories(medium, ec);
    if (ec)
        return fail("cannot create " + medium.string() + ": " + ec.message());

    // Different sources can end in one target: "readme.txt" and "readme.txa" both become
    // "readme.tx_". The set of targets makes such a clash an error instead of a silently lost
    // file.
    std::set<fs::path> written;
    int count = 0;
    // With an error code the iterator does not throw while listing; a failure ends the loop and is
    // reported after it.
    for (auto it = fs::recursive_directory_iterator(programDir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        // Names with a leading dot are left out. For a directory the descent must be switched off
        // too, or the files inside, whose own names may have no dot, would still be packed.
        if (name.starts_with('.')) {
            if (it->is_directory())
                it.disable_recursion_pending();
            continue;
        }
        // is_regular_file follows links, so a link to a file would pass without the separate
        // symlink test.
        if (!it->is_regular_file() || it->is_symlink() || lz::isStateFile(name))
            continue;
        const fs::path relative = fs::relative(path, programDir);
        fs::path target = medium / relative;
        fs::create_directories(target.parent_path());
        if (isExecutable(path)) {
            if (!fs::copy_file(path, target, fs::copy_options::overwrite_existing, ec))
                return fail("cannot copy " + path.string() + ": " + ec.message());
        } else {
            // "trainer.dat" becomes "trainer.da_", in the same subdirectory. The original path
            // still goes to compressVerified, which takes the stored character from it.
            std::string packedName = name;
            packedName.back() = '_';
            target.replace_filename(packedName);
            if (!compressVerified(path, target))
                return false;
        }
        if (!written.insert(target).second)
            return fail("two files would become " + target.string());
        // A compressed file is newly created and has default permissions, so the source's are
        // carried over. The mask keeps read, write and execute bits and drops set-user-ID and the
        // like.
        fs::permissions(target, fs::status(path).permissions() & fs::perms::all, ec);
        ++count;
    }
    if (ec)
        return fail("cannot list " + programDir.string() + ": " + ec.message());
    std::cout << "szdd: medium " << medium.string() << " holds " << count << " files\n";
    return true;
}

} // namespace

// Exit code 0 means done, 1 that the operation failed and 2 that the mode or the number of
// arguments was wrong.
int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "compress" && argc == 4)
        return compressVerified(argv[2], argv[3]) ? 0 : 1;
    if (mode == "expand" && argc == 4)
        return expandOne(argv[2], argv[3]) ? 0 : 1;
    if (mode == "medium" && argc == 4)
        return makeMedium(argv[2], argv[3]) ? 0 : 1;
    std::cerr << "usage: szdd compress <input> <output>\n       szdd expand <input> <output>\n"
                 "       szdd medium <program dir> <medium dir>\n";
    return 2;
}
