#pragma once

#include <QString>

namespace zuna {

// A key's label as programs see it: the character for printable keys (a
// letter upper-cased), else a name such as "Enter", "Arrow Left",
// "Shift Left", "Numpad Enter" or "F5".
QString keyLabel(int key, const QString& text, bool keypad);

}  // namespace zuna
