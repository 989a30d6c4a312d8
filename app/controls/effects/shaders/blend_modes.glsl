// Source s over destination d, both premultiplied, with a blend mode
// numbered as BlendMode: the Porter-Duff operators, then the separable and
// the non-separable colour blends of the compositing standard.

float lum(vec3 c) { return dot(c, vec3(0.3, 0.59, 0.11)); }

vec3 clipColor(vec3 c) {
    float l = lum(c);
    float n = min(min(c.r, c.g), c.b);
    float x = max(max(c.r, c.g), c.b);
    if (n < 0.0) c = l + (c - l) * l / max(l - n, 1e-6);
    if (x > 1.0) c = l + (c - l) * (1.0 - l) / max(x - l, 1e-6);
    return c;
}

vec3 setLum(vec3 c, float l) { return clipColor(c + (l - lum(c))); }

float sat(vec3 c) { return max(max(c.r, c.g), c.b) - min(min(c.r, c.g), c.b); }

vec3 setSat(vec3 c, float s) {
    float n = min(min(c.r, c.g), c.b);
    float x = max(max(c.r, c.g), c.b);
    return x > n ? (c - n) * s / (x - n) : vec3(0.0);
}

float hardLight(float s, float d) { return s <= 0.5 ? d * 2.0 * s : d + (2.0 * s - 1.0) - d * (2.0 * s - 1.0); }

float softLight(float s, float d) {
    if (s <= 0.5) return d - (1.0 - 2.0 * s) * d * (1.0 - d);
    float g = d <= 0.25 ? ((16.0 * d - 12.0) * d + 4.0) * d : sqrt(d);
    return d + (2.0 * s - 1.0) * (g - d);
}

float colorDodge(float s, float d) {
    if (d <= 0.0) return 0.0;
    if (s >= 1.0) return 1.0;
    return min(1.0, d / (1.0 - s));
}

float colorBurn(float s, float d) {
    if (d >= 1.0) return 1.0;
    if (s <= 0.0) return 0.0;
    return 1.0 - min(1.0, (1.0 - d) / s);
}

// B(Cs, Cd) on unpremultiplied colours for modes 15 (overlay) and up.
vec3 blendColors(int m, vec3 s, vec3 d) {
    if (m == 15) return vec3(hardLight(d.r, s.r), hardLight(d.g, s.g), hardLight(d.b, s.b));
    if (m == 16) return min(s, d);
    if (m == 17) return max(s, d);
    if (m == 18) return vec3(colorDodge(s.r, d.r), colorDodge(s.g, d.g), colorDodge(s.b, d.b));
    if (m == 19) return vec3(colorBurn(s.r, d.r), colorBurn(s.g, d.g), colorBurn(s.b, d.b));
    if (m == 20) return vec3(hardLight(s.r, d.r), hardLight(s.g, d.g), hardLight(s.b, d.b));
    if (m == 21) return vec3(softLight(s.r, d.r), softLight(s.g, d.g), softLight(s.b, d.b));
    if (m == 22) return abs(d - s);
    if (m == 23) return s + d - 2.0 * s * d;
    if (m == 24) return s * d;
    if (m == 25) return setLum(setSat(s, sat(d)), lum(d));
    if (m == 26) return setLum(setSat(d, sat(s)), lum(d));
    if (m == 27) return setLum(s, lum(d));
    return setLum(d, lum(s));  // luminosity
}

vec4 blendMode(int m, vec4 s, vec4 d) {
    float sa = s.a, da = d.a;
    if (m == 0) return vec4(0.0);
    if (m == 1) return s;
    if (m == 2) return d;
    if (m == 3) return s + d * (1.0 - sa);
    if (m == 4) return d + s * (1.0 - da);
    if (m == 5) return s * da;
    if (m == 6) return d * sa;
    if (m == 7) return s * (1.0 - da);
    if (m == 8) return d * (1.0 - sa);
    if (m == 9) return s * da + d * (1.0 - sa);
    if (m == 10) return d * sa + s * (1.0 - da);
    if (m == 11) return s * (1.0 - da) + d * (1.0 - sa);
    if (m == 12) return min(s + d, vec4(1.0));
    if (m == 13) return s * d;
    if (m == 14) return s + d - s * d;
    vec3 cs = sa > 0.0 ? s.rgb / sa : vec3(0.0);
    vec3 cd = da > 0.0 ? d.rgb / da : vec3(0.0);
    vec3 rgb = s.rgb * (1.0 - da) + d.rgb * (1.0 - sa) + sa * da * clamp(blendColors(m, cs, cd), 0.0, 1.0);
    return vec4(rgb, sa + da - sa * da);
}
