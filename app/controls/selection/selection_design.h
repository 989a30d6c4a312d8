#pragma once

namespace zuna {

// The design a selection control is drawn in. The element keeps the
// behaviour either way; a small look function per design picks colours,
// sizes and shapes.
enum class SelectionDesign { Material, Cupertino };

}  // namespace zuna
