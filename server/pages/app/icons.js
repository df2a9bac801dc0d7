// Icons: the page's own, by their names in the installed icon font, and those that a document stores.
import {entry, record, text} from './document.js';
import {element} from './dom.js';

const codePoints = {
  'account': 0xF004, 'arrow-left': 0xF04D, 'barcode': 0xF071, 'blogger': 0xF0AE,
  'book-open-page-variant': 0xF5DA, 'calendar': 0xF0ED, 'calendar-check': 0xF0EF, 'camera': 0xF100,
  'check': 0xF12C, 'chevron-down': 0xF140, 'chevron-left': 0xF141, 'chevron-right': 0xF142,
  'clipboard-text': 0xF14E, 'close': 0xF156, 'credit-card': 0xF19B, 'directions': 0xF1D0, 'email': 0xF1EE, 'facebook': 0xF20C,
  'file-document': 0xF219, 'file-pdf': 0xF225,
  'image-broken-variant': 0xF2EE, 'format-list-bulleted': 0xF279, 'forum': 0xF28C,
  'google-plus': 0xF2BD, 'heart': 0xF2D1, 'image': 0xF2E9, 'image-multiple': 0xF2F9, 'inbox': 0xF2FB,
  'instagram': 0xF2FE, 'magnify': 0xF349, 'map-marker': 0xF34E, 'menu': 0xF35C, 'message-text': 0xF369,
  'minus': 0xF374, 'mixcloud': 0xF62A, 'open-in-new': 0xF3CC, 'phone': 0xF3F2, 'pinterest': 0xF407,
  'play': 0xF40A, 'plus': 0xF415, 'poll': 0xF41F, 'qrcode': 0xF432, 'rss': 0xF46B, 'shopping': 0xF49A,
  'soundcloud': 0xF4C0, 'star': 0xF4CE, 'ticket': 0xF516, 'tumblr': 0xF541, 'twitter': 0xF544,
  'vimeo': 0xF577, 'web': 0xF59F, 'wordpress': 0xF5B4, 'youtube-play': 0xF5C3,
};

// The font of a stored icon that names none.
const defaultFont = 'General';

let glyphMap = {};

export async function loadGlyphs() {
  try {
    glyphMap = record(await (await fetch('/static/glyphs.json')).json());
  } catch {
    // The app is still usable: every stored icon falls back to a plain one.
  }
}

function glyph(codePoint) {
  return element('span.icon', {'aria-hidden': 'true', 'data-glyph': String.fromCodePoint(codePoint)});
}

export function icon(name) {
  return glyph(codePoints[name]);
}

/** The icon of a stored {value, iconFont}, or the named one if there is none or the map doesn't know it. */
export function storedIcon(stored, fallback) {
  const key = text(stored?.value).codePointAt(0)?.toString(16).toUpperCase().padStart(4, '0');
  const font = entry(glyphMap, text(stored?.iconFont) || defaultFont) ?? {};
  return glyph(parseInt(entry(font, key), 16) || codePoints[fallback]);
}

export function iconButton(name, label, onclick) {
  return element('button.icon-button', {type: 'button', 'aria-label': label, onclick}, icon(name));
}
