// QR codes and bar codes. The server drew the picture when the screen was saved; if that failed, the
// code's text still shows.
import {text, webAddress} from '../document.js';
import {clamped, element, outsideLink} from '../dom.js';
import {icon} from '../icons.js';
import {image, markMissing} from '../pictures.js';
import {word} from '../words.js';
import {cardScreen, emptyScreen} from './card.js';

/** The drawn code, whose place is kept while it loads. If it can't be loaded, its text shows in any case. */
function codePicture(iconName, address, words) {
  const box = element(`div.code.${iconName}`);
  box.append(image(address, {alt: words}, {
    whenMissing: (missing) => {
      box.classList.add('lost');
      markMissing(missing);
    },
  }));
  return box;
}

function code(iconName, kind) {
  const build = ({content}) => {
    const words = text(content.code);
    if (!words) return emptyScreen();
    const picture = webAddress(content.url);
    const target = webAddress(words);
    return cardScreen(picture ? codePicture(iconName, picture, words) : element('span.emblem', {}, icon(iconName)),
        clamped('p.code-text', words), target && outsideLink('a.button', target, word('open')));
  };
  return {icon: iconName, kind: () => word(kind), build};
}

export const qrCode = code('qrcode', 'qrCode');
export const barCode = code('barcode', 'barCode');
