// The one uniform block of every effect shader; effect_material.cpp fills it.
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float mode;        // blend mode of the source over the layer; -1: none
    float edge;        // width of the shape's soft edge; 0: hard; -1: no shape
    float sigma;       // blur: standard deviation in texture pixels
    vec4 shapeRect;    // x, y, width, height in the item's coordinates
    vec4 radii;        // top-left, top-right, bottom-right, bottom-left
    vec4 color;        // premultiplied source colour when there is no source texture
    vec2 texelStep;    // blur: one texture pixel along the pass's direction
    float srcTexture;  // 1: the source is the second texture
    float pad;
};
