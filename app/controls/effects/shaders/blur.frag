#version 440
// One pass of a separable Gaussian blur along texelStep, kept inside a
// rounded shape (the last pass; the first one passes no shape).
layout(location = 0) in vec2 texCoord;
layout(location = 1) in vec2 local;
layout(location = 0) out vec4 fragColor;
layout(binding = 1) uniform sampler2D layerTexture;
#extension GL_GOOGLE_include_directive : enable
#include "uniforms.glsl"
#include "shape_mask.glsl"
const int kMaxRadius = 64;
void main() {
    int radius = int(min(ceil(3.0 * sigma), float(kMaxRadius)));
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -kMaxRadius; i <= kMaxRadius; ++i) {
        if (i < -radius || i > radius) continue;
        float w = sigma > 0.0 ? exp(-0.5 * float(i * i) / (sigma * sigma)) : 1.0;
        sum += texture(layerTexture, texCoord + float(i) * texelStep) * w;
        total += w;
    }
    fragColor = sum / total * shapeCoverage(local) * qt_Opacity;
}
