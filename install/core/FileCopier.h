#pragma once
// Copies one file of the medium into the target, expanding it when it is LZ-compressed and
// copying it as it is otherwise. The target is written under a temporary name beside it and
// renamed when complete, with the source's mode bits, so an error never leaves a partial file
// and an existing file stays whole until its replacement is.
#include "install/lz/SzddExpander.h"

#include <QByteArray>
#include <QString>

class FileCopier {
public:
    // The library's error numbers: 0 success, a negative code from lz::ExpandResult otherwise.
    static int copyOneFile(const QString& source, const QString& target);

    // The bytes the source gives when installed, or an error code.
    static int installedBytes(const QString& source, QByteArray& bytes);

    // True when installing source would write exactly what target already holds.
    static bool sameContents(const QString& source, const QString& target);
};
