// Content blocks: a title and a text, under a picture and above one or two buttons in some kinds.
import {pictures, readLink, rows, text} from '../document.js';
import {caption, element} from '../dom.js';
import {acrossScreen, image} from '../pictures.js';
import {word} from '../words.js';

export function headerPicture(picture) {
  return picture && element('div.header-picture', {}, image(picture.source, {}, {across: acrossScreen()}));
}

export function prose(title, description) {
  return element('div.prose', {}, caption('h2', text(title)), caption('p', text(description)));
}

export function contentBlock({hasHeader = false, isRounded = false, buttons = 0}) {
  const buttonRows = (content) => rows(content).slice(0, buttons);

  const build = ({content}, place) => element(isRounded ? 'article.block.rounded' : 'article.block', {},
      hasHeader && headerPicture(pictures(content.image)[0]),
      prose(content.title, content.description),
      buttons && element('footer', {}, buttonRows(content).map((row, index) =>
        element(index ? 'a.button.quiet' : 'a.button',
            {href: readLink(row.link) && place.nestedAddress(index + 1), title: text(row.title)},
            caption('span', text(row.title))))));

  return {
    icon: 'file-document',
    kind: () => word('page'),
    build,
    // The screen that a button opens is titled as the button is.
    nested: ({content}, position) => {
      const row = buttonRows(content)[position - 1];
      const link = readLink(row?.link);
      return link && {...link, label: text(row.title) || link.label};
    },
  };
}
