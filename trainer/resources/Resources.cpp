#include <QtGlobal>

// Anchors the compiled-in pictures so the linker keeps them in static builds.
void tastavoxInitResources()
{
}
