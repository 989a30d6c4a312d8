/*
 * Converts an ARGB colour to HCT: hue and chroma from CAM16, tone as L*.
 */
#include "hct.h"

#include "cam16.h"

namespace zuna::theme {

Hct hctFromArgb(Argb argb) {
    const Cam16 cam = cam16FromArgb(argb);
    return {cam.hue, cam.chroma, lstarFromArgb(argb)};
}

}  // namespace zuna::theme
