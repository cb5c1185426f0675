/*
 * Sorts file names by comparing a lower-cased copy with fixed names and endings; the user-data
 * test asks the state test first, so the first set lies wholly inside the second.
 */
#include "install/lz/FileKinds.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace lz {

namespace {

std::string lower(std::string s)
{
    // Folds only A to Z, whatever the locale: "CLIP.TXT" becomes "clip.txt", while bytes above
    // 0x7F stay as they are.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return s;
}

bool endsWith(const std::string& s, std::string_view tail)
{
    // The size test must come first: with a shorter name the subtraction would wrap around.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

bool isStateFile(const std::string& fileName)
{
    const std::string name = lower(fileName);
    constexpr std::array<std::string_view, 4> named { "statist.dat", "idb.dat", "kerte.dat", "clip.txt" };
    constexpr std::array<std::string_view, 4> extensions { ".ini", ".lek", ".idb", ".~at" };
    return std::find(named.begin(), named.end(), name) != named.end()
        || std::any_of(extensions.begin(), extensions.end(), [&](std::string_view e) { return endsWith(name, e); });
}

bool isUserDataFile(const std::string& fileName)
{
    if (isStateFile(fileName))
        return true;
    const std::string name = lower(fileName);
    return name == "fingrafo.dat" || name == "galgen.dat" || endsWith(name, ".mus");
}

} // namespace lz
