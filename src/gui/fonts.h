#pragma once
// Fonts of the windows. A window uses one face for its labels, inputs and lists (the sans CJK
// face); reports and name lists are laid out for a face in which a Chinese character is exactly
// as wide as two blanks, so they use the monospaced CJK face.
#include <QFont>

namespace yav::fonts {
// Monospaced CJK face for reports and lists whose columns must line up.
QFont mono(int pixelSize);
// The face of every window: the sans CJK face.
QFont sans(int pixelSize, bool bold = false);
} // namespace yav::fonts
