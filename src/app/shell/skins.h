#pragma once
// The three looks of all windows, by skin number: 1 blue (the default), 2 steel, 3 coffee
// (the Options items, texts 93-95). They share one style sheet and differ in its palette;
// both are built into the program.

#include <QString>

namespace hm3300::app {

// The style sheet of skin `skin` (1 ... 3); empty for any other number.
QString skinStyleSheet(int skin);

}  // namespace hm3300::app
