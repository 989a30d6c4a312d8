// Prints the expected colours for the theme tests, computed by an
// independent implementation of the Material Design 3 colour system (the
// npm package pinned in package.json). Only its public API is called.
//
//   npm ci && node make_fixture.mjs > ../../tests/utils/theme/scheme_fixture.json
import {
  Hct,
  MaterialDynamicColors as Roles,
  SchemeTonalSpot,
  argbFromHex,
  hexFromArgb,
} from '@material/material-color-utilities';

// Chosen to reach the corners of the method: greys and black (no usable hue),
// white and near-white, the sRGB primaries (far outside the palettes' reach),
// a dark navy, a saturated yellow (tonal palettes clip hard there) and a few
// everyday brand colours.
const seeds = [
  '#2196f3', '#808080', '#000000', '#ffffff', '#fafaf5', '#ff0000', '#00ff00',
  '#0000ff', '#0a1f44', '#ffff00', '#ffeb3b', '#6750a4', '#e91e63', '#00897b',
  '#795548', '#3c3c46',
];

// Our role names, each with the package's name for it.
const roles = {
  primary: 'primary', on_primary: 'onPrimary',
  primary_container: 'primaryContainer', on_primary_container: 'onPrimaryContainer',
  secondary: 'secondary', on_secondary: 'onSecondary',
  secondary_container: 'secondaryContainer', on_secondary_container: 'onSecondaryContainer',
  tertiary: 'tertiary', on_tertiary: 'onTertiary',
  tertiary_container: 'tertiaryContainer', on_tertiary_container: 'onTertiaryContainer',
  error: 'error', on_error: 'onError',
  error_container: 'errorContainer', on_error_container: 'onErrorContainer',
  on_background: 'onBackground',
  surface: 'surface', on_surface: 'onSurface',
  on_surface_variant: 'onSurfaceVariant',
  surface_dim: 'surfaceDim', surface_bright: 'surfaceBright',
  surface_container_lowest: 'surfaceContainerLowest',
  surface_container_low: 'surfaceContainerLow',
  surface_container: 'surfaceContainer',
  surface_container_high: 'surfaceContainerHigh',
  surface_container_highest: 'surfaceContainerHighest',
  outline: 'outline', outline_variant: 'outlineVariant',
  shadow: 'shadow', scrim: 'scrim',
  inverse_surface: 'inverseSurface', on_inverse_surface: 'inverseOnSurface',
  inverse_primary: 'inversePrimary', surface_tint: 'surfaceTint',
  primary_fixed: 'primaryFixed', primary_fixed_dim: 'primaryFixedDim',
  on_primary_fixed: 'onPrimaryFixed', on_primary_fixed_variant: 'onPrimaryFixedVariant',
  secondary_fixed: 'secondaryFixed', secondary_fixed_dim: 'secondaryFixedDim',
  on_secondary_fixed: 'onSecondaryFixed', on_secondary_fixed_variant: 'onSecondaryFixedVariant',
  tertiary_fixed: 'tertiaryFixed', tertiary_fixed_dim: 'tertiaryFixedDim',
  on_tertiary_fixed: 'onTertiaryFixed', on_tertiary_fixed_variant: 'onTertiaryFixedVariant',
};

function scheme(seedArgb, isDark) {
  const s = new SchemeTonalSpot(Hct.fromInt(seedArgb), isDark, 0.0);
  const out = {};
  for (const [ours, theirs] of Object.entries(roles)) {
    out[ours] = hexFromArgb(Roles[theirs].getArgb(s));
  }
  return out;
}

// Direct solves from hue, chroma and tone, in and out of the sRGB gamut.
const solves = [];
for (let hue = 0; hue < 360; hue += 30) {
  for (const chroma of [10, 40, 120]) {
    for (const tone of [3, 25, 50, 75, 97]) {
      solves.push([hue, chroma, tone, hexFromArgb(Hct.from(hue, chroma, tone).toInt())]);
    }
  }
}

const lines = ['{', '"schemes": ['];
seeds.forEach((seed, i) => {
  const argb = argbFromHex(seed);
  const hct = Hct.fromInt(argb);
  const entry = {
    seed,
    hct: [hct.hue, hct.chroma, hct.tone],
    light: scheme(argb, false),
    dark: scheme(argb, true),
  };
  lines.push(JSON.stringify(entry) + (i + 1 < seeds.length ? ',' : ''));
});
lines.push('],', '"solves": [');
solves.forEach((s, i) => lines.push(JSON.stringify(s) + (i + 1 < solves.length ? ',' : '')));
lines.push(']', '}');
console.log(lines.join('\n'));
