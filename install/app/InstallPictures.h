#pragma once
// The installer's pictures, drawn in code: the icon "ICN_INSTALL" (a diskette pouring into a
// folder), the second icon (a keyboard) and the tile of the dialog's background "BG".
#include <QPixmap>

namespace installPictures {
QPixmap installIcon(int size);
QPixmap keyboardIcon(int size);
QPixmap backgroundTile();
} // namespace installPictures
