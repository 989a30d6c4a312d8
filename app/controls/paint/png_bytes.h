#pragma once

#include <QImage>

#include "models/value.h"

namespace zuna {

// The picture as PNG bytes for the program; nil when it cannot be encoded.
// A picture handed over (moved) goes before the bytes are copied out.
Value pngBytes(QImage image);

}  // namespace zuna
