// How much of the pixel at p lies inside the rounded rectangle: a signed
// distance, turned into coverage over the soft edge's width.
float shapeCoverage(vec2 p) {
    if (edge < 0.0) return 1.0;
    vec2 half_ = shapeRect.zw * 0.5;
    vec2 q = p - shapeRect.xy - half_;
    float r = q.x < 0.0 ? (q.y < 0.0 ? radii.x : radii.w) : (q.y < 0.0 ? radii.y : radii.z);
    r = min(r, min(half_.x, half_.y));
    vec2 d = abs(q) - half_ + vec2(r);
    float dist = min(max(d.x, d.y), 0.0) + length(max(d, vec2(0.0))) - r;
    if (edge == 0.0) return dist <= 0.0 ? 1.0 : 0.0;
    return clamp(0.5 - dist / edge, 0.0, 1.0);
}
