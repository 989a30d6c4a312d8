#version 440
layout(location = 0) in vec4 vertexCoord;
layout(location = 1) in vec2 vertexTexCoord;
layout(location = 0) out vec2 texCoord;
layout(location = 1) out vec2 local;
#extension GL_GOOGLE_include_directive : enable
#include "uniforms.glsl"
out gl_PerVertex { vec4 gl_Position; };
void main() {
    texCoord = vertexTexCoord;
    local = vertexCoord.xy;
    gl_Position = qt_Matrix * vertexCoord;
}
