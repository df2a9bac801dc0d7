// Pictures of the document. The backend scales its own pictures to a few widths, so a phone loads one that
// fits where the picture stands, not the whole photo that was uploaded.
import {element} from './dom.js';
import {icon} from './icons.js';

// The widths that the backend serves besides the picture itself. Keep them as the backend has them.
const servedWidths = [480, 960, 1440, 2160];

/** The `across` of a picture that spans the screen, or a share of it. On a computer the app keeps a phone's shape. */
export function acrossScreen(share = 1) {
  return `(min-width: 640px) and (min-height: 520px) ${Math.round(410 * share)}px, ${Math.round(100 * share)}vw`;
}

/** The quiet mark that takes the place of a picture that can't be loaded. */
export function markMissing(picture) {
  const mark = element('span.missing', {role: picture.alt ? 'img' : 'presentation', 'aria-label': picture.alt},
      icon('image-broken-variant'));
  picture.replaceWith(mark);
}

/** For `whenMissing`: the picture goes, and lets what lies behind it show. */
export function removePicture(picture) {
  picture.remove();
}

/** The backend's address of the picture at each served width, or nothing for a picture from elsewhere. */
function sourceSet(address) {
  let url;
  try {
    url = new URL(address, location.href);
  } catch {
    return '';
  }
  if (url.origin !== location.origin || !url.pathname.startsWith('/files/') || url.search) return '';
  return servedWidths.map((width) => `${url.href}?width=${width} ${width}w`).join(', ');
}

/**
 * A picture. If it can't be loaded a quiet mark takes its place, unless `whenMissing` does something better,
 * such as stepping aside for an initial that lies behind it. `across` is how wide it is drawn, as the
 * `sizes` of an image: the browser then takes the narrowest of the backend's widths that is sharp there.
 * A picture that is zoomed into takes no `across`, and comes whole.
 */
export function image(address, attributes = {}, {whenMissing = markMissing, across = ''} = {}) {
  const sources = across && sourceSet(address);
  const node = element('img', {loading: 'lazy', decoding: 'async', ...attributes, src: address,
    srcset: sources, sizes: sources && across});
  node.alt = attributes.alt ?? '';
  node.onerror = () => whenMissing(node);
  return node;
}
