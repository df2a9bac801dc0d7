// Turns the document's one colour into the colours of the style sheets, all of which stay readable on
// each other however light or dark it is.

const defaultColor = 'C0206E';
const white = [255, 255, 255];
const black = [0, 0, 0];
const ink = [24, 26, 32];

// The least contrast of text on its background, for text of every size.
const textContrast = 4.5;
const lightnessStep = 0.01;
// How far a tint must stand out from white, so that a tinted circle on a white tile still shows.
const tintContrast = 1.12;
// How far a button or an emblem must stand out from the white beneath it for its colour alone to show it.
// A paler brand fills them with its accent.
const fillContrast = 1.2;
const mixStep = 0.02;
// The hues, in turns, from amber to lime, and the saturation below which such a hue is a beige, which
// darkens into a fine brown.
const yellowHues = [40 / 360, 85 / 360];
const beigeSaturation = 0.3;

function parse(hex) {
  const digits = /^#?([0-9a-f]{6})$/i.exec(hex)?.[1] ?? defaultColor;
  return digits.match(/../g).map((pair) => parseInt(pair, 16));
}

function mix(from, to, share) {
  return from.map((channel, index) => Math.round(channel + (to[index] - channel) * share));
}

function luminance(color) {
  const [red, green, blue] = color.map((channel) => channel / 255)
      .map((channel) => (channel <= 0.04045 ? channel / 12.92 : ((channel + 0.055) / 1.055) ** 2.4));
  return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
}

function contrast(light, dark) {
  return (luminance(light) + 0.05) / (luminance(dark) + 0.05);
}

/** Hue, saturation and lightness, each from 0 to 1. */
function toHsl(color) {
  const [red, green, blue] = color.map((channel) => channel / 255);
  const most = Math.max(red, green, blue);
  const least = Math.min(red, green, blue);
  const lightness = (most + least) / 2;
  const range = most - least;
  if (range === 0) return [0, 0, lightness];
  const saturation = range / (1 - Math.abs(2 * lightness - 1));
  const sextant = most === red ? (green - blue) / range + 6 : most === green ? (blue - red) / range + 2 :
                                                                (red - green) / range + 4;
  return [(sextant / 6) % 1, saturation, lightness];
}

function fromHsl([hue, saturation, lightness]) {
  const chroma = (1 - Math.abs(2 * lightness - 1)) * saturation;
  const channel = (offset) => {
    const turn = (offset + hue * 12) % 12;
    return Math.round((lightness - chroma / 2 * Math.max(-1, Math.min(turn - 3, 9 - turn, 1))) * 255);
  };
  return [channel(0), channel(8), channel(4)];
}

/**
 * The brand's hue, dark enough for small text on each background. Darkening keeps the saturation, which
 * mixing with black would wash out into grey; yellows darken into olive whatever is done, so they take ink.
 */
function accentOn(color, backgrounds) {
  const [hue, saturation, lightness] = toHsl(color);
  const readable = (candidate) => backgrounds.every((background) => contrast(background, candidate) >= textContrast);
  for (let darker = lightness; darker > 0; darker -= lightnessStep) {
    const candidate = fromHsl([hue, saturation, darker]);
    if (!readable(candidate)) continue;
    const wasDarkened = darker < lightness - lightnessStep;
    const isYellow = hue > yellowHues[0] && hue < yellowHues[1] && saturation > beigeSaturation;
    return isYellow && wasDarkened ? ink : candidate;
  }
  return ink;
}

/** A pale wash of the brand, no paler than can still be told from white. */
function tintOf(brand, share) {
  // A brand that is nearly white itself is washed with ink instead.
  const [towards, start] = contrast(white, brand) >= tintContrast ? [brand, share] : [ink, 1];
  let tint = mix(towards, white, start);
  for (let rest = start; contrast(white, tint) < tintContrast && rest > 0; rest -= mixStep) {
    tint = mix(towards, white, rest);
  }
  return tint;
}

export function applyTheme(app) {
  const brand = parse(app.color);
  const takesWhiteText = contrast(white, brand) >= textContrast;
  // Between mid-tones and white or ink there can be too little contrast; black always has enough.
  const onBrand = takesWhiteText ? white : contrast(brand, ink) >= textContrast ? ink : black;
  const tint = tintOf(brand, takesWhiteText ? 0.9 : 0.8);
  const accent = accentOn(brand, [tint, white]);
  const fillShows = contrast(white, brand) >= fillContrast;
  const colors = {
    'brand': brand,
    'on-brand': onBrand,
    // The accent is as readable on white as white is on it.
    'fill': fillShows ? brand : accent,
    'on-fill': fillShows ? onBrand : white,
    'tint': tint,
    'accent': accent,
    'bar': app.hasLightBars ? white : brand,
    'on-bar': app.hasLightBars ? accent : onBrand,
    'panel': mix(brand, takesWhiteText ? black : white, 0.2),
    'paper': mix(brand, [245, 246, 248], 0.98),
  };

  const root = document.documentElement;
  for (const [name, color] of Object.entries(colors)) root.style.setProperty(`--${name}`, `rgb(${color})`);
  root.classList.toggle('light-bars', app.hasLightBars);
  document.querySelector('meta[name=theme-color]').content = `rgb(${colors.bar})`;
}
