#pragma once

namespace zuna {

// Makes the icon fonts that ship inside the client known to Qt. Fonts are a
// process-wide resource: the first call registers them, later calls return
// at once.
void registerIconFonts();

}  // namespace zuna
