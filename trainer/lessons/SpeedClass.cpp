#include "trainer/lessons/SpeedClass.h"

#include <algorithm>
#include <array>

namespace {

// Fastest first; each class spans 130 ms of period, the slowest takes the rest.
const std::array<const char*, 6> classNames = {
    "Schreibprofi",
    "Sekretärin",
    "Computerfachmann",
    "Student",
    "Spielfreak",
    "Anfänger",
};

} // namespace

QString speedClassText(int period)
{
    const int k = std::clamp(period / 130, 0, int(classNames.size()) - 1);
    int v = period <= 620 ? 350 - period / 2 : 40;
    v = v / 10 * 10;
    return QString::fromUtf8(classNames[size_t(k)]) + QStringLiteral(" mit ")
        + QString::asprintf("%.2i Anschlägen pro Minute", v);
}
