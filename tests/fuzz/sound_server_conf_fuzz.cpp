// The sound-server client configuration check on arbitrary configuration text. Input: the
// file's bytes.
//
// Properties: comment lines and blank lines never change the answer, a line that sets the
// server always makes it yes, and the answer depends on single lines only, so the text read in
// two halves cut at a line end answers as the whole does.
#include "platform/AudioModule.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool names = platform::clientConfigNamesServer(text);

    FUZZ_CHECK(platform::clientConfigNamesServer("; default-server = kommentar\n# default-server=x\n\n" + text)
        == names);
    FUZZ_CHECK(platform::clientConfigNamesServer(text + "\n  default-server =  unix:/run/ton\n"));

    const qsizetype cut = text.indexOf('\n');
    if (cut >= 0)
        FUZZ_CHECK(names
            == (platform::clientConfigNamesServer(text.left(cut))
                || platform::clientConfigNamesServer(text.mid(cut + 1))));
    return 0;
}
