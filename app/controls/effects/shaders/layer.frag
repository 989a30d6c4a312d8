#version 440
// A layer's pixels, optionally blended with a source (a colour or a second
// texture), kept inside a rounded shape.
layout(location = 0) in vec2 texCoord;
layout(location = 1) in vec2 local;
layout(location = 0) out vec4 fragColor;
layout(binding = 1) uniform sampler2D layerTexture;
layout(binding = 2) uniform sampler2D sourceTexture;
#extension GL_GOOGLE_include_directive : enable
#include "uniforms.glsl"
#include "shape_mask.glsl"
#include "blend_modes.glsl"
void main() {
    vec4 d = texture(layerTexture, texCoord);
    if (mode >= 0.0) {
        vec4 s = srcTexture > 0.5 ? texture(sourceTexture, texCoord) : color;
        d = blendMode(int(mode + 0.5), s, d);
    }
    fragColor = d * shapeCoverage(local) * qt_Opacity;
}
