// Screens that show a page of another site, inside the app or beside it.
import {webAddress} from '../document.js';
import {element, outsideLink} from '../dom.js';
import {icon} from '../icons.js';
import {word} from '../words.js';
import {actionCard, emptyScreen} from './card.js';

export function siteName(address) {
  return address && new URL(address).host.replace(/^www\./, '');
}

/** A frame whose page works as usual, but can't steer the app away. */
export function frame(address, title) {
  return element('iframe', {
    sandbox: 'allow-scripts allow-same-origin allow-forms allow-popups allow-popups-to-escape-sandbox',
    allow: 'autoplay; fullscreen; encrypted-media',
    title,
    src: address,
  });
}

export function embeddedPage(iconName) {
  const build = ({label, content}) => {
    const address = webAddress(content.url);
    if (!address) return emptyScreen();
    // Many sites refuse to be framed, and a page can't tell, so the way out is always on show.
    return element('div.web-page', {},
        outsideLink('a.address-strip', address,
            icon(iconName), element('span.site', {}, siteName(address)), element('b', {}, word('open')),
            icon('open-in-new')),
        frame(address, label));
  };
  return {icon: iconName, build};
}

export function outsidePage(iconName) {
  const build = ({label, content}) => {
    const href = webAddress(content.url);
    return actionCard({iconName, title: label, details: [siteName(href)], verb: word('open'), href});
  };
  return {icon: iconName, build};
}
