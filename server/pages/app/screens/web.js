// Screens that show a page of another site, inside the app or beside it.
import {webAddress} from '../document.js';
import {addressWords, element, outsideLink} from '../dom.js';
import {icon} from '../icons.js';
import {word} from '../words.js';
import {actionCard, emptyScreen} from './card.js';

// How long a site may take to answer before it counts as out of reach.
const patience = 8000;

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

/** Whether the site answers at all. Its answer stays unread: it would take the site's leave to read it. */
export async function answers(address) {
  const timeout = new AbortController();
  const timer = setTimeout(() => timeout.abort(), patience);
  try {
    await fetch(address, {mode: 'no-cors', credentials: 'omit', cache: 'no-store', signal: timeout.signal});
    return true;
  } catch {
    return false;
  } finally {
    clearTimeout(timer);
  }
}

/** A screen that shows `card` while `address` is tried, and keeps it unless `shown()` can take its place. */
export function whenReachable(address, card, shown) {
  const holder = element('div.reachable', {'aria-busy': 'true'}, card);
  answers(address).then((isReachable) => {
    if (isReachable) holder.replaceChildren(shown());
    holder.ariaBusy = 'false';
  });
  return holder;
}

function siteCard(iconName, label, address) {
  return actionCard({
    iconName, title: label, details: [addressWords(siteName(address))], verb: word('open'), href: address,
  });
}

export function embeddedPage(iconName) {
  const build = ({label, content}) => {
    const address = webAddress(content.url);
    if (!address) return emptyScreen();
    // Many sites refuse to be framed, and a page can't tell, so the way out is always on show.
    return whenReachable(address, siteCard(iconName, label, address), () => element('div.web-page', {},
        outsideLink('a.address-strip', address,
            icon(iconName), element('span.site', {}, siteName(address)), element('b', {}, word('open')),
            icon('open-in-new')),
        frame(address, label)));
  };
  return {icon: iconName, kind: () => word('webPage'), build};
}

export function outsidePage(iconName) {
  const build = ({label, content}) => siteCard(iconName, label, webAddress(content.url));
  return {icon: iconName, kind: () => word('webPage'), build};
}
