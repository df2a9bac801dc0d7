// The faces of the page's texts. After those of the app's own languages, which the style sheets name, come
// the faces that the phone's app names for every other script, so that no script is left to a face that the
// system would pick for it, which may be another script's that only shares a few of its letters.
import {list, text} from './document.js';

/** A family's name as a CSS string. */
function quoted(family) {
  return `"${family.replace(/["\\]/g, '\\$&')}"`;
}

/** The phones' colour emoji faces. */
const emojiFaces = ['Apple Color Emoji', 'Noto Color Emoji', 'Segoe UI Emoji'];

/**
 * The faces in their order, with the emoji faces before the first face of symbols: a symbols face has plain
 * outlines of many emoji, such as ☕ and ⚽, which would otherwise draw in it rather than in colour.
 */
function orderFaces(families) {
  const symbols = families.findIndex((family) => /\b(Symbols|Math)\b/.test(family));
  const at = symbols < 0 ? families.length : symbols;
  return [...families.slice(0, at), ...emojiFaces, ...families.slice(at)];
}

export async function loadFaces() {
  try {
    const families = list(await (await fetch('/static/script_fonts.json')).json()).map(text).filter(Boolean);
    if (families.length) {
      document.documentElement.style.setProperty('--script-faces', orderFaces(families).map(quoted).join(', '));
    }
  } catch {
    // Every script still shows, in the faces that the system picks.
  }
}
