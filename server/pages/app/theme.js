// Turns the document's one colour into the colours of the style sheets, all of which stay readable on
// each other however light or dark it is.

const defaultColor = 'C0206E';
const white = [255, 255, 255];
const black = [0, 0, 0];
const ink = [24, 26, 32];

// The least contrast ratios for bold text and icons, and for small text.
const boldContrast = 3;
const textContrast = 4.5;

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

function darkenedToRead(color, background) {
  let share = 0;
  while (contrast(background, mix(color, black, share)) < textContrast) share += 0.02;
  return mix(color, black, share);
}

export function applyTheme(app) {
  const brand = parse(app.color);
  const takesWhiteText = contrast(white, brand) >= boldContrast;
  const onBrand = takesWhiteText ? white : ink;
  const tint = mix(brand, white, takesWhiteText ? 0.9 : 0.8);
  const accent = darkenedToRead(brand, tint);
  const colors = {
    'brand': brand,
    'on-brand': onBrand,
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
